/*
 * Numbers the kinds of monster, so that code such as the hero's Raxen blow can single out
 * StageMonster.
 */
#pragma once

namespace raxen {

enum class Enum_MonsterType : int {
  StageMonster = 0,
  StageMiniBossMonster = 1,
  StageBossMonster = 2,
  PromotionBossMonster = 3,
  GoblinDungeonMonster = 4,
  EquipmentDungeonMonster = 5,
  DragonDungeonMonster = 6,
  TowerDungeonMonster = 7,
  IntroMonster = 8,
  None = 9,
};

}  // namespace raxen
