"""The materials and ornaments of equipment, which skills and set crests borrow too. Ornaments fill 128 x 128."""

from emblems import *

RUST, COPPER, LEATHER, IRON, LINEN = '#b5714f', '#e08a4f', '#b07a48', '#8d94ad', '#dccba8'
BARK, MOSS, VINE = '#84552f', '#6cae3f', '#3f9a52'
ICE, FROST, DEEP_ICE = '#8fdcff', '#e4f6ff', '#4a8fe0'
BONE, WISP, NIGHT, GRAVE = '#f1e8d4', '#7dffb8', '#4d3a78', '#a9a2c8'
LAPIS, MIRAGE = '#3f66e0', '#8ff0e6'
SLAG, OBSIDIAN, MAGMA = '#6b5a66', '#42335c', '#ff8a2a'
CRIMSON, SCALE = '#f03a4a', '#4a4066'


def paired(body, axis=64):
    """A drawing and its mirror image."""
    return f'<g transform="translate({2 * axis} 0) scale(-1 1)">{body}</g>{body}'


def around(body, count, start=0):
    return ''.join(placed(body, turn=start + 360 * i / count) for i in range(count))


def bold(body):
    """Thickens the outer outline, so that a drawing made of shrunken parts matches the others."""
    return (
        f'<filter id="bold" filterUnits="userSpaceOnUse" x="-8" y="-8" width="144" height="144"><feFlood flood-color="{INK}"/>'
        '<feComposite in2="SourceAlpha" operator="in"/><feGaussianBlur stdDeviation="1.3"/><feComponentTransfer>'
        '<feFuncA type="linear" slope="7" intercept="-0.5"/></feComponentTransfer>'
        f'<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter><g filter="url(#bold)">{body}</g>'
    )


def part(path, color, inside='', depth=4):
    """A solid with the finer outline that suits a drawing of many pieces."""
    return solid(path, color, inside, depth, 6)


def stud(x, y, radius, color):
    return (
        line(circle(x, y, radius), INK, 4)
        + flat(circle(x, y, radius), color)
        + flat(circle(x - radius * 0.3, y - radius * 0.3, radius * 0.35), lighter(color, 0.8))
    )


