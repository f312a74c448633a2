"""The start-up scene's backdrop. The logo covers the upper middle, and the hero stands on the rock at (960, 848)."""

from illustration import *

# How far the picture goes on beside and above the 16:9 view, to cover every screen from 4:3 to 21:9.
WIDER, TALLER = 300, 360
SPAN = WIDTH + 2 * WIDER


def pictures():
    dark, wood, rim = '#1b1230', '#33224f', '#523068'
    keep = flat('M-620 380Q-420 240 -340 70Q-320 -4 -280 -4H290Q340 0 370 80Q460 260 660 380Z', '#6a3f80') + castle(
        '#5e3a7c', '#8a5090', '#452e6c'
    )
    crag = flat('M-270 200L-180 96L-150 104L-104 40L-116 14L-60 0H70L104 44L140 30L190 110L290 200Z', '#5a3474') + flat(
        'M-116 14L-60 0L-40 60L-80 110L-90 200H-270L-180 96L-150 104L-104 40Z', '#84467f'
    )
    dragon = in_light(figure('black_dragon', 'growl', 0.9), '#452a68', 0.62, '#ff9a7a', (-7, 2))
    rays = ''.join(at(flat('M0 0L-90 -1700H90Z', '#ffd0a0', 0.05), turn=turn) for turn in range(-84, 85, 21))
    heavens = shaded(
        rect(0, -TALLER, SPAN, HEIGHT + TALLER),
        (0, '#120e30', 1),
        (0.25, '#1d1646', 1),
        (0.43, '#4a2a78', 1),
        (0.61, '#b85488', 1),
        (0.79, '#ffb078', 1),
    )
    heavens += scatter(
        SPAN, 130, lambda rng: oval(0, 0, 2.4, None, '#fff0f4', rng.uniform(0.3, 0.9)), (-TALLER, 420), (0.5, 1.2)
    )
    forest = (
        scatter(SPAN, 74, pine('#7a4284'), 880, (0.24, 0.42))
        + hedge(SPAN, 836, 24, '#7a4284', HEIGHT)
        + mist(SPAN, 760, 890, '#d87888', 0.5)
        + hedge(SPAN, 884, 36, wood, HEIGHT)
    )
    clouds = ((-150, 130, 1), (220, 330, 1.2), (1720, 250, 1.1), (2100, 420, 0.9), (660, 590, 0.7), (1290, 620, 0.6))
    peaks = ((-230, 0.7), (80, 0.95), (620, 0.55), (1300, 0.5), (1860, 0.9), (2180, 0.75))
    firs = ((-120, 0.8), (170, 0.95), (300, 0.6), (560, 0.42), (1370, 0.45), (1680, 0.55), (1800, 0.9), (2050, 0.75))
    coats = [
        at(heavens, -WIDER),
        at(rays + orb(150, '#ffecc2', '#ff9a6b', 4), 960, 700),
        *(at(cloud('#8a4690', '#f08a88', 0.8), x, y, size) for x, y, size in clouds),
        *(at(mountain(random.Random(x), '#a85a94', '#c46c96'), x, 860, size, flip=x > 960) for x, size in peaks),
        at(mist(SPAN, 640, 860, '#ff9f86', 0.7), -WIDER),
        at(keep, 400, 690, 0.5),
        at(at(dragon, -6, 6, 0.25) + crag, 1560, 716),
        at(forest, -WIDER),
        *(at(pine(wood, rim), x, 920, size, flip=x > 960) for x, size in firs),
        *(
            at(pine(dark, wood), x, 1000, size, flip=x > 960)
            for x, size in ((-250, 2.1), (30, 1.7), (1900, 1.6), (2190, 2))
        ),
        flat('M-300 930Q400 960 660 912L760 866L800 836H1130L1180 870L1270 914Q1560 960 2220 920V1080H-300Z', dark),
        flat('M800 836H1130L1164 858L1060 866L1020 860L900 868L766 860Z', '#6a3860'),
        *(
            at(tuft(dark), x, y, 1.2)
            for x, y in ((700, 898), (750, 876), (1190, 880), (1250, 908), (480, 938), (1460, 940))
        ),
    ]
    yield 'title', svg(-WIDER, -TALLER, SPAN, HEIGHT + TALLER, ''.join(coats), 'data-scale="0.75"')
