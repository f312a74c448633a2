"""What landscapes are furnished with. Each prop stands on its origin and is lit from the right."""

from icon import line, mix
from scenery import *

LAMP = '#ffd98a'


def orb(radius, color, halo, reach=3.2):
    """A sun or a moon."""
    return (
        glow(0, 0, radius * reach, halo, 0.75)
        + oval(0, 0, radius * 1.55, None, color, 0.1)
        + oval(0, 0, radius * 1.25, None, color, 0.16)
        + oval(0, 0, radius, None, color)
    )


def moon(radius, color, halo):
    craters = ''.join(
        oval(x * radius, y * radius, r * radius, None, mix(color, halo, 0.3))
        for x, y, r in ((-0.35, -0.3, 0.2), (0.35, 0.2, 0.26), (-0.25, 0.5, 0.12), (0.3, -0.5, 0.09))
    )
    return orb(radius, color, halo) + craters


def cloud(color, lit, opacity=1):
    shape = 'M-230 0Q-220 -26 -150 -28Q-130 -66 -70 -54Q-30 -100 30 -66Q90 -80 112 -36Q210 -38 250 0Z'
    return at(
        flat(shape, color)
        + within(shape, flat('M-240 0Q-60 -30 40 -14Q140 -26 260 -6V4Z', lit))
        + box(-90, 14, 250, 11, lit, 5),
        opacity=opacity,
    )


def mote(color, radius=4):
    return glow(0, 0, radius * 5, color, 0.5) + oval(0, 0, radius, None, color)


def mountain(rng, color, lit, snow=None, width=400, height=460):
    def slope(side):
        return [
            (side * width * (t + rng.uniform(-0.08, 0.08)), -height * (1 - t) + rng.uniform(-22, 22))
            for t in (0.2, 0.36, 0.62)
        ]

    left, right = slope(-1), slope(1)
    outline = [(-width, 0), *reversed(left), (0, -height), *right, (width, 0)]
    spine = [(40, 0), (-30, -height * 0.3), (36, -height * 0.52), (-12, -height * 0.76)]
    face = spine + outline[4:]
    body = poly(outline, color) + poly(face, lit)
    if snow:
        hem = [
            (x, -height * (0.56 if i % 2 else 0.68) + rng.uniform(-14, 14)) for i, x in enumerate(range(-240, 241, 48))
        ]
        cap = 'M' + 'L'.join(f'{x} {y:.0f}' for x, y in hem) + f'L240 {-height}H-240Z'
        body += within(cap, poly(outline, mix(snow, color, 0.45)) + poly(face, snow))
    return body


def pine(color, lit=None, snow=None):
    """400 tall."""
    body = box(-9, -70, 18, 80, color)
    for tier in range(5):
        half, y = 100 - tier * 17, -42 - tier * 62
        tip = y - (130 if tier < 4 else 110)
        bough = (
            f'M0 {tip}Q{half * 0.35} {y - 40} {half} {y}L{half * 0.55} {y - 6}L{half * 0.4} {y + 10}L0 {y}'
            f'L{-half * 0.4} {y + 10}L{-half * 0.55} {y - 6}L{-half} {y}Q{-half * 0.35} {y - 40} 0 {tip}Z'
        )
        body += flat(bough, color)
        if snow:
            body += within(
                bough,
                flat(
                    f'M-110 {tip}H110V{y - 8}L{half * 0.5} {y - 30}Q{half * 0.25} {y - 12} 0 {y - 36}'
                    f'Q{-half * 0.3} {y - 16} {-half * 0.5} {y - 36}L-110 {y - 14}Z',
                    snow,
                ),
            )
        elif lit:
            body += flat(
                f'M0 {tip}Q{half * 0.35} {y - 40} {half} {y}L{half * 0.55} {y - 6}Q{half * 0.2} {y - 50} 0 {tip}Z', lit
            )
    return body


def oak(color, lit):
    trunk = flat(
        'M-70 10Q-26 -30 -28 -150Q-40 -220 -120 -280L-100 -296Q-40 -260 -8 -210L-4 -330H22L26 -220Q70 -250 110 -310'
        'L128 -292Q90 -220 34 -160Q28 -40 80 10Z',
        color,
    )
    clumps = (
        (0, -430, 100),
        (-110, -380, 88),
        (115, -385, 90),
        (-160, -305, 70),
        (165, -310, 70),
        (-50, -325, 80),
        (70, -315, 66),
    )
    return trunk + ''.join(
        at(_foliage(lit), x + 7, y - 10, r / 100) + at(_foliage(color), x, y, r / 100) for x, y, r in clumps
    )


def _foliage(color):
    return oval(0, 0, 84, 54, color) + ''.join(
        oval(78 * math.cos(i * math.tau / 11), 48 * math.sin(i * math.tau / 11), 30, 26, color) for i in range(11)
    )


