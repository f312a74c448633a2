"""Small helpers for the effect pictures. Every picture is drawn around its pivot at (0, 0), y down."""

import math

INK = "#1b1226"


def picture(box, body, scale=1):
    """`box` is left, top, width, height; a single number makes a centred square."""
    if isinstance(box, int):
        box = (-box // 2, -box // 2, box, box)
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{" ".join(map(str, box))}" data-pivot="0 0" '
        f'data-scale="{scale}" stroke-linejoin="round" stroke-linecap="round">{body}</svg>'
    )


def polar(radius, degrees):
    return radius * math.cos(math.radians(degrees)), -radius * math.sin(math.radians(degrees))


def outline(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def fill(path, colour="#fff", opacity=1):
    return f'<path d="{path}" fill="{colour}" opacity="{opacity}"/>'


def line(path, width, colour="#fff", opacity=1):
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}"/>'


def disc(x, y, radius, colour="#fff", opacity=1):
    return f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{max(radius, 0):.1f}" fill="{colour}" opacity="{opacity}"/>'


def hoop(radius, width, colour="#fff", opacity=1):
    return f'<circle r="{radius}" fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}"/>'


def circle_path(radius, x=0, y=0):
    return f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z"


def group(transform, body):
    return f'<g transform="{transform}">{body}</g>'


def mirrored(body):
    return body + group("scale(-1 1)", body)


def around(count, body):
    return "".join(group(f"rotate({360 * i / count})", body) for i in range(count))


def star(radii, inner, turn=90):
    step = 360 / len(radii)
    corners = [(polar(r, turn + i * step), polar(inner, turn + (i + 0.5) * step)) for i, r in enumerate(radii)]
    return outline(point for pair in corners for point in pair)


def gradient(name, stops, kind="radial", attributes=""):
    """White at the given (offset, opacity) stops."""
    body = "".join(f'<stop offset="{at}" stop-color="#fff" stop-opacity="{alpha}"/>' for at, alpha in stops)
    return f'<{kind}Gradient id="{name}" {attributes}>{body}</{kind}Gradient>'


def masked(name, mask, body):
    return (
        f'<mask id="{name}" maskUnits="userSpaceOnUse" x="-999" y="-999" width="1998" height="1998">{mask}</mask>'
        f'<g mask="url(#{name})">{body}</g>'
    )


def solid(path, colour, details="", width=5):
    """A flat-shaded shape in the game's style: its details clipped inside one dark outline."""
    name = f"c{sum(path.encode())}x{len(path)}"
    clipped = f'<clipPath id="{name}"><path d="{path}"/></clipPath><g clip-path="url(#{name})">{details}</g>'
    return fill(path, colour) + clipped + line(path, width, INK)
