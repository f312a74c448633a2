"""The five areas that the stages pass through."""

from props import *

WIDE, TILE = 2560, 1920


def _sky(*coats):
    """The layer that stays with the camera, wide enough for any screen; x = 1280 is the middle of the view."""
    return Layer('sky', 0, WIDE, -960, -100, coats, 0.6)


def _stars(color, count=46):
    return scatter(WIDE, count, lambda rng: oval(0, 0, 3, None, color, rng.uniform(0.3, 0.9)), (-940, -560), (0.6, 1.2))


def _clouds(drawing, *spots):
    return ''.join(at(drawing, x, y, size, flip=i % 2) for i, (x, y, size) in enumerate(spots))


def _road(color, dark, light):
    return [
        hills(TILE, -50, 7, dark, 120, (3, 7, 16)),
        hills(TILE, -42, 7, color, 120, (3, 8, 13)),
        scatter(TILE, 9, oval(0, 0, 90, 8, light, 0.6), (-20, 30), (0.6, 1.4)),
        scatter(TILE, 22, oval(0, 0, 17, 3.5, dark), (-28, 44), (0.5, 1.4)),
        scatter(TILE, 13, pebble(dark, light), (-30, 44), (0.6, 1.1)),
    ]


def duskwood():
    sky = _sky(
        _stars('#ffe9f2'),
        at(orb(92, '#ffecc2', '#ffab6b', 4), 1610, -470),
        _clouds(
            cloud('#b85f94', '#f5a088', 0.8), (330, -560, 1.1), (880, -610, 0.75), (1790, -440, 0.8), (2260, -600, 1)
        ),
        ''.join(
            at(line('M-14 -5Q-6 -8 0 1Q6 -8 14 -5', '#5b3571', 3), x, y)
            for x, y in ((1400, -560), (1446, -590), (1470, -545))
        ),
    )
    keep = flat('M-330 0L-170 -230L-130 -270H130L180 -210L340 0Z', '#925394') + at(
        castle('#84498d', '#9d5a96', '#6f3f85'), 0, -264, 0.42
    )
    peaks = [
        scatter(WIDE, 6, lambda rng: mountain(rng, '#b0659a', '#c9779b', width=480), -40, (0.72, 0.98)),
        at(keep, 1010, -60),
        hills(WIDE, -210, 50, '#9a5795', -40),
        mist(WIDE, -300, -40, '#ee9a8a', 0.75),
    ]
    forest = [
        scatter(TILE, 34, pine('#8a4f8c'), -50, (0.5, 0.78)),
        mist(TILE, -260, -40, '#d4858f', 0.5),
        scatter(TILE, 20, pine('#6a4180', '#794886'), -40, (0.55, 0.88)),
        mist(TILE, -190, -40, '#b8738f', 0.7),
    ]
    dark, lit = '#3f2d60', '#57386f'
    lantern = (
        line('M0 0V46', dark, 3)
        + glow(0, 62, 70, LAMP, 0.55)
        + box(-9, 48, 18, 26, LAMP, 5)
        + flat('M-14 50L0 38L14 50Z', dark)
    )
    ruin = flat(
        'M-110 0V-190Q-110 -270 -20 -284L-6 -262L-22 -238Q-66 -228 -66 -180V0ZM62 0V-150L84 -176L108 -160V0Z', '#54407a'
    ) + line('M-110 -60h26M-92 -120h26M-110 -180h22M62 -50h26M84 -104h24', dark, 4)
    trees = [
        at(ruin, 1560, -60),
        at(oak(dark, lit) + at(lantern, 150, -290), 640, -60, 1.12),
        at(oak(dark, lit), 2150, -60, 0.95, flip=True),
        ''.join(
            at(pine(dark, lit), x, -56, size)
            for x, size in ((130, 1.3), (270, 0.9), (1120, 0.85), (1290, 1.1), (1840, 0.9), (2470, 1.0))
        ),
        hedge(WIDE, -108, 38, '#37405f', -40),
        scatter(WIDE, 26, mote('#ffe9a0', 3), (-380, -130), (0.6, 1.2)),
    ]
    fence = (
        box(-70, -40, 150, 8, '#6d4c43', 3)
        + at(box(0, 0, 80, 8, '#6d4c43', 3), -64, -22, turn=6)
        + ''.join(flat(f'M{x} 0v-52l6 -8l6 8v52Z', '#80594a') for x in (-62, 0, 62))
    )
    floor = [
        hedge(TILE, -92, 26, '#356552', 0),
        scatter(TILE, 9, fern('#3f7658'), -74, (0.6, 0.9)),
        at(fence, 1330, -72),
        hedge(TILE, -72, 18, '#448059', 0),
        scatter(TILE, 4, rock('#625d7e', '#837a98'), -56, (0.5, 0.9)),
        scatter(TILE, 30, tuft('#5a9a62'), (-66, -54), (0.5, 0.9)),
        scatter(TILE, 7, lambda rng: toadstool(rng.choice(('#d9566a', '#e8934f'))), -56, (0.5, 0.85)),
        *_road('#8f6b52', '#745444', '#a47e5e'),
        scatter(TILE, 22, tuft('#448059'), -42, (0.4, 0.7)),
        hedge(TILE, 62, 20, '#2f5743', 200),
        scatter(TILE, 18, tuft('#2f5743'), 56, (0.7, 1.1)),
        hedge(TILE, 92, 30, '#264336', 200),
        scatter(TILE, 16, tuft('#2b4d3d'), (130, 192), (0.6, 1)),
    ]
    return Place(
        [(2.2, '#ffb27d'), (3.8, '#e07f86'), (5.4, '#96498c'), (8.4, '#35255e'), (13, '#1f1746')],
        [
            sky,
            Layer('peaks', 0.06, WIDE, -580, -40, peaks),
            Layer('forest', 0.22, TILE, -420, -40, forest, 0.7),
            Layer('trees', 0.5, WIDE, -680, -40, trees, 0.75),
            ground(floor, '#264336'),
        ],
    )


