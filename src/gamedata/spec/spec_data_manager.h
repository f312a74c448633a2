#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/singleton_behaviour.h"
#include "gamedata/spec/spec_documents.h"

namespace raxen {

/// A selection of one table's rows. No entry is null.
template <typename Row>
using SpecView = std::vector<const Row*>;

/// The single owner of the design tables and the texts. Everybody else reads rows through its getters, by position,
/// and keeps no copy. Before a document is set every table is empty.
///
/// Rows and cached views stay valid as long as the manager lives, even after another document is set.
class SpecDataManager final : public SingletonBehaviour<SpecDataManager> {
 public:
  SpecDataManager();
  ~SpecDataManager() override;

  /// Stores the tables as they are, and starts the cached views afresh.
  void SetSpecData(ServerSpecDataContainer specDataContainer);

  /// Stores the texts and indexes them; the first row of a key wins. Throws MalformedDocument when a list or a key is
  /// missing, keeping the rows indexed so far.
  void SetLocalization(ServerLocalizationContainer localizationContainer);

  /// The current documents; null until set.
  const ServerSpecDataContainer* SpecDataContainer() const;
  const ServerLocalizationContainer* LocalizationContainer() const { return _localizationContainer.get(); }
  void SetSpecDataContainer(ServerSpecDataContainer container) { SetSpecData(std::move(container)); }
  /// Stores the texts without indexing them: lookups go on answering from those of the last SetLocalization.
  void SetLocalizationContainer(ServerLocalizationContainer container);

  const std::vector<SpecGuideQuest>& GetSpecGuideQuest() const { return Tables().SpecGuideQuest; }
  const std::vector<SpecStage>& GetSpecStage() const { return Tables().SpecStage; }
  const std::vector<SpecMonster>& GetSpecMonster() const { return Tables().SpecMonster; }
  const std::vector<SpecMonsterType>& GetSpecMonsterType() const { return Tables().SpecMonsterType; }
  const std::vector<SpecADBuff>& GetSpecADBuff() const { return Tables().SpecADBuff; }
  const std::vector<SpecADBuffLevel>& GetSpecADBuffLevel() const { return Tables().SpecADBuffLevel; }
  const std::vector<SpecAttackGrowth>& GetSpecAttackGrowth() const { return Tables().SpecAttackGrowth; }
  const std::vector<SpecPlayerGrowthSystemValue>& GetSpecPlayerGrowthSystemValue() const {
    return Tables().SpecPlayerGrowthSystemValue;
  }
  const std::vector<SpecHealthGrowth>& GetSpecHealthGrowth() const { return Tables().SpecHealthGrowth; }
  const std::vector<SpecCriticalProbGrowth>& GetSpecCriticalProbGrowth() const {
    return Tables().SpecCriticalProbGrowth;
  }
  const std::vector<SpecCriticalDamGrowth>& GetSpecCriticalDamGrowth() const { return Tables().SpecCriticalDamGrowth; }
  const std::vector<SpecSuperCriticalProbGrowth>& GetSpecSuperCriticalProbGrowth() const {
    return Tables().SpecSuperCriticalProbGrowth;
  }
  const std::vector<SpecSuperCriticalDamGrowth>& GetSpecSuperCriticalDamGrowth() const {
    return Tables().SpecSuperCriticalDamGrowth;
  }
  const std::vector<SpecDrainLife>& GetSpecDrainLife() const { return Tables().SpecDrainLife; }
  const std::vector<SpecEXP>& GetSpecEXP() const { return Tables().SpecEXP; }
  const std::vector<SpecPlayerRuneGrowth>& GetSpecPlayerRuneGrowth() const { return Tables().SpecPlayerRuneGrowth; }
  const std::vector<SpecPlayerRuneCost>& GetSpecPlayerRuneCost() const { return Tables().SpecPlayerRuneCost; }
  const std::vector<SpecPromotionStage>& GetSpecPromotionStage() const { return Tables().SpecPromotionStage; }
  const std::vector<SpecPromotion>& GetSpecPromotion() const { return Tables().SpecPromotion; }
  const std::vector<SpecPromotionDiceProb>& GetSpecPromotionDiceProb() const { return Tables().SpecPromotionDiceProb; }
  const std::vector<SpecLevelUpStatGrowth>& GetSpecLevelUpStatGrowth() const { return Tables().SpecLevelUpStatGrowth; }
  const std::vector<SpecPromotionDiceStat>& GetSpecPromotionDiceStat() const { return Tables().SpecPromotionDiceStat; }
  const std::vector<SpecPromotionUpgrade>& GetSpecPromotionUpgrade() const { return Tables().SpecPromotionUpgrade; }
  const std::vector<SpecDialogue>& GetSpecDialogue() const { return Tables().SpecDialogue; }
  const std::vector<SpecEquipmentUpgrade>& GetSpecEquipmentUpgrade() const { return Tables().SpecEquipmentUpgrade; }
  const std::vector<SpecEquipmentSet>& GetSpecEquipmentSet() const { return Tables().SpecEquipmentSet; }
  const std::vector<SpecCostume>& GetSpecCostume() const { return Tables().SpecCostume; }
  const std::vector<SpecEquipment>& GetSpecEquipment() const { return Tables().SpecEquipment; }
  const std::vector<SpecEquipmentDiceProb>& GetSpecEquipmentDiceProb() const { return Tables().SpecEquipmentDiceProb; }
  const std::vector<SpecEquipmentDiceCost>& GetSpecEquipmentDiceCost() const { return Tables().SpecEquipmentDiceCost; }
  const std::vector<SpecEquipmentDiceStat>& GetSpecEquipmentDiceStat() const { return Tables().SpecEquipmentDiceStat; }
  const std::vector<SpecEquipmentGachaPercent>& GetSpecEquipmentGachaPercent() const {
    return Tables().SpecEquipmentGachaPercent;
  }
  const std::vector<SpecEquipmentGachaLevel>& GetSpecEquipmentGachaLevel() const {
    return Tables().SpecEquipmentGachaLevel;
  }
  const std::vector<SpecGachaType>& GetSpecGachaType() const { return Tables().SpecGachaType; }
  const std::vector<SpecSkillGachaPercent>& GetSpecSkillGachaPercent() const { return Tables().SpecSkillGachaPercent; }
  const std::vector<SpecEquipmentStarPercent>& GetSpecEquipmentStarPercent() const {
    return Tables().SpecEquipmentStarPercent;
  }
  const std::vector<SpecDungeonType>& GetSpecDungeonType() const { return Tables().SpecDungeonType; }
  const std::vector<SpecDungeonSystemValue>& GetSpecDungeonSystemValue() const {
    return Tables().SpecDungeonSystemValue;
  }
  const std::vector<SpecGoblinDungeon>& GetSpecGoblinDungeon() const { return Tables().SpecGoblinDungeon; }
  const std::vector<SpecEquipmentDungeon>& GetSpecEquipmentDungeon() const { return Tables().SpecEquipmentDungeon; }
  const std::vector<SpecDragonDungeon>& GetSpecDragonDungeon() const { return Tables().SpecDragonDungeon; }
  const std::vector<SpecTowerDungeon>& GetSpecTowerDungeon() const { return Tables().SpecTowerDungeon; }
  const std::vector<SpecSkill>& GetSpecSkill() const { return Tables().SpecSkill; }
  const std::vector<SpecContentUnlock>& GetSpecContentUnlock() const { return Tables().SpecContentUnlock; }

