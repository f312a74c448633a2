/*
 * Runs the upgrades, equipping and option rolls of four kinds of equipment and keeps the stat
 * totals that follow from them. A call names a type and an index; Kind picks that type's
 * container, which holds the items, while this class deals with prices, currency, analytics,
 * quests and refresh events. A level-up or forge checks, pays, changes the item and ends in
 * FinishUpgrade. The totals are stored, so a change to the items must be followed by
 * CalculateStat.
 */
#include "gamedata/progression/equipment_data.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "framework/format.h"
#include "framework/refresh_event.h"
#include "gamedata/ports/analytics_port.h"
#include "gamedata/ports/data_ui_port.h"
#include "gamedata/progression/counters.h"
#include "gamedata/progression/equipment_set_data.h"
#include "gamedata/save/currency_data.h"
#include "gamedata/save/guide_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/save/quest_data.h"
#include "gamedata/save/save_archive.h"
#include "gamedata/spec/spec_rows.h"

namespace raxen {
namespace {

constexpr Enum_CurrencyType kLevelUpCurrency = Enum_CurrencyType::EnchantStone;
constexpr Enum_CurrencyType kForgeCurrency = Enum_CurrencyType::EquipmentPromotionStone;

// Both callers read the level after the upgrade, so the event carries the new one, but work out
// the cost before it.
void ReportUpgrade(std::string_view action, Enum_CurrencyType currency, int cost, Enum_EquipmentType type, int index,
                   int level) {
  Analytics().SOFT_CURRENCY_SPENT(cost, EnumUtils::ToEnumString(currency), "-", "Equipment", action);
  Analytics().EQUIPMENT_EARNED(EnumUtils::ToEnumString(type), index, level, "Equipment", action);
}

}  // namespace

void EquipmentData::Initialize() {
  // The containers learn their type here, before CalculateStat asks them for stats.
  for (Enum_EquipmentType type : kEquipmentTypes) Kind(type).Initialize(type);
  CalculateStat();
}

void EquipmentData::CalculateStat() {
  // Both totals are rebuilt from nothing, so repeated calls do not add a bonus twice. The
  // notification comes last, when both are complete.
  Stat.Clear();
  for (Enum_EquipmentType type : kEquipmentTypes) Stat.Plus(Kind(type).GetEquipmentOwnStat());

  _setBonusStat.Clear();
  for (int row = 0; row < EquipmentSetData::kSetCount; ++row) {
    // Built afresh from the current items for each row, so a set that is no longer active simply
    // adds nothing.
    const EquipmentSetData set(row, *this);
    if (set.IsPartOptionActive()) set.ActiveSetPartOption(_setBonusStat);
  }
  NotifyStatCalculated();
}

void EquipmentData::Describe(SaveArchive& archive) {
  STORED(_weaponTypeData);
  STORED(_ringTypeData);
  STORED(_amuletTypeData);
  STORED(_gauntletTypeData);
}

const EquipmentTypeData* EquipmentData::GetEquipmentDataByType(Enum_EquipmentType type) const {
  switch (type) {
    case Enum_EquipmentType::Weapon:
      return &_weaponTypeData;
    case Enum_EquipmentType::Ring:
      return &_ringTypeData;
    case Enum_EquipmentType::Amulet:
      return &_amuletTypeData;
    case Enum_EquipmentType::Gauntlet:
      return &_gauntletTypeData;
  }
  // Reached by a value outside the four kinds. A caller of this lookup must handle null, whereas
  // Kind throws std::out_of_range.
  return nullptr;
}

EquipmentTypeData* EquipmentData::GetEquipmentDataByType(Enum_EquipmentType type) {
  // Casting const away is allowed because this overload runs on a non-const object.
  return const_cast<EquipmentTypeData*>(std::as_const(*this).GetEquipmentDataByType(type));
}

const EquipmentTypeData& EquipmentData::Kind(Enum_EquipmentType type) const {
  const EquipmentTypeData* kind = GetEquipmentDataByType(type);
  if (!kind) throw std::out_of_range(Format("{0} is no kind of equipment", type));
  return *kind;
}

EquipmentTypeData& EquipmentData::Kind(Enum_EquipmentType type) {
  return const_cast<EquipmentTypeData&>(std::as_const(*this).Kind(type));
}

bool EquipmentData::IsMaxLevel(Enum_EquipmentType type, int index) const {
  return GetLevel(type, index) >= kMaxLevel && GetForgedLevel(type, index) >= kMaxForgedLevel;
}

bool EquipmentData::IsForgeNext(Enum_EquipmentType type, int index) const {
  // Integer division counts the full blocks of kLevelsPerForge reached; a forge is due while fewer
  // have been done.
  return GetLevel(type, index) / kLevelsPerForge > GetForgedLevel(type, index);
}

int EquipmentData::GetLevelUpCost(Enum_EquipmentType type, int index) const {
  const SpecEquipment& row = Kind(type).GetSpec(index);
  // Level 1 costs levelUpCost itself and each further level adds levelUpCostIncrease. With 100 and
  // 20, level 4 costs 100 + 20 * 3 = 160. The product is taken in 64 bits and then held within
  // int.
  return Saturate<int>(row.levelUpCost + row.levelUpCostIncrease * (std::int64_t{GetLevel(type, index)} - 1));
}

bool EquipmentData::IsEnableLevelUp(Enum_EquipmentType type, int index) const {
  return Kind(type).IsOwned(index) &&
         PlayerDataManager::CurrencyData().IsEnough(kLevelUpCurrency, GetLevelUpCost(type, index));
}

bool EquipmentData::TryLevelUp(Enum_EquipmentType type, int index) {
  if (!IsEnableLevelUp(type, index)) return false;
  // Taken before LevelUp, because the price depends on the current level.
  const int cost = GetLevelUpCost(type, index);
  if (!PlayerDataManager::CurrencyData().TryConsume(kLevelUpCurrency, cost)) return false;

  Kind(type).LevelUp(index);
  ReportUpgrade("Equipment_Enhance", kLevelUpCurrency, cost, type, index, GetLevel(type, index));
  FinishUpgrade(Enum_QuestTrigger::LevelUpEquipment, 1);
  return true;
}

int EquipmentData::GetForgedLevelUpCost(Enum_EquipmentType type, int index) const {
  // The price is forgeUpCostPerLevel times the full blocks of levels reached: at 50 per block, two
  // blocks cost 100.
  return Saturate<int>(std::int64_t{Kind(type).GetSpec(index).forgeUpCostPerLevel} *
                       (GetLevel(type, index) / kLevelsPerForge));
}

bool EquipmentData::IsEnableForgedLevelUp(Enum_EquipmentType type, int index) const {
  return Kind(type).Contains(index) &&
         PlayerDataManager::CurrencyData().IsEnough(kForgeCurrency, GetForgedLevelUpCost(type, index));
}

bool EquipmentData::TryForgedLevelUp(Enum_EquipmentType type, int index) {
  if (!IsEnableForgedLevelUp(type, index)) return false;
  const int cost = GetForgedLevelUpCost(type, index);
  if (!PlayerDataManager::CurrencyData().TryConsume(kForgeCurrency, cost)) return false;

  Kind(type).ForgedLevelUp(index);
  ReportUpgrade("Equipment_Forge", kForgeCurrency, cost, type, index, GetLevel(type, index));
  FinishUpgrade(Enum_QuestTrigger::ForgeEquipment, 1);
  return true;
}

bool EquipmentData::IsEnableGradeUp(Enum_EquipmentType type, int index) const {
  const EquipmentTypeData& kind = Kind(type);
  // The last item of a kind has no index + 1, so it cannot be promoted.
  return kind.IsOwned(index) && kind.Contains(index + 1) && kind.GetCount(index) >= kGradeUpCost;
}

bool EquipmentData::IsEnableGradeExist(Enum_EquipmentType type) const {
  for (int index = 0; index < Kind(type).Count(); ++index) {
    if (IsEnableGradeUp(type, index)) return true;
  }
  return false;
}

bool EquipmentData::TryGradeUp(Enum_EquipmentType type, int index, int promotionCount) {
  if (!IsEnableGradeUp(type, index)) return false;
  // One promotion takes kGradeUpCost copies, so the owned count divided by it is the ceiling. Zero
  // and negative requests are refused.
  if (promotionCount < 1 || promotionCount > GetCount(type, index) / kGradeUpCost) return false;

  Kind(type).GradeUp(index, index + 1, promotionCount, kGradeUpCost);
  FindBetterEquipment(type);
  FinishUpgrade(Enum_QuestTrigger::GradeUpEquipment, promotionCount);
  return true;
}

bool EquipmentData::TryAllGradeUp(Enum_EquipmentType type) {
  int total = 0;
  // Goes upwards so that index + 1 is judged after the promotions into it, and copies gained there
  // can count in the same pass.
  for (int index = 0; index < Kind(type).Count(); ++index) {
    if (!IsEnableGradeUp(type, index)) continue;
    const int count = GetCount(type, index) / kGradeUpCost;
    Kind(type).GradeUp(index, index + 1, count, kGradeUpCost);
    Increase(total, count);
  }
  FinishUpgrade(Enum_QuestTrigger::GradeUpEquipment, total);
  PlayerDataManager::GuideData().ProgressGuide(Enum_GuideType::Guide_Equipment_GradeUp, 1);
  return true;
}

void EquipmentData::FinishUpgrade(Enum_QuestTrigger trigger, int count) {
  RefreshEvent::Trigger(Enum_RefreshEventType::Equipment);
  CalculateStat();
  // Quest progress comes last, so whatever it sets off finds the totals rebuilt.
  PlayerDataManager::QuestData().ProgressQuest(trigger, count);
}

void EquipmentData::AddEquipment(Enum_EquipmentType type, int index, int amount) {
  // Opens no toast and raises no refresh event, unlike AddEquipmentList.
  Kind(type).AddEquipment(index, amount);
  CalculateStat();
}

void EquipmentData::AddEquipmentList(Enum_EquipmentType type, const std::vector<int>& list) {
  // An index listed twice adds two copies. The toast check, totals and event follow once for the
  // whole list.
  for (int index : list) Kind(type).AddEquipment(index, 1);
  FindBetterEquipment(type);
  CalculateStat();
  RefreshEvent::Trigger(Enum_RefreshEventType::Equipment);
}

bool EquipmentData::TryEquip(Enum_EquipmentType type, int index) {
  if (!Kind(type).TryEquip(index)) return false;
  RefreshEvent::Trigger(Enum_RefreshEventType::Equipment);
  CalculateStat();
  return true;
}

int EquipmentData::GetBetterEquipmentIndex(Enum_EquipmentType type) const {
  const EquipmentTypeData& kind = Kind(type);
  float best = kind.GetCurrentEquippedMainStat();
  int result = -1;
  for (int index = 0; index < kind.Count(); ++index) {
    if (!kind.IsOwned(index) || index == kind.EquippedIndex()) continue;
    const float mainStat = kind.GetEquipmentMainStat(index);
    // The bar starts at the equipped item's main stat. Equal values pass, so if the owned items 3
    // and 5 share the highest stat, 5 is returned.
    if (best <= mainStat) {
      best = mainStat;
      result = index;
    }
  }
  return result;
}

bool EquipmentData::IsBetterEquipmentExist() const {
  return std::ranges::any_of(kEquipmentTypes, [this](auto type) { return GetBetterEquipmentIndex(type) >= 0; });
}

bool EquipmentData::TryEquipRecommendEquipment() {
  bool changed = false;
  // The loop goes on after a success, and the result tells whether at least one kind changed.
  for (Enum_EquipmentType type : kEquipmentTypes) {
    const int better = GetBetterEquipmentIndex(type);
    if (better >= 0 && TryEquip(type, better)) changed = true;
  }
  return changed;
}

bool EquipmentData::FindBetterEquipment(Enum_EquipmentType type) const {
  const EquipmentTypeData& kind = Kind(type);
  const int equipped = kind.EquippedIndex();
  // Goes by index, not by main stat as GetBetterEquipmentIndex does: with item 4 equipped and 4
  // the highest, no toast opens.
  if (kind.GetHighestIndex() <= equipped) return false;
  // Among top-grade items the choice is a matter of sets and options, so the notice keeps out of it.
  if (equipped >= 1 && kind.GetSpec(equipped).grade == Enum_ItemGrade::SSR) return false;
  DataUi().OpenEquipmentToast(type);
  return true;
}

EquipmentDiceStatContainer& EquipmentData::GetDiceStatContainer(Enum_EquipmentType type, int equipmentIndex) {
  return Kind(type).GetDiceStatContainer(equipmentIndex);
}

int EquipmentData::GetDiceStatRollCost(Enum_EquipmentType type, int equipmentIndex) {
  // An index outside the kind costs 0 and does not reach the container lookup.
  return Kind(type).Contains(equipmentIndex) ? GetDiceStatContainer(type, equipmentIndex).GetRollPrice() : 0;
}

bool EquipmentData::TryRollDiceStat(Enum_EquipmentType type, int equipmentIndex) {
  if (!Kind(type).Contains(equipmentIndex)) return false;
  // The callback holds this object by pointer, so the object must live until TryRoll is done with
  // it. Totals are rebuilt before the quest step is reported.
  return GetDiceStatContainer(type, equipmentIndex).TryRoll(false, [this] {
    CalculateStat();
    PlayerDataManager::QuestData().ProgressQuest(Enum_QuestTrigger::RollOptionEquipment, 1);
  });
}

}  // namespace raxen
