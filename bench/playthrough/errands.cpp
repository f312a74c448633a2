/*
 * Plays the hero's errands by reading the save data to decide and tapping through Hands to act, so
 * that purchases go through the game's own screens. Small helpers answer what is open, what it
 * costs and which choice comes next, with -1 for no choice and kNever for a choice that is barred.
 * The errands loop over these answers and ask again after each tap or hold, because it changes the
 * balances and levels they rest on. The Visit helpers bring up the right screen first, and leave
 * it alone if it is already there.
 */
#include "errands.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/numeric.h"
#include "gamedata/save/all_parts.h"
#include "gamedata/save/content_unlock_manager.h"
#include "gamedata/save/option_manager.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/spec_data_manager.h"
#include "ui/screens/growth/ui_player_gold_growth.h"

namespace raxen {
namespace {

using Saved = PlayerDataManager;

// An infinite cost takes a choice out of the running: Cheapest compares with a strict less-than,
// and no balance reaches it.
constexpr double kNever = std::numeric_limits<double>::infinity();

const SpecDataManager& Spec() { return SpecDataManager::Instance(); }
double Held(Enum_CurrencyType type) { return Saved::CurrencyData().GetAmount(type); }
bool IsOpen(Enum_ContentType content) { return ContentUnlockManager::Instance().IsUnlock(content, true); }

// A task whose reward is ready to claim no longer counts, so it stops steering what he buys.
bool IsTask(Enum_GuideType type) {
  const SpecGuideQuest* task = Saved::GuideData().CurrentGuide();
  return task != nullptr && task->type == type && !Saved::GuideData().IsEnableClear();
}

/// The index below `count` with the lowest cost; -1 when every one is kNever.
int Cheapest(int count, const std::function<double(int)>& costOf) {
  // Costs of 5, 3 and 3 give index 1, as a tie stays with the lower index. The cost of the best so
  // far is asked for again at each step, so `costOf` must give steady answers and have no side
  // effects.
  int best = -1;
  for (int i = 0; i < count; ++i) {
    if (costOf(i) < (best < 0 ? kNever : costOf(best))) best = i;
  }
  return best;
}

/// Opens a screen of the bottom menu, unless it is open.
void Visit(Hands& hands, std::string_view screen, std::string_view button) {
  // With the wanted screen already up, nothing is closed or tapped, which lets an errand call this
  // before each purchase.
  if (Finger::Find(screen)) return;
  hands.CloseScreens();
  hands.Tap({"UI_BottomMenu", button});
}

// ---- Quests ----

/// In the order of their tabs.
constexpr Enum_QuestType kQuestTypes[] = {Enum_QuestType::Daily, Enum_QuestType::Weekly, Enum_QuestType::Loop};

bool HasQuestToClaim(Enum_QuestType type) { return Saved::QuestData().IsEnableClearExist(type); }

// ---- Summons ----

constexpr int kSummonCount = static_cast<int>(Enum_GachaType::Count);

bool IsSummonOpen(Enum_GachaType type) {
  return IsOpen(type == Enum_GachaType::AmuletGacha ? Enum_ContentType::SummonAmulet : Enum_ContentType::Summon);
}

bool HasFreeSummon(Enum_GachaType type) { return IsSummonOpen(type) && Saved::GachaData().GetFreeGachaLeft(type) > 0; }

void VisitSummon(Hands& hands, int summon) {
  Visit(hands, "UI_Gacha", "OnClickGachaButton");
  hands.Tap({"UI_Gacha", "SelectPopup", summon});
}

// Stands in as the cost for Cheapest, so the summon with the fewest draws wins and one that is
// still closed is passed over.
double DrawsMade(int summon) {
  const auto type = static_cast<Enum_GachaType>(summon);
  return IsSummonOpen(type) ? Saved::GachaData().GetGachaCount(type) : kNever;
}

// ---- Equipment ----

const EquipmentTypeData& Items(Enum_EquipmentType kind) { return *Saved::EquipmentData().GetEquipmentDataByType(kind); }

bool IsKindOpen(Enum_EquipmentType kind) {
  return kind != Enum_EquipmentType::Amulet || IsOpen(Enum_ContentType::EquipmentAmulet);
}

void VisitKind(Hands& hands, Enum_EquipmentType kind) {
  Visit(hands, "UI_Equipment", "OnClickEquipmentButton");
  hands.Tap({"UI_Equipment", "OnClickCategoryMenu", static_cast<int>(kind)});
}

/// The list runs from the last item to the first.
void VisitItem(Hands& hands, Enum_EquipmentType kind, int index, std::string_view tab) {
  VisitKind(hands, kind);
  // In a list of 5 items, index 4 is at position 0 and index 1 at position 3.
  hands.Tap({"UI_Equipment/_scrollView", "OnClickSlot", Items(kind).Count() - 1 - index});
  hands.Tap({"UI_Equipment", tab});
}

/// Whether the highest item's next level or forge can be paid, leaving `spared` enchant stones.
bool CanImprove(Enum_EquipmentType kind, double spared) {
  // A negative index means that he owns nothing of this kind, and must be ruled out before the
  // index is used for a level or a price. A forge has its own test, in which `spared` plays no
  // part.
  const EquipmentData& equipment = Saved::EquipmentData();
  const int index = Items(kind).GetHighestIndex();
  if (index < 0 || !IsKindOpen(kind) || equipment.IsMaxLevel(kind, index)) return false;
  if (equipment.IsForgeNext(kind, index)) return equipment.IsEnableForgedLevelUp(kind, index);
  return equipment.GetLevelUpCost(kind, index) <= Held(Enum_CurrencyType::EnchantStone) - spared;
}

// ---- Skills ----

constexpr int kUnlistedSkill = 13;
constexpr int kFirstBuffSkill = 14;

/// A tab's skills in the order of its cells: the highest grade first.
std::vector<int> ListedSkills(bool isPassive) {
  auto rows = isPassive ? Spec().GetSpecSkillPassive() : Spec().GetSpecSkillActive();
  // Within a grade the higher id comes first. EquipFavourites turns positions in this list into
  // cells to tap, so the order has to match the one on the screen.
  std::ranges::sort(rows, std::greater(), [](const SpecSkill* row) { return std::pair(row->grade, row->fieldID); });
  std::vector<int> ids;
  for (const SpecSkill* row : rows) {
    if (row->fieldID != kUnlistedSkill) ids.push_back(row->fieldID);
  }
  return ids;
}

/// One owned skill for each open slot. Of the active ones he likes those that hit.
std::vector<int> FavouriteSkills(bool isPassive) {
  const SkillData& skills = Saved::SkillData();
  std::vector<int> ids = ListedSkills(isPassive);
  // Level 0 stands for a skill that he does not own.
  std::erase_if(ids, [&](int id) { return skills.Levels.at(id) == 0; });
  // The partition is stable, so each of the two groups keeps its order by grade; a buff of a high
  // grade still comes after an attack of a low one.
  std::ranges::stable_partition(ids, [](int id) { return id < kFirstBuffSkill; });
  int slots = 0;
  while (slots < SkillPreset::kSlotCount && skills.IsSlotUnlock(slots)) ++slots;
  // Taking the smaller number means that the list is cut but not padded: with 3 open slots and 2
  // owned skills, 2 remain.
  ids.resize(std::min(slots, CountOf(ids)));
  return ids;
}

// An id that is not in the list gives the list's length, one past the last position.
int PositionOf(const std::vector<int>& ids, int id) {
  return static_cast<int>(std::ranges::find(ids, id) - ids.begin());
}

bool CanLevelSkill() {
  return Saved::SkillData().IsEnableLevelUpExist(true) || Saved::SkillData().IsEnableLevelUpExist(false);
}

void EquipFavourites(Hands& hands, bool isPassive) {
  const SkillData& skills = Saved::SkillData();
  const std::vector<int> favourites = FavouriteSkills(isPassive);
  for (const int id : favourites) {
    if (skills.IsEquipped(id)) continue;
    Visit(hands, "UI_Skill", "OnClickSkillButton");
    hands.Tap({"UI_Skill", isPassive ? "_togglePassive" : "_toggleActive"});
    // The cell is looked up among the skills listed in the tab, not among the favourites, which
    // leave out those he does not own.
    hands.Tap({"UI_Skill/m_SlotParentTransform", "OnClickSlot", PositionOf(ListedSkills(isPassive), id)});
    hands.Tap({"UI_Skill", "_btnEquip"});
    // If the equip button was enough, the skill is worn by now. Otherwise a slot has to be chosen
    // for it.
    if (skills.IsEquipped(id)) continue;
    const std::vector<int>& slots = skills.GetEquippedIndex(isPassive);
    const auto isSpare = [&](int worn) { return std::ranges::count(favourites, worn) == 0; };
    // There are no more favourites than open slots and this one is not worn, so some open slot
    // holds something else. With 3, 7 and 9 worn and 9, 7 and 5 wanted, skill 5 goes to position
    // 0, in place of 3.
    hands.Tap({"UI_Skill", "_skillPresetSlots", PositionOf(slots, *std::ranges::find_if(slots, isSpare))});
  }
}

// ---- Growth ----

enum GrowthTab { kGoldTab, kMasteryTab, kPromotionTab, kOptionTab, kRuneTab };

constexpr int kGoldStatCount = static_cast<int>(Enum_UpgradeStat::Count);
/// He holds a gold button until its price is this much above the cheapest one.
constexpr double kPriceSpread = 1.2;

// The value of `tab` is the position handed to SelectPopup, so the order of the GrowthTab names
// matters.
void VisitGrowth(Hands& hands, GrowthTab tab, std::string_view panel) {
  Visit(hands, "UI_Player", "OnClickCharacterButton");
  if (!Finger::Find(panel)) hands.Tap({"UI_Player", "SelectPopup", tab});
}

bool HasNextLevel(int row) { return Saved::GoldGrowthData().IsEnableLevelUp(static_cast<Enum_UpgradeStat>(row)); }

// A row at its last level, or one that asks for a higher rank, costs kNever. That keeps it from
// being chosen and also ends a hold that buys its last level.
double GoldPrice(int row) {
  const auto stat = static_cast<Enum_UpgradeStat>(row);
  const bool isOnSale = HasNextLevel(row) && Saved::PromotionData().CurrentPromotionLevel() >=
                                                 UI_Player_GoldGrowth_Slot::RequiredPromotionLevel(stat);
  return isOnSale ? Saved::GoldGrowthData().GetPrice(stat) : kNever;
}

/// The row that the guide asks for, or else the cheapest of the first `rows`; -1 when he cannot pay for it.
int NextGoldRow(int rows) {
  // A guide task overrides both the price and the limit of `rows`. When he cannot yet pay for that
  // row he buys no other instead, and the gold is left to add up.
  const int row = IsTask(Enum_GuideType::Guide_GoldGrowth_Damage)   ? static_cast<int>(Enum_UpgradeStat::attackLevel)
                  : IsTask(Enum_GuideType::Guide_GoldGrowth_Health) ? static_cast<int>(Enum_UpgradeStat::healthLevel)
                                                                    : Cheapest(rows, GoldPrice);
  return row >= 0 && GoldPrice(row) <= Held(Enum_CurrencyType::Gold) ? row : -1;
}

void SpendGold(Hands& hands, int rows) {
  // More gold drops while he shops, so he has to stop somewhere.
  for (int visits = 0, row; visits < 4 * kGoldStatCount && (row = NextGoldRow(rows)) >= 0; ++visits) {
    VisitGrowth(hands, kGoldTab, "UI_Player_GoldGrowth");
    // A row at its last level has lost its button.
    int button = 0;
    // Buttons are counted by HasNextLevel and not by price, because a row barred by rank still has
    // its button. With rows 0 and 2 at their last level, row 3 has button 1.
    for (int above = 0; above < row; ++above) button += HasNextLevel(above) ? 1 : 0;
    // Fixed before the hold begins: a row that starts at 100 is let go once its next level costs
    // more than 120, and the loop then looks for the cheapest row again.
    const double ceiling = GoldPrice(row) * kPriceSpread;
    hands.HoldWhile({"UI_Player_GoldGrowth", "_btnLevelup", button},
                    [&] { return GoldPrice(row) <= std::min(ceiling, Held(Enum_CurrencyType::Gold)); });
  }
}

/// The mastery that has had the fewest points, of which the first may have twice its share; -1 when he cannot pay.
/// With `rows` 1 he knows only the first.
int NextMastery(int rows) {
  // Points spent are reckoned as level times cost, halved for the first row. At a cost of 1, level
  // 20 in row 0 counts as 10 and level 12 in row 1 as 12, so row 0 is next.
  const StatGrowthData& mastery = Saved::StatGrowthData();
  const auto pointsSpent = [&](int row) {
    return mastery.IsEnableLevelUp(row) ? mastery.GetLevel(row) * mastery.GetCost(row) / (row == 0 ? 2.0 : 1) : kNever;
  };
  const int row = IsTask(Enum_GuideType::Guide_LevelGrowth_Damage) ? 0 : Cheapest(rows, pointsSpent);
  return row >= 0 && mastery.GetCost(row) <= Held(Enum_CurrencyType::LevelUpStat) ? row : -1;
}

int MasteryCount() { return CountOf(Spec().GetSpecLevelUpStatGrowth()); }

void SpendMasteryPoints(Hands& hands, int rows) {
  for (int row; (row = NextMastery(rows)) >= 0;) {
    VisitGrowth(hands, kMasteryTab, "UI_Player_LevelStatGrowth");
    const int level = Saved::StatGrowthData().GetLevel(row);
    hands.Tap({"UI_Player_LevelStatGrowth", "_btnLevelup", row});
    // The loop has no limit on its turns, so a tap without effect would otherwise repeat for ever.
    if (Saved::StatGrowthData().GetLevel(row) == level) throw std::runtime_error("a mastery does not rise");
  }
}

/// Goes down a tab's rows, holding the button of each while it has a level to sell.
void BuyEveryRow(Hands& hands, GrowthTab tab, std::string_view panel, int rows,
                 const std::function<bool(int)>& canBuy) {
  // Earlier rows have the first claim on the currency, unlike gold, where the price decides.
  // `canBuy` is asked again during the hold, which ends when the level or the money runs out.
  for (int row = 0; row < rows; ++row) {
    if (!canBuy(row)) continue;
    VisitGrowth(hands, tab, panel);
    hands.HoldWhile({panel, "_btnLevelup", row}, [&] { return canBuy(row); });
  }
}

// ---- Options ----

constexpr int kRollsAVisit = 8;

/// Locks the slots that are good enough and rolls the others, a few times.
template <class Options>
void Roll(Hands& hands, std::string_view panel, const Options& options, Enum_ItemGrade goodEnough) {
  // The slots are looked over before each roll and once more after the last, so a good result of
  // the eighth roll is locked too. Slots that are already locked are not tapped again.
  for (int rolls = 0;; ++rolls) {
    for (int i = 0; i < CountOf(options.DiceSlotList); ++i) {
      const DiceStat& slot = options.DiceSlotList[i];
      if (!slot.IsEmpty && !slot.IsLock && slot.Grade >= goodEnough) hands.Tap({panel, "_diceSlots", i});
    }
    if (rolls == kRollsAVisit || !options.IsEnableRoll() || options.GetRollPrice() > Held(Enum_CurrencyType::Dice))
      return;
    hands.Tap({panel, "_btnRoll"});
  }
}

/// He comes to roll only when he can try a few times.
template <class Options>
bool IsWorthRolling(const Options& options) {
  // At a price of 10 he stays away until he holds 30 dice.
  return options.IsEnableRoll() && options.GetRollPrice() * 3 <= Held(Enum_CurrencyType::Dice);
}

}  // namespace

void SwitchSleepOff(Hands& hands) {
  if (!OptionManager::Instance().Option().AutoSleep) return;
  hands.Tap({"UI_TopSubMenu", "OnClickOptionButton"});
  hands.Tap({"UI_Popup_Option", "_sleepOff"});
}

// The position in kQuestTypes is also the tab's number. Closing down to one screen removes what
// the claim opened and keeps the quest screen for the next claim.
void ClaimQuests(Hands& hands) {
  for (int tab = 0; tab < CountOf(kQuestTypes); ++tab) {
    // The second claim takes the reward for having done the others.
    for (int claims = 0; claims < 2 && HasQuestToClaim(kQuestTypes[tab]); ++claims) {
      if (!Finger::Find("UI_Quest")) hands.Tap({"UI_TopSubMenu", "OnClickQuestButton"});
      hands.Tap({"UI_Quest", "SelectQuestType", tab});
      hands.Tap({"UI_Quest", "OnClickAllClaim"});
      hands.CloseScreens(1);
    }
  }
}

void Summon(Hands& hands) {
  const GachaData& summons = Saved::GachaData();
  for (int summon; (summon = Cheapest(kSummonCount, DrawsMade)) >= 0;) {
    // He stops when the least drawn summon is too dear, even if another could be paid for, and so
    // saves his gems for it.
    if (Spec().GetSpecGachaType().at(summon).bigGachaPrice > Held(Enum_CurrencyType::Gem)) break;
    VisitSummon(hands, summon);
    hands.Tap({"UI_Gacha", "_btnBigGachaButton"});
    hands.Tap({"UI_Gacha_Popup_Result", "Close"});
  }
  for (int summon = 0; summon < kSummonCount; ++summon) {
    const auto type = static_cast<Enum_GachaType>(summon);
    if (!HasFreeSummon(type) && !summons.IsEnableGetGachaLevelReward(type)) continue;
    VisitSummon(hands, summon);
    // The count is read once at the start and one tap is made for each free summon in it.
    for (int left = summons.GetFreeGachaLeft(type); left > 0; --left) hands.Tap({"UI_Gacha", "_btnADButton"});
    // Asked again because the visit may have been for a free summon alone.
    if (!summons.IsEnableGetGachaLevelReward(type)) continue;
    hands.Tap({"UI_Gacha", "OnClickGachaLevelRewardButton"});
    hands.CloseScreens(1);
  }
}

void TendEquipment(Hands& hands) {
  const EquipmentData& equipment = Saved::EquipmentData();
  std::vector<Enum_EquipmentType> kinds;
  for (const Enum_EquipmentType kind : kEquipmentTypes) {
    // Kinds that are closed or empty are left out, as they would take up a share of the stones
    // that nobody spends.
    if (IsKindOpen(kind) && Items(kind).GetHighestIndex() >= 0) kinds.push_back(kind);
  }
  for (int i = 0; i < CountOf(kinds); ++i) {
    const Enum_EquipmentType kind = kinds[i];
    // Merging comes before the upgrade, since it can bring a higher item; the highest index is
    // read afresh below.
    if (equipment.IsEnableGradeExist(kind)) {
      VisitKind(hands, kind);
      hands.Tap({"UI_Equipment", "OnClickPromoteAllButton"});
    }
    // With 900 stones and 3 kinds, the first spares 600 and may spend 300, the second spares 300
    // of the remaining 600, and the last spares none. What one kind leaves unspent is shared among
    // those after it.
    const double spared = Held(Enum_CurrencyType::EnchantStone) * (1 - 1.0 / (CountOf(kinds) - i));
    if (!CanImprove(kind, spared)) continue;
    VisitItem(hands, kind, Items(kind).GetHighestIndex(), "OnClickEnchantCategoryButton");
    hands.HoldWhile({"UI_Equipment", "_btnUpgrade"}, [&] { return CanImprove(kind, spared); });
  }
  if (!equipment.IsBetterEquipmentExist()) return;
  Visit(hands, "UI_Equipment", "OnClickEquipmentButton");
  hands.Tap({"UI_Equipment", "OnClickRecommendButton"});
}

void TendSkills(Hands& hands) {
  if (!IsOpen(Enum_ContentType::Summon)) return;
  if (CanLevelSkill()) {
    Visit(hands, "UI_Skill", "OnClickSkillButton");
    hands.Tap({"UI_Skill", "OnClickSkillAllLevelUp"});
  }
  EquipFavourites(hands, false);
  EquipFavourites(hands, true);
}

void Grow(Hands& hands) {
  SpendGold(hands, kGoldStatCount);
  SpendMasteryPoints(hands, MasteryCount());
  if (IsOpen(Enum_ContentType::Awakening)) {
    BuyEveryRow(hands, kPromotionTab, "UI_Player_Promotion", CountOf(Spec().GetSpecPromotionUpgrade()),
                [](int row) { return Saved::PromotionData().IsEnableLevelUp(row); });
  }
  if (IsOpen(Enum_ContentType::Rune)) {
    BuyEveryRow(hands, kRuneTab, "UI_Player_Rune", CountOf(Spec().GetSpecPlayerRuneGrowth()),
                [](int row) { return Saved::RuneGrowthData().IsEnableLevelUp(row); });
  }
}

void GrowAsShown(Hands& hands) {
  SpendGold(hands, kGoldStatCount);
  SpendMasteryPoints(hands, 1);
}

// The 2 limits the search for the cheapest to rows 0 and 1, and the 1 does the same for mastery
// row 0.
void GrowInAHurry(Hands& hands) {
  SpendGold(hands, 2);
  SpendMasteryPoints(hands, 1);
}

void RollOptions(Hands& hands) {
  for (const Enum_EquipmentType kind : kEquipmentTypes) {
    const int worn = Items(kind).EquippedIndex();
    if (worn < 0 || !IsKindOpen(kind)) continue;
    // Held by reference, as Roll has to see the grades and locks that its own taps change.
    const EquipmentDiceStatContainer& options = Saved::EquipmentData().GetDiceStatContainer(kind, worn);
    if (!IsWorthRolling(options)) continue;
    VisitItem(hands, kind, worn, "OnClickChangeOptionCategoryButton");
    Roll(hands, "UI_Equipment", options, Enum_ItemGrade::A);
  }
  const PromotionDiceStatContainer& options = Saved::PromotionData().PromotionDiceStatContainer;
  if (!IsOpen(Enum_ContentType::AwakeningOption) || !IsWorthRolling(options)) return;
  VisitGrowth(hands, kOptionTab, "UI_Player_PromotionDice");
  Roll(hands, "UI_Player_PromotionDice", options, Enum_ItemGrade::SR);
}

void WearNewestCostume(Hands& hands) {
  const int newest = Spec().GetSpecPromotion().at(Saved::PromotionData().CurrentPromotionLevel()).rewardSkinIndex;
  if (Saved::CostumeData().EquippedIndex() == newest) return;
  hands.Tap({"UI_TopSubMenu", "OnClickCostumeButton"});
  // The last equip button is taken to be the newest costume's. They are counted after the tap that
  // opens the screen, as a screen that is not up counts 0.
  hands.Tap({"UI_Costume", "_btnEquip", Hands::Count("UI_Costume", "_btnEquip") - 1});
}

// Looks without touching anything, so the Diarist can ask during play. Gold is judged by the
// cheapest row even if the guide wants a dearer one, and equipment with no stones spared for other
// kinds.
bool HasSomethingToBuyOrClaim() {
  const int cheapest = Cheapest(kGoldStatCount, GoldPrice);
  return (cheapest >= 0 && GoldPrice(cheapest) <= Held(Enum_CurrencyType::Gold)) || NextMastery(MasteryCount()) >= 0 ||
         Saved::GuideData().IsEnableClear() || std::ranges::any_of(kQuestTypes, HasQuestToClaim) || CanLevelSkill() ||
         std::ranges::any_of(kEquipmentTypes, [](Enum_EquipmentType kind) { return CanImprove(kind, 0); });
}

}  // namespace raxen
