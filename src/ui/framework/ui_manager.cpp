/*
 * Routes the back key and requests for a screen to the screens themselves. What is open is kept in
 * PopupStack, not here, so closing means asking the top screen to Close and relying on it to pop
 * itself. A quest trigger is first turned into a screen kind and then takes the same path as any
 * other request, including the unlock check where one applies.
 */
#include "ui/framework/ui_manager.h"

#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/platform/time.h"
#include "framework/debug.h"
#include "framework/game_event.h"
#include "gamedata/save/content_unlock_manager.h"
#include "gamedata/spec/localize.h"
#include "ui/framework/ui_popup_ok.h"
#include "ui/screens/dungeon/ui_dungeon.h"
#include "ui/screens/equipment/ui_equipment.h"
#include "ui/screens/growth/ui_player.h"
#include "ui/screens/skill/ui_skill.h"
#include "ui/screens/summon/ui_gacha.h"

namespace raxen {

namespace {

/// Just short of a tenth of a second, so that six frames are never too few by a rounding.
constexpr double kBackKeyRest = 0.0999;
// Bounds CloseAllPopUp, which would otherwise loop forever on a screen whose Close leaves it on
// the stack.
constexpr int kMostScreensClosed = 100;

bool Admits(Enum_ContentType content) { return ContentUnlockManager::Instance().IsUnlock(content, false); }

void Quit() {
  // Listeners are told before the engine is asked to stop.
  GameEvent::Trigger(Enum_GameEventType::ApplicationQuit);
  Engine::RequestQuit();
}

}  // namespace

bool UIManager::IsOpen() const { return PopupStack::Count() > 0; }

void UIManager::CloseCurrentPopUp() {
  if (IPopup* top = PopupStack::Peek()) top->Close();
}

void UIManager::CloseAllPopUp() {
  for (int closed = 0; closed < kMostScreensClosed && IsOpen(); ++closed) CloseCurrentPopUp();
  // A screen is left here only when the limit ran out; typeid on the dereferenced pointer gives
  // its concrete class for the log.
  if (const IPopup* stuck = PopupStack::Peek()) {
    Debug::LogError("모든 팝업 닫기 실패");
    Debug::LogError(TypeName(typeid(*stuck)));
  }
}

void UIManager::Open(Enum_UIType uiType) {
  switch (uiType) {
    case Enum_UIType::PlayerGrowth_Gold:
      UI_Player::Instance().OpenGoldGrowth();
      break;
    case Enum_UIType::PlayerGrowth_Stat:
      UI_Player::Instance().OpenLevelStatGrowth();
      break;
    case Enum_UIType::PlayerGrowth_Promotion:
      if (Admits(Enum_ContentType::Awakening)) UI_Player::Instance().OpenPromotionPopup();
      break;

    case Enum_UIType::Equipment:
      UI_Equipment::Instance().Open();
      break;

    case Enum_UIType::Skill:
      // Skills wait for the Summon unlock, as both gacha screens do.
      if (Admits(Enum_ContentType::Summon)) UI_Skill::Instance().Open();
      break;

    case Enum_UIType::Gacha_Weapon:
      if (Admits(Enum_ContentType::Summon)) UI_Gacha::Instance().OpenTargetPanel(Enum_GachaType::WeaponGacha);
      break;

    case Enum_UIType::Gacha_Skill:
      if (Admits(Enum_ContentType::Summon)) UI_Gacha::Instance().OpenTargetPanel(Enum_GachaType::SkillGacha);
      break;

    case Enum_UIType::Dungeon:
      if (Admits(Enum_ContentType::GoblinDungeon)) UI_Dungeon::Instance().Open();
      break;
  }
}

void UIManager::OpenWithQuestTrigger(Enum_QuestTrigger trigger) {
  if (const auto screen = ScreenOf(trigger)) Open(*screen);
}

// Several triggers may share a screen. One without a screen gives nullopt, and
// OpenWithQuestTrigger then does nothing.
std::optional<Enum_UIType> UIManager::ScreenOf(Enum_QuestTrigger trigger) {
  switch (trigger) {
    case Enum_QuestTrigger::Gacha:
      return Enum_UIType::Gacha_Weapon;
    case Enum_QuestTrigger::GradeUpEquipment:
    case Enum_QuestTrigger::LevelUpEquipment:
    case Enum_QuestTrigger::RollOptionEquipment:
    case Enum_QuestTrigger::ForgeEquipment:
      return Enum_UIType::Equipment;
    case Enum_QuestTrigger::EnterDungeon:
      return Enum_UIType::Dungeon;
    case Enum_QuestTrigger::LevelUpGoldGrowth:
      return Enum_UIType::PlayerGrowth_Gold;
    case Enum_QuestTrigger::LevelUpSkill:
      return Enum_UIType::Skill;
    default:
      return std::nullopt;
  }
}

void UIManager::OnFrame() {
  // Only accepted presses set _lastTime: after one at 10.00 s, another at 10.05 is dropped and one
  // at 10.20 counts. Its start at minus infinity lets the very first press through.
  if (!Input::WasKeyPressed(Key::Escape) || _backButtonDisable || Time::RealNow() - _lastTime < kBackKeyRest) return;
  _lastTime = Time::RealNow();
  if (IsOpen()) return CloseCurrentPopUp();
  // This dialog joins the stack too, so a second back press closes it instead of quitting.
  UI_Popup_OK::Instance().Open(Localize::GetString("UIPopup_Exit"), Localize::GetString("UIPopup_Exit_Desc"), Quit,
                               [] {});
}

void ScreensAdapter::CloseAllPopUp() {
  // Without a manager instance there is nothing to close, and the call does nothing.
  if (UIManager* screens = UIManager::TryGetInstance()) screens->CloseAllPopUp();
}

}  // namespace raxen
