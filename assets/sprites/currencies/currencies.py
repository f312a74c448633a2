"""The currencies, in the order of Enum_CurrencyType."""

from emblems import *


def die():
    pips = flat(''.join(circle(x, y, 9) for x, y in ((42, 42), (86, 42), (42, 86), (86, 86))), INK) + flat(circle(64, 64, 10), BLOOD)
    return placed(solid(rect(19, 19, 90, 90, 18), CREAM, pips, depth=9), turn=-12)


def key(color, emblem):
    blade = 'M56 54H130V92H116V80H108V92H94V74H56Z'
    bow = solid(circle(36, 64, 33), color, flat(circle(36, 64, 22), darker(color, 0.55)))
    return placed(solid(blade, color, depth=5) + bow, scale=0.94, turn=40) + placed(emblem, x=44, y=47, scale=0.3)


CURRENCIES = [
    gem(SKY),
    coin(),
    die(),
    solid('M64 8L106 36V92L64 120L22 92V36Z', BLOOD, flat('M64 22L94 42V86L64 106L34 86V42Z', darker(BLOOD, 0.55))) +
    placed(flame(GOLD, CREAM), scale=0.56),
    solid(star_path(5, 58, 30, y=68), LEAF, flat(star_path(5, 26, 13, y=68), CREAM)),
    crystal(TEAL),
    crystal(VIOLET),
    key('#6dbb45', coin()),
    key('#3f8fe0', crystal(TEAL)),
    key(BLOOD, flame()),
    key('#f0a23a', shield(BLOOD)),
    key(VIOLET, helmet()),
]


def pictures():
    for index, body in enumerate(CURRENCIES):
        yield str(index), icon(body)