  /// The quests whose `questType` column holds that value; built on each call.
  SpecView<SpecQuest> GetSpecQuest(int questType) const;

  /// The quests of one kind; null for Monthly and None.
  const SpecView<SpecQuest>* GetSpecQuest(Enum_QuestType type) const;

  const SpecView<SpecSkill>& GetSpecSkillActive() const;
  const SpecView<SpecSkill>& GetSpecSkillPassive() const;

  /// The items of one kind in `fieldID` order. A position in this list is the item index used everywhere.
  const SpecView<SpecEquipment>& GetEquipmentTypeSpecData(Enum_EquipmentType type) const;

  /// The lines of one dialogue, whose id is matched without regard to case; built on each call.
  SpecView<SpecDialogue> GetDialogueData(std::string_view dialougeID) const;

  /// Null for an unknown key.
  const LocalizationData* GetLocalizedText(std::string_view key) const;

  /// The best grade that the summon of that reward type can yield at its current level.
  Enum_ItemGrade GetGachaHighestGrade(Enum_RewardType rewardType) const;

  /// The grade of a skill or an item, D for other rewards. Throws std::out_of_range for an index outside the table.
  Enum_ItemGrade GetItemGrade(Enum_RewardType rewardType, int index) const;

  /// The equipped item for analytics, such as "SR_3", or "-" when there is none.
  std::string GetEquipmentParam(Enum_EquipmentType type) const;

 private:
  struct Document;

  const ServerSpecData& Tables() const { return *_tables; }

  /// Every document ever set, with its views. The first is the empty one and the last the current one.
  std::vector<std::unique_ptr<Document>> _documents;
  const ServerSpecData* _tables = nullptr;

  std::shared_ptr<const ServerLocalizationContainer> _localizationContainer;
  std::shared_ptr<const ServerLocalizationContainer> _indexedTexts;  ///< What the dictionary points into.
  std::unordered_map<std::string_view, const LocalizationData*> _localizeDataDictionary;
};

}  // namespace raxen
