"""The 28 swords. Each is drawn upright about x = 0, with its point near y = -78 and its guard at y = 28."""

from ornaments import *


def both(body):
    return paired(body, 0)


def blade(path, color, marks=''):
    return part(path, color, flat('M-40 -90H0V40H-40Z', lighter(color, 0.7), 0.45) + marks, 3)


def grip(color, pommel):
    return part(rect(-5, 28, 10, 28, 2), color, line('M-5 41l10 -3M-5 49l10 -3', darker(color, 0.5), 2), 2) + pommel


def knob(color, radius=6):
    return stud(0, 59, radius, color)


def talon(color):
    return part('M0 52L8 59L0 73L-8 59Z', color, depth=2)


def bar(color, half=18):
    return part(rect(-half, 24, 2 * half, 8, 3), color, depth=2)


def swept(color):
    return part('M0 24Q16 26 27 13Q28 36 0 36Q-28 36 -27 13Q-16 26 0 24Z', color, depth=3)


def drooped(color):
    return part('M0 21Q26 19 28 42Q16 30 0 34Q-16 30 -28 42Q-26 19 0 21Z', color, depth=3)


def spiked(color):
    return part('M0 20L14 22L30 6L26 26L36 32L14 36L0 42L-14 36L-36 32L-26 26L-30 6L-14 22Z', color, depth=3)


def bow(color):
    return line('M17 29Q26 52 4 59', INK, 10) + line('M17 29Q26 52 4 59', color, 4) + bar(color, 19)


def wings(color, scale=0.36):
    return both(placed(wing(color), -22, 20, scale, -10))


def boss(ornament, scale=0.26):
    return placed(ornament, 0, 27, scale)


def fuller(color, top=-50, width=4):
    return line(f'M0 20V{top}', color, width)


def sword_of(*pieces):
    return f'<g transform="translate(62 68) rotate(45) scale(0.98)">{"".join(pieces)}</g>'


