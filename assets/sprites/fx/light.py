"""White shapes that effects tint: glows, sparks, rings, beams, slashes and lightning."""

import math
import random

from _drawing import around, disc, fill, gradient, group, hoop, line, masked, outline, picture, polar, star

UPWARD = 'x1="0" y1="1" x2="0" y2="0"'


def crescent(tail, head, radius, thickness, inset=0.0):
    """A blade's trail between two angles, fattest near its head."""
    steps = [i / 40 for i in range(41)]
    outer = [polar(radius - inset, tail + (head - tail) * t) for t in steps]
    inner = [polar(radius - inset - thickness * math.sin(math.pi * t**1.7), tail + (head - tail) * t) for t in steps]
    return outline(outer + inner[::-1])


def slash(tail, head, thickness):
    span = head - tail
    body = fill(crescent(tail, head, 154, thickness * 1.5), opacity=0.22)
    body += fill(crescent(tail, head, 154, thickness), opacity=0.5) + fill(crescent(tail, head, 154, thickness * 0.55))
    for inset, start, end in ((1.15, 0.15, 0.75), (1.55, 0.4, 0.9)):
        body += fill(crescent(tail + span * start, tail + span * end, 154, 5, 12 + thickness * inset), opacity=0.8)
    return picture((-90, -160, 250, 320), body)


def jagged(dice, start, end, roughness, depth):
    if depth == 0:
        return [start]
    (x0, y0), (x1, y1) = start, end
    swing = dice.choice((-1, 1)) * dice.uniform(0.5, 1) * roughness
    middle = ((x0 + x1) / 2 + (y1 - y0) * swing, (y0 + y1) / 2 - (x1 - x0) * swing)
    return jagged(dice, start, middle, roughness * 1.3, depth - 1) + jagged(
        dice, middle, end, roughness * 1.3, depth - 1
    )


def tapered(points, first, last):
    """A stroke along the points that narrows from one width to the other."""
    segments = list(zip(points, points[1:]))
    return "".join(
        line(f"M{a[0]:.1f} {a[1]:.1f}L{b[0]:.1f} {b[1]:.1f}", first + (last - first) * i / len(segments))
        for i, (a, b) in enumerate(segments)
    )


def haloed(body, blur):
    halo = '<filter id="b" filterUnits="userSpaceOnUse" x="-200" y="-600" width="400" height="800">'
    return f'{halo}<feGaussianBlur stdDeviation="{blur}"/></filter><g filter="url(#b)">{body}</g>{body}'


def bolt(seed):
    dice = random.Random(seed)
    trunk = jagged(dice, (0, 0), (dice.uniform(-15, 15), -500), 0.075, 4)
    body = tapered(trunk, 6, 15)
    for side, (x, y) in zip((1, -1, 1), (trunk[5], trunk[9], trunk[13])):
        tip = (side * dice.uniform(55, 75), y + dice.uniform(70, 110))
        body += tapered(jagged(dice, (x, y), tip, 0.12, 3) + [tip], 6, 1)
    return picture((-96, -496, 192, 512), haloed(body, 7), 0.75)


def rune_circle():
    glyphs = ("M-5 7V-7L5 0L-5 3", "M-6 6L0-7L6 6M-3 1H3", "M0-7V7M-6-4L6 4", "M-5-7L5 7M5-7L-5 7H5")
    marks = "".join(group(f"rotate({i * 22.5}) translate(0 -107)", line(glyphs[i % 4], 2.6)) for i in range(16))
    squares = "".join(line(outline(polar(90, turn + i * 90) for i in range(4)), 2.6) for turn in (0, 45))
    return picture(256, hoop(122, 5) + hoop(92, 3) + hoop(44, 3) + disc(0, 0, 122, opacity=0.12) + marks + squares)


def roar():
    """A shock front: broken arcs with needles shooting through them."""
    dice = random.Random(11)
    body = gradient("g", [(0.5, 0), (0.9, 0.3), (1, 0)]) + disc(0, 0, 108, "url(#g)")
    for start in range(0, 360, 60):
        body += fill(crescent(start + 68, start, dice.uniform(96, 104), 8))
        body += fill(crescent(start + 70, start + 30, dice.uniform(80, 86), 3), opacity=0.7)
    for degrees in range(0, 360, 12):
        turn, reach = degrees + dice.uniform(-4, 4), dice.uniform(8, 26)
        body += fill(
            outline(
                [polar(100 - reach, turn), polar(101, turn - 1.3), polar(101 + reach, turn), polar(101, turn + 1.3)]
            )
        )
    return picture(256, body)


def crack():
    dice = random.Random(4)
    body = fill(star([dice.uniform(40, 62) for _ in range(9)], 24))
    for i in range(9):
        tip = polar(dice.uniform(90, 120), i * 40 + dice.uniform(-9, 9))
        body += tapered(jagged(dice, (0, 0), tip, 0.09, 3) + [tip], 20, 3)
    return picture(256, body)


