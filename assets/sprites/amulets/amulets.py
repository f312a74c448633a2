"""The 28 amulets."""

from ornaments import *

LOOP = 'M64 58C14 36 22 9 64 9C106 9 114 36 64 58'


def string(color):
    return line(LOOP, INK, 8) + line(LOOP, color, 4)


def beads(color, other=None):
    def dots(tone, width, offset):
        return f'<g stroke-dasharray="0 18" stroke-dashoffset="{offset}">{line(LOOP, INK, width + 4)}{line(LOOP, tone, width)}</g>'

    return dots(other or color, 6, 9) + dots(color, 8, 0)


def hung(ornament, scale=0.62, turn=0):
    return placed(ornament, 64, 82, scale, turn)


def locket(color, ornament, scale=0.42):
    return (
        stud(64, 45, 6, color)
        + part(circle(64, 84, 35), color, line(circle(64, 84, 27), darker(color), 3))
        + placed(ornament, 64, 84, scale)
    )


def wings(color):
    return paired(placed(wing(color), 29, 72, 0.46, -12))


def rays(color, points=8):
    return part(star_path(points, 43, 29, 64, 80), color, depth=3)


def drops(color):
    return paired(placed(jewel(color), 28, 104, 0.2))


FIREFLY = (
    paired(placed(leaf(FROST), 36, 52, 0.5, -70))
    + solid(circle(64, 82, 22, 30), '#f4ff6a')
    + solid(circle(64, 40, 17, 20), NIGHT)
)
FANG = solid('M44 14H84Q92 76 54 122Q56 70 44 14Z', BONE)
AMULETS = [
    string(LINEN)
    + hung(
        solid(
            'M30 40Q60 10 96 36Q122 74 96 104Q56 122 26 96Q12 66 30 40Z',
            '#a8a4b8',
            flat(circle(64, 40, 7), INK) + line('M20 84Q60 70 112 84', CREAM, 6),
        )
    ),
    string(LINEN)
    + hung(solid(rect(32, 14, 64, 104, 14), WOOD, line('M54 42V98M54 42L78 56L54 70L78 94', '#5d3320', 7))),
    string(LEATHER) + locket(COPPER, heart('#f5b27a'), 0.3),
    part('M28 8H52L64 34L76 8H100L76 56H52Z', LAPIS, line('M40 8L62 52M88 8L66 52', CREAM, 4)) + locket(GOLD, hearth()),
    string(VINE) + hung(clover(), 0.7),
    string(LEATHER) + paired(placed(leaf(MOSS), 38, 58, 0.3, -70)) + hung(acorn(), 0.68),
    beads(COPPER) + locket(VINE, FIREFLY, 0.5),
    beads(LEAF, BARK)
    + paired(placed(leaf(VINE), 32, 70, 0.42, -55) + placed(leaf(), 34, 98, 0.34, -110))
    + hung(
        solid(
            'M64 8Q112 60 98 96Q64 136 30 96Q16 60 64 8Z',
            '#e8a552',
            line('M64 100C36 96 44 60 66 62C84 66 76 86 64 82', '#f4ff9a', 7),
        ),
        0.68,
    ),
    string(FROST)
    + hung(
        solid(
            'M44 18L88 16L114 54L100 102L54 116L16 84L18 44Z',
            ICE,
            flat('M44 18L54 54L18 44ZM54 54L88 16L86 64Z', FROST)
            + flat('M86 64L114 54L100 102L54 116Z', DEEP_ICE, 0.6),
        )
    ),
    beads(ICE) + hung(snowflake(), 0.72),
    beads(FROST, VIOLET) + drops(MIRAGE) + locket(FROST, aurora(), 0.56),
    beads(FROST, DEEP_ICE) + rays(FROST, 6) + drops(ICE) + hung(drop(SKY), 0.62),
    beads(BONE, NIGHT) + paired(placed(FANG, 34, 70, 0.42, 28)) + hung(FANG, 0.68) + stud(64, 52, 8, VIOLET),
    beads(GRAVE)
    + part('M42 60H86L92 108H36Z', '#2a5a5c')
    + placed(wisp(), 64, 85, 0.38)
    + part('M34 62L64 42L94 62Z', GRAVE, depth=3)
    + part(rect(32, 107, 64, 11, 4), GRAVE, depth=2),
    beads(NIGHT, CRIMSON)
    + part(star_path(8, 42, 35, 64, 81), '#7a5ab0', line(star_path(8, 28, 23, 64, 81), GRAVE, 2))
    + hung(spider(), 0.6),
    beads(BONE, WISP) + wings(VIOLET) + part('M48 44H80L94 66L82 121H46L34 66Z', NIGHT) + hung(wraith(), 0.46),
    beads(GOLD, LAPIS) + hung(scarab(), 0.72),
    beads(GOLD, TEAL) + drops(MIRAGE) + hung(crescent(GOLD), 0.7, -45) + placed(jewel(MIRAGE), 64, 72, 0.36),
    beads(GOLD, LAPIS)
    + part('M64 38L116 116H12Z', GOLD, line('M20 106H108', LAPIS, 5))
    + placed(eye(TEAL), 64, 85, 0.48),
    beads(GOLD, CRIMSON) + wings(TEAL) + drops(LAPIS) + hung(sun(), 0.7),
    beads(SLAG, MAGMA) + hung(slag(), 0.68),
    beads(OBSIDIAN, MAGMA) + paired(placed(obsidian(), 34, 74, 0.36, 24)) + hung(obsidian(), 0.7),
    beads(MAGMA, OBSIDIAN)
    + rays(OBSIDIAN)
    + hung(molten(), 0.56)
    + paired(part('M30 60L52 72L34 80Z', SLAG, depth=2) + part('M38 110L54 94L56 114Z', SLAG, depth=2)),
    beads(GOLD, MAGMA) + wings(MAGMA) + rays(GOLD, 10) + hung(demon(), 0.66),
    beads(GOLD, SCALE)
    + drops(GOLD)
    + hung(
        solid('M64 8L110 32Q112 92 64 122Q16 92 18 32Z', GOLD)
        + placed(
            solid(
                'M64 8L110 32Q112 92 64 122Q16 92 18 32Z',
                CRIMSON,
                line(
                    'M20 44Q42 70 64 44Q86 70 108 44M20 66Q30 80 42 62Q64 96 86 62Q98 80 108 66M40 96Q56 100 64 82Q72 100 88 96',
                    '#8a1c3c',
                    5,
                ),
            ),
            scale=0.78,
        ),
        0.74,
    ),
    beads(GOLD, CRIMSON) + wings(GOLD) + hung(heart(GOLD), 0.72) + hung(heart(CRIMSON), 0.54),
    beads(GOLD, MAGMA)
    + rays(GOLD, 12)
    + drops(CRIMSON)
    + part(circle(64, 82, 28), SCALE)
    + placed(raxen_flame(), 64, 74, 0.58),
    beads(GOLD, CRIMSON) + wings(CRIMSON) + rays(GOLD, 12) + drops(CRIMSON) + hung(dragon(), 0.62),
]


def pictures():
    return equipment(AMULETS)