def _pyramid(color, lit):
    shape = 'M-330 0L0 -340L330 0Z'
    courses = ''.join(box(-330, y, 660, 4, color, opacity=0.5) for y in range(-270, 0, 38))
    return (
        flat(shape, color)
        + flat('M0 -340L330 0H-70Z', lit)
        + within(shape, courses + box(-90, -340, 180, 48, '#ffe9a8', opacity=0.8))
    )


def _mesa(color, lit):
    shape = 'M-230 0L-150 -90L-136 -230L-110 -256H70L96 -226L104 -170H140L158 -84L250 0Z'
    return flat(shape, color) + within(
        shape,
        flat('M30 -260L50 -100L110 0H260V-260Z', lit)
        + box(-250, -206, 500, 12, lit, opacity=0.6)
        + box(-250, -140, 500, 20, lit, opacity=0.5),
    )


def _palm(trunk, leaf, lit):
    frond = flat('M0 0Q80 -70 180 10L146 -4L140 12L112 -12L102 6L76 -14L62 2Z', leaf) + flat(
        'M0 0Q80 -70 180 10Q84 -44 0 0Z', lit
    )
    crown = both_sides(''.join(at(frond, turn=turn, scale=size) for turn, size in ((-52, 0.75), (-14, 1), (28, 0.85))))
    return flat('M-20 10Q-20 -200 42 -350L58 -344Q12 -200 20 10Z', trunk) + at(crown, 50, -348)