def pictures():
    soft = gradient("g", [(0, 1), (0.2, 0.75), (0.45, 0.33), (0.7, 0.1), (1, 0)])
    yield "glow", picture(96, soft + disc(0, 0, 48, "url(#g)"))
    yield "dot", picture(40, disc(0, 0, 18))
    yield "spark", picture((-48, -10, 96, 20), fill("M-47 0L24-8Q40-7 47 0Q40 7 24 8Z"))
    yield "streak", picture(
        (-160, -16, 320, 32), fill("M-158 0Q0-29 158 0Q0 29-158 0", opacity=0.4) + fill("M-158 0Q0-14 158 0Q0 14-158 0")
    )
    yield "twinkle", picture(
        96, soft + disc(0, 0, 34, "url(#g)", 0.6) + fill("M0-46Q4-4 46 0Q4 4 0 46Q-4 4-46 0Q-4-4 0-46")
    )
    yield "burst", picture(192, fill(star([94, 52, 82, 48, 92, 58, 76, 46, 88, 54], 26)))
    yield "ring", picture(256, hoop(121, 8))
    yield "wave", picture(
        256, gradient("g", [(0.55, 0), (0.85, 0.25), (0.95, 0.6)]) + disc(0, 0, 124, "url(#g)") + hoop(122, 5)
    )
    yield "roar", roar()
    fade = gradient(
        "g", [(0, 1), (0.4, 0.5), (1, 0)], attributes='gradientUnits="userSpaceOnUse" cx="0" cy="0" r="127"'
    )
    yield "rays", picture(
        256,
        fade + around(7, fill("M0 0L128-17V17Z", "url(#g)") + group("rotate(26)", fill("M0 0L105-6V6Z", "url(#g)"))),
    )
    across = gradient("a", [(0, 0), (0.25, 0.3), (0.42, 0.9), (0.58, 0.9), (0.75, 0.3), (1, 0)], "linear")
    along = gradient("u", [(0, 0), (0.04, 1), (0.45, 0.7), (1, 0)], "linear", UPWARD)
    column = "M-32 6V-186H32V6Z"
    yield "pillar", picture(
        (-32, -186, 64, 192), across + along + masked("m", fill(column, "url(#u)"), fill(column, "url(#a)"))
    )
    for frame, shape in enumerate(((115, 25, 22), (115, -65, 46), (80, -88, 42), (20, -98, 24), (-45, -104, 9))):
        yield f"slash_{frame}", slash(*shape)
    yield "swirl", picture(
        256,
        around(
            2,
            fill(crescent(170, 0, 124, 30), opacity=0.4)
            + fill(crescent(170, 0, 124, 14))
            + fill(crescent(100, -20, 84, 7), opacity=0.7),
        ),
    )
    for frame in range(3):
        yield f"bolt_{frame}", bolt(frame + 2)
        zigzag = jagged(random.Random(frame), (-52, 0), (52, 0), 0.13, 3) + [(52, 0)]
        yield f"zap_{frame}", picture((-64, -36, 128, 72), haloed(tapered(zigzag, 5, 1.5), 3))
    yield "runes", rune_circle()
    yield "crack", crack()
    rake = "M60-104Q-8-30-52 104Q22-8 60-104"
    yield "claw", picture(
        224,
        fill(rake)
        + group("translate(-42 -16) scale(.8)", fill(rake))
        + group("translate(42 16) scale(.8)", fill(rake)),
    )
    yield "chevron", picture(64, fill("M0-28L26 2H11V28H-11V2H-26Z"))
    yield "plus", picture(48, line("M0-15V15M-15 0H15", 13))
    yield "shard", picture(48, fill("M-22 4L-2-11L23-2L3 11Z", "#c9c9d6") + fill("M-22 4L-2-11L23-2Z"))
    yield "drop", picture(
        (-32, -16, 64, 32), fill("M-30 0Q0-5 12-13A13.500 13.500 0 1 1 12 13Q0 5-30 0", "#d8d8d8") + disc(19, -4, 5)
    )
    yield "bubble", picture(64, disc(0, 0, 28, opacity=0.35) + hoop(28, 5) + line("M-17-6Q-14-15-6-17", 6))
    hexagon = outline(polar(23, 30 + i * 60) for i in range(6))
    cells = "".join(
        group(f"translate({43 * (q + r / 2)} {37.5 * r})", line(hexagon, 2.5))
        for q in range(-5, 6)
        for r in range(-4, 5)
    )
    rim = gradient("g", [(0.35, 0), (0.8, 0.4), (1, 0.9)])
    yield "barrier", picture(
        256, rim + disc(0, 0, 123, "url(#g)", 0.5) + masked("m", disc(0, 0, 123, "url(#g)"), cells) + hoop(123, 4)
    )
