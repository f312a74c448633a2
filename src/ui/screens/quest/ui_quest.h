#pragma once

#include <array>
#include <vector>

#include "framework/refresh_event.h"
#include "gamedata/spec/spec_enums.h"
#include "ui/framework/ui_base_popup.h"

namespace raxen {

struct SpecQuest;

/// One quest: its task, its progress, its reward, and a button that claims it or leads to where it is done.
class UI_Quest_Slot final : public GameBehaviour {
 public:
  void Layout(kit::Node root);

  /// An index past the quests of that kind hides the row.
  void Init(Enum_QuestType type, int index);
  void Refresh();
  void OnClickClaim();
  void OnClickLink();

 private:
  const SpecQuest* Quest() const;

  Text* _txtQuestTitle = nullptr;
  Text* _txtQuestProgress = nullptr;
  Text* _txtRewardAmount = nullptr;
  Slider* _sliderQuestProgress = nullptr;
  Image* _imgRewardIcon = nullptr;
  Button* _btnClaim = nullptr;
  Button* _btnLink = nullptr;
  SceneObject* _btnDisable = nullptr;
  Enum_QuestType _type = Enum_QuestType::Daily;
  int _questIndex = 0;
};

/// The daily, weekly and loop quests. The first daily and weekly quest, which is to finish the others, stands on top.
class UI_Quest final : public UI_BasePopup<UI_Quest>, public GameEventListener<RefreshEvent> {
 public:
  void Layout(kit::Node root);

  /// Takes the value of an Enum_QuestType.
  void SelectQuestType(int toggleIndex);
  void Refresh() override;
  void OnClickAllClaim();
  void OnGameEvent(RefreshEvent e) override;

 private:
  void OnStart() override { SelectQuestType(static_cast<int>(Enum_QuestType::Daily)); }
  void OnActivate() override { GameEventRegister::AddGameEventListening<RefreshEvent>(*this); }
  void OnDeactivate() override { GameEventRegister::RemoveGameEventListening<RefreshEvent>(*this); }
  void ShowRemainTime();

  UI_Quest_Slot* _mainSlot = nullptr;
  std::vector<UI_Quest_Slot*> _slots;
  /// By kind; there is no monthly tab.
  std::array<Toggle*, 4> _toggles{};
  ScrollView* _scroll = nullptr;
  Text* _txtRemainTime = nullptr;
  SceneObject* _spacerObject = nullptr;
  SceneObject* _alarmDaily = nullptr;
  SceneObject* _alarmWeekly = nullptr;
  SceneObject* _alarmLoop = nullptr;
  SceneObject* _alarmClaim = nullptr;
  Enum_QuestType _questType = Enum_QuestType::Daily;
};

}  // namespace raxen
