#!/usr/bin/python3
"""Lays built sprites and textures out on one labelled sheet, to be looked at.

    tools/contact_sheet.py sheet.png 'icons/*' 'backgrounds/forest*'
"""

import argparse
import sys
from fnmatch import fnmatch
from pathlib import Path

from PIL import Image, ImageDraw

from assets.pipeline import read_json

LABEL_HEIGHT = 14
MARGIN = 6


def built_pictures(folder):
    """Yields (name, file, crop box or None) for everything in a built folder."""
    for path in sorted(folder.glob("sprites/*.json")):
        index = read_json(path)
        for name, sprite in sorted(index["sprites"].items()):
            x, y, width, height = sprite["rect"]
            yield f"{path.stem}/{name}", folder / index["pages"][sprite["page"]]["file"], (x, y, x + width, y + height)
    for path in sorted(folder.glob("textures/**/*.png")):
        yield path.relative_to(folder / "textures").with_suffix("").as_posix(), path, None


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("sheet", type=Path)
    parser.add_argument("patterns", nargs="+")
    parser.add_argument("--assets", type=Path, default=Path(__file__).resolve().parent.parent / "build/assets")
    parser.add_argument("--cell", type=int, default=128, help="larger pictures shrink to this many pixels")
    parser.add_argument("--width", type=int, default=1600)
    parser.add_argument("--background", default="#3a2f57")
    options = parser.parse_args()

    chosen = [entry for entry in built_pictures(options.assets) if any(fnmatch(entry[0], p) for p in options.patterns)]
    if not chosen:
        sys.exit(f"nothing in {options.assets} matches {' '.join(options.patterns)}")
    step_x, step_y = options.cell + MARGIN, options.cell + MARGIN + LABEL_HEIGHT
    columns = max(1, min(len(chosen), options.width // step_x))
    sheet = Image.new("RGBA", (columns * step_x, -(-len(chosen) // columns) * step_y), options.background)
    files = {file: Image.open(file) for _, file, _ in chosen}
    for number, (name, file, box) in enumerate(chosen):
        image = files[file].crop(box)
        image.thumbnail((options.cell, options.cell), Image.LANCZOS)
        x, y = number % columns * step_x, number // columns * step_y
        sheet.alpha_composite(image, (x + (step_x - image.width) // 2, y + (options.cell + MARGIN - image.height) // 2))
        ImageDraw.Draw(sheet).text((x + 2, y + step_y - LABEL_HEIGHT), name[-(step_x // 6 - 1) :], fill="#fff6e6")
    sheet.convert("RGB").save(options.sheet)


if __name__ == "__main__":
    main()