def sunscar():
    sky = _sky(
        at(orb(84, '#fffbe6', '#ffe9a8', 4), 1660, -560),
        _clouds(cloud('#fdf0dc', '#f3cfae', 0.75), (420, -590, 1), (1060, -520, 0.6), (2200, -500, 0.9)),
    )
    far = [
        at(_mesa('#dfa287', '#ecb590'), 250, -120, 1.1),
        at(_mesa('#dfa287', '#ecb590'), 2250, -120, 0.9),
        at(_pyramid('#d59a7c', '#f2c48e'), 1250, -150, 0.66),
        at(_pyramid('#cf9176', '#f2c088'), 900, -130, 1.12),
        at(_pyramid('#d59a7c', '#f2c48e'), 1760, -140, 0.5),
        hills(WIDE, -170, 30, '#eebd8c', -40),
        mist(WIDE, -280, -40, '#ffe0ac', 0.7),
    ]
    dune = flat('M-420 0Q-180 -40 0 -150Q200 -60 460 0Z', '#e9b06f') + flat(
        'M-420 0Q-180 -40 0 -150Q-70 -80 10 -50Q60 -24 -20 0Z', '#cf9062'
    )
    dunes = [
        scatter(TILE, 4, dune, -90, (0.8, 1.1)),
        at(ribs('#f6dfba'), 1400, -110, 0.6),
        hills(TILE, -116, 18, '#dfa468', -40),
    ]
    stone, lit = '#b0714f', '#cf9160'
    obelisk = (
        flat('M-40 0L-28 -370L0 -420L28 -370L40 0Z', stone)
        + flat('M0 -420L28 -370L40 0H12Z', lit)
        + box(-56, -50, 112, 60, stone, 4)
        + line(
            circle(-8, -320, 9) + 'M-18 -284h20M-8 -284v30M-20 -224l11 -12l11 12M-20 -196h22M-20 -180h22M-10 -150v34',
            '#8d5642',
            5,
        )
    )
    gate = (
        at(column(300, stone, lit, 28), -100)
        + at(column(300, stone, lit, 28), 100)
        + flat('M-170 -304V-352H90L112 -334L150 -328V-304Z', stone)
    )
    palm = _palm('#8d5a44', '#5f8a58', '#86a85e')
    ruins = [
        at(obelisk, 620, -60),
        at(gate + oval(0, -328, 15, None, '#f2c48e'), 1850, -60),
        at(column(130, stone, lit, 28), 2110, -56, turn=7),
        at(palm, 200, -60, 1.1),
        at(palm, 130, -60, 0.75, flip=True),
        at(palm, 1330, -60, 0.95, flip=True),
        hills(WIDE, -88, 14, '#cc8f5b', -40, (3, 5, 11)),
    ]
    cactus = line('M0 0V-84M0 -28H-16Q-26 -28 -26 -40V-56M0 -42H16Q26 -42 26 -54V-68', '#5c8a55', 17) + line(
        'M3 -4V-84', '#7fa862', 4
    )
    floor = [
        hills(TILE, -72, 8, '#e0a862', 0, (4, 7, 12)),
        scatter(TILE, 4, cactus, -62, (0.6, 1)),
        scatter(TILE, 6, rock('#a86c4c', '#c98b5a'), -54, (0.4, 0.9)),
        scatter(TILE, 12, tuft('#a98a48'), -56, (0.5, 0.9)),
        at(skull_prop('#f6e4c4', '#8d5642'), 820, -52, 0.8),
        *_road('#c68f58', '#ad774c', '#d9a568'),
        hills(TILE, 60, 10, '#8d5a40', 200, (3, 8, 15)),
        scatter(TILE, 7, rock('#7a4c3c', '#98633f'), 80, (0.4, 0.75)),
        hills(TILE, 100, 14, '#623c38', 200),
        scatter(TILE, 12, line('M-50 0Q-20 -10 0 0T50 0', '#6f453b', 5), (130, 186)),
    ]
    return Place(
        [(1.8, '#ffe3ab'), (3.8, '#f3d9b4'), (6, '#7cbcc8'), (8.6, '#3c83b4'), (13, '#2b5f9c')],
        [
            sky,
            Layer('pyramids', 0.06, WIDE, -540, -40, far),
            Layer('dunes', 0.22, TILE, -280, -40, dunes, 0.7),
            Layer('ruins', 0.5, WIDE, -600, -40, ruins, 0.75),
            ground(floor, '#623c38', -180),
        ],
    )


def _aurora(y, color, phase):
    def hem(x):
        return y + 56 * math.sin(math.tau * 2 * x / WIDE + phase) + 22 * math.sin(math.tau * 5 * x / WIDE + phase * 2)

    def height(x):
        return 170 + 40 * math.sin(math.tau * 23 * x / WIDE) * math.sin(math.tau * 7 * x / WIDE + phase)

    return ''.join(
        shaded(rect(x, hem(x) - height(x), 8, height(x)), (0, color, 0), (0.88, color, 0.42), (1, color, 0))
        for x in range(0, WIDE, 8)
    )


