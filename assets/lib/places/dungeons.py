"""The dungeons and the place of awakening. They have a roof, so their layers reach the top of the widest view."""

from props import *

from .areas import TILE, WIDE

ROOF = -1340
ARENA = 4000  # wider than any view but the widest, so that nothing is seen twice
MIDDLE = ARENA // 2


def _hanging(drawing):
    return at(drawing, turn=180, flip=True)


def _shade(width, bottom, color):
    """Darkness under the roof, where the HUD is."""
    return shaded(rect(0, ROOF, width, bottom - ROOF), (0, color, 0.95), (0.5, color, 0.75), (1, color, 0))


def _treasure_chest(wood, trim):
    return (
        flat('M-62 0V-60Q-62 -96 -30 -96H30Q62 -96 62 -60V0Z', wood)
        + box(-62, -58, 124, 5, '#1b1226', opacity=0.4)
        + box(-44, -94, 12, 94, trim)
        + box(32, -94, 12, 94, trim)
        + box(-10, -68, 20, 26, trim, 4)
    )


def _steps(width, colors):
    """The front edge of a stone floor, going down into the dark."""
    edge, face, dark = colors
    return [
        box(0, 56, width, 150, dark),
        masonry(width, 76, 120, 160, 44, (face, mix(face, dark, 0.4))),
        box(0, 54, width, 17, edge),
    ]


def goblin_vault():
    wheel = (
        ''.join(at(box(-6, -96, 12, 192, '#b98a4a', 6), turn=turn) for turn in (0, 60, 120))
        + line(circle(0, 0, 66), '#b98a4a', 13)
        + oval(0, 0, 24, None, '#dcae5a')
    )
    door = (
        oval(0, 0, 232, None, '#3e2a34')
        + oval(0, 0, 212, None, '#94683f')
        + oval(0, 0, 176, None, '#6b4a3a')
        + line(circle(0, 0, 140), '#7d573c', 8)
        + ''.join(at(oval(0, -194, 8, None, '#dcae5a'), turn=turn) for turn in range(0, 360, 24))
        + wheel
    )
    cell = (
        flat(pointed_arch(170, 470), '#6f4f48')
        + flat(pointed_arch(142, 436), '#33222e')
        + within(
            pointed_arch(142, 436),
            glow(0, -110, 260, '#ffb84a', 0.8) + ''.join(box(x, -440, 9, 440, '#2a1c28') for x in range(-120, 130, 46)),
        )
    )
    wall = [
        masonry(TILE, ROOF, -40, 160, 76, ('#573d42', '#5d4244', '#523940')),
        at(door, 1200, -350),
        at(cell, 560, -60),
        at(cell, 1840, -60),
        _shade(TILE, -380, '#1f1524'),
        mist(TILE, -320, -40, '#d98f45', 0.5),
    ]
    heaps = [
        scatter(TILE, 5, lambda rng: hoard(rng, '#96653c', '#b5823f'), -70, (0.9, 1.45)),
        scatter(TILE, 14, mote('#fff0b0', 3), (-190, -100)),
    ]
    grin = flat('M-26 -22H26L58 -36L34 4Q0 54 -34 4L-58 -36Z', '#e0b04a') + flat(
        'M-22 -8L-6 0L-20 4ZM22 -8L6 0L20 4ZM-14 14H14L0 24Z', '#3f6a44'
    )
    pillar = column(1300, '#45303c', '#5e4144', 52) + at(torch('#2a1c28'), 0, -360)
    hall = [
        row(WIDE, 3, pillar, -50, 0.15),
        row(
            WIDE, 3, both_sides(at(chain(11, '#5e4144'), 60, -570)) + banner('#3f6a44', '#b98a4a', 240, grin), -770, 0.9
        ),
    ]
    sack = (
        flat('M-14 -62Q-50 -30 -36 0H36Q50 -30 14 -62L22 -78H-22Z', '#96704c')
        + box(-16, -66, 32, 7, '#5e4144')
        + oval(0, -28, 11, None, '#e0b04a')
    )
    floor = [
        scatter(TILE, 4, lambda rng: hoard(rng, '#dca23f', '#ffd86a'), -52, (0.4, 0.6)),
        scatter(TILE, 3, _treasure_chest('#7d4630', '#e0b04a'), -48, (0.7, 0.9)),
        scatter(TILE, 5, sack, -48, (0.6, 0.9)),
        box(0, -50, TILE, 120, '#523a3e'),
        paving(TILE, (-46, -18, 16, 58), 160, ('#82604f', '#7a594c', '#8a6752')),
        scatter(TILE, 26, pebble('#b9802f', '#ffd86a'), (-42, 46), (0.5, 0.8)),
        *_steps(TILE, ('#5e4444', '#38263a', '#261a2b')),
    ]
    return Place(
        [(0, '#45303a'), (9, '#2a1c2a')],
        [
            Layer('wall', 0.2, TILE, ROOF, -40, wall),
            Layer('gold', 0.4, TILE, -280, -40, heaps, 0.75),
            Layer('pillars', 0.65, WIDE, ROOF, -40, hall, 0.55),
            ground(floor, '#261a2b'),
        ],
    )


