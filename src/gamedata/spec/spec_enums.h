#pragma once

// The enumerations that spec rows carry, beside the item kinds and grades of the framework. The documents and the
// saves store their numbers, so a value never changes.

namespace raxen {

/// Index into every stat sheet. Chances and bonuses are fractions: 0.25 means 25 %.
enum class Enum_StatType {
  Damage,
  Health,
  AttackSpeed,
  MoveSpeed,
  CriticalChance,
  CriticalDamage,
  SuperCriticalChance,
  SuperCriticalDamage,
  SkillDamage,
  BossDamage,
  MeleeDamageReduce,
  RangeDamageReduce,
  Evasion,
  HealthSteal,
  CoolDownReduce,
  CriticalReduce,
  DebuffReduce,
  DamageMultiply,
  HealthMultiply,
  MoreGold,
  MoreExp,
  MoreEnchantStone,
  MoreItem,
  RaxenDamage,
  RaxenAttackSpeed,
  RaxenCriticalChance,
  RaxenCriticalDamage,
  RaxenDuration,
  DetectRange,
  AttackRange,
  Count,
};

/// How often a quest comes back. Monthly and None have no rows.
enum class Enum_QuestType { Daily, Weekly, Monthly, Loop, None };

/// What a quest counts.
enum class Enum_QuestTrigger {
  ClearDaily,
  ClearWeekly,
  ClearMonthly,
  MonsterKillCount,
  Gacha,
  GradeUpEquipment,
  EnterDungeon,
  SessionTime,
  LevelUpEquipment,
  LevelUpGoldGrowth,
  RollOptionEquipment,
  ForgeEquipment,
  SpentGem,
  LevelUpSkill,
  StageClear,
};

/// What a task of the guide chain asks for.
enum class Enum_GuideType {
  Guide_Raxen_Auto,
  Guide_GoldGrowth_Damage,
  Guide_GoldGrowth_Health,
  Guide_Equipment_Equip,
  Guide_Equipment_LevelUp,
  Guide_Equipment_Promotion,
  Guide_Equipment_GradeUp,
  Guide_Equipment_Recommend_main,
  Guide_Equipment_Recommend_tab,
  Guide_Gacha_Weapon,
  Guide_Gacha_Ring,
  Guide_Gacha_Gauntlet,
  Guide_Gacha_Skill,
  Guide_LevelGrowth_Damage,
  Guide_Skill_Equip,
  Guide_Skill_Auto,
  Guide_Dungeon_Goblin,
  Guide_Dungeon_Cave,
  Guide_Dungeon_Tower,
  Guide_Dungeon_BlackDragon,
  Guide_PromotionGrowth_LevelUpAll,
  Guide_PromotionGrowth_BattleEnter,
  Guide_PromotionGrowth_Promotion,
  Guide_PromotionGrowth_Dice,
  Guide_RuneGrowth_LevelUpAny,
  Guide_StageClear,
  Guide_Monster,
  Guide_Battle_BossChallenge,
};

/// The parts of the game that open one by one, as flags.
enum class Enum_ContentType {
  None = 0,
  GoblinDungeon = 1,
  EquipmentDungeon = 2,
  DragonDungeon = 4,
  TowerDungeon = 8,
  KnightDungeon = 16,
  Summon = 32,
  SummonAmulet = 64,
  Awakening = 128,
  Rune = 256,
  EquipmentAmulet = 512,
  AwakeningOption = 1024,
};

constexpr Enum_ContentType operator|(Enum_ContentType a, Enum_ContentType b) {
  return static_cast<Enum_ContentType>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr Enum_ContentType operator&(Enum_ContentType a, Enum_ContentType b) {
  return static_cast<Enum_ContentType>(static_cast<int>(a) & static_cast<int>(b));
}

constexpr Enum_ContentType operator~(Enum_ContentType a) { return static_cast<Enum_ContentType>(~static_cast<int>(a)); }

/// What opens a content: the highest stage, the user level or the promotion rank.
enum class Enum_UnlockTrigger { Stage, Level, Awaken };

enum class Enum_DungeonType { Goblin, Equipment, Dragon, Tower };

/// The five summons. The gauntlet's comes after the skill's, so this is not the order of the equipment kinds.
enum class Enum_GachaType { WeaponGacha, RingGacha, AmuletGacha, SkillGacha, GauntletGacha, Count };

}  // namespace raxen
