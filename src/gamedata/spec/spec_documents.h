#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/spec/spec_rows.h"

namespace raxen {

/// A spec or text document that cannot be read. The message names the table, row and member.
class MalformedDocument : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The design tables. A table that the document lacks is empty.
struct ServerSpecData {
  std::vector<struct SpecQuest> SpecQuest;
  std::vector<struct SpecGuideQuest> SpecGuideQuest;
  std::vector<struct SpecStage> SpecStage;
  std::vector<struct SpecMonster> SpecMonster;
  std::vector<struct SpecMonsterType> SpecMonsterType;
  std::vector<struct SpecADBuff> SpecADBuff;
  std::vector<struct SpecADBuffLevel> SpecADBuffLevel;
  std::vector<struct SpecAttackGrowth> SpecAttackGrowth;
  std::vector<struct SpecPlayerGrowthSystemValue> SpecPlayerGrowthSystemValue;
  std::vector<struct SpecHealthGrowth> SpecHealthGrowth;
  std::vector<struct SpecCriticalProbGrowth> SpecCriticalProbGrowth;
  std::vector<struct SpecCriticalDamGrowth> SpecCriticalDamGrowth;
  std::vector<struct SpecSuperCriticalProbGrowth> SpecSuperCriticalProbGrowth;
  std::vector<struct SpecSuperCriticalDamGrowth> SpecSuperCriticalDamGrowth;
  std::vector<struct SpecDrainLife> SpecDrainLife;
  std::vector<struct SpecEXP> SpecEXP;
  std::vector<struct SpecPlayerRuneGrowth> SpecPlayerRuneGrowth;
  std::vector<struct SpecPlayerRuneCost> SpecPlayerRuneCost;
  std::vector<struct SpecPromotionStage> SpecPromotionStage;
  std::vector<struct SpecPromotion> SpecPromotion;
  std::vector<struct SpecPromotionDiceProb> SpecPromotionDiceProb;
  std::vector<struct SpecLevelUpStatGrowth> SpecLevelUpStatGrowth;
  std::vector<struct SpecPromotionDiceStat> SpecPromotionDiceStat;
  std::vector<struct SpecPromotionUpgrade> SpecPromotionUpgrade;
  std::vector<struct SpecDialogue> SpecDialogue;
  std::vector<struct SpecEquipmentUpgrade> SpecEquipmentUpgrade;
  std::vector<struct SpecEquipmentSet> SpecEquipmentSet;
  std::vector<struct SpecCostume> SpecCostume;
  std::vector<struct SpecEquipment> SpecEquipment;
  std::vector<struct SpecEquipmentDiceProb> SpecEquipmentDiceProb;
  std::vector<struct SpecEquipmentDiceCost> SpecEquipmentDiceCost;
  std::vector<struct SpecEquipmentDiceStat> SpecEquipmentDiceStat;
  std::vector<struct SpecEquipmentGachaPercent> SpecEquipmentGachaPercent;
  std::vector<struct SpecEquipmentGachaLevel> SpecEquipmentGachaLevel;
  std::vector<struct SpecGachaType> SpecGachaType;
  std::vector<struct SpecSkillGachaPercent> SpecSkillGachaPercent;
  std::vector<struct SpecEquipmentStarPercent> SpecEquipmentStarPercent;
  std::vector<struct SpecDungeonType> SpecDungeonType;
  std::vector<struct SpecDungeonSystemValue> SpecDungeonSystemValue;
  std::vector<struct SpecGoblinDungeon> SpecGoblinDungeon;
  std::vector<struct SpecEquipmentDungeon> SpecEquipmentDungeon;
  std::vector<struct SpecDragonDungeon> SpecDragonDungeon;
  std::vector<struct SpecTowerDungeon> SpecTowerDungeon;
  std::vector<struct SpecSkill> SpecSkill;
  std::vector<struct SpecContentUnlock> SpecContentUnlock;
};

/// The spec document as the content server delivers it.
struct ServerSpecDataContainer {
  /// Throws MalformedDocument. Unknown members are ignored and absent ones keep their defaults.
  static ServerSpecDataContainer Parse(std::string_view text);

  ServerSpecData spec_data;
};

/// One text in both languages. An absent text is empty; an absent key makes the document malformed.
struct LocalizationData {
  std::optional<std::string> key;
  std::string kr;
  std::string en;
};

/// The text document as the content server delivers it. It is malformed unless it has both lists.
struct ServerLocalizationContainer {
  /// Throws MalformedDocument.
  static ServerLocalizationContainer Parse(std::string_view text);

  std::optional<std::vector<LocalizationData>> Localize;
  std::optional<std::vector<LocalizationData>> Tutorial;
};

}  // namespace raxen
