/*
 * Shows what a promotion changes, as a preview before its battle and as a summary after a won one.
 * Both popups rely on RankComparison, which sets one rank against the next. The preview passes the
 * current rank; the summary opens when the rank has already risen, so it passes the rank below.
 * Rank stats come from the spec table, the rank reached and the upgrade levels from the saved
 * promotion data.
 */
#include "ui/screens/growth/ui_player_promotion_popup.h"

#include "engine/core/numeric.h"
#include "framework/asset_manager.h"
#include "framework/debug.h"
#include "gamedata/progression/promotion_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/localize.h"
#include "gamedata/spec/spec_data_manager.h"
#include "gamedata/spec/string_value.h"
#include "ui/framework/ui_popup_ok.h"
#include "ui/hud/ui_content_unlock.h"
#include "ui/kit/kit.h"
#include "ui/screens/content_warning.h"
#include "ui/screens/costume/ui_costume.h"
#include "ui/screens/growth/stat_display.h"

namespace raxen {

namespace {

const std::vector<SpecPromotion>& Ranks() { return SpecDataManager::Instance().GetSpecPromotion(); }

int CurrentRank() { return PlayerDataManager::PromotionData().CurrentPromotionLevel(); }

}  // namespace

void UI_Player_Promotion_Popup_Stat::InitStat(Enum_StatType stat, float value, float nextValue) {
  // The duration is printed in seconds and the other stats as fractions, so 10 reads 10s and 1.5
  // reads 150%.
  const auto describe = [stat](float amount) {
    return stat == Enum_StatType::RaxenDuration ? Format("{0}s", amount) : Format("{0:N0}%", amount * 100);
  };
  _txtStatName->SetText(StringValue::GetStatName(stat));
  Localize::SetLocalizeFont(*_txtStatName);
  _txtStatValue->SetText(describe(value));
  _txtStatNextValue->SetText(describe(nextValue));
}

void UI_Player_Promotion_Popup_Upgrade::InitUpgrade(int index) {
  const PromotionData& promotion = PlayerDataManager::PromotionData();
  _imgUpgradeIcon->SetSprite(StatIcon(SpecDataManager::Instance().GetSpecPromotionUpgrade().at(index).statType));
  // Here at() needs a rank that is in the table. Open gets this far only after Show has confirmed
  // it.
  _txtPromotionGrade->SetText(Format("{0}", Ranks().at(CurrentRank()).grade));
  _txtUpgradeLevel->SetText(Format("Lv.{0}/{1}", promotion.GetUpgradeLevel(index), promotion.GetMaxUpgradeLevel()));
}

bool RankComparison::Show(int level) {
  using enum Enum_StatType;
  // With five ranks, level 3 compares index 3 with 4, level 4 fails for want of index 5, and level
  // -1 fails the first test.
  if (!HasIndex(Ranks(), level) || !HasIndex(Ranks(), level + 1)) return false;
  const SpecPromotion& from = Ranks()[level];
  const SpecPromotion& to = Ranks()[level + 1];
  _stats[0]->InitStat(Damage, from.damage, to.damage);
  _stats[1]->InitStat(Health, from.health, to.health);
  _stats[2]->InitStat(RaxenDamage, from.raxenDamage, to.raxenDamage);
  _stats[3]->InitStat(RaxenAttackSpeed, from.raxenAttackSpeed, to.raxenAttackSpeed);
  _stats[4]->InitStat(RaxenCriticalDamage, from.raxenCriticalDamage, to.raxenCriticalDamage);
  _stats[5]->InitStat(RaxenDuration, static_cast<float>(from.raxenDuration), static_cast<float>(to.raxenDuration));
  _imgCurrentGrade->SetSprite(AssetManager::Instance().GetGradeSprite(from.grade));
  _imgNextGrade->SetSprite(AssetManager::Instance().GetGradeSprite(to.grade));
  return true;
}

void UI_Player_Promotion_Popup::Open() {
  PopupStack::Push(*this);
  Object().SetActive(true);
  // Fails on the last rank, which has no next one. The popup is already pushed and active by now,
  // and Close undoes both.
  if (!_comparison->Show(CurrentRank())) {
    Debug::LogError("이미 최대 승급입니다.");
    return Close();
  }
  // The sum over the upgrades: levels 3, 5 and 2 read Lv10.
  int64_t total = 0;
  for (int i = 0; i < CountOf(_upgrades); ++i) {
    _upgrades[i]->InitUpgrade(i);
    total += PlayerDataManager::PromotionData().GetUpgradeLevel(i);
  }
  _txtUpgradeTotalLevel->SetText(Format("Lv{0}", total));
}

void UI_Player_Promotion_Popup::Close() {
  PopupStack::Pop(*this);
  Object().SetActive(false);
}

void UI_Player_Promotion_Popup::OnClickChallenge() {
  // Once the warning has been given, the popup closes and no challenge is tried. A refused
  // challenge leaves it open beneath the message.
  if (WarnIfAwayFromTheStages()) {
    Close();
  } else if (!PlayerDataManager::PromotionData().TryChallenge()) {  // a challenge closes every screen
    UI_Popup_OK::Instance().Open(Localize::GetString("UIPopup_Awakening_Warning"),
                                 Localize::GetString("UIPopup_Awakening_Warning_Desc"));
  }
}

void UI_Popup_Promotion_Clear::Open() {
  // What the rank unlocked has been announced since the boss fell, and would hide the new rank.
  UI_ContentUnlock::Instance().Close();
  UI_BasePopup::Open();
  if (!_comparison->Show(CurrentRank() - 1)) return Close();
  const auto& costumes = SpecDataManager::Instance().GetSpecCostume();
  // Unchecked indexing holds here because Show has just found both CurrentRank() - 1 and the rank
  // after it in the table.
  const int reward = Ranks()[CurrentRank()].rewardSkinIndex;
  // A reward index outside the costume table, such as -1, means that the rank brings no costume.
  const bool hasCostume = HasIndex(costumes, reward);
  _onRewardCostumeExist->SetActive(hasCostume);
  _onRewardCostumeNotExist->SetActive(!hasCostume);
  if (hasCostume) _costumeSlot->Init(&costumes[reward]);
}

void UI_Popup_Promotion_Clear::OnClickLink() {
  Close();
  UI_Costume::Instance().Open();
}

}  // namespace raxen
