"""The background sets, by the names under which the battles ask for them."""

from . import areas

PLACES = {
    'stage_0': areas.duskwood,
    'stage_1': areas.sunscar,
    'stage_2': areas.frostfang,
    'stage_3': areas.gloomfen,
    'stage_4': areas.cinderkeep,
}
