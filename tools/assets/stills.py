"""Lets a picture hold a figure of the cast, frozen at one moment of an animation. See docs/assets.md."""

import re
from xml.etree import ElementTree

from .figures import geometry, posing
from .figures.figure import Figure
from .figures.painter import ID_PREFIX
from .pipeline import AssetError, read_json
from .skeletons import cast_entry

UNITS_PER_WORLD_UNIT = 100


def _moment(skeleton, element):
    """The animation that the element names, with its own turns and hidden slots laid over it."""
    name = element.get("animation", "idle")
    animation = next((animation for animation in skeleton["animations"] if animation["name"] == name), None)
    if animation is None:
        raise ValueError(f"no animation '{name}'")
    turns = dict(setting.split("=") for setting in element.get("turn", "").split())
    if unknown := turns.keys() - {bone["name"] for bone in skeleton["bones"]}:
        raise ValueError(f"no bone '{min(unknown)}'")
    bones = [{"bone": bone, "channel": "rotation", "keys": [(0, float(degrees))]} for bone, degrees in turns.items()]
    slots = [{"slot": slot, "keys": [(0, 0)]} for slot in element.get("hide", "").split()]
    return {**animation, "bones": animation["bones"] + bones, "slots": animation["slots"] + slots}


def _still(figure, element, prefix):
    skeleton = figure.document()
    size = skeleton["scale"] * UNITS_PER_WORLD_UNIT
    view = geometry.placement(scale_x=-size if skeleton["mirrored"] else size, scale_y=-size)
    parts = posing.parts(skeleton, _moment(skeleton, element), float(element.get("time", 0)), element.get("skin"))
    markup = ""
    for number, (sprite, alpha, bone) in enumerate(parts):
        part, (x, y), _ = figure.pictures[sprite.partition("/")[2]]
        matrix = geometry.compose(geometry.compose(view, bone), (1, 0, 0, -1, -x, y))
        markup += (
            f'<g transform="matrix({" ".join(f"{value:.4f}" for value in matrix)})" opacity="{alpha:.2f}">'
            f'{part.markup.replace(ID_PREFIX, f"{prefix}_{number}_")}</g>'
        )
    return markup


def with_stills(svg, folder, origin):
    """Draws each <figure .../> of an SVG document in its place. `folder` holds the cast."""

    def draw(match):
        element, file = ElementTree.fromstring(match[0]), folder / "cast.json"
        name = element.get("name")
        try:
            return _still(
                Figure(folder, name, cast_entry(read_json(file), name, file)), element, f"still{match.start()}"
            )
        except ValueError as fault:
            raise AssetError(origin, f"the figure '{name}': {fault}") from None

    return re.sub(r"<figure [^>]*/>", draw, svg)
