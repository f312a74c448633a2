#pragma once

#include "battle/battles/battle_event.h"
#include "framework/game_behaviour.h"
#include "framework/game_event_manager.h"
#include "framework/refresh_event.h"
#include "gamedata/spec/spec_enums.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

class GuideData;
class QuestData;
class UI_RewardSlot;
struct SpecGuideQuest;

/// The panel of what to do next: the current guide quest, and after the last of those the nearest quest. A tap claims
/// it once it is done.
class UI_Guide final : public GameBehaviour,
                       public GameEventListener<RefreshEvent>,
                       public GameEventListener<BattleEvent> {
 public:
  void Layout(kit::Node root);
  void Refresh();

  void OnClickClaim();
  void OnClickLink();

  void OnGameEvent(RefreshEvent e) override;
  void OnGameEvent(BattleEvent e) override;

 private:
  void OnCreate() override;
  void OnActivate() override { Refresh(); }

  void ShowGuide();
  void ShowQuest();
  void ShowProgress(int progress, int required, bool isClearable);

  Text* _txtQuestType = nullptr;
  Text* _txtTitle = nullptr;
  Text* _txtProgress = nullptr;
  Slider* _sliderProgress = nullptr;
  UI_RewardSlot* _rewardSlot = nullptr;
  SceneObject* _objOnClear = nullptr;
  SceneObject* _tutorialOnClear = nullptr;

  QuestData* _questData = nullptr;
  GuideData* _guideData = nullptr;
  const SpecGuideQuest* _currentGuideSpec = nullptr;
  Enum_QuestType _questType{};
  int _questIndex = 0;
};

}  // namespace raxen
