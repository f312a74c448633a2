"""The 28 rings."""

from ornaments import *


def band(color, width=12, marks='', y=78, radius=38):
    return part(circle(64, y, radius + 2, radius) + circle(64, y, radius + 2 - width, radius - width), color, marks, 3)


def plain(color, width, marks=''):
    """A band with no stone, seen from a little above."""
    hole = circle(64, 52, 34, 20)
    return placed(
        part(
            f'M18 52A46 30 0 0 1 110 52v{width}A46 30 0 0 1 18 {52 + width}Z' + hole,
            color,
            line(circle(64, 52, 46, 30), lighter(color), 3) + marks,
            3,
        )
        + part(f'M31 56A34 20 0 0 1 97 56A36 {22 - width / 2} 0 0 0 31 56Z', darker(color, 0.45), depth=0),
        64,
        64 + (24 - width) / 2,
        1.05,
        -20,
    )


def inlay(color, width=3, dashes='6 7'):
    return f'<g stroke-dasharray="{dashes}">{line(circle(64, 78, 33, 31), color, width)}</g>'


def thorns(color):
    return paired(part('M30 62L12 62L26 78ZM26 86L14 102L34 100Z', color, depth=2))


def shoulders(color):
    return paired(part('M60 58Q30 66 18 36Q36 44 56 34Z', color, depth=3))


def stone(ornament, scale=0.5, y=38):
    return placed(ornament, 64, y, scale)


def leaves(color):
    return paired(placed(leaf(color), 34, 42, 0.34, -62))


def wings(color):
    return paired(placed(wing(color), 30, 38, 0.46, -6))


RINGS = [
    cord('M84 40A33 33 0 1 1 48 40L78 24', IRON, 8)
    + line('M36 84Q42 100 58 102', RUST, 7)
    + placed(part(rect(58, 50, 11, 28, 4), IRON, depth=2), 82, 22, 1, -28),
    plain(WOOD, 26, line('M24 76Q50 98 80 90M60 100Q90 98 106 78', '#6d3e22', 3)),
    plain(COPPER, 18, line('M18 61A46 30 0 0 0 110 61', '#a8552f', 3)),
    band(STEEL, 13) + stone(hearth(), 0.46, 42),
    band(VINE, 13, inlay(LEAF, 5, '9 11')) + placed(leaf(), 84, 32, 0.36, 50) + placed(leaf(MOSS), 52, 28, 0.3, -24),
    band(BARK) + leaves(MOSS) + stone(acorn(), 0.48),
    band('#c4d8c8', 10) + leaves(LEAF) + stone(drop(MIRAGE), 0.5, 35),
    thorns(BARK)
    + band(VINE, 14, inlay(GOLD))
    + paired(placed(leaf(), 46, 24, 0.32, -28))
    + leaves(MOSS)
    + stone(jewel('#ff7ac0'), 0.44, 40),
    part('M38 102L44 123L54 110L64 124L72 110L84 121L90 102Z', FROST, depth=2)
    + band(ICE, 12, y=74)
    + stone(crystal(ICE), 0.42, 30),
    band(DEEP_ICE, 12, inlay(FROST, 4, '0 11')) + stone(snowflake(), 0.58),
    plain(
        '#4a4fc0',
        32,
        line('M16 66Q40 104 66 88T112 72', '#5ff5c8', 8) + line('M16 78Q40 116 66 100T112 84', '#e08bff', 6),
    )
    + stud(74, 92, 9, FROST),
    thorns(ICE) + band(FROST, 14, inlay(DEEP_ICE)) + shoulders(ICE) + stone(gem(SKY), 0.56, 36),
    band(BONE, 13, inlay('#a89880', 14, '2 18'))
    + paired(stud(40, 31, 10, BONE) + stud(40, 47, 10, BONE))
    + part(rect(42, 30, 44, 18, 4), BONE, depth=3),
    band(NIGHT, 13, inlay(WISP, 4, '0 12')) + shoulders(GRAVE) + stone(wisp(), 0.52, 34),
    band(GRAVE, 10, inlay(CRIMSON)) + stone(spider(), 0.66, 42),
    thorns(BONE) + band(NIGHT, 15, inlay(WISP)) + wings(VIOLET) + stone(wraith(), 0.54),
    band(GOLD, 14, inlay(LAPIS, 6)) + stone(scarab(), 0.6, 40),
    plain(GOLD, 30, line('M18 67A46 30 0 0 0 110 67', TEAL, 12)) + placed(jewel(MIRAGE), 74, 88, 0.42),
    band(GOLD, 13, inlay(CREAM, 4, '0 10'))
    + part(circle(64, 34, 48, 20) + circle(64, 32, 37, 11), '#fff2c4', depth=2)
    + stone(burst(GOLD), 0.52, 36),
    thorns(GOLD) + band(GOLD, 16, inlay(LAPIS, 7)) + wings(TEAL) + stone(sun(), 0.6),
    band(SLAG, 17, inlay(MAGMA, 3, '12 9')) + stone(slag(), 0.5, 40),
    thorns('#68529a')
    + band(OBSIDIAN, 15, inlay(MAGMA, 3, '200 0'))
    + shoulders('#68529a')
    + stone(obsidian(), 0.56, 36),
    band(OBSIDIAN, 15, inlay(MAGMA, 5))
    + stone(flame(MAGMA), 0.4, 25)
    + part('M42 32L54 38L66 33L86 34L102 64H26Z', SLAG, line('M54 36L46 56M72 34L78 48L74 62', MAGMA, 6)),
    thorns(MAGMA) + band(OBSIDIAN, 16, inlay(GOLD)) + shoulders(MAGMA) + stone(demon(), 0.64, 41),
    thorns(BONE)
    + band(CRIMSON, 17, inlay(GOLD, 6, '2 9'))
    + cord('M92 100Q114 92 108 62', CRIMSON, 5)
    + part('M108 44L118 64H98Z', GOLD, depth=2)
    + stone(dragon(), 0.56),
    thorns(GOLD)
    + band(SCALE, 15, inlay(CRIMSON, 5))
    + stone(solid(star_path(10, 60, 42), GOLD), 0.58, 39)
    + stone(eye(GOLD, CRIMSON), 0.62, 39),
    thorns(CRIMSON)
    + band(GOLD, 15, inlay(CRIMSON, 5))
    + paired(placed(flame(MAGMA), 34, 42, 0.38, -42))
    + stone(raxen_flame(), 0.6, 37),
    thorns(GOLD)
    + band(GOLD, 17, inlay(CRIMSON, 7))
    + wings(CRIMSON)
    + stone(dragon(), 0.62, 40)
    + stone(jewel(CRIMSON), 0.22, 109),
]


def pictures():
    return equipment(RINGS)
