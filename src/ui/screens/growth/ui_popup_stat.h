/*
 * Declares the popup that lists the hero's stats and the line type it repeats. Four lines are
 * fixed members, and the others are made from a prefab when the popup is created.
 */
#pragma once

#include <map>

#include "framework/refresh_event.h"
#include "gamedata/spec/spec_enums.h"
#include "ui/framework/ui_base_popup.h"

namespace raxen {

/// One line of the stat sheet.
class UI_Text_Stat final : public GameBehaviour {
 public:
  void Layout(kit::Node root);
  void InitStat(Enum_StatType statType, double value);

 private:
  Image* _imgIcon = nullptr;
  Text* _txtStatType = nullptr;
  Text* _txtStatValue = nullptr;
};

/// The hero's final stats.
class UI_Popup_Stat final : public UI_BasePopup<UI_Popup_Stat>, public GameEventListener<RefreshEvent> {
 public:
  void Layout(kit::Node root);
  void Refresh() override;
  void OnGameEvent(RefreshEvent e) override;

 private:
  void OnCreate() override;
  // Paired with the removal in OnDeactivate, so refresh events reach the popup only while it is
  // active.
  void OnActivate() override { GameEventRegister::AddGameEventListening<RefreshEvent>(*this); }
  void OnDeactivate() override { GameEventRegister::RemoveGameEventListening<RefreshEvent>(*this); }

  // Set by Layout and instantiated under _content by OnCreate, so Layout has to run first.
  Prefab<UI_Text_Stat> _uiStatPrefab;
  SceneObject* _content = nullptr;
  UI_Text_Stat* _statDamage = nullptr;
  UI_Text_Stat* _statHealth = nullptr;
  UI_Text_Stat* _statCritical = nullptr;
  UI_Text_Stat* _statCriticalDamage = nullptr;
  Text* _txtLevel = nullptr;
  Text* _txtPromotion = nullptr;
  Text* _txtPower = nullptr;
  /// Every line, the four fixed ones too.
  std::map<Enum_StatType, UI_Text_Stat*> _textStats;
};

}  // namespace raxen