SABER = 'M-8 28Q-2 -30 -16 -74Q20 -44 10 28Z'
SWORDS = [
    # D: the village's leavings.
    sword_of(
        blade(
            'M-8 28V-44L0 -58L8 -46V-14L4 -10L8 -6V28Z',
            '#a9a0a8',
            flat(circle(-4, -30, 7, 10) + circle(5, 10, 7, 12) + circle(5, -48, 5), RUST),
        ),
        grip(BARK, ''),
        bar(RUST, 14),
    ),
    sword_of(
        blade(
            'M-10 28V0L-3 -6L-10 -12V-46L-2 -52L2 -46L10 -62V-32L3 -26L10 -20V28Z',
            STEEL,
            line('M-3 -6L3 2L0 12', IRON, 2),
        ),
        grip(LINEN, knob(IRON, 5)),
        bar(IRON, 16),
    ),
    sword_of(blade('M-9 28V-52L0 -68L9 -52V28Z', STEEL), grip(WOOD, knob(COPPER)), bar(COPPER, 20)),
    sword_of(
        blade('M-10 28V-60L0 -78L10 -60V28Z', STEEL, fuller(IRON)),
        grip(LAPIS, knob(GOLD)),
        swept(GOLD),
        boss(hearth(), 0.19),
    ),
    # C: Duskwood.
    sword_of(
        blade('M-9 28V-54L0 -72L9 -54V28Z', '#c4d8c8'),
        cord('M-11 14L11 0M-11 -12L11 -26M-11 -36L9 -48', VINE, 1)
        + line('M-11 14L11 0M-11 -12L11 -26M-11 -36L9 -48', MOSS, 5),
        grip(BARK, knob(CRIMSON, 5)),
        drooped(BARK),
    ),
    sword_of(
        blade(SABER, '#c4d8c8', flat(circle(-6, 14, 9, 14) + circle(-8, -14, 8, 11) + circle(-10, -42, 7, 9), MOSS)),
        grip(BARK, knob(MOSS)),
        bow(MOSS),
    ),
    sword_of(
        blade(
            'M-5 28C-30 -10 -16 -50 0 -78C16 -50 30 -10 5 28Z',
            LEAF,
            line('M0 28V-56M0 8L-12 -8M0 -4L13 -20M0 -22L-10 -36', VINE, 3),
        ),
        grip(BARK, knob(GOLD)),
        both(placed(leaf(VINE), -15, 30, 0.26, -100)),
        stud(0, 28, 6, GOLD),
    ),
    sword_of(
        blade(
            'M-11 28L-10 6L-23 -8L-10 -8L-8 -30L-18 -46L-6 -44L0 -80L7 -38L20 -42L9 -22L10 -2L23 -4L11 12V28Z',
            '#4fc070',
            fuller('#e8ff9a', -44, 3),
        ),
        grip(NIGHT, talon(LEAF)),
        spiked(BARK),
        boss(jewel('#ff7ac0'), 0.2),
    ),
    # B: Frostfang.
    sword_of(
        blade('M-12 28L-10 2L-7 -2L-6 -34L0 -80L5 -42L9 -20L8 -8L12 0V28Z', ICE),
        grip(DEEP_ICE, talon(ICE)),
        part('M-22 22H22L19 42L13 32H-11L-17 46Z', FROST, depth=2),
    ),
    sword_of(
        blade(
            'M-8 28Q-2 -30 -20 -76Q14 -62 20 -28L13 -26Q15 0 10 28Z', FROST, line('M-6 24Q0 -30 -16 -68', DEEP_ICE, 6)
        ),
        grip(DEEP_ICE, knob(FROST)),
        bow(ICE),
        boss(snowflake(), 0.22),
    ),
    sword_of(
        blade(
            'M-12 28L-14 -72L10 -62L24 -46L20 -20L24 -2L12 28Z',
            ICE,
            flat('M10 -62L4 -30L20 -20L8 4L12 28H30V-62Z', DEEP_ICE, 0.7) + line('M-14 -40L4 -30M-12 -6L8 4', FROST, 2),
        ),
        grip(IRON, talon(ICE)),
        part('M-24 20H24L18 35H-18Z', DEEP_ICE, depth=3),
        boss(jewel(FROST), 0.16),
    ),
    sword_of(
        both(part('M8 26L12 -6L26 -22L22 22Z', DEEP_ICE, depth=2)),
        blade('M-11 28L-9 -26L-16 -36L0 -80L16 -36L9 -26L11 28Z', FROST, fuller(DEEP_ICE, -46, 5)),
        grip(LAPIS, talon(FROST)),
        spiked(ICE),
        boss(snowflake(), 0.27),
    ),
    # A: Gloomfen.
    sword_of(
        blade(
            'M-8 28Q-4 0 -11 -40L-6 -76L0 -52L6 -62L11 -34Q4 0 8 28Z', BONE, line('M0 -52L-2 -30L2 -20', '#a89880', 2)
        ),
        grip(VIOLET, knob(BONE)),
        both(stud(17, 24, 5, BONE) + stud(17, 33, 5, BONE)),
        bar(BONE, 16),
    ),
    sword_of(
        blade(
            'M-9 28Q-18 12 -9 -2Q-18 -18 -8 -32Q-16 -52 2 -80Q0 -58 10 -46Q4 -30 13 -16Q5 -2 13 12Z',
            WISP,
            line('M1 22Q-5 10 2 -2Q-5 -18 2 -32Q-4 -44 -1 -54', CREAM, 3),
        ),
        grip(NIGHT, talon(WISP)),
        drooped(NIGHT),
        boss(wisp(), 0.22),
    ),
    sword_of(
        blade('M-7 28L-5 -24L-11 -36L0 -82L11 -36L5 -24L7 28Z', '#d0c0f0', fuller(CRIMSON, -50, 3)),
        grip(NIGHT, talon(CRIMSON)),
        placed(spider(), 0, 22, 0.52, 180),
    ),
    sword_of(
        blade(
            'M-12 28L-11 4L-18 -2L-13 -10L-18 -52L0 -79L18 -52L13 -10L18 -2L11 4L12 28Z',
            GRAVE,
            fuller(NIGHT, -52, 11) + line('M0 -50v16M-5 -44h10M-3 -24l6 5l-6 5M0 -4v10', WISP, 3),
        ),
        grip(NIGHT, talon(WISP)),
        spiked(NIGHT),
        boss(wraith(), 0.27),
    ),
    # S: Sunscar.
    sword_of(
        blade('M-6 28V-4Q14 -24 0 -50L-16 -60L-6 -76Q44 -42 8 2V28Z', '#ffe08a', line('M0 -62Q26 -36 4 -4', TEAL, 4)),
        grip(LAPIS, knob(GOLD)),
        bar(GOLD, 21),
        boss(scarab(), 0.27),
    ),
    sword_of(
        ''.join(
            f'<g opacity="{opacity}" transform="rotate({turn} 0 40)">{blade(SABER, MIRAGE)}</g>'
            for turn, opacity in ((24, 0.4), (12, 0.7))
        ),
        blade(SABER, '#f0fffc', line('M0 24Q6 -30 -8 -60', TEAL, 3)),
        grip(TEAL, talon(GOLD)),
        swept(GOLD),
        boss(jewel(TEAL), 0.18),
    ),
    sword_of(
        placed(solid(star_path(12, 58, 32), '#ffa03d', depth=3), 0, 20, 0.56),
        blade('M-12 28L-14 -54L0 -80L14 -54L12 28Z', '#fff2c4', fuller('#ffa03d', -54, 5)),
        grip(CREAM, talon(GOLD)),
        swept(GOLD),
        stud(0, 26, 8, CREAM),
    ),
    sword_of(
        blade(
            'M-13 28L-12 -2L-20 -12L-14 -18L-19 -50L0 -80L19 -50L14 -18L20 -12L12 -2L13 28Z',
            GOLD,
            flat('M0 -62L7 -46L4 20H-4L-7 -46Z', LAPIS),
        ),
        grip(LAPIS, talon(GOLD)),
        both(
            part('M4 20L38 6L35 18L28 20L32 27L22 29L23 36L4 36Z', GOLD, line('M10 26L34 13M10 31L26 26', TEAL, 3), 2)
        ),
        boss(sun(), 0.32),
    ),
    # SR: Cinderkeep.
    sword_of(
        blade(
            'M-12 28L-15 -68L16 -72L24 -50L19 -34L24 -12L12 28Z',
            SLAG,
            line('M20 -70L24 -50L19 -34L24 -12L12 28', MAGMA, 11)
            + line('M18 -34L4 -28L-2 -12M4 -28L-4 -40M16 4L2 8', MAGMA, 3)
            + flat(circle(-3, -56, 4), INK),
        ),
        grip(RUST, knob(MAGMA, 7)),
        part('M-24 19H24V35H-24Z', OBSIDIAN, depth=3),
        both(stud(15, 27, 3, MAGMA)),
    ),
    sword_of(
        blade(
            'M-10 28L-18 4L-11 -4L-20 -28L-10 -34L-12 -54L4 -81L16 -44L10 -36L20 -14L11 -6L17 12L10 28Z',
            OBSIDIAN,
            line('M4 -76L-2 -44L4 -22L-2 0L1 26', MAGMA, 3),
        ),
        grip(OBSIDIAN, talon(MAGMA)),
        spiked('#68529a'),
        boss(jewel(MAGMA), 0.2),
    ),
    sword_of(
        blade(
            'M-12 28Q-28 2 -22 -22Q-18 -12 -13 -12Q-24 -38 -12 -58Q-10 -48 -6 -48Q-8 -66 4 -81Q4 -60 14 -46L19 -54Q26 -32 15 -14L25 -20Q26 6 12 28Z',
            MAGMA,
            flat('M-6 28Q-14 -10 1 -52Q14 -10 6 28Z', GOLD) + fuller(CREAM, -16),
        ),
        grip(OBSIDIAN, knob(MAGMA, 7)),
        part('M-16 14L-6 19L4 14L16 17L30 37H-30Z', SLAG, line('M-6 18L-12 34M6 16L12 28', MAGMA, 4), 3),
    ),
    sword_of(
        blade(
            'M-13 28L-14 4L-25 -10L-14 -12L-15 -28L-24 -44L-14 -44L0 -81L14 -44L24 -44L15 -28L14 -12L25 -10L14 4L13 28Z',
            MAGMA,
            flat('M0 -62L9 -40L8 28H-8L-9 -40Z', OBSIDIAN) + fuller(GOLD, -40, 3),
        ),
        grip(OBSIDIAN, talon(MAGMA)),
        spiked(OBSIDIAN),
        boss(demon(), 0.38),
    ),
    # SSR: the dragon's own.
    sword_of(
        blade(
            'M-13 28Q-4 -30 -16 -75Q22 -54 21 -24L15 -22L22 -6L15 -4L20 12L13 28Z',
            BONE,
            flat('M-20 30V0L-8 8L0 -8L8 8L24 2V30Z', CRIMSON) + line('M-6 -56Q8 -40 6 -18', '#c8b090', 3),
        ),
        grip(SCALE, talon(BONE)),
        spiked(SCALE),
        boss(eye(GOLD, CRIMSON), 0.26),
    ),
    sword_of(
        blade(
            'M-10 28Q-8 -30 -18 -79Q16 -70 30 -46Q16 -42 29 -22Q14 -20 25 2Q12 4 11 28Z',
            CRIMSON,
            line('M-8 28Q-6 -30 -15 -74', GOLD, 7) + line('M-6 -56L28 -46M-4 -44L27 -22M-4 -26L23 2', '#8a1c3c', 3),
        ),
        grip(SCALE, talon(GOLD)),
        wings(SCALE),
        bar(GOLD, 14),
        boss(jewel(CRIMSON), 0.22),
    ),
    sword_of(
        part(
            'M-14 24Q-36 0 -30 -24L-22 -16Q-32 -42 -20 -62L-13 -54Q-12 -72 0 -84Q12 -72 13 -54L20 -62Q32 -42 22 -16L30 -24Q36 0 14 24Z',
            CRIMSON,
            flat(circle(0, -16, 20, 44), MAGMA),
        ),
        blade('M-10 28L-12 -48L0 -72L12 -48L10 28Z', '#fff2dc', fuller(CRIMSON, -46, 5)),
        grip(CRIMSON, talon(GOLD)),
        spiked(GOLD),
        boss(raxen_flame(), 0.3),
    ),
    sword_of(
        wings(CRIMSON, 0.44),
        blade(
            'M-13 28L-13 -4L-22 -18L-15 -20L-21 -50L-12 -54L0 -82L12 -54L21 -50L15 -20L22 -18L13 -4L13 28Z',
            GOLD,
            flat('M0 -72L14 -46L8 -14V28H-8V-14L-14 -46Z', '#f4f4ff') + flat('M0 -56L5 -42L2 20H-2L-5 -42Z', CRIMSON),
        ),
        grip(CRIMSON, talon(GOLD)),
        swept(GOLD),
        placed(dragon(), 0, 22, 0.38, 180),
    ),
]


def pictures():
    return equipment(SWORDS)