def frostfang():
    sky = _sky(
        _stars('#e8f6ff', 70),
        at(moon(62, '#f2fbff', '#9fd4ff'), 1640, -600),
        _aurora(-620, '#a98bff', 2.4),
        _aurora(-520, '#5ff5c8', 0.4),
    )
    peaks = [
        scatter(WIDE, 7, lambda rng: mountain(rng, '#5f84bd', '#7ba3d4', '#e4f3ff', 350, 500), -50, (0.68, 1.02)),
        mist(WIDE, -320, -40, '#b5dcf2', 0.95),
    ]
    forest = [
        hills(TILE, -150, 30, '#a3c8e8', -40),
        scatter(TILE, 22, pine('#6f98c6', snow='#b9d8f0'), (-130, -90), (0.36, 0.6)),
        mist(TILE, -190, -40, '#b5dcf2', 0.7),
    ]
    tree, ice = pine('#2f5584', snow='#c9e3f7'), shards('#62a8dc', '#b4e6fb')
    tusk = flat('M-190 10C-220 -170 -130 -330 -10 -380C-100 -290 -140 -160 -110 10Z', '#7db8e4') + flat(
        'M-10 -380C-100 -290 -140 -160 -110 10H-140C-166 -150 -120 -300 -10 -380Z', '#c2ebfc'
    )
    near = [
        at(both_sides(tusk), 1700, -60, 0.95),
        ''.join(
            at(tree, x, -60, size)
            for x, size in ((160, 1.25), (310, 0.85), (860, 1.05), (1190, 0.8), (2250, 1.15), (2400, 0.75))
        ),
        at(ice, 580, -70, 0.9),
        at(ice, 2020, -70, 0.6),
        hills(WIDE, -96, 16, '#9cc2e6', -40, (4, 7, 11)),
        scatter(WIDE, 70, oval(0, 0, 4, None, '#ffffff', 0.7), (-590, -120), (0.5, 1.2)),
    ]
    boulder = rock('#5a76a4', '#7793bf') + flat(
        'M-42 -26L-12 -54L28 -46L38 -24Q20 -34 8 -26Q-14 -38 -42 -26Z', '#f0f9ff'
    )
    floor = [
        hedge(TILE, -72, 30, '#dceefb', 0),
        scatter(TILE, 5, boulder, -54, (0.5, 1)),
        scatter(TILE, 6, ice, -54, (0.16, 0.3)),
        scatter(TILE, 10, tuft('#8aa6c8'), -56, (0.4, 0.7)),
        *_road('#a4c3e4', '#88a9d2', '#c6def4'),
        hedge(TILE, 66, 26, '#6486bb', 200),
        crags(TILE, 84, 6, 30, '#2c416f', 200),
        scatter(TILE, 40, flat('M-12 -14H12L0 44Z', '#6486bb'), 86, (0.5, 1.2)),
        scatter(TILE, 6, shards('#314b7c', '#3a588c'), 194, (0.25, 0.38)),
    ]
    return Place(
        [(2, '#a9d8f0'), (4.2, '#4f86bd'), (6.4, '#27457f'), (8.6, '#17234f'), (13, '#0f1638')],
        [
            sky,
            Layer('peaks', 0.06, WIDE, -580, -40, peaks),
            Layer('forest', 0.22, TILE, -400, -40, forest, 0.7),
            Layer('trees', 0.5, WIDE, -600, -40, near, 0.75),
            ground(floor, '#2c416f'),
        ],
    )


