"""Paints the plain shapes of a body in the house style: one ink outline, a shadow and a highlight on each shape."""

import dataclasses
import functools
import math
import re
import xml.etree.ElementTree as ElementTree

from ..pipeline import AssetError
from . import geometry

INK = "#1b1226"
COOL_SHADE = "#2a1058"
WARM_SHADE = "#9c2410"
LIGHT = "#fffbe8"
# Starts every id in a part's markup, for whoever joins several parts in one document to replace.
ID_PREFIX = "shape_"
_TREATMENTS = {"shaded", "solid", "flat", "inlay", "line", "rod", "glow", "fade"}


@dataclasses.dataclass
class Sheet:
    """One source file: its elements by id, and the colours of its style block by class."""
    root: ElementTree.Element
    pieces: dict
    palette: dict


@functools.cache
def read_sheet(path):
    try:
        root = ElementTree.parse(path).getroot()
    except (OSError, ElementTree.ParseError) as error:
        raise AssetError(path, error) from error
    for element in root.iter():
        element.tag = element.tag.rpartition("}")[2]
    palette = dict(re.findall(r"\.(\w+)\s*\{\s*fill:\s*(#\w{6})", root.findtext("style", "")))
    return Sheet(root, {e.get("id"): e for e in root.iter() if e.get("id")}, palette)


def blend(colour, other, amount):
    channels = (int(colour[i:i + 2], 16) * (1 - amount) + int(other[i:i + 2], 16) * amount for i in (1, 3, 5))
    return "#" + "".join(f"{round(channel):02x}" for channel in channels)


def shade_of(colour):
    """What darkens a colour. Violet would turn gold and cream to mud, so the yellower it is, the warmer its shade."""
    red, green, blue = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return blend(COOL_SHADE, WARM_SHADE, max(0, min(1, (min(red, green) - blue - 2 * max(0, green - red)) / 90)))


def darken(colour, amount):
    return blend(colour, shade_of(colour), amount)


@dataclasses.dataclass
class Shape:
    outline: list
    colour: str
    treatment: str
    width: float
    opacity: float
    inlays: list = dataclasses.field(default_factory=list)


@dataclasses.dataclass(frozen=True)
class Part:
    """A painted part: SVG markup, and the box (left, top, right, bottom) that it fills in the body's coordinates."""
    markup: str
    box: tuple