def dead_tree(color, moss=None):
    body = flat(
        'M-80 10Q-24 -30 -36 -130Q-44 -200 -10 -270Q10 -330 -20 -420Q40 -340 26 -262Q8 -190 26 -130Q30 -30 90 10Z',
        color,
    )
    body += flat(
        'M-24 -170Q-120 -190 -150 -270Q-170 -310 -220 -316Q-156 -328 -134 -280Q-100 -216 -14 -214Z'
        'M14 -215Q110 -230 130 -300Q150 -356 210 -366Q140 -376 112 -308Q90 -258 16 -254Z',
        color,
    )
    body += line('M-120 -240Q-96 -300 -116 -350M104 -272Q160 -262 196 -286M10 -330Q50 -360 56 -406', color, 8)
    if moss:
        strands = (
            (-170, -306, 90),
            (-140, -268, 130),
            (-95, -208, 70),
            (80, -248, 90),
            (150, -268, 120),
            (176, -360, 60),
        )
        body += ''.join(
            flat(f'M{x - 11} {y}h22q-2 {n * 0.6} -11 {n}q-9 {-n * 0.4} -11 {-n}Z', moss) for x, y, n in strands
        )
    return body


def tuft(color):
    return flat('M-16 0Q-16 -14 -24 -26Q-10 -20 -6 -8Q-6 -26 2 -38Q6 -22 6 -8Q12 -20 24 -24Q16 -12 16 0Z', color)


def fern(color):
    frond = flat('M0 0Q0 -70 62 -62L48 -54L50 -46L34 -46L34 -34L20 -34L20 -20L9 -20Z', color)
    return both_sides(frond + at(frond, 4, 2, 0.8, 30)) + at(frond, -2, 0, 1.05, -30)


def rock(color, lit):
    return flat('M-48 0L-38 -32L-10 -50L26 -42L50 0Z', color) + flat('M-10 -50L26 -42L50 0H22L10 -28L-22 -42Z', lit)


def pebble(color, lit):
    return oval(0, 0, 13, 5, color) + oval(2, -2, 9, 3.5, lit)


def toadstool(cap, stem='#e8d5c0'):
    return (
        box(-4, -20, 8, 21, stem, 3)
        + flat('M-19 -16Q-16 -38 0 -38Q16 -38 19 -16Z', cap)
        + oval(-7, -25, 3, None, stem)
        + oval(6, -30, 3.5, None, stem)
    )


def shards(color, lit):
    """A cluster of crystals, 200 tall."""
    shard = (
        flat('M-20 10L-30 -150L0 -200L30 -150L20 10Z', color)
        + flat('M0 -200L30 -150L20 10H4L6 -146Z', lit)
        + flat('M0 -200L6 -146L-30 -150Z', mix(color, lit, 0.5))
    )
    return at(shard, -22, 0, 0.62, -28) + at(shard, 24, 0, 0.72, 24) + shard + at(shard, 36, 4, 0.36, 52)


def spike(color, lit):
    """A stalagmite, 300 tall; turned over, it hangs."""
    return flat('M-70 10L-42 -80L-34 -150L-14 -200L0 -300L18 -190L34 -140L40 -70L72 10Z', color) + flat(
        'M0 -300L18 -190L34 -140L40 -70L72 10H30L16 -110Z', lit
    )


def lava_crack(color):
    return line('M-60 0l28 -6l20 9l30 -8l22 7l24 -4M-12 3l10 12l22 3', color, 3)


def fire(outer='#ff6a3d', inner='#ffd35a'):
    """100 tall."""
    tongue = 'M0 0C-44 0 -42 -40 -26 -62Q-22 -46 -14 -44Q-18 -78 6 -100Q4 -72 22 -58Q26 -64 26 -72C46 -40 42 0 0 0Z'
    return flat(tongue, outer) + at(flat(tongue, inner), scale=0.58, flip=True)


def brazier(metal, outer='#ff6a3d', inner='#ffd35a'):
    return (
        glow(0, -170, 190, outer, 0.45)
        + at(fire(outer, inner), 0, -126)
        + flat('M-52 -140H52Q46 -100 12 -96V-24L38 0H-38L-12 -24V-96Q-46 -100 -52 -140Z', metal)
        + box(-58, -146, 116, 12, mix(metal, inner, 0.3), 5)
    )


def torch(metal):
    return glow(0, -40, 200, '#ff9a3d', 0.45) + at(fire(), scale=0.7) + flat('M-22 -6H22L8 22L4 80H-4L-8 22Z', metal)


def pointed_arch(half, height):
    spring = -height + half * 1.3
    return f'M{-half} 0V{spring}Q{-half} {-height + half * 0.4} 0 {-height}Q{half} {-height + half * 0.4} {half} {spring}V0Z'


