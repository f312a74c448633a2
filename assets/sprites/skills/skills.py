"""The skills: an active one is a square tile, a passive one a medallion."""

from hands import *
from scenery import glow, within

FIRST_PASSIVE = 18


def tile(shape, color, body):
    rays = flat(star_path(10, 110, 30), lighter(color, 0.3), 0.22)
    backdrop = flat(shape, darker(color, 0.62)) + glow(64, 60, 92, color, 1) + rays
    return icon(within(shape, backdrop + bold(body)) + line(shape, lighter(color, 0.3), 8) + line(shape, INK, 4))


def links(color):
    rings = ''.join(
        part(rect(x, 52, 38, 24, 12) + rect(x + 8, 60, 22, 8, 4), color, depth=2) for x in (-30, 20, 70, 120)
    )
    return rings + ''.join(part(rect(x, 60, 30, 8, 4), lighter(color), depth=1) for x in (-1, 49, 99))


def swing(color):
    return part(
        'M18 16C84 4 122 46 114 92L62 88Q70 62 44 50L62 50Q52 36 30 32L52 30Q38 20 18 16Z',
        color,
        line('M24 16C84 8 116 46 110 92', CREAM, 16) + line('M68 42Q86 58 84 80', CREAM, 3),
        0,
    )


def waves(color):
    return line('M96 48Q104 64 96 80M106 36Q121 64 106 92', color, 6)


def comet(color, core):
    return part(
        'M22 66L58 20L60 34L92 6L88 28L124 4L102 42L122 38L94 70L108 70L62 106Z',
        color,
        flat('M30 70L70 36L70 46L104 24L82 60L90 60L58 98Z', core),
    )