class Painter:
    """Paints the parts of one figure in one skin. Where sheets define the same id or colour, the last one holds."""

    def __init__(self, sheets, palette, gear, ink_width):
        self._pieces = {name: piece for sheet in sheets for name, piece in sheet.pieces.items()}
        self._palette = {name: colour for sheet in sheets for name, colour in sheet.palette.items()}
        self._gear = gear
        self._ink_width = ink_width
        sockets = {element.get("data-socket") for sheet in sheets for element in sheet.root.iter("use")}
        for kind, unknown in (("colour", palette.keys() - self._palette.keys()), ("socket", gear.keys() - sockets)):
            if unknown:
                raise ValueError(f"there is no {kind} '{min(unknown)}'")
        self._palette.update(palette)

    def paint(self, element):
        """The picture of a group, or None when nothing is drawn in it."""
        shapes = []
        self._collect(element, geometry.IDENTITY, False, shapes)
        if not shapes:
            return None
        box = geometry.union(geometry.bounds(s.outline, s.width / 2 + self._ink_width + 2) for s in shapes)
        box = (math.floor(box[0]), math.floor(box[1]), math.ceil(box[2]), math.ceil(box[3]))
        return Part("".join(self._markup(shape, f"{ID_PREFIX}{index}") for index, shape in enumerate(shapes)), box)

    def _collect(self, element, transform, far, shapes):
        transform = geometry.compose(transform, geometry.parse_transform(element.get("transform", "")))
        classes = element.get("class", "").split()
        far = far or "far" in classes
        if element.tag in ("g", "use"):
            for child in element if element.tag == "g" else self._referenced(element):
                self._collect(child, transform, far, shapes)
            return
        colour = self._colour(classes[0] if classes else "")
        treatment = classes[1] if len(classes) > 1 else "shaded"
        if treatment not in _TREATMENTS:
            raise ValueError(f"there is no treatment '{treatment}'")
        zoom = math.sqrt(abs(transform[0] * transform[3] - transform[1] * transform[2]))
        shape = Shape(geometry.transformed(_outline(element), transform), darken(colour, 0.27 if far else 0),
                      treatment, float(element.get("stroke-width", 0)) * zoom, float(element.get("opacity", 1)))
        (shapes[-1].inlays if treatment == "inlay" else shapes).append(shape)

    def _referenced(self, use):
        socket = use.get("data-socket")
        name = self._gear.get(socket, use.get("href", "").lstrip("#"))
        if not name:
            return []
        if name not in self._pieces:
            raise ValueError(f"there is no piece '{name}'")
        return [self._pieces[name]]

    def _colour(self, name):
        base, _, tone = name.partition("-")
        if base not in self._palette or tone not in ("", "dark", "light"):
            raise ValueError(f"there is no colour '{name}'")
        colour = self._palette[base]
        return blend(colour, LIGHT, 0.42) if tone == "light" else darken(colour, 0.42 if tone else 0)

    def _markup(self, shape, name):
        data = geometry.path_data(shape.outline)
        ink = _stroke(data, INK, self._ink_width)
        if shape.treatment == "flat":
            markup = _fill(data, shape.colour)
        elif shape.treatment == "line":
            markup = _stroke(data, shape.colour, shape.width or self._ink_width * 0.7)
        elif shape.treatment == "rod":
            markup = self._rod(shape, data)
        elif shape.treatment in ("glow", "fade"):
            markup = _gradient(shape, name) + _fill(data, f"url(#{name})")
        else:
            inside = "".join(map(_inlay, shape.inlays)) + (self._tones(shape) if shape.treatment == "shaded" else "")
            markup = (f'<clipPath id="{name}"><path d="{data}"/></clipPath>{_fill(data, shape.colour)}'
                      f'<g clip-path="url(#{name})">{inside}</g>{ink}')
        return markup if shape.opacity == 1 else f'<g opacity="{shape.opacity}">{markup}</g>'

    def _tones(self, shape):
        """Light falls from the upper front. Each tone is what a shifted copy of the shape leaves uncovered."""
        left, top, right, bottom = geometry.bounds(shape.outline)
        size, edge = min(right - left, bottom - top), self._ink_width / 2
        frame = f"M{left:.0f} {top:.0f}m-9 -9H{right + 9:.0f}V{bottom + 9:.0f}H{left - 9:.0f}Z"

        def uncovered(x, y, colour, opacity):
            shifted = geometry.path_data(geometry.transformed(shape.outline, geometry.placement(x, y)))
            return f'<path d="{frame}{shifted}" fill-rule="evenodd" fill="{colour}" opacity="{opacity}"/>'

        shadow, highlight = edge + min(size * 0.15, 20), edge + min(size * 0.06, 8)
        return (uncovered(shadow * 0.85, -shadow * 0.7, shade_of(shape.colour), 0.27)
                + uncovered(-highlight * 0.5, highlight, LIGHT, 0.36))

    def _rod(self, shape, data):
        def band(shift, colour, share):
            offset = geometry.placement(shape.width * shift, -shape.width * shift)
            return _stroke(geometry.path_data(geometry.transformed(shape.outline, offset)), colour, shape.width * share)

        return (_stroke(data, INK, shape.width + 2 * self._ink_width * 0.9) + band(0, darken(shape.colour, 0.27), 1)
                + band(0.1, shape.colour, 0.7) + band(0.21, blend(shape.colour, LIGHT, 0.3), 0.18))


def _outline(element):
    def number(name, default=0):
        return float(element.get(name, default))

    if element.tag == "path":
        return geometry.parse_path(element.get("d", ""))
    if element.tag == "rect":
        return geometry.rounded_box(*map(number, ("x", "y", "width", "height", "rx", "rx")))
    if element.tag in ("circle", "ellipse"):
        rx, ry = number("rx", number("r")), number("ry", number("r"))
        return geometry.rounded_box(number("cx") - rx, number("cy") - ry, 2 * rx, 2 * ry, rx, ry)
    raise ValueError(f"<{element.tag}> is not supported")


def _fill(data, paint):
    return f'<path d="{data}" fill="{paint}"/>'


def _stroke(data, colour, width):
    return (f'<path d="{data}" fill="none" stroke="{colour}" stroke-width="{width:.1f}" stroke-linejoin="round" '
            'stroke-linecap="round"/>')


def _inlay(shape):
    data = geometry.path_data(shape.outline)
    markup = _stroke(data, shape.colour, shape.width) if shape.width else _fill(data, shape.colour)
    return f'<g opacity="{shape.opacity}">{markup}</g>'


def _gradient(shape, name):
    """A glow thins from its middle outwards; a fade from its front to its back."""
    tag, axis = ("radialGradient", "") if shape.treatment == "glow" else ("linearGradient", ' x1="1" x2="0"')
    stops = "".join(f'<stop offset="{offset}" stop-color="{shape.colour}" stop-opacity="{opacity}"/>'
                    for offset, opacity in ((0.15, 0.9), (0.55, 0.4), (1, 0)))
    return f'<{tag} id="{name}"{axis}>{stops}</{tag}>'