def gloomfen():
    sky = _sky(
        _stars('#d6f0d0', 24),
        at(moon(120, '#e2f5c8', '#8fd0a0'), 1590, -510),
        _clouds(
            cloud('#3b3f63', '#5f7f7c', 0.9), (380, -560, 1.3), (980, -620, 0.9), (1730, -450, 0.9), (2250, -600, 1.2)
        ),
        ''.join(
            at(
                flat('M0 0Q-10 -14 -24 -6Q-16 -4 -14 3Q-6 0 0 8Q6 0 14 3Q16 -4 24 -6Q10 -14 0 0Z', '#2b2a48'),
                x,
                y,
                turn=turn,
            )
            for x, y, turn in ((1500, -580, -14), (1560, -620, 10), (1440, -540, 0))
        ),
    )
    far = '#48656f'
    chapel = (
        flat('M-150 0V-130L-60 -200L-30 -176L-14 -186L30 -130V0Z', far)
        + at(tower(36, 250, far, '#52737a', far, '#b6f59a'), 66, turn=4)
        + at(flat(pointed_arch(18, 70), '#b6f59a', 0.7), -60, -50)
    )
    moor = [
        hills(WIDE, -230, 50, '#557a7c', -40),
        at(chapel, 960, -170, 0.9),
        scatter(WIDE, 9, dead_tree(far), -150, (0.3, 0.5)),
        hills(WIDE, -170, 30, far, -40),
        mist(WIDE, -280, -40, '#92c0a0', 0.9),
    ]
    marsh = [
        scatter(TILE, 6, lambda rng: at(dead_tree('#3f5266', '#4e736f'), flip=rng.random() < 0.5), -100, (0.55, 0.85)),
        box(0, -128, TILE, 88, '#568a80'),
        scatter(TILE, 14, box(-60, 0, 120, 4, '#a5d6a8', 2, 0.6), (-122, -90), (0.5, 1.4)),
        mist(TILE, -220, -40, '#8cba9c', 0.5),
    ]
    dark, stone = '#2b2947', '#565577'
    grave = flat(pointed_arch(30, 96), stone) + line('M-12 -56h24M-12 -40h24', dark, 4)
    railing = box(-120, -70, 240, 5, dark) + ''.join(
        flat(f'M{x - 3} 0v-92h-5l8 -20l8 20h-5v92Z', dark) for x in range(-110, 111, 31)
    )
    crypt = (
        box(-95, -170, 190, 170, stone)
        + flat('M-120 -164L0 -250L120 -164Z', '#68688a')
        + flat(pointed_arch(44, 136), dark)
        + glow(0, -50, 90, '#8ff0a8', 0.5)
        + at(skull_prop('#a5a8b8', stone), 0, -176, 0.9)
    )
    willow = dead_tree(dark, '#41665c')
    near = [
        at(willow, 330, -60, 1.35),
        at(willow, 1330, -60, 1.1, flip=True),
        at(willow, 2230, -60, 1.2),
        at(crypt, 1780, -66),
        at(railing, 800, -66),
        ''.join(
            at(grave, x, -66, size, turn)
            for x, size, turn in ((620, 1, -8), (1010, 0.8, 10), (1600, 0.9, 5), (1960, 0.75, -12))
        ),
        hedge(WIDE, -82, 24, '#2e3c4c', -40),
        scatter(WIDE, 12, mote('#a8ffb8', 6), (-340, -130), (0.6, 1.2)),
    ]
    reeds = (
        line('M0 0Q2 -40 -4 -70M12 0Q14 -30 22 -54', '#587a56', 3)
        + line('M-4 -70l-2 -16M22 -54l5 -14', '#7a5a4c', 8)
        + tuft('#587a56')
    )
    cap = glow(0, -24, 46, '#c48bff', 0.5) + toadstool('#b878f0', '#d8d0e8')
    floor = [
        hedge(TILE, -66, 16, '#3f5c50', 0),
        scatter(TILE, 13, reeds, -54, (0.6, 1.05)),
        scatter(TILE, 6, cap, -52, (0.5, 0.9)),
        at(skull_prop('#b9b8b0', dark), 500, -50, 0.7),
        *_road('#655a66', '#514858', '#786c74'),
        scatter(TILE, 4, oval(0, 0, 70, 8, '#4f7a74') + box(-20, -2, 44, 3, '#8cba9c', 1), (0, 34)),
        hedge(TILE, 62, 16, '#2c4242', 200),
        scatter(TILE, 20, tuft('#2c4242'), 58, (0.7, 1.1)),
        hills(TILE, 92, 8, '#1c2c36', 200, (4, 9)),
        scatter(TILE, 11, flat('M0 0L30 -6A34 10 0 1 0 32 4Z', '#29463f'), (116, 184), (0.7, 1.2)),
    ]
    return Place(
        [(2, '#93c19f'), (4, '#54797f'), (6.2, '#3b3a66'), (8.6, '#231b42'), (13, '#161129')],
        [
            sky,
            Layer('moor', 0.06, WIDE, -560, -40, moor),
            Layer('marsh', 0.22, TILE, -480, -40, marsh, 0.7),
            Layer('graves', 0.5, WIDE, -640, -40, near, 0.75),
            ground(floor, '#1c2c36'),
        ],
    )


