/*
 * Rolls random options into the hero's option slots for dice, and sums the active ones into a
 * separate sheet. InitDice provides the slots and ActiveDiceSlot decides how many count; both
 * rebuild the sheet. TryRoll asks first if a high grade is at stake, then pays, draws for all the
 * slots and leaves it to each slot to refuse when it is locked or inactive.
 */
#include "gamedata/progression/promotion_dice_stat.h"

#include <algorithm>

#include "framework/refresh_event.h"
#include "gamedata/ports/analytics_port.h"
#include "gamedata/ports/data_ui_port.h"
#include "gamedata/progression/weighted_draw.h"
#include "gamedata/save/currency_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/save/save_archive.h"
#include "gamedata/spec/localize.h"
#include "gamedata/spec/spec_data_manager.h"

namespace raxen {
namespace {

constexpr int kBaseRollPrice = 10;
constexpr int kPricePerLock = 10;

}  // namespace

void PromotionDiceStat::InitDiceStat(Enum_StatType statType, Enum_ItemGrade grade) {
  if (CanRoll()) Fill(statType, grade);
}

float PromotionDiceStat::GetStatValue() const {
  return IsActive ? ValueIn(SpecDataManager::Instance().GetSpecPromotionDiceStat()) : 0.0f;
}

void PromotionDiceStatContainer::InitDice(int diceCount) {
  // The list only grows, so slots from a save are kept even when fewer are asked for.
  if (std::ssize(DiceSlotList) < diceCount) DiceSlotList.resize(diceCount);
  CalculateStat();
}

void PromotionDiceStatContainer::ActiveDiceSlot(int activeCount) {
  for (int i = 0; i < std::ssize(DiceSlotList); ++i) DiceSlotList[i].SetActivation(i < activeCount);
  // An inactive slot counts as 0, so a change of activation changes the sums.
  CalculateStat();
}

void PromotionDiceStatContainer::CalculateStat() {
  // Slots with the same stat add up, 3 and 5 to 8, so the sums must start from nothing each time.
  _stat.Clear();
  for (const PromotionDiceStat& slot : DiceSlotList) {
    // A save may name a stat that does not exist. It has no value, and must not keep the player from loading.
    if (const float value = slot.GetStatValue(); value != 0) _stat[slot.StatType] += value;
  }
  // The callback may be unset, and calling an empty std::function throws.
  if (OnStatCalculate) OnStatCalculate();
}

// Two locked slots make it 10 + 2 * 10 = 30 dice. A lock on an inactive slot costs nothing.
int PromotionDiceStatContainer::GetRollPrice() const {
  const auto locked =
      std::ranges::count_if(DiceSlotList, [](const auto& slot) { return slot.IsActive && slot.IsLock; });
  return kBaseRollPrice + kPricePerLock * static_cast<int>(locked);
}

bool PromotionDiceStatContainer::IsEnableRoll() const {
  return std::ranges::any_of(DiceSlotList, &PromotionDiceStat::CanRoll);
}

bool PromotionDiceStatContainer::IsHighGradeExist() const {
  return std::ranges::any_of(DiceSlotList, &DiceStat::IsHighGradeAtRisk);
}

bool PromotionDiceStatContainer::TryRoll(bool force) {
  if (!IsEnableRoll()) return false;
  if (!force && IsHighGradeExist()) {
    // The OK starts TryRoll afresh, so locks and price are those at the time of the answer. The
    // callback holds `this`, so the container must still exist then.
    DataUi().OpenPopupOK(
        Localize::GetString("UIPopup_Ability_Warning"), Localize::GetString("UIPopup_Ability_Warning_Desc"),
        [this] { TryRoll(true); }, nullptr);
    return false;
  }

  const int price = GetRollPrice();
  // Paid before anything is drawn: without enough dice the slots stay as they are.
  if (!PlayerDataManager::CurrencyData().TryConsume(Enum_CurrencyType::Dice, price)) return false;

  const auto& options = SpecDataManager::Instance().GetSpecPromotionDiceStat();
  const std::vector<Enum_ItemGrade> grades = GachaDiceGrade();
  // An option is drawn for locked and inactive slots as well, and InitDiceStat then discards it.
  for (std::size_t i = 0; i < grades.size(); ++i)
    DiceSlotList[i].InitDiceStat(UniformDraw(options).statType, grades[i]);

  RefreshEvent::Trigger(Enum_RefreshEventType::PlayerGrowth);
  Analytics().SOFT_CURRENCY_SPENT(price, "Dice", "-", "AwakeningAbility", "-");
  CalculateStat();
  return true;
}

std::vector<Enum_ItemGrade> PromotionDiceStatContainer::GachaDiceGrade() const {
  std::vector<Enum_ItemGrade> grades(DiceSlotList.size());
  std::ranges::generate(grades, GetDiceGrade);
  return grades;
}

Enum_ItemGrade PromotionDiceStatContainer::GetDiceGrade() {
  const auto& rows = SpecDataManager::Instance().GetSpecPromotionDiceProb();
  // The drawn number becomes the grade by a plain cast, so the rows of the table have to follow
  // the order of Enum_ItemGrade.
  return static_cast<Enum_ItemGrade>(WeightedDraw(rows, &SpecPromotionDiceProb::probability));
}

// The sheet is not stored, as it can be rebuilt from the slots.
void PromotionDiceStatContainer::Describe(SaveArchive& archive) { STORED(DiceSlotList); }

}  // namespace raxen
