"""Affine transforms and outlines. A transform is (a, b, c, d, x, y), as in SVG; an outline is [(command, points)]."""

import math
import re

IDENTITY = (1, 0, 0, 1, 0, 0)
NUMBER = r"-?(?:\d+\.?\d*|\.\d+)"
_OPERANDS = {"M": 2, "L": 2, "H": 1, "V": 1, "Q": 4, "T": 2, "C": 6, "S": 4, "Z": 0}


def numbers(text):
    return [float(number) for number in re.findall(NUMBER, text)]


def apply(m, point):
    return (m[0] * point[0] + m[2] * point[1] + m[4], m[1] * point[0] + m[3] * point[1] + m[5])


def compose(m, n):
    """The transform that does n, then m."""
    return (m[0] * n[0] + m[2] * n[1], m[1] * n[0] + m[3] * n[1],
            m[0] * n[2] + m[2] * n[3], m[1] * n[2] + m[3] * n[3], *apply(m, n[4:]))


def invert(m):
    det = m[0] * m[3] - m[1] * m[2] or 1e-9
    a, b, c, d = m[3] / det, -m[1] / det, -m[2] / det, m[0] / det
    return (a, b, c, d, -a * m[4] - c * m[5], -b * m[4] - d * m[5])


def placement(x=0, y=0, degrees=0, scale_x=1, scale_y=1):
    cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return (cos * scale_x, sin * scale_x, -sin * scale_y, cos * scale_y, x, y)


def parse_transform(text):
    result = IDENTITY
    for kind, operands in re.findall(r"(\w+)\(([^)]*)\)", text):
        values = numbers(operands)
        if kind == "translate":
            step = placement(*values)
        elif kind == "scale":
            step = placement(scale_x=values[0], scale_y=values[-1])
        elif kind == "rotate":
            x, y = values[1:] or (0, 0)
            step = compose(placement(x, y, values[0]), placement(-x, -y))
        else:
            raise ValueError(f"the transform {kind} is not supported")
        result = compose(result, step)
    return result


def parse_path(text):
    """Reads path data (without arcs) into absolute M, L, Q, C and Z commands."""
    outline = []
    here = start = control = (0, 0)
    for letter, operands in re.findall(r"([A-Za-z])([^A-Za-z]*)", text):
        command, values = letter.upper(), numbers(operands)
        if command == "Z":
            outline.append(("Z", []))
            here = start
            continue
        count = _OPERANDS.get(command)
        if count is None or not values or len(values) % count:
            raise ValueError(f"cannot read the path step '{letter}{operands.strip()}'")
        for first in range(0, len(values), count):
            step, kind = values[first:first + count], command
            origin = here if letter.islower() else (0, 0)
            if kind == "H":
                kind, points = "L", [(origin[0] + step[0], here[1])]
            elif kind == "V":
                kind, points = "L", [(here[0], origin[1] + step[0])]
            else:
                points = [(origin[0] + x, origin[1] + y) for x, y in zip(step[::2], step[1::2])]
            if kind in "TS":
                kind = "Q" if kind == "T" else "C"
                points.insert(0, (2 * here[0] - control[0], 2 * here[1] - control[1]))
            if kind == "M" and first > 0:
                kind = "L"
            outline.append((kind, points))
            here, control = points[-1], points[max(0, len(points) - 2)]
            if kind == "M":
                start = here
    return outline


def rounded_box(x, y, width, height, rx, ry):
    """A rectangle with elliptic corners; an ellipse when they meet."""
    kx, ky = rx * 0.5523, ry * 0.5523
    across, down = width - 2 * rx, height - 2 * ry
    steps = [("M", x + rx, y), ("h", across), ("c", kx, 0, rx, ry - ky, rx, ry),
             ("v", down), ("c", 0, ky, kx - rx, ry, -rx, ry),
             ("h", -across), ("c", -kx, 0, -rx, ky - ry, -rx, -ry),
             ("v", -down), ("c", 0, -ky, rx - kx, -ry, rx, -ry), ("z",)]
    return parse_path("".join(step[0] + " ".join(f"{value:f}" for value in step[1:]) for step in steps))


def transformed(outline, m):
    return [(command, [apply(m, point) for point in points]) for command, points in outline]


def path_data(outline):
    return "".join(command + " ".join(f"{x:.1f} {y:.1f}" for x, y in points) for command, points in outline)


def bounds(outline, margin=0):
    """(left, top, right, bottom), from points sampled along the curves."""
    samples, here = [], (0, 0)
    for _, points in outline:
        for step in range(1, 9 if points else 0):
            t, hull = step / 8, [here, *points] if len(points) > 1 else points
            while len(hull) > 1:
                hull = [(p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t) for p, q in zip(hull, hull[1:])]
            samples.append(hull[0])
        here = points[-1] if points else here
    xs, ys = zip(*samples)
    return (min(xs) - margin, min(ys) - margin, max(xs) + margin, max(ys) + margin)


def union(boxes):
    lefts, tops, rights, bottoms = zip(*boxes)
    return (min(lefts), min(tops), max(rights), max(bottoms))