def volcano(color, lit):
    return (
        glow(0, -440, 260, '#ff8a3d', 0.7)
        + flat('M-560 0Q-200 -140 -80 -430L-40 -416L10 -428L74 -436Q200 -150 580 0Z', color)
        + flat('M74 -436Q200 -150 580 0H200Q90 -200 40 -430Z', lit)
        + flat(
            'M-66 -426L-40 -416L10 -428L56 -434Q36 -380 60 -320Q90 -250 70 -170Q60 -260 30 -310Q10 -350 0 -384Q-30 -330 -50 -280'
            'Q-60 -210 -110 -160Q-74 -230 -70 -290Q-40 -370 -66 -426Z',
            '#ff9445',
        )
    )


def cinderkeep():
    sky = _sky(
        at(
            glow(0, 0, 300, '#ff7a3d', 0.7) + oval(0, 0, 92, None, '#ffc27a') + oval(-5, -3, 85, None, '#4a1c30'),
            1660,
            -580,
        ),
        _clouds(
            cloud('#46203a', '#a83c3a', 0.9),
            (250, -600, 1.5),
            (820, -690, 1.2),
            (1260, -560, 0.8),
            (1880, -510, 0.9),
            (2330, -680, 1.4),
        ),
    )
    far = [
        scatter(WIDE, 6, lambda rng: mountain(rng, '#8a3540', '#a34342'), -40, (0.55, 0.75)),
        at(volcano('#6f2b3e', '#88373f'), 900, -70),
        at(volcano('#7c303f', '#943c40'), 2150, -70, 0.7),
        mist(WIDE, -280, -40, '#ff8a4a', 0.85),
    ]
    wall, lit = '#5c2739', '#74313c'
    keep = [
        box(0, -170, WIDE, 80, wall) + battlements(0, WIDE, -170, wall, 32),
        at(castle(wall, lit, '#451f35', '#ffa24a'), 1560, -100, 0.85),
        row(WIDE, 4, tower(34, 170, wall, lit, None, '#ffa24a'), -100, 0.05),
        mist(WIDE, -220, -110, '#ff7a3d', 0.55),
        hills(WIDE, -116, 5, '#ff8f3d', -40),
        scatter(WIDE, 22, box(-40, 0, 80, 5, '#ffd35a', 2), (-110, -90), (0.5, 1.3)),
    ]
    dark, edge = '#301c30', '#52283a'
    gibbet = (
        box(-12, -400, 24, 400, dark)
        + box(-30, -390, 170, 18, dark)
        + line('M0 -310L70 -380', dark, 10)
        + at(chain(3, dark), 116, -376)
    )
    near = [
        ''.join(
            at(spike(dark, edge), x, -56, size, turn)
            for x, size, turn in (
                (140, 1.4, -6),
                (250, 0.8, 10),
                (1060, 0.7, -12),
                (1150, 1.05, 4),
                (2050, 1.25, 8),
                (1950, 0.6, -14),
            )
        ),
        at(gibbet, 620, -60),
        at(brazier(dark), 1560, -66, 0.9),
        at(brazier(dark), 2380, -66, 0.9),
        crags(WIDE, -80, 14, 44, dark, -40),
        scatter(WIDE, 34, mote('#ffb04a', 3), (-500, -130), (0.5, 1.2)),
    ]
    floor = [
        crags(TILE, -62, 8, 40, '#45293a', 0),
        scatter(TILE, 7, rock('#3a2336', '#6a3740'), -50, (0.4, 0.9)),
        box(0, -48, TILE, 120, '#402b3a'),
        paving(TILE, (-46, -18, 16, 58), 160, ('#654853', '#5d424f', '#6c4e56')),
        scatter(TILE, 5, glow(0, 0, 80, '#ff6a3d', 0.4, 22) + lava_crack('#ff9445'), (-24, 34)),
        crags(TILE, 60, 8, 36, '#33202f', 200),
        crags(TILE, 96, 12, 24, '#241624', 200),
        scatter(TILE, 7, lava_crack('#7a2c2c'), (126, 176), (0.9, 1.5)),
    ]
    return Place(
        [(1.8, '#ff9448'), (3.8, '#c4463c'), (6, '#6a2438'), (8.6, '#2c1528'), (13, '#1a0e1c')],
        [
            sky,
            Layer('volcanoes', 0.06, WIDE, -780, -40, far),
            Layer('keep', 0.22, WIDE, -580, -40, keep, 0.6),
            Layer('crags', 0.5, WIDE, -540, -40, near, 0.75),
            ground(floor, '#241624'),
        ],
    )