WOLF = part('M46 62L94 54L86 72L66 84Z', '#8a1c3c', flat('M80 56l3 9l4 -10ZM68 58l3 9l4 -10Z', CREAM), 0) + part(
    'M10 130L18 104L8 100L22 84L14 80L28 66L12 40L42 46Q54 34 64 32L86 12L98 22L66 62L98 54Q92 72 70 82L78 98L70 98L76 130Z',
    GRAVE,
    flat('M44 58L58 44L57 57Z', CRIMSON)
    + flat(circle(92, 16, 9), INK)
    + flat('M70 82L48 96L54 100L44 112L54 130H82Z', FROST)
    + flat('M22 48L38 52L32 62Z', NIGHT),
    6,
)
SNAKE = (
    part('M30 72Q26 104 8 132H52Q50 108 62 96Z', VINE)
    + part('M40 48L102 42L94 94L48 88Z', '#8a1c3c', depth=0)
    + part('M88 42Q104 60 92 80Q90 60 76 48Z', CREAM, depth=2)
    + part('M68 48Q80 60 72 74Q68 60 58 54Z', CREAM, depth=2)
    + part(
        'M20 66Q14 16 66 16Q100 16 112 34Q108 46 92 44Q50 46 50 70Q58 92 100 92Q98 108 70 106Q26 102 20 66Z',
        LEAF,
        flat('M50 26L74 30L60 38Z', INK) + flat('M58 29L68 31L61 35Z', GOLD) + flat(circle(100, 30, 2.5), INK),
        6,
    )
    + placed(drop(WISP), 110, 74, 0.22)
)
HUSHED = (
    paired(line('M40 54q8 8 16 0', CREAM, 5))
    + line('M44 82H84', CREAM, 5)
    + line('M52 75v14M64 75v14M76 75v14', CREAM, 4)
)
BROKEN_SHIELD = ''.join(
    placed(within(half, shield(LAPIS)), x, 66, 0.8, turn)
    for half, x, turn in (
        ('M0 0H68L54 38L74 58L54 82L66 128H0Z', 55, -10),
        ('M128 0H68L54 38L74 58L54 82L66 128H128Z', 74, 10),
    )
)
BAT = winged(
    solid(
        'M30 14L52 38H76L98 14L104 74Q64 134 24 74Z',
        NIGHT,
        paired(flat('M38 58L58 68L42 76Z', GOLD) + flat('M48 86H60L54 104Z', CREAM)),
    ),
    SCALE,
    0.46,
)
TORNADO = ''.join(
    part(
        circle(x, y, radius, 11),
        '#dcfff6',
        line(f'M{x - radius * 0.6} {y - 2}q{radius * 0.6} 7 {radius * 1.2} 0', TEAL, 3),
    )
    for x, y, radius in ((62, 108, 10), (68, 92, 18), (60, 73, 27), (66, 52, 37), (63, 29, 47))
)
SPLIT_GROUND = (
    part('M64 108L24 44L48 58L46 20L64 44L84 16L82 58L108 42Z', GOLD, flat('M64 108L50 62L64 70L78 60Z', CREAM))
    + part('M0 90L40 72L56 92L46 104L58 132H0Z', WOOD)
    + part('M132 88L88 72L70 94L78 106L68 132H132Z', WOOD)
    + part('M16 52L28 58L24 70L12 66Z', WOOD, depth=2)
    + part('M102 20L114 24L112 36L100 32Z', WOOD, depth=2)
)
SCYTHE = (
    cord('M92 22L52 116', NIGHT, 6)
    + part('M100 18C60 0 20 22 12 70C36 42 62 36 90 44Z', FROST, line('M12 70C36 42 62 36 90 44', CRIMSON, 12))
    + placed(drop(CRIMSON), 22, 92, 0.24)
)
HORN = part('M14 40Q34 76 70 36L92 86Q24 108 10 46Z', BONE, line('M34 54L26 84M56 46L58 96', GOLD, 7)) + placed(
    part(circle(64, 64, 10, 30), GOLD, flat(circle(65, 64, 4, 22), INK)), 81, 60, 1, -22
)
CUIRASS = part(
    'M44 24Q64 38 84 24L108 38L100 60L90 56L86 102Q64 114 42 102L38 56L28 60L20 38Z',
    VINE,
    line('M64 34V108M42 76Q64 86 86 76', darker(VINE, 0.5), 3),
    6,
)
ARM = part(
    'M16 108V76Q34 52 62 72Q72 62 70 46Q52 50 50 32Q54 14 78 16Q92 18 96 36Q116 76 106 104Q60 118 16 108Z',
    '#f0b080',
    line('M62 72Q74 80 78 90M62 24v12M72 22v14', '#a8603f', 3) + line('M68 52L102 44', BARK, 10),
    6,
)
GHOST = part(
    'M34 58C34 6 104 6 104 58Q104 96 84 108L76 96L60 112L52 98L16 106Q36 88 34 58Z',
    FROST,
    flat(circle(64, 52, 6, 10) + circle(88, 52, 6, 10) + circle(77, 76, 5, 6), INK),
    7,
)
FEATHERS = part('M56 66Q30 54 12 22Q6 44 18 56L8 56Q12 74 28 78L20 84Q36 96 58 88Z', CREAM, depth=3)
FLAG = (
    cord('M44 104L50 16', WOOD, 5)
    + part(
        'M52 20Q76 12 108 28L92 38L104 50L88 52L96 68Q70 54 49 62Z', CRIMSON, flat(star_path(4, 13, 5, 70, 38), GOLD)
    )
    + part('M10 128L28 98L56 92L92 104L112 128Z', STONE)
)

