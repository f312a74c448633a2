"""The 28 gauntlets."""

from hands import *


def crest(ornament, scale=0.32):
    return placed(ornament, 64, 66, scale)


def wings(color):
    return paired(placed(wing(color), 25, 88, 0.38, -25))


def blaze(color, core):
    return part(
        'M30 84Q6 56 18 26L28 36Q28 16 44 6L50 18L66 2L76 16L92 6Q102 20 100 36L110 28Q122 60 96 86Z',
        color,
        flat(circle(64, 54, 40, 38), core),
    )


WRAPS = line('M30 56L98 66M30 74L98 56M36 78L92 84', '#9a8868', 3)
VEINS = line('M44 48L54 62L48 78M54 62L74 60L84 48M74 60L78 80', MAGMA, 4)
GAUNTLETS = [
    part('M84 96Q104 94 110 112L100 110L98 118Q94 106 84 106Z', LINEN, depth=2)
    + fist(LINEN, '#e8b088', WRAPS)
    + cuff(LINEN, '#9a8868'),
    hand(LEATHER, marks=line('M52 58V74M64 56V74M76 58V74', BARK, 3)) + cuff(LINEN),
    fist(BARK, LEATHER) + studs(STEEL) + cuff(BARK) + ''.join(stud(x, 100, 4, STEEL) for x in (50, 64, 78)),
    fist(STEEL, IRON) + flared(STEEL, GOLD) + crest(hearth(), 0.28),
    fist(LEATHER, '#e8b088')
    + part(
        'M36 62L48 68L60 58L74 68L92 60L90 118H38Z',
        BARK,
        line('M50 74V112M64 70V90M78 76V114' + circle(64, 102, 5, 7), '#553222', 3),
    )
    + placed(leaf(), 98, 88, 0.26, 60),
    hand(MOSS, LEATHER, flat(circle(54, 62, 6) + circle(74, 72, 7) + circle(76, 54, 4), LEAF)) + fur(VINE),
    spikes(LEAF, 15)
    + fist(BARK, marks=line('M30 58Q64 76 98 54M36 82Q64 62 94 80', MOSS, 6))
    + flared(VINE, LEAF)
    + stud(64, 68, 6, CRIMSON),
    hand(VINE, BARK, claws=LEAF) + bladed(BARK, LEAF) + crest(jewel('#ff7ac0'), 0.28),
    mitt(DEEP_ICE, line('M36 36l10 -7l10 7l10 -7l10 7l10 -7l10 7', FROST, 4))
    + fur(FROST)
    + placed(snowflake(), 65, 60, 0.28),
    hand(
        FROST,
        claws=DEEP_ICE,
        marks=flat(circle(64, 72, 13, 10) + circle(49, 59, 5) + circle(64, 54, 5) + circle(79, 59, 5), '#7a9ad0'),
    )
    + fur(FROST),
    spikes(FROST)
    + fist(ICE, DEEP_ICE, flat('M34 48L62 64L95 50L70 40Z', FROST) + flat('M62 64L95 50L84 90H66Z', DEEP_ICE, 0.5))
    + flared(DEEP_ICE, FROST),
    hand(FROST, DEEP_ICE, claws=ICE) + bladed(DEEP_ICE, ICE) + crest(snowflake(), 0.36),
    fist(NIGHT, BONE, line('M44 50L52 82M58 46L60 82M72 46L68 82M86 52L76 82', BONE, 6))
    + studs(BONE)
    + cuff(NIGHT, BONE),
    blaze('#3fd69a', WISP) + hand(NIGHT) + flared(NIGHT, WISP) + crest(wisp()),
    hand('#7a5ab0', NIGHT, claws=CRIMSON) + flared(NIGHT, CRIMSON) + crest(spider(), 0.42),
    wings(VIOLET) + spikes(BONE, 20) + fist(NIGHT, GRAVE) + bladed(NIGHT, WISP) + crest(wraith(), 0.36),
    paired(part('M42 60Q20 22 56 6Q44 28 60 52Z', GOLD))
    + part('M36 50Q64 36 92 50L84 90H44Z', LAPIS)
    + flared(GOLD, TEAL)
    + crest(scarab(), 0.42),
    ''.join(f'<g opacity="0.55" transform="translate({x} 2)">{hand(MIRAGE)}</g>' for x in (-11, 15))
    + hand('#f0fffc', TEAL)
    + flared(TEAL, GOLD)
    + crest(crescent(GOLD), 0.28),
    hand(GOLD, claws=LAPIS)
    + part('M43 84H85L98 118H30Z', GOLD, line('M30 94H98M30 108H98', LAPIS, 7))
    + crest(eye(TEAL), 0.38),
    wings(TEAL) + spikes(GOLD, 20) + fist(GOLD) + studs(LAPIS) + bladed(LAPIS, GOLD) + crest(sun(), 0.42),
    fist(SLAG, marks=VEINS) + ''.join(placed(slag(), x, y + 2, 0.2, x * 9) for x, y in KNUCKLES) + flared(SLAG, MAGMA),
    spikes('#9a80d0', 21) + fist(OBSIDIAN, '#68529a') + bladed(OBSIDIAN, '#9a80d0') + crest(jewel(MAGMA), 0.3),
    blaze(MAGMA, GOLD)
    + hand(SLAG, OBSIDIAN, part('M48 80V64Q64 44 80 64V80Z', GOLD, line('M58 54V80M70 54V80', INK, 4), 0))
    + flared(OBSIDIAN, MAGMA),
    wings(MAGMA) + spikes(MAGMA, 21) + fist(MAGMA, OBSIDIAN) + bladed(OBSIDIAN, GOLD) + crest(demon(), 0.44),
    hand(SCALE, claws=BONE, marks=line('M42 56q7 10 14 0q8 10 16 0q7 10 14 0M48 70q8 10 16 0q8 10 16 0', '#a9a2c8', 3))
    + bladed(SCALE, CRIMSON)
    + stud(64, 104, 6, GOLD),
    wings(SCALE) + hand(CRIMSON, claws=GOLD) + flared(CRIMSON, GOLD) + crest(eye(GOLD), 0.34),
    blaze(CRIMSON, MAGMA) + fist(SCALE, GOLD) + bladed(CRIMSON, GOLD) + crest(raxen_flame(), 0.38),
    wings(CRIMSON)
    + hand(GOLD, CRIMSON, claws=CREAM)
    + bladed(CRIMSON, GOLD)
    + crest(dragon(), 0.46)
    + placed(jewel(MIRAGE), 64, 107, 0.16),
]


def pictures():
    return equipment(placed(gauntlet, 64, 65, 0.96, 12) for gauntlet in GAUNTLETS)
