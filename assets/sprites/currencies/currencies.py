"""The currencies, in the order of Enum_CurrencyType."""

from emblems import *


def die():
    pips = flat(''.join(circle(x, y, 9) for x, y in ((42, 42), (86, 42), (42, 86), (86, 86))), INK) + flat(circle(64, 64, 10), BLOOD)
    return placed(solid(rect(19, 19, 90, 90, 18), CREAM, pips, depth=9), turn=-12)


def ticket(color, emblem):
    stub = 'M10 30H118V52A12 12 0 0 0 118 76V98H10V76A12 12 0 0 0 10 52Z'
    return placed(solid(stub, color, line(rect(29, 39, 70, 50, 5), lighter(color, 0.65), 3)) + placed(emblem, scale=0.44),
                  scale=0.96, turn=-18)


CURRENCIES = [
    gem(SKY),
    coin(),
    die(),
    solid('M64 8L106 36V92L64 120L22 92V36Z', BLOOD, flat('M64 22L94 42V86L64 106L34 86V42Z', darker(BLOOD, 0.55))) +
    placed(flame(GOLD, CREAM), scale=0.56),
    solid(star_path(5, 58, 30, y=68), LEAF, flat(star_path(5, 26, 13, y=68), CREAM)),
    crystal(TEAL),
    crystal(VIOLET),
    ticket('#6dbb45', coin()),
    ticket('#3f8fe0', crystal(TEAL)),
    ticket(BLOOD, flame()),
    ticket('#f0a23a', shield(BLOOD)),
    ticket(VIOLET, helmet()),
]


def pictures():
    for index, body in enumerate(CURRENCIES):
        yield str(index), icon(body)
