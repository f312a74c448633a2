"""From SVG text to pixels, atlases and stand-alone textures. Shared by every kind of asset that holds pictures."""

import io
import subprocess
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from xml.etree import ElementTree

from PIL import Image

from .pipeline import AssetError, read_json, run_script, write

PAGE_SIZE = 2040
# Each picture's edge is repeated this far and cells lie on a grid of twice this, so that neighbours stay apart
# down to an eighth of the size.
PADDING = 4
GRID = 2 * PADDING


@dataclass
class Picture:
    image: Image.Image
    size: tuple  # in SVG units
    pivot: tuple  # fractions of the size, from the bottom left
    ppu: float  # SVG units to a world unit
    border: tuple  # left, top, right, bottom, in SVG units
    wrap: str
    page: str = ""  # pictures with another value never share an atlas page

    def metrics(self):
        return {"size": self.size, "pivot": self.pivot, "ppu": self.ppu, "border": self.border}


def _numbers(root, attribute, counts, default, origin):
    text = root.get(attribute)
    if text is None:
        return default
    try:
        numbers = [float(word) for word in text.replace(",", " ").split()]
    except ValueError:
        numbers = []
    if len(numbers) not in counts:
        raise AssetError(origin, f'{attribute}="{text}" must be {" or ".join(map(str, counts))} number(s)')
    return numbers


def rasterise(svg, origin):
    """Draws one SVG document. `origin` names it in errors."""
    try:
        root = ElementTree.fromstring(svg)
    except ElementTree.ParseError as fault:
        raise AssetError(origin, f"malformed SVG: {fault}") from None
    left, top, width, height = _numbers(root, "viewBox", [4], [0, 0, 0, 0], origin)
    if width <= 0 or height <= 0:
        raise AssetError(origin, "the svg element needs a viewBox with a width and a height")
    (scale,) = _numbers(root, "data-scale", [1], [1], origin)
    (ppu,) = _numbers(root, "data-ppu", [1], [100], origin)
    x, y = _numbers(root, "data-pivot", [2], [left + width / 2, top + height / 2], origin)
    border = _numbers(root, "data-border", [1, 4], [0], origin)
    wrap = root.get("data-wrap", "")
    page = root.get("data-page", "")
    if scale <= 0 or ppu <= 0 or wrap not in ("", "x", "y", "xy"):
        raise AssetError(origin, 'data-scale and data-ppu must be positive, and data-wrap "x", "y" or "xy"')

    pixels = [str(max(1, round(side * scale))) for side in (width, height)]
    drawn = subprocess.run(["rsvg-convert", "-w", pixels[0], "-h", pixels[1]], input=svg.encode(), capture_output=True)
    if drawn.returncode != 0:
        raise AssetError(origin, drawn.stderr.decode().strip())
    image = Image.open(io.BytesIO(drawn.stdout)).convert("RGBA")
    pivot = (round((x - left) / width, 5), round(1 - (y - top) / height, 5))
    return Picture(image, (width, height), pivot, ppu, tuple(border * (4 // len(border))), wrap, page)


def rasterise_all(documents):
    """Draws (name, svg, origin) triples side by side, into {name: Picture}."""
    drawing = {}
    with ThreadPoolExecutor(4) as pool:
        for name, svg, origin in documents:
            if name in drawing:
                raise AssetError(origin, f'a second picture named "{name}"')
            drawing[name] = pool.submit(rasterise, svg, origin)
    return {name: future.result() for name, future in drawing.items()}


def documents_of(file, root):
    """The (name, svg, origin) triples of an .svg file or of a script with pictures(), named from `root`."""
    path = file.relative_to(root)
    if file.suffix == ".svg":
        return [(path.with_suffix("").as_posix(), file.read_text(encoding="utf-8"), file)]
    script = run_script(file)
    if "pictures" not in script:
        raise AssetError(file, 'no pictures() here; the name of a helper starts with "_"')
    made = script["pictures"]()
    pairs = made.items() if isinstance(made, dict) else made
    return [((path.parent / name).as_posix(), svg, f"{file} ({name})") for name, svg in pairs]


class _Page:
    """Packs cells bottom-left onto a skyline, in grid steps."""

    def __init__(self, width, group):
        self.skyline = [0] * (width // GRID)
        self.placed = {}
        self.group = group

    def try_place(self, name, width, height):
        spots = [(max(self.skyline[x : x + width]), x) for x in range(len(self.skyline) - width + 1)]
        if not spots or min(spots)[0] + height > PAGE_SIZE // GRID:
            return False
        y, x = min(spots)
        self.skyline[x : x + width] = [y + height] * width
        self.placed[name] = (x * GRID + PADDING, y * GRID + PADDING)
        return True

    def size(self):
        """No side is a power of two: a software driver would compile shaders of their own for such a page."""
        cells = max(x + 1 for x, top in enumerate(self.skyline) if top), max(self.skyline)
        return tuple(GRID * (side + (side.bit_count() == 1)) for side in cells)


def _paste_padded(sheet, image, x, y):
    sheet.paste(image, (x, y))
    right, bottom = x + image.width, y + image.height
    for edge, to in ((x, x - PADDING), (right - 1, right)):
        sheet.paste(sheet.crop((edge, y, edge + 1, bottom)).resize((PADDING, image.height), Image.NEAREST), (to, y))
    for edge, to in ((y, y - PADDING), (bottom - 1, bottom)):
        row = sheet.crop((x - PADDING, edge, right + PADDING, edge + 1))
        sheet.paste(row.resize((row.width, PADDING), Image.NEAREST), (x - PADDING, to))


def _write_png(path, image):
    path.parent.mkdir(parents=True, exist_ok=True)
    image.save(path, compress_level=3)


def write_atlas(out, atlas, pictures):
    """Packs {name: Picture} so that the game finds each as the sprite "<atlas>/<name>"."""
    cells = {name: [-(-(side + GRID) // GRID) for side in picture.image.size] for name, picture in pictures.items()}
    pages = []
    for name in sorted(cells, key=lambda name: (-cells[name][1], -cells[name][0], name)):
        group = pictures[name].page
        if not any(page.try_place(name, *cells[name]) for page in pages if page.group == group):
            pages.append(_Page(PAGE_SIZE, group))
            if not pages[-1].try_place(name, *cells[name]):
                raise AssetError(f"{atlas}/{name}", f"over {PAGE_SIZE - GRID} pixels a side; make it a texture")

    index = {"pages": [], "sprites": {}}
    for number, page in enumerate(pages):
        sheet = Image.new("RGBA", page.size())
        for name, (x, y) in page.placed.items():
            picture = pictures[name]
            _paste_padded(sheet, picture.image, x, y)
            index["sprites"][name] = {"page": number, "rect": [x, y, *picture.image.size], **picture.metrics()}
        file = f"sprites/{atlas}.{number}.png"
        _write_png(out / file, sheet)
        index["pages"].append({"file": file, "pixels": sheet.size})
    write(out / f"sprites/{atlas}.json", index)


def write_texture(out, name, picture):
    """Writes a picture that the game loads on its own, as the texture `name`."""
    file = f"textures/{name}.png"
    _write_png(out / file, picture.image)
    description = {"file": file, "pixels": picture.image.size, "wrap": picture.wrap, **picture.metrics()}
    write(out / f"textures/{name}.json", description)


def built_sprites(out):
    """The full names of all sprites in a built folder, for checks."""
    return {f"{index.stem}/{name}" for index in out.glob("sprites/*.json") for name in read_json(index)["sprites"]}
