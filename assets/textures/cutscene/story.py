"""The four pictures of the opening story. What matters lies in the middle, which every aspect shows, and the lowest
fifth is dark, for the words."""

from illustration import *

HILL = 'M-620 250Q-430 190 -350 60Q-330 -4 -280 -4H290Q340 0 370 70Q460 200 680 250Z'
VILLAGE = (
    (-330, 120, 0.7),
    (350, 130, 0.7),
    (-210, 130, 0.8),
    (220, 150, 0.85),
    (-450, 210, 0.85),
    (470, 215, 0.85),
    (-300, 220, 1),
    (320, 235, 1),
    (-150, 236, 0.95),
)


def hearthold(hill, road, wall, lit, roof, lamp):
    """The keep on its hill, with the village below."""
    way = flat(
        'M-24 -2H24Q30 50 110 80Q190 130 90 180Q50 210 130 250H10Q-30 200 40 160Q110 126 50 96Q-30 60 -24 -2Z', road
    )
    houses = ''.join(at(cottage(wall, lit, roof, lamp), x, y, size) for x, y, size in VILLAGE)
    firs = ''.join(
        at(pine(roof), x, y, size)
        for x, y, size in ((-390, 130, 0.3), (-540, 235, 0.36), (410, 150, 0.28), (570, 240, 0.34), (-90, 130, 0.22))
    )
    return flat(HILL, hill) + way + firs + at(castle(wall, lit, roof, lamp), scale=0.98) + houses


def range_of(color, lit, y, size=1):
    return scatter(WIDTH, 5, lambda rng: mountain(rng, color, lit), y, (0.6 * size, 0.9 * size))


def peace():
    dark = '#221a3c'
    glints = ''.join(
        box(x - half, y, 2 * half, 5, LAMP, 2, 0.6)
        for x, y, half in (
            (1130, 846, 60),
            (1150, 864, 40),
            (1120, 884, 24),
            (860, 850, 34),
            (1440, 852, 40),
            (1460, 872, 22),
            (880, 870, 18),
        )
    )
    knight = in_light(figure('hero_0', turn='hand_near=-46 head=6'), '#3a2460', 0.25, '#ffc48a', (4, -3))
    return plate(
        sky('#2a2058', '#6a3a86', '#d0708a', '#ffc088'),
        stars(),
        at(orb(96, '#ffecc2', '#ffab6b', 5), 760, 520),
        *(
            at(cloud('#a85896', '#f5a088', 0.85), x, y, size)
            for x, y, size in ((560, 300, 1.1), (1560, 250, 1.3), (900, 190, 0.7), (1750, 420, 0.8))
        ),
        range_of('#b0659a', '#c9779b', 780),
        mist(WIDTH, 560, 800, '#f5a48a'),
        scatter(WIDTH, 44, pine('#8a4f8c'), 810, (0.22, 0.4)),
        hedge(WIDTH, 790, 22, '#7a4684', 830),
        at(hearthold('#4a3a72', '#b8788a', '#6a4a8c', '#93609c', '#382a62', LAMP), 1160, 620, 0.86),
        shaded(rect(0, 826, WIDTH, 254), (0, '#c9748f', 1), (0.6, '#43306c', 1)),
        glints,
        at(oak(dark, '#3f2a58'), 110, 850, 1.55),
        at(pine(dark, '#3f2a58'), 1850, 960, 1.6),
        at(pine(dark, '#3f2a58'), 1700, 970, 0.95),
        at(street_lamp(dark), 330, 830, 1.25),
        at(knight, 560, 836, 0.88),
        flat('M0 800Q360 800 660 832Q780 850 860 910Q1400 950 1920 900V1080H0Z', dark),
        scatter(760, 16, tuft(dark), (816, 846), (0.8, 1.3)),
        scatter(WIDTH, 22, mote('#ffe9a0', 3), (560, 880), (0.6, 1.3)),
    )