def _cave_pillar(color, lit):
    return flat(
        'M-210 0Q-70 -120 -56 -400Q-50 -620 -240 -860V-1300H250V-860Q60 -640 52 -420Q70 -130 220 0Z', color
    ) + flat('M250 -860Q60 -640 52 -420Q70 -130 220 0H130Q20 -170 22 -420Q30 -660 170 -860Z', lit)


def crystal_cave():
    def lit_shards(color, light):
        return glow(0, -80, 190, light, 0.4) + shards(color, light)

    teal, violet = lit_shards('#2fa8b8', '#8ff5e6'), lit_shards('#7a4fd0', '#d0a0ff')
    depths = [
        row(TILE, 3, _cave_pillar('#2f5587', '#366394'), -40, 0.2),
        scatter(TILE, 5, shards('#3f7fb0', '#5aa8cc'), -90, (1.1, 1.9)),
        shaft(1020, -900, -60, 110, -220, '#b8fff0', 0.3),
        shaft(300, -900, -60, 60, -200, '#b8fff0', 0.2),
        mist(TILE, -340, -40, '#5fd0d8', 0.7),
    ]
    middle, edge = '#283569', '#33477f'
    lake = [
        scatter(TILE, 7, spike(middle, edge), -120, (0.4, 0.95)),
        box(0, -124, TILE, 84, '#3fa0bc'),
        scatter(TILE, 16, box(-50, 0, 100, 4, '#a8f5ec', 2, 0.7), (-118, -86), (0.4, 1.3)),
        scatter(TILE, 12, _hanging(spike(middle, edge)), -730, (0.4, 0.95)),
        crags(TILE, -720, 26, 20, middle, ROOF),
    ]
    dark, rim = '#1a1a42', '#2a2a5e'
    near = [
        at(teal, 330, -66, 1.35),
        at(violet, 880, -66, 0.85),
        at(violet, 1720, -66, 1.45),
        at(teal, 2200, -66, 0.8),
        scatter(WIDE, 5, spike(dark, rim), -60, (0.4, 0.9)),
        crags(WIDE, -80, 14, 40, dark, -40),
        scatter(WIDE, 4, _hanging(violet), -770, (0.5, 0.8)),
        scatter(WIDE, 11, _hanging(spike(dark, rim)), -790, (0.35, 0.8)),
        crags(WIDE, -785, 24, 30, dark, ROOF),
        scatter(WIDE, 24, mote('#a8f5ec', 3), (-560, -140), (0.5, 1.1)),
    ]
    floor = [
        crags(TILE, -60, 7, 40, '#33346a', 0),
        scatter(TILE, 6, rock('#33346a', '#50558f'), -48, (0.4, 0.9)),
        scatter(TILE, 9, lambda rng: rng.choice((teal, violet)), -48, (0.14, 0.3)),
        crags(TILE, -44, 5, 34, '#555a92', 120),
        scatter(TILE, 10, oval(0, 0, 80, 8, '#646ca4'), (-20, 34), (0.6, 1.3)),
        scatter(TILE, 18, pebble('#41447c', '#7882b8'), (-30, 44), (0.5, 1.1)),
        crags(TILE, 58, 9, 36, '#2c2c5c', 200),
        crags(TILE, 96, 12, 26, '#19183a', 200),
        scatter(TILE, 7, shards('#222450', '#2a3464'), 192, (0.22, 0.4)),
    ]
    return Place(
        [(1.5, '#4fb4cc'), (4, '#2f6ca0'), (8, '#222c62')],
        [
            Layer('depths', 0.08, TILE, -900, -40, depths),
            Layer('lake', 0.28, TILE, -900, -40, lake, 0.6),
            Layer('crystals', 0.55, WIDE, ROOF, -40, near, 0.6),
            ground(floor, '#19183a'),
        ],
    )