SKILLS = [
    ('#5a86c8', swing(ICE) + placed(sword(), 64, 88, 0.8, 52)),  # Cleave
    ('#6a48b0', SNAKE),  # Venom Fang
    ('#e08a3d', placed(burst(GOLD), scale=0.9) + BROKEN_SHIELD),  # Armor Breaker
    ('#5a3fa8', flat(circle(64, 54, 42), '#ffe9a8') + WOLF + placed(waves(CREAM), 72, 46, 0.8, -20)),  # Dread Howl
    (
        '#b04fd8',
        placed(flame('#f0b8ff'), 64, 58, 1.1, 30) + solid(circle(64, 68, 38), '#5a2fa8', HUSHED, outline=6),
    ),  # Silence Orb
    ('#c02a58', placed(BAT, 64, 54, 1.02) + placed(drop(CRIMSON), 64, 100, 0.32)),  # Blood Leech
    ('#2f8fe0', flat(star_path(12, 62, 36), ICE) + placed(snowflake(), scale=0.84)),  # Frost Nova
    (
        '#3f48c0',
        placed(bolt(), 64, 72, 0.86) + part('M18 40Q6 18 32 16Q44 -2 66 8Q92 0 98 18Q124 20 110 40Z', STONE),
    ),  # Thunderstrike
    ('#1fa898', TORNADO),  # Whirlwind
    ('#a02a48', comet(EMBER, GOLD) + placed(slag(), 44, 84, 0.54)),  # Meteor
    (
        '#2f9a78',
        placed(links(GRAVE), turn=42) + placed(links(GRAVE), turn=-42) + placed(wraith(), scale=0.52),
    ),  # Grave Chains
    ('#c8683a', SPLIT_GROUND),  # Earthsplitter
    ('#d02a3a', SCYTHE),  # Blood Reaver
    (
        '#ff8a2a',
        paired(placed(wing(), 32, 38, 0.56, 10))
        + placed(flame(GOLD, CREAM), 64, 100, 0.42, 180)
        + placed(dragon(), 64, 56, 0.7),
    ),  # Dragonfall
    ('#e0702f', placed(HORN, 62, 68) + placed(waves(CREAM), 66, 58, 1, -22)),  # War Cry
    (
        '#8a1f58',
        line(circle(64, 64, 50) + star_path(5, 50, 19), '#ff8a9a', 3)
        + placed(heart(CRIMSON), 64, 70, 0.66)
        + placed(sword(), 68, 46, 0.52, 150),
    ),  # Blood Pact
    (
        '#8aa82f',
        paired(part('M28 38L14 12L42 26ZM24 44L6 58L30 58ZM40 68L18 82L42 88Z', BONE, depth=2))
        + CUIRASS
        + paired(part('M46 62L48 44L58 62Z', BONE, depth=1)),
    ),  # Thorn Mail
    ('#6a7fa8', placed(shield(IRON, placed(helmet(), 64, 58, 0.52)), scale=0.88)),  # Iron Will
    ('#c8583a', placed(ARM, 64, 62, 0.8)),  # Brute Strength
    ('#2fb088', placed(boot(), 70, 66, 0.66, 12) + placed(FEATHERS, 62, 54, 0.66)),  # Quickstep
    (
        '#b02a48',
        line(circle(64, 64, 42) + 'M64 12V30M64 98V116', GOLD, 5) + placed(eye(CRIMSON), scale=0.78),
    ),  # Killer's Eye
    (
        '#d89a2a',
        ''.join(placed(sword(), x, y, 0.56, -45) for x, y in ((36, 72), (92, 72))) + placed(sword(), 64, 60, 0.68, -45),
    ),  # Relentless
    ('#8a3a58', placed(flame(), 64, 58, 0.8) + placed(sword(), 64, 68, 0.62)),  # Afterburn
    (
        '#7a3fc0',
        placed(sword(CRIMSON), scale=0.84)
        + placed(sword(CRIMSON), scale=0.84, turn=-90)
        + placed(skull(), 64, 62, 0.5),
    ),  # Vengeance
    (
        '#e0506a',
        placed(drop('#c01f3c'), 64, 62, 0.84)
        + paired(flat('M42 64L60 73L46 78Z', GOLD))
        + flat('M46 86H82L76 99L70 90H58L52 99Z', CREAM),
    ),  # Bloodlust
    ('#e0a04a', placed(FLAG, 62, 66, 0.92)),  # Last Stand
    ('#4a6ad0', f'<g opacity="0.4">{placed(GHOST, 46, 66, 0.7)}</g>' + placed(GHOST, 70, 64, 0.8)),  # Ghost Step
    ('#ff8a2a', winged(heart(CRIMSON), SCALE, 0.66) + placed(flame(GOLD, CREAM), 64, 66, 0.28)),  # Dragon Heart
    ('#e8b83a', paired(FEATHERS) + cord(circle(64, 38, 12, 16) + 'M64 54V106M44 66H84', GOLD, 9)),  # Undying
]


def pictures():
    for index, (color, body) in enumerate(SKILLS):
        yield str(index), tile(rect(4, 4, 120, 120, 20) if index < FIRST_PASSIVE else circle(64, 64, 60), color, body)
