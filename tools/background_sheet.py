#!/usr/bin/python3
"""Puts the built background sets together as the game does, one set a row, at 4:3, 16:9 and 21:9.

    tools/background_sheet.py sheet.png 'stage_*' --zoom 1.6 --scroll 30
"""

import argparse
import math
from pathlib import Path

from PIL import Image, ImageColor, ImageDraw

from assets.pipeline import read_json

VIEW_HEIGHT = 10.8  # world units at zoom 1
GROUND_LINE = 0.76  # of the screen's height, from its top
GAP = 6


def sky_color(stops, height):
    low = max((stop for stop in stops if stop[0] <= height), default=stops[0])
    high = min((stop for stop in stops if stop[0] > height), default=stops[-1])
    share = (height - low[0]) / (high[0] - low[0]) if high[0] > low[0] else 0
    return tuple(round(a + (b - a) * share) for a, b in zip(ImageColor.getrgb(low[1]), ImageColor.getrgb(high[1])))


def compose(folder, preset, size, zoom, scroll):
    view = Image.new("RGBA", size)
    draw = ImageDraw.Draw(view)
    unit, ground = size[1] / (VIEW_HEIGHT * zoom), size[1] * GROUND_LINE
    for y in range(size[1]):
        draw.line((0, y, size[0], y), sky_color(preset["sky"], (ground - y) / unit))
    for layer in filter(None, preset["layers"]):
        tile = Image.open(folder / f"textures/{layer['texture']}.png")
        width = round(layer["width"] * unit)
        tile = tile.resize((width, round(width * tile.height / tile.width)), Image.BILINEAR)
        left = round((size[0] - width) / 2 + (layer.get("x", 0) - scroll * layer["speed"]) * unit)
        bottom = round(ground - layer["bottom"] * unit)
        lefts = range(left - math.ceil(left / width) * width, size[0], width) if layer.get("repeat", True) else [left]
        coat = Image.new("RGBA", size)
        for x in lefts:
            coat.paste(tile, (x, bottom - tile.height))
        view.alpha_composite(coat)
        if "fillBelow" in layer and bottom < size[1]:
            draw.rectangle((0, bottom, *size), layer["fillBelow"])
    return view


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("sheet", type=Path)
    parser.add_argument("patterns", nargs="*", default=["*"])
    parser.add_argument("--assets", type=Path, default=Path(__file__).resolve().parent.parent / "build/assets")
    parser.add_argument("--aspects", nargs="+", default=["4:3", "16:9", "21:9"])
    parser.add_argument("--height", type=int, default=320, help="of one view, in pixels")
    parser.add_argument("--zoom", type=float, default=1)
    parser.add_argument("--scroll", type=float, default=0, help="world units that the camera has travelled")
    options = parser.parse_args()

    files = [
        file
        for pattern in options.patterns
        for file in sorted(options.assets.glob(f"presets/backgrounds/{pattern}.json"))
    ]
    if not files:
        parser.error(f"no background set in {options.assets} matches")
    widths = [
        options.height * int(wide) // int(high) for wide, high in (aspect.split(":") for aspect in options.aspects)
    ]
    sheet = Image.new("RGB", (sum(widths) + GAP * (len(widths) - 1), len(files) * (options.height + GAP)))
    for row, file in enumerate(files):
        x, y = 0, row * (options.height + GAP)
        for width in widths:
            sheet.paste(
                compose(options.assets, read_json(file), (width, options.height), options.zoom, options.scroll), (x, y)
            )
            x += width + GAP
        ImageDraw.Draw(sheet).text((4, y + 4), file.stem)
    sheet.save(options.sheet)


if __name__ == "__main__":
    main()