def _arena_ground(coats, fill_below):
    return ground(coats, fill_below, sharpness=0.75)


def dragons_lair():
    fall = (
        glow(0, -300, 300, '#ffb04a', 0.5, 620)
        + flat('M-26 -1100H26Q30 -300 70 -100H-70Q-30 -300 -26 -1100Z', '#ff9a45')
        + line('M-6 -1000V-700M8 -760V-380M-12 -480V-200M20 -300V-130', '#ffd86a', 8)
    )
    depths = [
        glow(MIDDLE, -380, 1100, '#ffb060', 0.75, 800),
        row(ARENA, 6, at(_cave_pillar('#99404a', '#ad4c4a'), scale=1.25), -40, 0.5),
        at(fall, MIDDLE - 1320),
        at(fall, MIDDLE + 680),
        scatter(ARENA, 16, spike('#a8484a', '#c05a4c'), -110, (0.6, 1.3)),
        mist(ARENA, -460, -40, '#ff9a50', 0.8),
    ]
    middle, edge = '#5e2a40', '#783444'
    cavern = [
        hills(ARENA, -122, 5, '#ffab4a', -40),
        at(ribs('#c98a74'), MIDDLE + 1150, -90, 1.9),
        ''.join(
            at(spike(middle, edge), MIDDLE + x, -70, size)
            for x, size in ((-1750, 1.9), (-1560, 1.1), (-1080, 1.3), (-960, 0.7), (760, 0.8), (1640, 1.7), (1800, 1))
        ),
        crags(ARENA, -92, 14, 60, middle, -40),
        scatter(ARENA, 22, _hanging(spike(middle, edge)), -1130, (0.5, 1.3)),
        crags(ARENA, -1110, 40, 36, middle, ROOF),
    ]
    dark, rim = '#2e182e', '#4a2238'
    near = [
        scatter(ARENA, 15, _hanging(spike(dark, rim)), -1250, (0.5, 1.2)),
        crags(ARENA, -1240, 36, 40, dark, ROOF),
        at(at(_cave_pillar(dark, rim), scale=1.4), MIDDLE - 1900, -40),
        scatter(ARENA, 60, mote('#ffc45a', 4), (-950, -160), (0.5, 1.3)),
    ]
    rng = random.Random(2)
    treasure = [
        ''.join(
            at(hoard(rng, '#c2843a', '#f0bc54'), MIDDLE + x, -50, size)
            for x, size in ((-1330, 1), (-250, 0.9), (420, 1.5), (60, 1.7), (1480, 0.9))
        ),
        at(_treasure_chest('#6a3030', '#e0b04a'), MIDDLE + 690, -50, 1.1, -6),
        at(_treasure_chest('#6a3030', '#e0b04a'), MIDDLE - 1160, -50, 0.9, 8),
    ]
    floor = [
        scatter(TILE, 5, rock('#4a2a3c', '#7a4448'), -50, (0.5, 1)),
        scatter(TILE, 3, skull_prop('#d8b8a0', dark), -50, (0.7, 0.9)),
        crags(TILE, -54, 7, 34, '#74484e', 120),
        scatter(TILE, 9, oval(0, 0, 90, 9, '#875654'), (-24, 34), (0.6, 1.3)),
        scatter(TILE, 4, lava_crack('#ff9445'), (-24, 34), (1, 1.4)),
        scatter(TILE, 16, pebble('#b9802f', '#ffd86a'), (-42, 46), (0.6, 0.9)),
        crags(TILE, 66, 12, 30, '#45283a', 200),
        crags(TILE, 120, 16, 22, '#261626', 200),
        scatter(TILE, 6, lava_crack('#6a282c'), (154, 176), (1, 1.5)),
    ]
    return Place(
        [(1.5, '#e8744a'), (6, '#a8404a'), (12, '#4a2038')],
        [
            Layer('depths', 0.05, ARENA, -1200, -40, depths, 0.35),
            Layer('cavern', 0.25, ARENA, ROOF, -40, cavern, 0.42),
            Layer('roof', 0.5, ARENA, ROOF, -40, near, 0.42),
            Layer('hoard', 0.8, ARENA, -300, -40, treasure, 0.6),
            _arena_ground(floor, '#261626'),
        ],
    )


