#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/item_types.h"
#include "gamedata/spec/spec_enums.h"

// The rows of the design tables. A field bears the name of its member in the document, misspellings included; the
// content build reads the columns and their types from this file.

namespace raxen {

/// The base of every row: its key as the design tables number it.
template <typename T>
struct DataFieldBase {
  T fieldID{};
};

// ---- Quests and the guide ----

/// A daily, weekly or loop quest. `fieldID` is its progress slot within its kind.
struct SpecQuest : DataFieldBase<int> {
  int questType = 0;  // 0 daily, 1 weekly, 2 loop
  Enum_QuestTrigger trigger{};
  int requireProgress = 0;
  Enum_RewardType rewardType{};
  int rewardIndex = 0;
  int rewardCount = 0;
};

/// A task of the guide chain, in chain order.
struct SpecGuideQuest : DataFieldBase<int> {
  Enum_GuideType type{};
  int requireProgress = 0;
  Enum_RewardType rewardType{};
  int rewardIndex = 0;
  int rewardCount = 0;
  std::string nameKey;
  bool isAutoClear = false;
  bool isForce = false;  // runs a tutorial flow
};

// ---- Stages and monsters ----

/// One stage, by stage level. Levels index SpecMonster, types SpecMonsterType; chances are fractions per kill.
struct SpecStage : DataFieldBase<int> {
  int stageIndex = 0;  // the number its title is built from
  std::vector<int> monsterLevels;
  std::vector<int> monsterTypes;
  int miniBossLevel = 0;
  int bossLevel = 0;
  int bossType = 0;
  int exp = 0;
  int gold = 0;
  int enchantStone = 0;
  float enchantStoneProb = 0;
  float diceProb = 0;
  int weaponIndex = 0;
  float weaponProb = 0;
  int ringIndex = 0;
  float ringProb = 0;
  int gauntletIndex = 0;
  float gauntletProb = 0;
  int necklessIndex = 0;  // the amulet
  float necklessProb = 0;
};

/// A monster's strength, by monster level.
struct SpecMonster : DataFieldBase<int> {
  int level = 0;
  double HP = 0;
  double damage = 0;
};

/// How a monster moves, by monster type.
struct SpecMonsterType : DataFieldBase<int> {
  int moveSpeed = 0;
  int attackRange = 0;
};

// ---- Player growth ----

/// Gold growth of damage, by growth level.
struct SpecAttackGrowth : DataFieldBase<int> {
  int level = 0;
  double cost = 0;
  int attack = 0;
};

/// Gold growth of health, by growth level.
struct SpecHealthGrowth : DataFieldBase<int> {
  int level = 0;
  double cost = 0;
  int health = 0;
};

/// Gold growth of the critical chance, by growth level.
struct SpecCriticalProbGrowth : DataFieldBase<int> {
  int level = 0;
  double cost = 0;
  float criticalChancePercentage = 0;
};

/// Gold growth of critical damage, by growth level.
struct SpecCriticalDamGrowth : DataFieldBase<int> {
  int level = 0;
  double cost = 0;
  float criticalDamagePercentage = 0;
};

/// Gold growth of the super critical chance, by growth level.
struct SpecSuperCriticalProbGrowth : DataFieldBase<int> {
  int level = 0;
  double cost = 0;
  float criticalChancePercentage = 0;
};

/// Gold growth of super critical damage, by growth level.
struct SpecSuperCriticalDamGrowth : DataFieldBase<int> {
  int level = 0;
  double cost = 0;
  float criticalDamagePercentage = 0;
};

/// Gold growth of health steal, by growth level.
struct SpecDrainLife : DataFieldBase<int> {
  int level = 0;
  double cost = 0;
  float drainLifePercentage = 0;
};

/// Growth constants; only row 0 is read.
struct SpecPlayerGrowthSystemValue : DataFieldBase<int> {
  int goldDrainLifeRequirePromotionLevel = 0;
  int goldSuperCriticalPercentRequirePromotionLevel = 0;
  int goldSuperCriticalDamageRequirePromotionLevel = 0;
  int runeUnlockLevel = 0;
  int adBuffDuration = 0;
};

/// The experience that a player level takes, by level.
struct SpecEXP : DataFieldBase<int> {
  int level = 0;
  float exp = 0;
};

/// A mastery stat, bought with level-up points.
struct SpecLevelUpStatGrowth : DataFieldBase<int> {
  Enum_StatType statType{};
  int requireLevel = 0;
  int costPerLevel = 0;
  float defaultValue = 0;
  float increaseValue = 0;
  int maxLevel = 0;  // 0 or less means no cap
};

/// A rune, by rune slot.
struct SpecPlayerRuneGrowth : DataFieldBase<int> {
  Enum_StatType statType{};
  float increaseValue = 0;
  int maxLevel = 0;
};

/// A rune's next step, by rune level.
struct SpecPlayerRuneCost : DataFieldBase<int> {
  int level = 0;
  int cost = 0;  // the success chance in percent
};

// ---- Promotion ----

/// A promotion rank, by rank.
struct SpecPromotion : DataFieldBase<int> {
  Enum_ItemGrade grade{};
  float damage = 0;
  float health = 0;
  float raxenDamage = 0;
  float raxenAttackSpeed = 0;
  float raxenCriticalDamage = 0;
  int raxenDuration = 0;
  int upgradeMaxLevel = 0;    // cap of each promotion upgrade at this rank
  int requireStageLevel = 0;  // highest stage needed to challenge the next rank
  int rewardSkinIndex = 0;    // the costume granted with this rank
};

/// A promotion battle, by battle level.
struct SpecPromotionStage : DataFieldBase<int> {
  std::string grade;
  int stageLevel = 0;
  int healthFactor = 0;
  int timeLimit = 0;  // seconds
};

/// A stat that is raised on the way to the next rank.
struct SpecPromotionUpgrade : DataFieldBase<int> {
  Enum_StatType statType{};
  float defaultValue = 0;
  float upgradeValue = 0;
  Enum_CurrencyType currencyType{};
  int requrieAmountPerLevel = 0;
};

/// The weight of one grade of promotion option.
struct SpecPromotionDiceProb : DataFieldBase<int> {
  Enum_ItemGrade grade{};
  float probability = 0;
};

/// A promotion option, with one value per grade.
struct SpecPromotionDiceStat : DataFieldBase<int> {
  Enum_StatType statType{};
  float D = 0;
  float C = 0;
  float B = 0;
  float A = 0;
  float S = 0;
  float SR = 0;
  float SSR = 0;
};

// ---- Equipment ----

/// An item. A kind's items are its rows in `fieldID` order; the own stats count as soon as the item is owned.
struct SpecEquipment : DataFieldBase<int> {
  int typeIndex = 0;  // position within its kind
  Enum_EquipmentType equipmentType{};
  Enum_ItemGrade grade{};
  int star = 0;
  std::string nameKey;
  int levelUpCost = 0;
  int levelUpCostIncrease = 0;
  int forgeUpCostPerLevel = 0;
  float mainStatValue = 0;
  float mainStatValuePerLevel = 0;
  float mainStatValuePerForgedLevel = 0;
  Enum_StatType ownStat1Type{};
  float ownStat1Value = 0;
  float ownStat1ValueForgedLevelUp = 0;
  Enum_StatType ownStat2Type{};
  float ownStat2Value = 0;
  float ownStat2ValueForgedLevelUp = 0;
  Enum_StatType ownStat3Type{};
  float ownStat3Value = 0;
  float ownStat3ValueForgedLevelUp = 0;
  int optionCount = 0;
};

/// The weight of one grade of equipment option, by grade.
struct SpecEquipmentDiceProb : DataFieldBase<int> {
  std::string grade;
  float prob = 0;
};

/// The dice that a re-roll costs, by locked slots.
struct SpecEquipmentDiceCost : DataFieldBase<int> {
  int lockedCount = 0;
  int cost = 0;
};

/// An equipment option, with one value per grade.
struct SpecEquipmentDiceStat : DataFieldBase<int> {
  Enum_StatType statType{};
  float D = 0;
  float C = 0;
  float B = 0;
  float A = 0;
  float S = 0;
  float SR = 0;
  float SSR = 0;
};

/// An equipment set.
struct SpecEquipmentSet : DataFieldBase<int> {
  int fieldId = 0;  // a second id, distinct from `fieldID`
  int typeIndex = 0;
  std::string setName;
  std::string partOptionDisc;
  std::string entireOptionDisc;
};

/// Carried by the document, read by nothing.
struct SpecEquipmentUpgrade : DataFieldBase<int> {
  int level = 0;
  std::uint64_t gold = 0;
};

// ---- Summons ----

/// The prices and sizes of one summon, by summon type.
struct SpecGachaType : DataFieldBase<Enum_GachaType> {
  Enum_GachaType gachaType{};
  int adGachaAmount = 0;  // draws of the free summon
  int smallGachaPrice = 0;
  int smallGachaAmount = 0;
  int bigGachaPrice = 0;
  int bigGachaAmount = 0;
  int unlockStage = 0;
};

/// The weight of each grade, by equipment summon level.
struct SpecEquipmentGachaPercent : DataFieldBase<int> {
  std::vector<float> percents;
};

/// The weight of each grade in the skill summon; only row 0 is read.
struct SpecSkillGachaPercent : DataFieldBase<int> {
  std::vector<float> percents;
};

/// What an equipment summon level takes and gives, by level.
struct SpecEquipmentGachaLevel : DataFieldBase<int> {
  int requireCountFromLastLevel = 0;
  int requireTotalCount = 0;
  Enum_ItemGrade levelRewardGrade{};
  int levelRewardStarCount = 0;
};

/// The weight of a star count, by star count.
struct SpecEquipmentStarPercent : DataFieldBase<int> {
  float percent = 0;
};

// ---- Skills, costumes, unlocks and dialogue ----

/// A skill, by skill index.
struct SpecSkill : DataFieldBase<int> {
  Enum_ItemGrade grade{};
  float value = 0;
  float increaseValue = 0;
  float subValue = 0;
  float increaseSubValue = 0;
  float time = 0;
  int targetCount = 0;
  float cooldown = 0;
  bool isPassive = false;
};

/// A costume, by costume index.
struct SpecCostume : DataFieldBase<int> {
  Enum_ItemGrade grade{};
  Enum_StatType statType1{};
  float statValue1 = 0;
  Enum_StatType statType2{};
  float statValue2 = 0;
  Enum_StatType statType3{};
  float statValue3 = 0;
  Enum_StatType statType4{};
  float statValue4 = 0;
  Enum_StatType statType5{};
  float statValue5 = 0;
  bool canPurchase = false;
  int price = 0;  // gems
};

/// A content is open once the trigger's value reaches the condition.
struct SpecContentUnlock : DataFieldBase<Enum_ContentType> {
  Enum_ContentType content{};
  Enum_UnlockTrigger trigger{};
  int condition = 0;
};

/// One line of a scripted dialogue.
struct SpecDialogue : DataFieldBase<int> {
  std::string dialogueID;
  std::string speakerID;
  std::string dialougeKey;  // text key of the line
  bool isRight = false;     // the speaker stands on the right
};

// ---- Dungeons ----

/// A dungeon, by dungeon index.
struct SpecDungeonType : DataFieldBase<int> {
  std::string title;
  Enum_DungeonType dungeonType{};
  Enum_CurrencyType currencyType{};  // the entry ticket
  std::string reward;
  float limitTime = 0;  // seconds
  int requireLevel = 0;
};

/// Dungeon constants; only row 0 is read.
struct SpecDungeonSystemValue : DataFieldBase<int> {
  float dragonGroggyDuration = 0;
  float dragonRequireDebuffTime = 0;
  float dragonGroggyDamage = 0;
  float goblinKillTime = 0;
  float equipNormalHurdle = 0;
  float equipHardHurdle = 0;
};

/// The goblin dungeon, by dungeon level.
struct SpecGoblinDungeon : DataFieldBase<int> {
  int monsterLevel = 0;
  double monsterHp = 0;
  double gold = 0;
  int gem = 0;
  double epicMonsterHp = 0;
  double epicGold = 0;
  int epicGem = 0;
};

/// The equipment dungeon, by dungeon level.
struct SpecEquipmentDungeon : DataFieldBase<int> {
  std::vector<int> monterTypes;
  int easyMonsterLevel = 0;
  int normalMonsterLevel = 0;
  int hardMonsterLevel = 0;
  int enchantStoneAmount = 0;
  int promoStoneAmount = 0;
};

/// The dragon dungeon, by dungeon level.
struct SpecDragonDungeon : DataFieldBase<int> {
  double health = 0;
  double damage = 0;
  int promoStoneAmount = 0;
};

/// The tower, by floor.
struct SpecTowerDungeon : DataFieldBase<int> {
  int bossLevel = 0;
  int runeMinAmount = 0;
  int runeMaxAmount = 0;
};

// ---- Ad buffs ----

/// Carried by the document, read by nothing.
struct SpecADBuff : DataFieldBase<int> {
  std::string nameKey;
  float defaultValue = 0;
  float increaseValue = 0;
};

/// Carried by the document, read by nothing.
struct SpecADBuffLevel : DataFieldBase<int> {
  int level = 0;
  int requireExpNextLevel = 0;
};

}  // namespace raxen
