"""Drawing icons in the game's style: flat shapes with one dark outline, a shadow tone and a highlight, on 128 x 128."""

import zlib

INK = '#1b1226'
CREAM, GOLD, EMBER, BLOOD, TEAL = '#fff6e6', '#ffc94a', '#ff6a3d', '#e0344b', '#3fd6c2'
STEEL, WOOD, LEAF, SKY, VIOLET, STONE = '#b9c4de', '#a4622f', '#8fe04a', '#4fb8ff', '#9a55f0', '#8f86ad'


def mix(color, other, share):
    a, b = (bytes.fromhex(c[1:]) for c in (color, other))
    return '#' + bytes(round(x + (y - x) * share) for x, y in zip(a, b)).hex()


def darker(color, share=0.3):
    return mix(color, '#33174f', share)


def lighter(color, share=0.5):
    return mix(color, '#fffaf0', share)


def circle(x, y, radius, radius_y=None):
    ry = radius_y or radius
    return f'M{x - radius} {y}a{radius} {ry} 0 1 0 {2 * radius} 0a{radius} {ry} 0 1 0 {-2 * radius} 0Z'


def rect(x, y, width, height, radius=0):
    w, h, r = width - 2 * radius, height - 2 * radius, radius
    corner = f'a{r} {r} 0 0 1'
    return f'M{x + r} {y}h{w}{corner} {r} {r}v{h}{corner} {-r} {r}h{-w}{corner} {-r} {-r}v{-h}{corner} {r} {-r}Z'


def flat(path, color, opacity=1):
    return f'<path d="{path}" fill="{color}" opacity="{opacity}" fill-rule="evenodd"/>'


def line(path, color=INK, width=5):
    return (f'<path d="{path}" fill="none" stroke="{color}" stroke-width="{width}" stroke-linecap="round" '
            'stroke-linejoin="round"/>')


def cord(path, color, width=8):
    """A line with an outline of its own."""
    return line(path, INK, width + 10) + line(path, color, width)


def solid(path, color, inside='', depth=7, outline=10):
    """An outlined shape lit from the upper left. `inside` is drawn on it, cut to its edge."""
    name = f'c{zlib.crc32(path.encode()):x}'

    def moved(by, tone):
        return f'<g transform="translate({by * 0.8} {by})">{flat(path, tone)}</g>'

    lit = f'<clipPath id="{name}l"><path d="{path}" clip-rule="evenodd" transform="translate({-depth * 0.8} {-depth})"/></clipPath>'
    return (f'<clipPath id="{name}"><path d="{path}" clip-rule="evenodd"/></clipPath>{lit}{line(path, INK, outline)}'
            f'<g clip-path="url(#{name})">{flat(path, darker(color))}'
            f'<g clip-path="url(#{name}l)">{flat(path, lighter(color))}{moved(depth * 0.55, color)}</g>{inside}</g>')


def placed(body, x=64, y=64, scale=1, turn=0):
    """Moves the middle of a drawing to (x, y), scaled and turned about it."""
    return f'<g transform="translate({x} {y}) rotate({turn}) scale({scale}) translate(-64 -64)">{body}</g>'


def sparkle(x, y, size, color=CREAM):
    return flat(f'M{x} {y - size}Q{x} {y} {x + size} {y}Q{x} {y} {x} {y + size}Q{x} {y} {x - size} {y}Q{x} {y} {x} {y - size}Z',
                color)


def icon(body, scale=1):
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128" data-scale="{scale}">{body}</svg>'
