"""Painting landscapes: flat shapes with no outline. A unit is a hundredth of a world unit, y runs down, and the
fighters stand on y = 0. A prop stands on its own origin."""

import math
import random
import zlib
from dataclasses import dataclass

from icon import circle, flat, rect


def poly(points, color, opacity=1):
    return flat('M' + 'L'.join(f'{x:.1f} {y:.1f}' for x, y in points) + 'Z', color, opacity)


def oval(x, y, radius, radius_y, color, opacity=1):
    return flat(circle(x, y, radius, radius_y), color, opacity)


def box(x, y, width, height, color, radius=0, opacity=1):
    return flat(rect(x, y, width, height, radius), color, opacity)


def at(body, x=0, y=0, scale=1, turn=0, flip=False, opacity=1):
    return (
        f'<g transform="translate({x:.1f} {y:.1f}) rotate({turn:.1f}) scale({-scale if flip else scale:.3f} {scale:.3f})" '
        f'opacity="{opacity}">{body}</g>'
    )


def both_sides(body):
    return body + at(body, flip=True)


def _name(*parts):
    return f'g{zlib.crc32(repr(parts).encode()):x}'


def within(path, body):
    return f'<clipPath id="{_name(path)}"><path d="{path}"/></clipPath><g clip-path="url(#{_name(path)})">{body}</g>'


def _stops(stops):
    return ''.join(
        f'<stop offset="{offset:.3f}" stop-color="{color}" stop-opacity="{opacity}"/>'
        for offset, color, opacity in stops
    )


def shaded(path, *stops):
    """A shape filled from top to bottom with stops of (offset, colour, opacity)."""
    return (
        f'<linearGradient id="{_name(stops)}" x2="0" y2="1">{_stops(stops)}</linearGradient>'
        f'<path d="{path}" fill="url(#{_name(stops)})"/>'
    )


def glow(x, y, radius, color, strength=0.6, radius_y=None):
    name, stops = _name(color, strength), _stops(
        (i / 5, color, round(strength * (1 - i / 5) ** 1.7, 3)) for i in range(6)
    )
    return f'<radialGradient id="{name}">{stops}</radialGradient>' + oval(x, y, radius, radius_y, f'url(#{name})')


def mist(width, top, bottom, color, strength=0.8):
    return shaded(rect(0, top, width, bottom - top), (0, color, 0), (1, color, strength))


def shaft(x, top, bottom, width, lean, color, strength=0.25):
    """A beam of light that widens as it falls."""
    return shaded(
        f'M{x} {top}h{width}L{x + lean + width * 1.8} {bottom}H{x + lean - width * 0.4}Z',
        (0, color, 0),
        (0.15, color, strength),
        (1, color, 0),
    )


def scatter(width, count, draw, y=0, size=(1, 1), seed=0):
    """Spreads `count` props along a tile. `draw` is a drawing or makes one from a Random; `y` may be a range."""
    rng = random.Random(f'{width} {count} {y} {seed}')
    low, high = y if isinstance(y, tuple) else (y, y)
    spots = sorted((rng.uniform(low, high), (i + rng.uniform(0.1, 0.9)) * width / count) for i in range(count))
    return ''.join(at(draw(rng) if callable(draw) else draw, x, foot, rng.uniform(*size)) for foot, x in spots)


def row(width, count, body, y=0, phase=0.5):
    return ''.join(at(body, (i + phase) * width / count, y) for i in range(count))


def hills(width, y, height, color, bottom, waves=(2, 3, 7), seed=0):
    """A band whose upper edge rolls, and meets itself at the tile's ends."""
    rng = random.Random(f'{y} {seed}')
    phases = [rng.uniform(0, math.tau) for _ in waves]

    def edge(x):
        swell = sum(
            math.sin(math.tau * count * x / width + phase) / (i + 1)
            for i, (count, phase) in enumerate(zip(waves, phases))
        )
        return y + swell * height / 1.8

    return poly([(x, edge(x)) for x in range(0, width + 1, 8)] + [(width, bottom), (0, bottom)], color)


