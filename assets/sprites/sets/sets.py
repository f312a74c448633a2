"""The crests of the equipment sets: Gravewalker, Sun King, Cinderlord and Dragonbane."""

from ornaments import *

CRESTS = [
    (VIOLET, NIGHT, 'M44 10H84L102 42L84 120H44L26 42Z', wraith()),
    (TEAL, LAPIS, circle(64, 66, 44), sun()),
    (MAGMA, '#a8382f', 'M64 8L106 34V92L64 121L22 92V34Z', demon()),
    (CRIMSON, '#c02040', 'M64 10Q84 24 106 22Q110 94 64 121Q18 94 22 22Q44 24 64 10Z', dragon()),
]


def pictures():
    for index, (wings, field, shape, charge) in enumerate(CRESTS):
        plate = part(shape, GOLD) + placed(part(shape, field), scale=0.82)
        yield str(index), icon(
            bold(paired(placed(wing(wings), 31, 58, 0.42, -20)) + plate + placed(charge, scale=0.58))
        )