def equipment(drawings):
    """The icons of one kind of item, four to a grade. From grade B on they gleam, more with every second grade."""
    gleams = [sparkle(17, 18, 11), sparkle(113, 111, 9), sparkle(33, 9, 6) + sparkle(119, 93, 5)]
    for index, drawing in enumerate(drawings):
        yield str(index), icon(bold(placed(drawing, scale=0.95)) + ''.join(gleams[: index // 8]))


def jewel(color):
    facets = (
        flat('M64 8L64 64L18 64Z', lighter(color, 0.6))
        + flat('M64 120V64H110Z', darker(color))
        + flat('M64 36L87 64L64 92L41 64Z', lighter(color, 0.25))
    )
    return solid('M64 8L110 64L64 120L18 64Z', color, facets, depth=0)


def orb(color, inside=''):
    return solid(circle(64, 64, 48), color, inside + line('M34 58Q36 38 56 33', CREAM, 8), depth=10)


def leaf(color=LEAF):
    return solid(
        'M64 6C112 44 108 96 64 120C20 96 16 44 64 6Z',
        color,
        line('M64 120V36M64 92L42 70M64 76L84 56', darker(color, 0.4), 6),
    )


def acorn():
    return (
        cord('M64 30Q62 16 74 10', BARK)
        + solid('M28 58H100Q102 104 64 120Q26 104 28 58Z', '#e8a552')
        + solid(
            'M18 62Q18 26 64 26Q110 26 110 62Q64 74 18 62Z',
            BARK,
            line('M36 36L54 66M60 28L80 66M86 32L100 58', '#5d3826', 4),
        )
    )


def clover():
    return around(placed(heart(LEAF), 64, 36, 0.56), 4, 45)


def snowflake(color=FROST):
    arm = 'M64 64V12M48 22L64 36L80 22'
    return around(line(arm, INK, 20), 6) + around(line(arm, color, 10), 6) + flat(star_path(6, 18, 12), DEEP_ICE)


def aurora():
    return orb(
        '#4a4fc0', line('M10 70Q36 40 64 62T118 50', '#5ff5c8', 16) + line('M10 94Q36 64 64 86T118 74', '#e08bff', 13)
    )


def wisp():
    return flame('#3fd69a', '#c8ffd8') + flat(circle(52, 88, 6, 9) + circle(76, 88, 6, 9), INK)


def spider():
    legs = cord('M56 56L30 34L26 12M52 62L22 52L8 62M52 68L22 78L14 100M56 76L38 98L42 118', GRAVE, 5)
    return (
        paired(legs)
        + solid(circle(64, 40, 15), NIGHT, depth=4)
        + solid(circle(64, 78, 25, 30), NIGHT, flat('M53 62H75L53 96H75Z', CRIMSON))
    )


def wraith():
    """The Gravewalker's skull, alight within."""
    return skull() + flat(circle(45, 63, 7) + circle(83, 63, 7), WISP)


def scarab():
    legs = cord('M44 52L22 40L26 20M38 76H14M44 96L26 116', GOLD, 6) + cord('M56 26L50 10', GOLD, 5)
    return (
        paired(legs)
        + solid(circle(64, 38, 20, 16), GOLD, depth=4)
        + solid(
            'M32 62Q32 44 64 44Q96 44 96 62Q102 116 64 118Q26 116 32 62Z',
            '#2fc4b8',
            line('M28 66H100M64 66V120', GOLD, 6),
        )
    )


def sun(core=CRIMSON):
    return solid(star_path(12, 58, 39), GOLD, depth=5) + solid(
        circle(64, 64, 27), core, line('M50 60Q52 50 62 48', CREAM, 6), depth=6, outline=8
    )


def crescent(color=MIRAGE):
    return solid('M70 11C-10 10 -10 118 66 118Q108 116 117 70C90 108 22 62 70 11Z', color)


def eye(iris, white=CREAM):
    return solid(
        'M6 64Q64 -2 122 64Q64 130 6 64Z',
        white,
        line(circle(64, 64, 27), INK, 5)
        + flat(circle(64, 64, 26), iris)
        + flat('M64 38Q78 64 64 90Q50 64 64 38Z', INK)
        + flat(circle(54, 53, 6), CREAM),
        depth=5,
    )


def cracks(color=MAGMA, width=6):
    return line('M30 30L52 54L44 78L58 104M52 54L80 50L96 28M80 50L88 80L112 90M88 80L70 92', color, width)


def slag():
    return solid('M40 16L84 12L114 44L110 92L76 118L30 108L12 62Z', SLAG, cracks())


def obsidian():
    return solid(
        'M70 6L104 48L92 100L60 122L28 92L30 40Z',
        OBSIDIAN,
        flat('M70 6L58 58L30 40Z', '#9a80d0')
        + flat('M70 6L58 58L104 48Z', '#68529a')
        + line('M58 58L60 122', MAGMA, 4),
        depth=0,
    )


def molten():
    return orb(MAGMA, flat(circle(64, 66, 28), GOLD) + flat(circle(64, 66, 14), CREAM))


def demon():
    """The Cinderlord's horned mask."""
    face = paired(flat('M36 58L58 70L54 80L38 74Z', GOLD)) + flat(
        'M42 92L52 98L58 92L64 99L70 92L76 98L86 92L76 110H52Z', MAGMA
    )
    return paired(solid('M36 58Q2 46 14 6Q24 32 52 36Z', MAGMA, depth=4)) + solid(
        'M26 50L64 26L102 50L96 96L64 122L32 96Z', OBSIDIAN, face
    )


def wing(color=CRIMSON):
    """Its root is at the lower right."""
    return solid(
        'M118 92Q104 30 70 14Q30 20 6 56Q28 52 32 78Q52 68 62 96Q84 82 98 108Z',
        color,
        line('M70 16L32 78M70 16L62 96M72 18L98 104', darker(color, 0.5), 5),
    )


def dragon():
    """A dragon's head from the front."""
    brow = flat('M36 54L58 66L55 75L40 69Z', GOLD) + line('M32 50L60 65', INK, 5) + flat(circle(56, 103, 3.5), INK)
    return paired(
        solid('M42 48Q14 36 20 4Q32 26 56 32Z', BONE, depth=4)
        + solid('M36 52L6 56L20 68L12 82L42 86Z', CRIMSON, depth=3)
        + solid('M46 106L50 124L58 110Z', CREAM, depth=0, outline=7)
    ) + solid(
        'M64 24L94 42L98 72L82 90L80 112H48L46 90L30 72L34 42Z',
        SCALE,
        paired(brow) + flat('M64 28L71 46L64 62L57 46Z', EMBER),
    )


def raxen_flame():
    return flame(CRIMSON, GOLD)


def hearth():
    """The arms of Hearthold: a lit lamp."""
    return shield('#3f66c0', placed(flame(GOLD, CREAM), 64, 60, 0.46))


def winged(body, color, scale=0.62):
    return paired(placed(wing(color), 30, 52, 0.5, -8)) + placed(body, scale=scale)