def _lion_face(mane, face):
    tufts = ''.join(at(flat('M-17 -30L0 -54L17 -30L0 0Z', mane), turn=turn) for turn in range(0, 360, 30))
    return (
        tufts
        + flat('M-26 -24H26L28 6L12 32H-12L-28 6Z', face)
        + both_sides(flat('M-21 -12L-6 -5L-17 -1Z', mane))
        + flat('M-8 8H8L2 17V22H10V25H-10V22H-2V17Z', mane)
    )


def _tower(sky, light, clouds, stone, cloth, flame):
    """A hall high above the clouds. The two towers differ only in their colours."""
    bay, gold, dark = 800, '#d9a84e', '#1f1730'
    outside = [
        scatter(ARENA, 50, oval(0, 0, 4, None, '#ffffff', 0.7), (-1100, -600), (0.5, 1.2)),
        at(light, MIDDLE + 40, -700),
        scatter(ARENA, 9, cloud(*clouds, 0.8), (-760, -440), (0.9, 1.5)),
        hedge(ARENA, -350, 90, clouds[1], -200),
        hedge(ARENA, -290, 70, clouds[0], -200),
    ]
    window = pointed_arch(230, 830)
    opening = f'<mask id="bay"><path d="{rect(0, ROOF, bay, -ROOF)}" fill="#fff"/>{at(flat(window, "#000"), bay / 2, -240)}</mask>'
    blocks = masonry(bay, ROOF, -40, 160, 80, (stone, mix(stone, dark, 0.08), mix(stone, '#ffffff', 0.04)))
    courses = box(0, ROOF, bay, -ROOF, mix(stone, dark, 0.25)) + at(blocks, -bay) + blocks
    trim, shadow = mix(stone, '#ffe8d0', 0.2), mix(stone, dark, 0.35)
    balustrade = box(-250, -96, 500, 18, trim) + ''.join(
        flat(f'M{x - 9} -80h18q-8 16 6 46q0 18 -6 34h-18q-6 -16 -6 -34q14 -30 6 -46Z', shadow)
        for x in range(-200, 201, 50)
    )
    wall = [
        f'{opening}<g mask="url(#bay)">{courses}</g>',
        at(line(window, trim, 30) + balustrade + box(-270, -8, 540, 30, trim, 6), bay / 2, -240),
        shaded(rect(0, ROOF, bay, 520), (0, dark, 0.9), (1, dark, 0)),
    ]
    pillar = column(1300, shadow, stone, 70) + at(banner(cloth, gold, 400, _lion_face(gold, cloth)), 0, -1030, 1.25)
    hall = [row(bay, 1, pillar, -50, 0), row(bay, 1, brazier(dark, *flame), -50, 0)]
    floor = [
        box(0, -58, TILE, 130, shadow),
        paving(TILE, (-54, -22, 16, 62), 240, (trim, mix(trim, stone, 0.5))),
        box(0, -26, TILE, 60, cloth),
        box(0, -21, TILE, 4, gold),
        box(0, 25, TILE, 4, gold),
        row(TILE, 12, flat('M-30 4L4 -8L30 4L-4 16Z', gold, 0.4)),
        *_steps(TILE, (stone, mix(stone, dark, 0.65), dark)),
    ]
    return Place(
        sky,
        [
            Layer('clouds', 0, ARENA, -1120, -200, outside, 0.4),
            Layer('wall', 0.5, bay, ROOF, -40, wall, 0.65),
            Layer('pillars', 0.7, bay, ROOF, -40, hall, 0.65),
            _arena_ground(floor, dark),
        ],
    )


def red_tower():
    return _tower(
        [(3, '#ffc48a'), (6, '#e0788a'), (11, '#5e3478')],
        orb(110, '#ffecc2', '#ffab6b'),
        ('#c9749a', '#ffb89a'),
        '#634660',
        '#9c2c44',
        ('#ff6a3d', '#ffd35a'),
    )


def blue_tower():
    return _tower(
        [(3, '#8fc8ec'), (6, '#3f68b0'), (11, '#1a2258')],
        moon(110, '#eef8ff', '#9fd4ff'),
        ('#5a7cc0', '#a8cdf0'),
        '#414a78',
        '#2a4fa8',
        ('#3f9cff', '#c8f5ff'),
    )


