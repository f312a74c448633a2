"""The one source format of content/: lines of cells separated by "|", with "#" starting a comment line."""

import bisect
import math
from dataclasses import dataclass


@dataclass(frozen=True)
class Origin:
    """Where a row or a text comes from: a line of a file, or a row of a table that is made from curves."""

    file: str
    place: str

    def __str__(self):
        return f"{self.file}:{self.place}"


class Report:
    """Gathers faults, so that one build names all of them."""

    def __init__(self):
        self.faults = []

    def fault(self, origin, message):
        self.faults.append(f"{origin}: {message}")

    def expect(self, condition, origin, message):
        if not condition:
            self.fault(origin, message)
        return condition


def read_sheet(path, root):
    """Yields (origin, cells) for each line that is neither blank nor a comment."""
    name = str(path.relative_to(root))
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if line.strip() and not line.lstrip().startswith("#"):
            yield Origin(name, str(number)), [cell.strip() for cell in line.split("|")]


class Curve:
    """A function through the given points that keeps its last slope beyond them.

    A geometric curve grows by a constant percentage between two points, a linear one by a constant amount.
    """

    def __init__(self, shape, points):
        if shape not in ("geometric", "linear"):
            raise ValueError(f"the shape is geometric or linear, not {shape!r}")
        self.geometric = shape == "geometric"
        self.xs = [x for x, _ in points]
        if len(points) < 2 or any(a >= b for a, b in zip(self.xs, self.xs[1:])):
            raise ValueError("a curve needs at least two points, in rising order")
        self.ys = [math.log(y) if self.geometric else y for _, y in points]

    def __call__(self, x):
        right = min(max(bisect.bisect_right(self.xs, x), 1), len(self.xs) - 1)
        share = (x - self.xs[right - 1]) / (self.xs[right] - self.xs[right - 1])
        y = self.ys[right - 1] + share * (self.ys[right] - self.ys[right - 1])
        return math.exp(y) if self.geometric else y

    def steps(self):
        """Every whole number from 0 to the last point."""
        return range(int(self.xs[-1]) + 1)


def read_curves(path, root, report):
    """The curves by name, from lines such as `monster_health | geometric | 0: 30, 10: 400`."""
    curves = {}
    for origin, cells in read_sheet(path, root):
        try:
            name, shape, points = cells
            curves[name] = Curve(shape, [tuple(map(float, point.split(":"))) for point in points.split(",")])
        except ValueError as error:
            report.fault(origin, f"bad curve: {error}")
    return curves
