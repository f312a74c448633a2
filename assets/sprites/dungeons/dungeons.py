"""The cards of the dungeon list: each dungeon with its master."""

from illustration import *
from places import PLACES


def pictures():
    knight = in_light(figure('dark_knight'), '#232a58', 0.45, '#9fd4ff')
    yield '0', thumbnail(PLACES['dungeon_0'](), standing(figure('gold_goblin'), 90, 1.05), 130, 1000)
    yield '1', thumbnail(PLACES['dungeon_1'](), standing(figure('mimic'), 160, 1.5), 170, 1000)
    yield '2', thumbnail(PLACES['dungeon_2'](), standing(figure('black_dragon'), 0, 0.88, 330), 50, 1500)
    yield '3', thumbnail(PLACES['dungeon_3'](), standing(figure('lion'), -10, 1.1, 260), 0, 1400)
    yield '4', thumbnail(
        PLACES['dungeon_4'](), standing(at(knight, flip=True), -230, 1.5) + standing(knight, 230, 1.5), 0, 1400
    )
