#!/usr/bin/python3
"""Draws built skeletons on one sheet, to be looked at: a row of moments for each animation, or all in a line-up.

    tools/skeleton_sheet.py sheet.png hero_0 --animations 'attack*' run
    tools/skeleton_sheet.py sheet.png '*' --line-up
"""

import argparse
import functools
import sys
from fnmatch import fnmatch
from pathlib import Path

from PIL import Image, ImageDraw

from assets.figures import geometry, posing
from assets.pipeline import read_json

BACKGROUND = "#7d5c8f"
GROUND = "#5c4066"
MARGIN = 12
OVERSAMPLING = 2


@functools.cache
def atlas(folder, name):
    index = read_json(folder / f"sprites/{name}.json")
    pages = [Image.open(folder / page["file"]) for page in index["pages"]]
    return index["sprites"], pages


def sprite(folder, name):
    """A sprite's pixels, and the transform from them to its bone."""
    atlas_name, _, name = name.partition("/")
    sprites, pages = atlas(folder, atlas_name)
    x, y, columns, rows = sprites[name]["rect"]
    (width, height), (pivot_x, pivot_y) = sprites[name]["size"], sprites[name]["pivot"]
    to_bone = (width / columns, 0, 0, -height / rows, -pivot_x * width, (1 - pivot_y) * height)
    return pages[sprites[name]["page"]].crop((x, y, x + columns, y + rows)), to_bone


def posed_parts(folder, skeleton, animation, time, skin, zoom):
    """Yields (image, alpha, transform to pixels about the figure's feet) from back to front."""
    size = skeleton["scale"] * zoom
    view = geometry.placement(scale_x=-size if skeleton["mirrored"] else size, scale_y=-size)
    for name, alpha, bone in posing.parts(skeleton, animation, time, skin):
        image, to_bone = sprite(folder, name)
        yield image, alpha, geometry.compose(view, geometry.compose(bone, to_bone))


def draw_moment(parts):
    """The picture of one moment, and where the feet are in it."""
    boxes = [geometry.bounds([("L", [geometry.apply(m, (x, y))]) for x in (0, image.width) for y in (0, image.height)])
             for image, _, m in parts]
    left, top, right, bottom = (int(edge) for edge in geometry.union([(-20, -20, 20, 20), *boxes]))
    frame = Image.new("RGBA", (right - left, bottom - top))
    for image, alpha, m in parts:
        a, b, c, d, x, y = geometry.invert(geometry.compose(geometry.placement(-left, -top), m))
        layer = image.transform(frame.size, Image.AFFINE, (a, c, x, b, d, y), Image.BILINEAR)
        layer.putalpha(layer.getchannel("A").point(lambda value: int(value * min(alpha, 1))))
        frame.alpha_composite(layer)
    return frame.reduce(OVERSAMPLING), (-left // OVERSAMPLING, -top // OVERSAMPLING)


def lay_out(rows, width):
    """Rows of (label, picture, feet), each on a ground line and wrapped at `width`."""
    lines = []
    for row in rows:
        lines.append([])
        for cell in row:
            if lines[-1] and sum(picture.width + MARGIN for _, picture, _ in [*lines[-1], cell]) > width:
                lines.append([])
            lines[-1].append(cell)
    heights = [max(feet[1] for _, _, feet in line) + MARGIN for line in lines]
    sheet = Image.new("RGBA", (width, sum(heights) + 2 * MARGIN * len(lines)), BACKGROUND)
    pen, ground = ImageDraw.Draw(sheet), -2 * MARGIN
    for line, height in zip(lines, heights):
        ground, x = ground + height + 2 * MARGIN, MARGIN
        pen.rectangle((0, ground, width, ground + 2 * MARGIN), GROUND)
        for label, picture, feet in line:
            sheet.alpha_composite(picture, (x, ground - feet[1]))
            pen.line((x + feet[0], ground, x + feet[0], ground + 8), "#fff6e6")
            pen.text((x, ground + MARGIN), label, "#fff6e6")
            x += picture.width + MARGIN
    return sheet.convert("RGB")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("sheet", type=Path)
    parser.add_argument("skeletons", nargs="+")
    parser.add_argument("--animations", nargs="+", default=["*"])
    parser.add_argument("--line-up", action="store_true", help="only the first moment of each first animation")
    parser.add_argument("--moments", type=int, default=6, help="evenly spread; those of events are added")
    parser.add_argument("--skin", default="default")
    parser.add_argument("--zoom", type=float, default=45, help="pixels to a world unit")
    parser.add_argument("--width", type=int, default=1900)
    parser.add_argument("--assets", type=Path, default=Path(__file__).resolve().parent.parent / "build/assets")
    options = parser.parse_args()

    def cell(label, skeleton, animation, time):
        parts = posed_parts(options.assets, skeleton, animation, time, options.skin, options.zoom * OVERSAMPLING)
        return (label, *draw_moment(list(parts)))

    rows = []
    folder = options.assets / "skeletons"
    for path in (path for pattern in options.skeletons for path in sorted(folder.glob(f"{pattern}.json"))):
        skeleton = read_json(path)
        chosen = [a for a in skeleton["animations"] if any(fnmatch(a["name"], p) for p in options.animations)]
        if options.line_up:
            rows += [[cell(path.stem, skeleton, animation, 0)] for animation in chosen[:1]]
            continue
        for animation in chosen:
            times = {round(animation["duration"] * step / options.moments, 2) for step in range(options.moments)}
            times |= {round(event["time"], 2) for event in animation["events"]}
            rows.append([cell(f"{animation['name']} {time}", skeleton, animation, time) for time in sorted(times)])
    if not rows:
        sys.exit(f"nothing in {options.assets} matches {' '.join(options.skeletons)}")
    lay_out([sum(rows, [])] if options.line_up else rows, options.width).save(options.sheet)


if __name__ == "__main__":
    main()
