"""What the title, the cut scene and the thumbnails are made with, over and above the props."""

from icon import INK
from props import *

WIDTH, HEIGHT = 1920, 1080


def figure(name, animation='idle', time=0, turn='', hide='', skin='default'):
    """One of the cast, standing on the origin. The asset build draws it."""
    return f'<figure name="{name}" animation="{animation}" time="{time}" turn="{turn}" hide="{hide}" skin="{skin}"/>'


def in_light(body, shade, depth, rim, toward=(5, -4)):
    """Veils a drawing in the scene's shadow colour, and lights the edges that face `toward`."""
    name = f'light{shade[1:]}{rim[1:]}{depth * 100:.0f}'
    return (
        f'<filter id="{name}" color-interpolation-filters="sRGB"><feFlood flood-color="{shade}" flood-opacity="{depth}"/>'
        '<feComposite in2="SourceGraphic" operator="atop" result="shaded"/>'
        f'<feOffset in="SourceAlpha" dx="{toward[0]}" dy="{toward[1]}" result="edge"/><feFlood flood-color="{rim}"/>'
        '<feComposite in2="edge" operator="in"/><feComposite in="shaded"/></filter>'
        f'<g filter="url(#{name})">{body}</g>'
    )


def sky(*colors, horizon=760):
    stops = [(i / (len(colors) - 1), color, 1) for i, color in enumerate(colors)]
    return box(0, 0, WIDTH, HEIGHT, colors[-1]) + shaded(rect(0, 0, WIDTH, horizon), *stops)


def stars(bottom=380):
    return scatter(
        WIDTH, 70, lambda rng: oval(0, 0, 2.4, None, '#fff0f4', rng.uniform(0.3, 0.9)), (10, bottom), (0.5, 1.2)
    )


def cottage(wall, lit, roof, lamp=LAMP):
    windows = ''.join(
        glow(x + 6, y + 8, 30, lamp, 0.45) + box(x, y, 12, 16, lamp, 3) for x, y in ((-36, -34), (-8, -34), (30, -36))
    )
    return (
        box(-30, -104, 12, 40, roof)
        + box(-50, -50, 70, 56, wall)
        + flat('M14 6V-50L36 -84L58 -50V6Z', lit)
        + flat('M-60 -44L-36 -90H38L66 -46L58 -42L36 -78L14 -44Z', roof)
        + windows
    )


def street_lamp(metal):
    return (
        glow(64, -236, 190, LAMP, 0.6)
        + line('M0 0V-270Q0 -306 34 -304Q64 -302 64 -274', metal, 10)
        + box(-14, -40, 28, 44, metal, 6)
        + flat('M44 -258H84L78 -212H50Z', '#ffefb8')
        + flat('M36 -256L64 -280L92 -256Z', metal)
        + box(47, -214, 34, 7, metal, 3)
    )


def smoke(color, lit, lean=60):
    """A column of it, 600 tall."""
    puffs = [(lean * i * i / 16 + (i % 2 - 0.5) * 9 * i, -i * 62, 30 + i * 11) for i in range(9, -1, -1)]
    return ''.join(oval(x, y + 10, r, r * 0.8, lit) + oval(x, y, r, r * 0.8, color) for x, y, r in puffs)


def plate(*coats):
    """A picture that fills the screen."""
    return svg(0, 0, WIDTH, HEIGHT, ''.join(coats))


def thumbnail(place, cast, middle=0, width=1120):
    """A card's view of a place: `width` of it about x = `middle`, with figures before it."""
    scale = 480 / width
    view = at(at(place.view() + cast, -middle), 240, 258, scale)
    return svg(0, 0, 480, 300, within(rect(0, 0, 480, 300, 14), view))


def standing(body, x, scale=1, shadow=90):
    return at(oval(0, 4, shadow, shadow * 0.16, INK, 0.3) + body, x, 0, scale)
