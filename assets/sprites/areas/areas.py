"""The cards of the stage list: each area with two of its creatures."""

from illustration import *
from places import PLACES

CREATURES = [
    ('redcap', 'goblin_hexer'),
    ('scorpion', 'mummy'),
    ('ice_slime', 'yeti'),
    ('ghost', 'skeleton'),
    ('magma_slime', 'dark_knight'),
]


def pictures():
    for index, (left, right) in enumerate(CREATURES):
        cast = standing(at(figure(left), flip=True), -380, 0.9) + standing(figure(right), 400, 0.9)
        yield str(index), thumbnail(PLACES[f'stage_{index}'](), cast, width=1300)