def fall():
    dark = '#1c1020'
    flames = ''.join(
        at(fire('#f0452f', '#ffb03d') + at(fire('#ffb03d', '#fff0b0'), scale=0.5), x, y, size, turn=-10)
        for x, y, size in (
            (500, 480, 1.3),
            (740, 520, 1.7),
            (390, 590, 1.2),
            (620, 600, 1.5),
            (830, 640, 1.3),
            (340, 790, 1),
            (860, 810, 1.2),
            (480, 820, 0.8),
        )
    )
    jet = 'M0 0Q130 -26 250 -62L236 -40Q350 -96 440 -104L420 -70Q520 -90 570 -40Q610 10 550 70Q500 110 410 80L430 110Q330 90 240 44L250 66Q130 26 0 0Z'
    breath = (
        glow(380, 0, 420, '#ff9a3d', 0.7)
        + flat(jet, '#ff5a2f')
        + at(flat(jet, '#ffb03d'), scale=0.8)
        + at(flat(jet, '#fff0b0'), scale=0.52)
    )
    dragon = figure(
        'black_dragon',
        'attack',
        0.9,
        'hind_near=-48 hind_far=-38 fore_near=-24 fore_far=24 tail=16 wing_near=22 wing_far=-4',
        'breath',
    )
    return plate(
        sky('#1e1028', '#5a1c38', '#b8323a', '#ff8440'),
        glow(640, 560, 900, '#ff9a45', 0.7),
        at(moon(250, '#ffc890', '#e8583f'), 1400, 400),
        *(
            at(cloud('#38182f', '#96303a'), x, y, size)
            for x, y, size in ((1750, 640, 1.4), (980, 130, 1.5), (1700, 110, 1.2))
        ),
        range_of('#7a2838', '#96343a', 820),
        at(smoke('#38182f', '#7a2a36', -70), 440, 560),
        at(smoke('#2e142a', '#8a3036', -40), 720, 520, 0.9),
        scatter(WIDTH, 40, pine('#4a1c32'), 860, (0.25, 0.45)),
        hedge(WIDTH, 824, 26, '#4a1c32', HEIGHT),
        at(hearthold('#30162c', '#7a3038', '#421c34', '#a04438', '#261226', '#ff8a3d'), 600, 650, 0.86),
        flames,
        at(breath, 1136, 440, 0.92, 158),
        at(in_light(dragon, '#2a0f24', 0.22, '#ff9a45', (-6, 4)), 1360, 720, 0.62, -12),
        hills(WIDTH, 890, 24, dark, HEIGHT),
        at(dead_tree(dark), 110, 920, 1.1),
        scatter(WIDTH, 30, tuft(dark), (884, 900), (0.9, 1.6)),
        scatter(WIDTH, 70, mote('#ffc45a', 3), (80, 880), (0.4, 1.4)),
    )


def ember():
    far, near, dark = '#4d4468', '#332b4c', '#191428'

    def ruin(color, lit):
        shape = 'M-110 0V-400L-70 -440L-44 -384L-10 -400L20 -320L60 -336L110 -250V0Z'
        return (
            flat(shape, color)
            + within(
                shape, box(60, -440, 60, 440, lit) + line('M-110 -90h60M-20 -130h70M-110 -290h44M10 -50h70', lit, 5)
            )
            + at(flat(pointed_arch(20, 76), '#756888'), -24, -190)
        )

    gateway = flat('M-260 0V-380Q-260 -600 -20 -660L10 -610L-30 -560Q-170 -510 -170 -370V0Z', near) + line(
        'M-260 -120h56M-226 -250h56M-260 -380h50M-200 -540l44 30', dark, 6
    )
    rays = ''.join(at(flat('M0 0L-80 -1400H80Z', '#ffb070', 0.07), turn=turn) for turn in range(-100, 101, 25))
    knight = in_light(
        figure('hero_0', 'death', 0.5, 'head=16 torso=14 arm_near=-62 forearm_near=-50 hand_near=58 eyes=0'),
        '#2a2048',
        0.22,
        '#ffa060',
    )
    spark = (
        glow(0, 0, 230, '#ff6a3d', 0.75) + glow(0, 0, 80, '#ffe08a', 1) + at(fire('#ff4a2f', '#fff0b0'), 0, 30, 0.72)
    )
    flag = (
        line('M0 0L40 -400', dark, 10)
        + flat('M40 -390Q120 -400 200 -350L150 -334L176 -296L120 -300L128 -250Q80 -290 28 -270Z', '#39437c')
        + at(fire('#b8944e', '#39437c'), 84, -304, 0.5)
    )
    return plate(
        sky('#1a1630', '#373054', '#6a5c80', '#a88890'),
        *(
            at(cloud('#3d3558', '#5f4c6c'), x, y, size)
            for x, y, size in ((300, 250, 1.7), (1500, 200, 1.9), (1750, 380, 1.1))
        ),
        *(
            at(ruin(far, '#5a5076'), x, 800, size, turn, flip)
            for x, size, turn, flip in (
                (640, 0.8, -4, False),
                (1330, 1.05, 3, True),
                (1620, 0.6, 8, False),
                (150, 0.9, 0, True),
            )
        ),
        crags(WIDTH, 740, 30, 30, far, HEIGHT),
        mist(WIDTH, 560, 820, '#9a8090', 0.7),
        at(rays, 960, 660),
        glow(960, 620, 620, '#ff7a3d', 0.55),
        at(gateway, 520, 860),
        at(ruin(near, '#4a3652'), 1760, 880, 1.4, 3, True),
        at(flag, 1420, 850),
        crags(WIDTH, 820, 18, 36, near, HEIGHT),
        glow(960, 860, 520, '#ff7a3d', 0.55, 90),
        at(knight, 1000, 862, 2.05),
        at(spark, 975, 700),
        scatter(WIDTH, 9, rock(dark, '#3a2840'), 905, (0.8, 1.6)),
        crags(WIDTH, 896, 12, 30, dark, HEIGHT),
        scatter(WIDTH, 6, lava_crack('#c04a30'), (846, 872)),
        scatter(WIDTH, 60, oval(0, 0, 5, 3, '#c8bcd0', 0.5), (40, 860), (0.5, 1.3)),
        at(scatter(800, 22, mote('#ffb04a', 3), (260, 800), (0.5, 1.4)), 560),
    )


