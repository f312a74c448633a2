#pragma once

#include <map>

#include "battle/ports/guide_port.h"
#include "framework/game_event_manager.h"
#include "framework/refresh_event.h"
#include "framework/singleton_behaviour.h"
#include "gamedata/spec/spec_enums.h"

namespace raxen {

class GuideData;
class GuideFlow;
struct GuideStep;

/// Runs the tutorial of the current guide quest, if that is a forced one, until the quest can be claimed or the player
/// skips it. The flows are its child objects.
class GuideManager final : public SingletonBehaviour<GuideManager>,
                           public GameEventListener<RefreshEvent>,
                           public BattleGuidePort {
 public:
  bool IsGuideProgressing() override { return _isGuideProgressing; }
  void TryStartGuide(bool isAutoClear) override;
  void StopGuide();

  void SetGuideStep(const GuideStep& step, int stepIndex);
  void NextStep();

  /// Stops the flow, and says so if its quest is done.
  void TryAutoClear();

  /// Whether the first quest of that kind is behind the player, or the chain has none.
  bool IsClear(Enum_GuideType type) const;
  void RefreshTutorialBalloon();

  /// Hides the arrow, the balloon and the highlight.
  static void HideOverlay();

  void OnGameEvent(RefreshEvent e) override;

 private:
  void OnCreate() override;
  void OnStart() override;

  /// The quest of tapping a better item's notice could never be done by a player who already wears his best. This
  /// brings the notice up if there is such an item, and counts the quest as done if there is none.
  void OfferBetterEquipment();

  std::map<Enum_GuideType, GuideFlow*> _guideFlowDict;
  GuideFlow* _currentFlow = nullptr;
  bool _isGuideProgressing = false;
  GuideData* _guideData = nullptr;
};

}  // namespace raxen
