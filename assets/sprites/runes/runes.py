"""The rune stones, each cut to its own shape, with a glowing sign of what it strengthens."""

from ornaments import *
from scenery import glow

RUNES = [
    (EMBER, 'M64 7L106 34L102 104L64 121L26 104L22 34Z', 'M64 102V82M54 82V42L64 26L74 42V82M44 82H84'),  # damage
    (LEAF, 'M40 12H88L116 42V86L88 116H40L12 86V42Z', 'M64 96L36 62L48 42L64 56L80 42L92 62Z'),  # health
    ('#ffe35a', 'M64 6L120 64L64 122L8 64Z', 'M64 34L71 57L94 64L71 71L64 94L57 71L34 64L57 57Z'),  # critical damage
    (
        '#d07aff',
        'M14 16L44 24L64 10L84 24L114 16L108 88L64 120L20 88Z',
        'M42 82L38 48L54 62L64 42L74 62L90 48L86 82Z',
    ),  # boss damage
    (SKY, 'M64 8L118 48L98 116H30L10 48Z', 'M64 70L74 64L62 52L46 68L64 92L92 66L64 34'),  # skill damage
    (GOLD, circle(64, 64, 54), 'M64 32L88 64L64 96L40 64ZM64 56V72'),  # gold
]


def pictures():
    for index, (color, stone, sign) in enumerate(RUNES):
        face = placed(line(stone, mix(color, NIGHT, 0.3), 4) + flat(stone, mix(OBSIDIAN, color, 0.14)), scale=0.8)
        carving = glow(64, 64, 46, color, 0.6) + line(sign, color, 10) + line(sign, lighter(color, 0.8), 4)
        yield str(index), icon(solid(stone, mix(STONE, color, 0.4), face + carving))
