#!/usr/bin/python3
"""Draws stage and power against play time, from the files that `raxen-playthrough --fights` writes.

    bench/playthrough/chart.py seed1.csv seed2.csv seed3.csv > docs/balance.svg
"""

import csv
import math
import sys
from pathlib import Path

INK, PANEL, GRID, TEXT, DIM = "#1b1226", "#2a2140", "#3a2f57", "#fff6e6", "#b3a7d1"
COLORS = ("#ffc94a", "#3fd6c2", "#ff6a3d")
WIDTH, HEIGHT, PLOT_HEIGHT = 1100, 720, 250
FIRST_DAY_HOURS = 3


def text(x, y, words, color=DIM, anchor="middle", size=13):
    return f'<text x="{x:.0f}" y="{y:.0f}" fill="{color}" text-anchor="{anchor}" font-size="{size}">{words}</text>'


def plot(box, title, lines, x_ticks, y_ticks, y_label=str):
    """`box` is (left, top, width). Each axis runs from its first tick to its last."""
    left, top, width = box

    def place(x, y):
        across = (x - x_ticks[0]) / (x_ticks[-1] - x_ticks[0])
        up = (y - y_ticks[0]) / (y_ticks[-1] - y_ticks[0])
        return left + across * width, top + (1 - up) * PLOT_HEIGHT

    yield text(left, top - 12, title, TEXT, "start", 16)
    yield f'<rect x="{left}" y="{top}" width="{width}" height="{PLOT_HEIGHT}" fill="{PANEL}"/>'
    for tick in x_ticks:
        x, _ = place(tick, 0)
        yield f'<path d="M{x:.0f} {top}v{PLOT_HEIGHT}" stroke="{GRID}"/>' + text(x, top + PLOT_HEIGHT + 18, tick)
    for tick in y_ticks:
        _, y = place(0, tick)
        yield f'<path d="M{left} {y:.0f}h{width}" stroke="{GRID}"/>' + text(left - 8, y + 4, y_label(tick), anchor="end")
    for line, color in zip(lines, COLORS):
        points = [place(*point) for point in line]
        steps = "M{:.1f} {:.1f}".format(*points[0]) + "".join(f"H{x:.1f}V{y:.1f}" for x, y in points[1:])
        yield f'<path d="{steps}" fill="none" stroke="{color}" stroke-width="2"/>'


def ticks(lines, axis, step):
    return range(0, math.ceil(max(point[axis] for line in lines for point in line) / step) * step + 1, step)


def column(runs, left, width, span, time_of, time_step):
    """The two plots of one stretch of time. Stages count when they are won, power at every challenge."""
    stages = [[(0, 0)] + [(time_of(row), row["stage"]) for row in run if row["won"]] for run in runs]
    powers = [[(time_of(row), math.log10(row["power"])) for row in run] for run in runs]
    times = ticks(powers, 0, time_step)
    is_long = max(line[-1][1] for line in stages) > 100
    yield from plot((left, 80, width), f"Best stage, {span}", stages, times, ticks(stages, 1, 50 if is_long else 10))
    exponents = ticks(powers, 1, 3 if is_long else 2)
    yield from plot((left, 410, width), f"Power, {span}", powers, times, exponents, "1e{}".format)


def read(path):
    with open(path, newline="", encoding="utf-8") as file:
        return [{name: float(value) for name, value in row.items()} for row in csv.DictReader(file)]


def chart(paths):
    runs = [read(path) for path in paths]
    first_days = [[row for row in run if row["minute"] <= FIRST_DAY_HOURS * 60] for run in runs]
    yield f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {WIDTH} {HEIGHT}" font-family="sans-serif">'
    yield f'<rect width="{WIDTH}" height="{HEIGHT}" fill="{INK}"/>'
    for position, (path, color) in enumerate(zip(paths, COLORS)):
        yield text(60 + 110 * position, 30, Path(path).stem, color, "start", 16)
    yield from column(first_days, 60, 360, "first day", lambda row: row["minute"], 30)
    yield from column(runs, 490, 580, "whole game", lambda row: row["minute"] / 60, 4)
    yield text(240, 704, "minutes of play")
    yield text(780, 704, "hours of play: three on the first day, one on each later day")
    yield "</svg>"


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    print("\n".join(chart(sys.argv[1:])))