def climb():
    dark = '#1a1226'
    peak = (
        'M560 1000L800 760L860 640L930 660L1020 470L1070 490L1150 390L1200 404L1250 360L1400 362L1450 430L1500 414L1590 560L1650 520'
        'L1760 720L1920 800V1000Z'
    )
    mouth = 'M1190 640Q1180 480 1320 450Q1460 480 1450 640Z'
    teeth = ''.join(
        flat(f'M{x - 20} 440h40L{x} {y}Z', '#33203f')
        for x, y in ((1220, 580), (1268, 530), (1320, 510), (1372, 530), (1420, 580))
    )
    lair = (
        glow(1320, 580, 380, '#ff6a3d', 0.75)
        + shaded(mouth, (0, '#e0402f', 1), (1, '#ffd070', 1))
        + within(mouth, teeth)
    )
    trail = flat(
        'M1250 638H1390Q1420 690 1280 716Q1160 740 1240 776Q1340 830 1060 900H820Q1180 830 1110 786Q1030 730 1220 696Q1310 676 1250 638Z',
        '#b8584c',
    )
    dragon = in_light(figure('black_dragon', 'growl', 0.9), '#251636', 0.72, '#ff8a5a', (-5, 7))
    knight = in_light(figure('hero_0', 'raxener_idle', 0.2, 'head=10 hand_near=10'), '#251636', 0.05, '#ffb070')
    return plate(
        sky('#16123a', '#3a2260', '#8a3468', '#f0705a', horizon=860),
        stars(),
        at(moon(190, '#ffe6c8', '#e08a8a'), 1330, 280),
        *(
            at(cloud('#4a2860', '#b0506c', 0.9), x, y, size)
            for x, y, size in ((820, 300, 1.3), (1760, 330, 1.2), (260, 200, 1))
        ),
        range_of('#7a3870', '#964474', 900, 1.2),
        mist(WIDTH, 600, 900, '#f08068', 0.7),
        at(dragon, 1312, 370, 0.19),
        flat(peak, '#3d264c')
        + within(
            peak,
            flat('M1250 360L1170 490L1100 560L1040 720L900 860L860 1000H500V300Z', '#4f2e58')
            + flat('M1400 362L1500 560L1560 640L1600 1000H1920V300Z', '#2e1e40'),
        ),
        lair,
        trail,
        *(at(rock('#2e1e40', '#6a3650'), x, y, size * 3) for x, y, size in ((1150, 660, 0.45), (1490, 660, 0.55))),
        mist(WIDTH, 760, 940, '#a84868', 0.75),
        glow(560, 620, 420, '#ff6a3d', 0.45),
        at(knight, 540, 822, 1.2),
        flat('M0 740L140 770L300 812L720 818L790 850L760 890L1000 930L1500 916L1700 880L1920 900V1080H0Z', dark),
        flat('M300 812L720 818L790 850L690 834Z', '#7a3a40'),
        at(dead_tree(dark), 110, 790, 1.15),
        at(spike(dark, dark), 1820, 910, 1.1, 6),
        scatter(WIDTH, 36, mote('#ffb04a', 3), (260, 860), (0.4, 1.2)),
    )


def pictures():
    for index, paint in enumerate((peace, fall, ember, climb)):
        yield str(index), paint()
