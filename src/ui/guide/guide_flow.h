#pragma once

#include <functional>
#include <vector>

#include "gamedata/spec/spec_enums.h"
#include "ui/guide/guide_step.h"

namespace raxen {

class Button;
class Toggle;

/// The tutorial of one kind of guide quest. It follows the screens: it moves on as soon as the next step's target
/// shows, and back when its own is gone, so it finds its place again whatever opens or closes them.
class GuideFlow final : public Component {
 public:
  void StartGuideFlow(bool isAutoClear);
  void SetGuideStep();
  void FindGuideTarget();

  /// Past the last step it ends the guide, and returns false.
  bool TryNextStep();
  void FinishGuideFlow();

  void OnClickTarget();
  void OnToggleTarget(bool isOn);

  bool WaitingForClear() const;
  void FindLastActiveTarget();

  /// For setting flows up: takes the kind from the object's name, and logs each step that has no target.
  void SetEnum();
  void FindNone() const;

  Enum_GuideType GuideType{};
  std::vector<GuideStep> Steps;
  /// Whether the task can be advanced now. While it cannot, as with an empty purse, the flow points at nothing and so
  /// leaves the player free. Unset, it always can.
  std::function<bool()> IsPossible;
  /// What the player is told while the task cannot be advanced, where he could not tell why: steps that only explain,
  /// whose balloons are the texts of the steps past the last of `Steps`. `WhyHeld` picks one by its index, or none
  /// with -1.
  std::vector<GuideStep> HeldSteps;
  std::function<int()> WhyHeld;

 private:
  void OnFrame() override { FindGuideTarget(); }

  /// Null for a step that does not exist, or whose target does not show.
  RectTransform* ShownTarget(int stepIndex) const;
  void RemoveTargetListeners();
  /// Tells once why the task is held, while it is.
  void ShowWhyHeld();

  int _currentStepIndex = 0;
  int _heldStepShown = -1;
  Handle<Button> _btnTarget;
  Handle<Toggle> _toggleTarget;
};

}  // namespace raxen
