"""The game's word mark in both scripts, on 1100 x 460: cut letters before dragon wings, over a sword."""

from icon import CREAM, GOLD, INK, flat, line, placed, solid, sparkle
from ornaments import CRIMSON, jewel
from scenery import at, both_sides, shaded, svg, within

# Each letter as (outline, x, y, scale).
LATIN = [
    (
        'M0 0H104Q166 4 162 62Q160 98 126 112Q146 176 200 232Q108 216 74 124H62V176L76 200H0L14 176V24L-22 -12Z'
        'M62 38V88H88Q112 86 112 62Q112 38 88 38Z',
        78,
        132,
        1.12,
    ),
    (
        'M58 0H116L164 178L182 200H104L114 178L108 154H62L56 178L66 200H-6L12 178L66 20ZM85 62L71 118H99Z',
        282,
        156,
        0.96,
    ),
    ('M0 0H142L134 58L114 40H62V80H104L118 68V130L104 118H62V160H118L140 138L146 200H0L14 176V24Z', 672, 156, 0.96),
    ('M0 0H62L128 110V24L114 0H176L208 -12L174 24V236L58 84V176L72 200H0L14 176V24Z', 826, 132, 1.12),
    (
        'M-14 -24L74 0L66 16L95 62L124 16L116 0L204 -24L126 98L212 232L112 200L122 184L95 138L68 184L78 200L-22 232L64 98Z',
        462,
        146,
        1.04,
    ),
]
KOREAN = [
    ('M-14 -8L20 0H140V78H44V96H148L138 130H2V46H98V32H12Z', 262, 124, 1.02),
    ('M156 -16H214V40H260L248 78H214V140H170V10Z', 262, 124, 1.02),
    ('M26 154H214V228L170 262V190H44Z', 262, 124, 1.02),
    ('M40 -6H98Q96 70 140 118L112 142Q86 116 72 84Q52 124 -8 146Q56 76 54 16Z', 560, 124, 1.02),
    ('M142 -8H196V146H156V76H118V40H156V14Z', 560, 124, 1.02),
    ('M208 -16H262V180L220 162V10Z', 560, 124, 1.02),
    ('M40 160H96V204H280L256 242H54V180Z', 560, 124, 1.02),
]
WING = 'M30 190Q70 60 210 16Q350 20 470 110Q400 100 380 160Q320 130 290 200Q220 170 180 250Z'
FLAME = 'M0 230C-120 220 -130 120 -96 66Q-86 100 -62 104Q-70 40 8 8Q-6 56 36 84Q58 70 58 42C130 110 130 220 0 230Z'


def crest():
    wing = solid(WING, '#b02444', line('M210 18L380 160M210 18L290 200M210 18L180 250', '#5a1838', 8), 12, 14) + line(
        'M30 190Q70 60 210 16Q350 20 466 106', INK, 22
    )
    wing += line('M30 190Q70 60 210 16Q350 20 466 106', '#5a4e7c', 10)
    flame = solid(FLAME, '#ff5a2f', at(flat(FLAME, GOLD), 0, 62, 0.66), 8, 14)
    return at(both_sides(wing) + at(flame, 0, 2, 0.74), 550, 4)


def sword():
    blade = solid(
        'M-350 -20H400L470 0L400 20H-350Z',
        '#dfe6f6',
        flat('M-350 0H470V22H-350Z', '#9fb0cc') + line('M-330 0H330', '#ff6a3d', 6),
        0,
        14,
    )
    hilt = solid('M-440 -10H-360V10H-440Z', '#8a4a2a', depth=4, outline=14) + solid(
        'M-376 -44L-342 -26V26L-376 44L-366 0Z', GOLD, depth=4, outline=14
    )
    return at(blade + hilt + placed(jewel(CRIMSON), -448, 0, 0.46, 90), 550, 404)


def word_mark(letters, page):
    def face(outline):
        metal = shaded(
            'M-30 -30H300V270H-30Z', (0.1, CREAM, 1), (0.4, '#ffd65a', 1), (0.41, '#ffb53d', 1), (0.8, '#ff6a3d', 1)
        )
        bevel = at(line(outline, '#c8402f', 8), -2, -3) + at(line(outline, CREAM, 4), 2, 3)
        return line(outline, INK, 12) + within(outline, metal + bevel).replace(
            '<path ', '<path clip-rule="evenodd" ', 1
        )

    def each(draw, drop=0):
        return ''.join(at(draw(outline), x, y + drop, scale) for outline, x, y, scale in letters)

    # Dark behind the letters, so that no slivers of sky show between them.
    left = letters[0][1] + 50
    backing = flat(f'M{left} 170H{1100 - left}V380H{left}Z', INK)
    rim = ''.join(each(lambda outline: line(outline, INK, 30) + flat(outline, INK), drop) for drop in (0, 14))
    sides = ''.join(each(lambda outline: line(outline, '#8a1c3c', 10), drop) for drop in (6, 13))
    body = backing + crest() + sword() + rim + sides + each(face) + sparkle(672, 124, 26)
    return svg(0, 0, 1100, 460, body, f'data-page="{page}"')


def pictures():
    # The start-up screen shows one of the two, and sends only its page to the graphics device.
    yield 'game', word_mark(LATIN, 'latin')
    yield 'game_kr', word_mark(KOREAN, 'korean')
