"""The icons of the menus and the HUD."""

from emblems import *


def cog():
    teeth = ''.join(placed(flat(rect(52, 10, 24, 108, 5), '{0}'), turn=turn) for turn in (0, 45, 90, 135))
    return (f'<g stroke="{INK}" stroke-width="10">{teeth.format(INK)}</g>' + teeth.format(darker(STEEL, 0.12)) +
            solid(circle(64, 64, 40), STEEL, outline=0) + flat(circle(64, 64, 17), INK))


def note():
    return solid('M46 26L108 12V88A17 14 0 1 1 96 75V42L58 50V100A17 14 0 1 1 46 87Z', TEAL, depth=4)


ICONS = {
    'hero': helmet(),
    'gear': sword(),
    'skills': flame(),
    'summon': chest() + sparkle(108, 20, 15, GOLD),
    'dungeon': solid('M14 116V58C14 -4 114 -4 114 58V116Z', STONE,
                     line('M14 84H40M88 84H114M16 52L40 60M112 52L88 60M44 16L54 40M84 16L74 40', darker(STONE, 0.55), 4)) +
               solid('M40 116V64C40 30 88 30 88 64V116Z', '#51249a', depth=0, outline=8) +
               flat('M50 72L61 77L50 81ZM78 72L67 77L78 81Z', GOLD),
    'quest': solid(rect(26, 16, 76, 96, 4), '#ffe9b8', line('M42 46H86M42 64H86M42 82H68', '#c0652a', 7)) +
             solid(rect(16, 10, 96, 18, 9), '#f0cf8e', depth=4) + solid(rect(16, 100, 96, 18, 9), '#f0cf8e', depth=4),
    'costume': solid('M46 18Q64 34 82 18L98 24V70Q92 86 96 114H32Q36 86 30 70V24Z', STEEL,
                     flat('M20 88H108V100H20Z', WOOD) + flat(circle(64, 94, 9), GOLD) + flat('M64 44L76 60L64 76L52 60Z', BLOOD)) +
               solid('M8 56Q6 18 42 20Q42 52 8 56Z', GOLD, depth=5) + solid('M120 56Q122 18 86 20Q86 52 120 56Z', GOLD, depth=5),
    'stage': cord('M32 16V116', WOOD, 7) + solid('M38 18Q60 10 76 20Q92 28 114 20L100 46L114 70Q92 78 76 70Q60 60 38 68Z', TEAL) +
             solid(circle(32, 14, 8), GOLD, depth=3),
    'sleep': solid('M72 12A53 53 0 1 0 114 88A44 44 0 0 1 72 12Z', '#ffe9a8') + sparkle(98, 42, 16),
    'option': cog(),
    'wallet': solid('M48 40L38 14Q64 22 90 14L80 40Q116 62 112 94Q110 118 64 118Q18 118 16 94Q12 62 48 40Z', WOOD, depth=9) +
              cord('M46 41H82', GOLD, 5) + placed(coin(), 64, 82, 0.42),
    'power': f'<g transform="translate(128 0) scale(-1 1)">{sword()}</g>' + sword(),
    'boss': skull(),
    'health': heart(),
    'raxen': flame(BLOOD, EMBER),
    'time': hourglass(),
    'exit': solid(rect(18, 12, 66, 104, 6), WOOD, line('M40 12V116M62 12V116', darker(WOOD, 0.5), 3)) +
            solid('M56 54H88V34L120 66L88 98V78H56Z', CREAM, depth=5),
    'trophy': cord('M34 28H14Q14 62 42 62M94 28H114Q114 62 86 62', GOLD, 6) +
              solid('M32 12H96V44Q96 74 72 80V98H56V80Q32 74 32 44Z', GOLD, sparkle(52, 36, 13)) + solid(rect(36, 98, 56, 20, 5), WOOD, depth=4),
    'forge': solid('M8 38H118V56Q92 58 88 78L104 106H32L48 78Q46 66 36 66Q14 62 8 38Z', STONE, flat('M0 30H128V46H0Z', STEEL)) +
             sparkle(54, 18, 14, GOLD) + sparkle(82, 22, 9, EMBER),
    'upgrade': arrow_up(),
    'music': note(),
    'sound': solid('M12 46H36L68 16V112L36 82H12Z', STEEL) + cord('M86 46Q96 64 86 82M102 30Q122 64 102 98', TEAL, 6),
}


def pictures():
    for name, body in ICONS.items():
        yield name, icon(body)
