"""The start-up scene's backdrop. The logo covers the upper middle, and the hero stands on the rock at (960, 842)."""

from illustration import *


def pictures():
    dark, wood, rim = '#1b1230', '#33224f', '#523068'
    keep = flat('M-620 380Q-420 240 -340 70Q-320 -4 -280 -4H290Q340 0 370 80Q460 260 660 380Z', '#6a3f80') + castle('#5e3a7c', '#8a5090', '#452e6c')
    crag = (flat('M-270 200L-180 96L-150 104L-104 40L-116 14L-60 0H70L104 44L140 30L190 110L290 200Z', '#5a3474') +
            flat('M-116 14L-60 0L-40 60L-80 110L-90 200H-270L-180 96L-150 104L-104 40Z', '#84467f'))
    dragon = in_light(figure('black_dragon', 'growl', 0.9), '#452a68', 0.62, '#ff9a7a', (-7, 2))
    rays = ''.join(at(flat('M0 0L-70 -1300H70Z', '#ffd0a0', 0.05), turn=turn) for turn in range(-84, 85, 21))
    yield 'title', plate(
        sky('#1d1646', '#4a2a78', '#b85488', '#ffb078', horizon=780), stars(420), at(rays + orb(150, '#ffecc2', '#ff9a6b', 4), 960, 700),
        *(at(cloud('#8a4690', '#f08a88', 0.8), x, y, size) for x, y, size in ((220, 330, 1.2), (1720, 250, 1.1), (660, 590, 0.7), (1290, 620, 0.6))),
        *(at(mountain(random.Random(x), '#a85a94', '#c46c96'), x, 860, size, flip=x > 960) for x, size in ((80, 0.95), (620, 0.55), (1300, 0.5), (1860, 0.9))),
        mist(WIDTH, 640, 860, '#ff9f86', 0.7), at(keep, 400, 690, 0.5), at(at(dragon, -6, 6, 0.25) + crag, 1560, 716),
        scatter(WIDTH, 56, pine('#7a4284'), 880, (0.24, 0.42)), mist(WIDTH, 760, 880, '#d87888', 0.6), hedge(WIDTH, 880, 36, wood, HEIGHT),
        *(at(pine(wood, rim), x, 920, size, flip=x > 960) for x, size in ((170, 0.95), (300, 0.6), (560, 0.42), (1370, 0.45), (1650, 0.55), (1780, 0.9))),
        at(pine(dark, wood), 30, 980, 1.7), at(pine(dark, wood), 1900, 980, 1.6, flip=True),
        flat('M0 940Q400 950 660 912L760 866L800 838H1130L1180 870L1270 914Q1560 950 1920 930V1080H0Z', dark), flat('M800 838H1130L1152 852L1040 848L900 854L780 852Z', '#7a4062'),
        *(at(tuft(dark), x, y, 1.2) for x, y in ((700, 898), (770, 862), (1190, 880), (1250, 908), (480, 938), (1460, 940))))
