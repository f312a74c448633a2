/*
 * Keeps the red dots of the bottom menu up to date and opens the screens behind its buttons. Each
 * dot has one method that works its state out anew from the saved data, so it can be called at any
 * time and in any order. OnStart runs all five once, and after that a RefreshEvent reruns the one
 * it concerns. Battle events decide whether the menu is seen at all.
 */
#include "ui/hud/ui_bottom_menu.h"

#include <algorithm>

#include "gamedata/progression/equipment_data.h"
#include "gamedata/progression/gacha_data.h"
#include "gamedata/progression/promotion_data.h"
#include "gamedata/progression/rune_growth_data.h"
#include "gamedata/progression/skill_data.h"
#include "gamedata/save/alarm_manager.h"
#include "gamedata/save/content_unlock_manager.h"
#include "gamedata/save/currency_data.h"
#include "gamedata/save/player_data_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/stage_widgets.h"
#include "ui/screens/equipment/ui_equipment.h"
#include "ui/screens/growth/ui_player.h"

namespace raxen {

namespace {

/// The skill summon has no level rewards.
constexpr Enum_GachaType kRewardingSummons[] = {Enum_GachaType::WeaponGacha, Enum_GachaType::RingGacha,
                                                Enum_GachaType::GauntletGacha, Enum_GachaType::AmuletGacha};

bool Holds(Enum_CurrencyType type) { return PlayerDataManager::CurrencyData().GetAmount(type) > 0; }

bool IsOpen(Enum_ContentType content) { return ContentUnlockManager::Instance().IsUnlock(content, true); }

}  // namespace

// One reason is enough for the dot: currency for stat levels, a promotion challenge or slot that
// is ready, or a rune.
void UI_BottomMenu::SetGrowthAlarm() {
  const PromotionData& promotion = PlayerDataManager::PromotionData();
  _alarmGrowth->SetActive(Holds(Enum_CurrencyType::LevelUpStat) || promotion.IsEnableChallenge() ||
                          promotion.IsEnableLevelUpSlotExist() || PlayerDataManager::RuneGrowthData().IsRuneExist());
}

// Both lambdas are asked for each equipment type until one says yes. The check for better
// equipment takes no type and is made once, between the two.
void UI_BottomMenu::SetEquipmentAlarm() {
  const EquipmentData& equipment = PlayerDataManager::EquipmentData();
  const auto canMerge = [&](Enum_EquipmentType type) { return equipment.IsEnableGradeExist(type); };
  const auto hasNew = [](Enum_EquipmentType type) { return AlarmManager::Instance().HaveNewEquipment(type); };
  _alarmEquipment->SetActive(std::ranges::any_of(kEquipmentTypes, canMerge) || equipment.IsBetterEquipmentExist() ||
                             std::ranges::any_of(kEquipmentTypes, hasNew));
}

void UI_BottomMenu::SetSkillAlarm() {
  // The flag splits the skills into two groups, and both have to be asked.
  const SkillData& skills = PlayerDataManager::SkillData();
  _alarmSkill->SetActive(skills.IsEnableLevelUpExist(true) || skills.IsEnableLevelUpExist(false) ||
                         AlarmManager::Instance().HaveNewSkill());
}

void UI_BottomMenu::SetDungeonAlarm() {
  using enum Enum_CurrencyType;
  // Tickets 2 to 4 count only while their own dungeon is open, so a lone Ticket3 lights nothing
  // before the dragon dungeon opens. Tickets 1 and 5 have no such check of their own.
  const bool hasKey = Holds(Ticket1) || (IsOpen(Enum_ContentType::EquipmentDungeon) && Holds(Ticket2)) ||
                      (IsOpen(Enum_ContentType::DragonDungeon) && Holds(Ticket3)) ||
                      (IsOpen(Enum_ContentType::TowerDungeon) && Holds(Ticket4)) || Holds(Ticket5);
  // The goblin dungeon is the gate for the whole dot: while it is closed, no ticket lights it.
  _alarmDungeon->SetActive(IsOpen(Enum_ContentType::GoblinDungeon) && hasKey);
}

// Goes through the four listed summons and stops at the first with a level reward to collect.
void UI_BottomMenu::SetGachaAlarm() {
  _alarmGacha->SetActive(std::ranges::any_of(kRewardingSummons, [](Enum_GachaType type) {
    return PlayerDataManager::GachaData().IsEnableGetGachaLevelReward(type);
  }));
}

void UI_BottomMenu::OnClickCharacterButton() { UI_Player::Instance().Open(); }

void UI_BottomMenu::OnClickEquipmentButton() { UI_Equipment::Instance().OpenWeaponTap(); }

void UI_BottomMenu::OnClickSkillButton() { UIManager::Instance().Open(Enum_UIType::Skill); }

void UI_BottomMenu::OnClickDungeonButton() { UIManager::Instance().Open(Enum_UIType::Dungeon); }

void UI_BottomMenu::OnClickGachaButton() { UIManager::Instance().Open(Enum_UIType::Gacha_Weapon); }

// The same handler hides the menu and brings it back, so it has to stay registered while the menu
// is hidden.
void UI_BottomMenu::OnGameEvent(BattleEvent e) { ShowInStageFightOnly(*this, e); }

void UI_BottomMenu::OnGameEvent(RefreshEvent e) {
  switch (e.Type) {
    case Enum_RefreshEventType::PlayerGrowth:
      return SetGrowthAlarm();
    case Enum_RefreshEventType::Equipment:
      return SetEquipmentAlarm();
    case Enum_RefreshEventType::Skill:
      return SetSkillAlarm();
    case Enum_RefreshEventType::Gacha:
      return SetGachaAlarm();
    case Enum_RefreshEventType::Dungeon:
      return SetDungeonAlarm();
    // Other refresh events concern none of the dots.
    default:
      return;
  }
}

void UI_BottomMenu::OnCreate() {
  // This override replaces the base's OnCreate, so the base's part has to be called by hand.
  SingletonBehaviour::OnCreate();
  GameEventRegister::AddGameEventListening<BattleEvent>(*this);
  GameEventRegister::AddGameEventListening<RefreshEvent>(*this);
}

// Events report only later changes, so the state at the start has to be read here.
void UI_BottomMenu::OnStart() {
  SetGrowthAlarm();
  SetEquipmentAlarm();
  SetSkillAlarm();
  SetDungeonAlarm();
  SetGachaAlarm();
}

}  // namespace raxen
