"""The background sets, by the names under which the battles ask for them."""

from . import areas, dungeons

PLACES = {
    'stage_0': areas.duskwood,
    'stage_1': areas.sunscar,
    'stage_2': areas.frostfang,
    'stage_3': areas.gloomfen,
    'stage_4': areas.cinderkeep,
    'dungeon_0': dungeons.goblin_vault,
    'dungeon_1': dungeons.crystal_cave,
    'dungeon_2': dungeons.dragons_lair,
    'dungeon_3': dungeons.red_tower,
    'dungeon_4': dungeons.blue_tower,
    'promotion': dungeons.summit,
}