def hedge(width, y, radius, color, bottom, seed=0):
    """A band with a bushy upper edge."""
    bushes = scatter(
        width, round(width / radius), oval(0, 0, radius, radius * 0.75, color), (y, y + radius / 2), (0.7, 1.3), seed
    )
    return bushes + box(0, y + radius / 4, width, bottom - y - radius / 4, color)


def crags(width, y, height, count, color, bottom, seed=0):
    """A band with a broken edge; `bottom` may lie above it, for a cave's roof."""
    rng = random.Random(f'{y} {seed}')
    edge = [((i + rng.uniform(-0.35, 0.35)) * width / count, y + rng.uniform(-height, height)) for i in range(1, count)]
    return poly([(0, y), *edge, (width, y), (width, bottom), (0, bottom)], color)


def masonry(width, top, bottom, block, height, colors, gap=5):
    """Courses of blocks. `block` must divide the width."""
    rng = random.Random(top)
    return ''.join(
        box(x + course % 2 * block / 2, y, block - gap, height - gap, rng.choice(colors), 6)
        for course, y in enumerate(range(top, bottom, height))
        for x in range(0, width, block)
    )


def paving(width, edges, block, colors):
    """Flagstones in courses between the heights `edges`, slanted as if seen from the side."""
    rng = random.Random(block)
    stones = ''
    for course, (top, bottom) in enumerate(zip(edges, edges[1:])):
        slant = (bottom - top) * 0.6
        for x in range(course % 2 * block // 2, width, block):
            corners = [(x + slant, top), (x + block - 8 + slant, top), (x + block - 8, bottom - 4), (x, bottom - 4)]
            stones += poly(corners, rng.choice(colors))
    return stones


def svg(left, top, width, height, body, attributes=''):
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{left} {top} {width} {height}" {attributes}>{body}</svg>'


@dataclass
class Layer:
    """One picture of a background set. Each of `coats` is repeated sideways before the next goes on, so that whatever
    crosses the tile's edge comes back in at the other."""

    name: str
    speed: float
    width: int
    top: int
    bottom: int
    coats: list
    sharpness: float = 0.5
    x: int = 0
    repeat: bool = True
    fill_below: str = None

    def body(self):
        shifts = (-self.width, 0, self.width) if self.repeat else (0,)
        return ''.join(at(coat, shift) for coat in self.coats for shift in shifts)

    def picture(self):
        wrap = ' data-wrap="x"' if self.repeat else ''
        return svg(0, self.top, self.width, self.bottom - self.top, self.body(), f'data-scale="{self.sharpness}"{wrap}')

    def preset(self, place):
        entry = {
            'texture': f'backgrounds/{place}_{self.name}',
            'speed': self.speed,
            'bottom': -self.bottom / 100,
            'width': self.width / 100,
            'x': self.x / 100,
            'repeat': self.repeat,
        }
        return entry | ({'fillBelow': self.fill_below} if self.fill_below else {})


def ground(coats, fill_below, top=-160, width=1920, sharpness=1):
    return Layer('ground', 1, width, top, 200, coats, sharpness, fill_below=fill_below)


@dataclass
class Place:
    """A background set: stops of (world height, colour) for the sky, and its layers from far to near."""

    sky: list
    layers: list

    def view(self):
        """The whole set as one drawing centred on x = 0, for thumbnails and illustrations."""
        low, high = self.sky[0][0], self.sky[-1][0]
        stops = [((high - height) / (high - low), color, 1) for height, color in reversed(self.sky)]
        body = box(-3000, -3000, 6000, 3000 - low * 100, self.sky[-1][1]) + box(
            -3000, -low * 100 - 2, 6000, 3000, self.sky[0][1]
        )
        body += shaded(rect(-3000, -high * 100, 6000, (high - low) * 100), *stops)
        for layer in self.layers:
            body += at(layer.body(), layer.x - layer.width / 2)
            if layer.fill_below:
                body += box(-3000, layer.bottom - 4, 6000, 3000, layer.fill_below)
        return body