def summit():
    """A ring of stones on a peak, where the hero is tried for his next rank."""
    stone, lit, sign = '#4a4480', '#665c9c', '#7ff0e0'
    heavens = [
        scatter(
            ARENA, 110, lambda rng: oval(0, 0, 4, None, '#ffffff', rng.uniform(0.3, 0.9)), (-1320, -560), (0.5, 1.3)
        ),
        glow(MIDDLE, -420, 900, '#ffe0a8', 0.7),
        scatter(ARENA, 7, cloud('#8a70c0', '#f0b0c0', 0.7), (-900, -520), (1, 1.7)),
    ]
    peaks = [
        scatter(ARENA, 8, lambda rng: mountain(rng, '#8878c0', '#a890d0', '#ffe4e8'), -90, (0.7, 1.25)),
        hedge(ARENA, -220, 90, '#f8cfd0', -40),
        hedge(ARENA, -150, 70, '#d8a8cc', -40),
    ]
    glyphs = (
        'M-12 16V-16L12 0Z',
        'M0 -18L14 0L0 18L-14 0Z',
        'M-14 -14H14L-14 14H14Z',
        'M-14 14L0 -16L14 14M0 4v12',
        'M0 -18V18M-13 -10L0 2L13 -10',
    )
    ring = (
        line(circle(0, 0, 470), stone, 96)
        + line(circle(0, 0, 428), lit, 14)
        + line(circle(0, 0, 400), sign, 4)
        + ''.join(
            at(at(glow(0, 0, 44, sign, 0.4) + line(glyphs[i % 5], sign, 5), 0, -476), turn=i * 18) for i in range(20)
        )
        + ''.join(
            at(flat('M-46 -510L0 -610L46 -510Z', stone) + flat('M0 -610L46 -510H6Z', lit), turn=turn)
            for turn in (-90, -45, 0, 45, 90)
        )
    )
    isle = (
        at(spike(stone, lit), turn=180, scale=0.5)
        + flat('M-60 -6L-40 -22H46L62 -6L30 30H-30Z', lit)
        + at(shards('#3fb8c0', sign), 0, -20, 0.36)
    )
    gate = [
        at(ring, MIDDLE, -440),
        at(box(-430, -80, 860, 40, lit, 6) + box(-520, -44, 1040, 50, stone, 6), MIDDLE, -60),
        ''.join(
            at(isle, MIDDLE + x, y, size)
            for x, y, size in ((-1000, -800, 1.2), (-1500, -620, 0.8), (900, -880, 0.9), (1380, -700, 1.3))
        ),
    ]
    menhir = (
        flat('M-62 10L-50 -330L-10 -390L44 -350L64 10Z', '#38335f')
        + flat('M-10 -390L44 -350L64 10H30L20 -320Z', stone)
        + ''.join(at(line(glyph, sign, 5), -12, -280 + i * 70) for i, glyph in enumerate(glyphs[:3]))
    )
    stones = [
        at(
            both_sides(
                at(menhir, 1080, 0, 1.15)
                + at(menhir, 1420, 0, 0.9, 4)
                + at(menhir, 1800, 0, 1.1, -3)
                + at(brazier('#38335f', '#3fd6c2', '#e0fff8'), 880)
            ),
            MIDDLE,
            -50,
        )
    ]
    floor = [
        scatter(TILE, 9, tuft('#5f9a9c'), -54, (0.6, 1)),
        box(0, -58, TILE, 130, stone),
        paving(TILE, (-54, -22, 16, 62), 240, ('#8078b0', '#776ea8', '#8a80b8')),
        row(TILE, 4, line(circle(0, 0, 80, 15) + 'M-40 0L0 -8L40 0L0 8Z', '#9fe0e0', 3)),
        *_steps(TILE, (lit, '#302a56', '#201a3c')),
    ]
    return Place(
        [(2, '#ffd8b8'), (5, '#c890c8'), (9, '#54449c'), (13, '#221c58')],
        [
            Layer('heavens', 0, ARENA, ROOF, -40, heavens, 0.35),
            Layer('peaks', 0.1, ARENA, -700, -40, peaks, 0.4),
            Layer('ring', 0.4, ARENA, -1080, -40, gate, 0.5),
            Layer('stones', 0.7, ARENA, -520, -40, stones, 0.6),
            _arena_ground(floor, '#201a3c'),
        ],
    )
