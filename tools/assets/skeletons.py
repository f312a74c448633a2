"""Each figure of assets/skeletons/cast.json becomes a skeleton and an atlas of its parts. See docs/skeletons.md."""

import math

from .figures.figure import ART_UNITS_PER_WORLD_UNIT, Figure, sheet_paths
from .figures.painter import ID_PREFIX
from .pictures import Picture, rasterise, write_atlas
from .pipeline import AssetError, Job, read_json, write

PIXELS_PER_WORLD_UNIT = 112
# Auras and trails are large, soft and quick; at full sharpness they would take most of an atlas.
LIGHT_SHARPNESS = 0.45


def cast_entry(cast, name, file):
    """A figure's line, laid over that of the figure or template that it is `like`."""
    entry = cast["figures"].get(name) or cast["templates"].get(name)
    if entry is None:
        raise AssetError(file, f"there is no figure '{name}'")
    base = cast_entry(cast, entry["like"], file) if "like" in entry else {}
    merged = {key: {**base.get(key, {}), **value} if isinstance(value, dict) else value for key, value in entry.items()}
    return {**base, **merged}


def _missing(document, needs):
    """What the game asks of this skeleton by name and would not find."""
    animations = {animation["name"]: animation for animation in document["animations"]}
    present = {
        "animation": animations,
        "bone": [bone["name"] for bone in document["bones"]],
        "skin": document["skins"],
        "event": [f"{name}: {event['name']}" for name in animations for event in animations[name]["events"]],
        "attachment": [f"{slot}: {name}" for slot, names in document["skins"]["default"].items() for name in names],
    }
    return [f"the {kind} '{name}'" for need in needs for kind, names in present.items()
            for name in need.get(f"{kind}s", []) if name not in names]


def _rasterise_parts(figure, origin):
    """Draws all parts in one column and cuts them apart: starting the rasteriser costs more than drawing a part."""
    sharp = figure.scale * PIXELS_PER_WORLD_UNIT / ART_UNITS_PER_WORLD_UNIT
    zooms = {sprite: sharp * (LIGHT_SHARPNESS if placed.is_light else 1) for sprite, placed in figure.pictures.items()}
    cells, markup, bottom = {}, [], 0
    for number, (sprite, (part, _, _)) in enumerate(figure.pictures.items()):
        zoom = zooms[sprite]
        width, height = (math.ceil((part.box[axis + 2] - part.box[axis]) * zoom) for axis in (0, 1))
        cells[sprite] = (0, bottom, width, bottom + height)
        markup.append(f'<g transform="translate(0 {bottom}) scale({zoom}) translate({-part.box[0]} {-part.box[1]})">'
                      f'{part.markup.replace(ID_PREFIX, f"part{number}_")}</g>')
        bottom += height
    view = f"0 0 {max(cell[2] for cell in cells.values())} {bottom}"
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{view}">{"".join(markup)}</svg>'
    column = rasterise(svg, origin).image

    pictures = {}
    for sprite, (part, (x, y), _) in figure.pictures.items():
        image = column.crop(cells[sprite])
        width, height = image.width / zooms[sprite], image.height / zooms[sprite]
        pivot = ((x - part.box[0]) / width, 1 - (y - part.box[1]) / height)
        pictures[sprite] = Picture(image, (width, height), pivot, ppu=1, border=(0, 0, 0, 0), wrap="")
    return pictures


def _build_figure(out, folder, name, entry, needs):
    origin = f"{folder / 'cast.json'} ({name})"
    try:
        figure = Figure(folder, name, entry)
        document = figure.document()
    except ValueError as fault:
        raise AssetError(origin, fault) from None
    if missing := _missing(document, needs):
        raise AssetError(origin, "lacks " + ", ".join(missing))
    write_atlas(out, f"figure_{name}", _rasterise_parts(figure, origin))
    write(out / f"skeletons/{name}.json", document)


def _write_lists(out, lists):
    write(out / "skeleton_lists.json", lists)


def jobs(source):
    folder = source / "skeletons"
    file = folder / "cast.json"
    if not file.exists():
        return
    cast = read_json(file)
    for name in {name for names in cast["lists"].values() for name in names} - cast["figures"].keys():
        raise AssetError(file, f"there is no figure '{name}'")
    yield Job("skeleton lists", [], _write_lists, (cast["lists"],))
    for name in cast["figures"]:
        entry = cast_entry(cast, name, file)
        needs = [cast["needs"][need] for need in entry.get("needs", ["monster"])]
        inputs = [*sheet_paths(folder, entry), folder / "rigs"]
        yield Job(f"skeletons/{name}", inputs, _build_figure, (folder, name, entry, needs))