def column(height, color, lit, half=50):
    flutes = ''.join(box(x * half, -height, half * 0.1, height, mix(color, '#1b1226', 0.16)) for x in (-0.62, -0.15))
    return (
        box(-half, -height, half * 2, height, color)
        + box(half * 0.4, -height, half * 0.6, height, lit)
        + flutes
        + ''.join(
            box(-half - out, y, 2 * (half + out), tall, tone, 6)
            for out, y, tall, tone in (
                (12, -64, 26, lit),
                (26, -42, 52, color),
                (12, 20 - height, 24, color),
                (26, -height - 6, 30, lit),
            )
        )
    )


def banner(cloth, trim, length=340, charge=None):
    """Hangs from its origin."""
    charge = charge or flat('M0 -44L30 0L0 44L-30 0Z', trim)
    return (
        flat(f'M-66 0H66V{length}L0 {length - 56}L-66 {length}Z', cloth)
        + box(-66, 0, 22, length - 20, '#1b1226', opacity=0.15)
        + line(f'M-52 10V{length - 32}L0 {length - 76}L52 {length - 32}V10', trim, 5)
        + at(charge, 0, length * 0.42)
        + box(-84, -8, 168, 15, trim, 7)
    )


def chain(links, color):
    """Hangs from its origin."""
    return ''.join(
        line(rect(-10, i * 52, 20, 36, 10), color, 6) + box(-4, i * 52 + 28, 8, 32, color, 4) for i in range(links)
    )


def battlements(left, right, y, color, step=26):
    return ''.join(box(x, y - step * 0.6, step * 0.6, step, color) for x in range(left, right, step))


def tower(half, height, wall, lit, roof, lamp):
    body = box(-half, -height, half * 2, height, wall) + box(half * 0.45, -height, half * 0.55, height, lit)
    body += box(-half - 7, -height - 6, half * 2 + 14, 20, lit)
    if roof:
        tip = -height - half * 3
        body += (
            flat(
                f'M{-half - 14} {-height}Q{-half * 0.3} {-height - half} 0 {tip}Q{half * 0.3} {-height - half} {half + 14} {-height}Z',
                roof,
            )
            + line(f'M0 {tip + 8}v-40', roof, 3)
            + flat(f'M0 {tip - 32}q18 -4 38 8q-20 2 -38 10Z', roof)
        )
    else:
        body += battlements(-half - 7, half + 4, -height - 6, lit, 22)
    for y in range(-height + 62, -90, 74):
        body += glow(-3, y - 12, 34, lamp, 0.4) + at(flat(pointed_arch(8, 28), lamp), -3, y)
    return body


def castle(wall, lit, roof, lamp=LAMP):
    """560 wide and 520 tall."""

    def turret(x, half, height, roofed=True):
        return at(tower(half, height, wall, lit, roof if roofed else None, lamp), x)

    hall = box(-130, -210, 260, 210, mix(wall, roof, 0.25)) + flat('M-140 -208L-110 -256H110L140 -208Z', roof)
    rampart = box(-250, -100, 500, 100, wall) + battlements(-246, 250, -100, wall) + box(-250, -84, 500, 7, lit)
    gate = (
        flat(pointed_arch(36, 82), lit)
        + flat(pointed_arch(26, 70), lamp)
        + line('M-13 0V-56M0 0V-68M13 0V-56M-26 -22H26M-26 -42H26', wall, 3)
    )
    return (
        hall
        + turret(-120, 28, 290)
        + turret(105, 32, 270, False)
        + turret(-5, 44, 360)
        + turret(175, 24, 210)
        + rampart
        + turret(-250, 32, 170)
        + turret(250, 32, 160, False)
        + gate
    )


def ribs(bone):
    """What is left of some great beast, 420 long."""
    return ''.join(
        at(flat('M-12 10C-50 -90 -10 -190 80 -210C10 -170 -14 -90 16 10Z', bone), x, 0, size)
        for x, size in ((-170, 0.6), (-100, 0.85), (-20, 1), (60, 0.9), (130, 0.7), (190, 0.45))
    )


def skull_prop(bone, hollow):
    return (
        oval(0, -24, 22, 19, bone)
        + box(-12, -14, 26, 14, bone, 3)
        + oval(-7, -22, 6, None, hollow)
        + oval(10, -22, 6, None, hollow)
    )


def hoard(rng, color, lit):
    """A heap of coins, 440 wide."""
    shape = 'M-220 10Q-130 -20 -80 -80Q-10 -170 60 -96Q120 -20 220 10Z'
    coins = ''.join(
        oval(rng.uniform(-190, 190), rng.uniform(-130, 0), 12, 5, rng.choice((lit, lit, mix(color, '#5a2a1a', 0.3))))
        for _ in range(90)
    )
    return flat(shape, color) + within(shape, flat('M-10 -140Q40 -40 110 10H230V-140Z', lit, 0.4) + coins)
