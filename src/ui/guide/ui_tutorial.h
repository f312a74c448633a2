#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/singleton_behaviour.h"
#include "ui/guide/guide_step.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

class CanvasGroup;
class TouchHole;

/// The balloon with the text of a tutorial step.
class UI_TutorialBalloon final : public SingletonBehaviour<UI_TutorialBalloon> {
 public:
  void Layout(kit::Node root);
  void SetDescription(std::string_view desc);
  std::string_view Description() const;

 private:
  Text* _txtDiscription = nullptr;
};

/// Marks the place of a balloon in a scene.
class UI_Tutorial_Balloon final : public SingletonBehaviour<UI_Tutorial_Balloon> {};

/// The overlay of a tutorial step: an arrow and a balloon beside the target, a skip button, and a blocker that lets
/// only the target be touched.
///
/// A step that only explains lets its balloon go once it has been read, for the player may leave its task undone for
/// a long time, and it would stand over the fight all along.
///
/// It must never hold the player to something that he cannot do. So whenever the target is covered, as by a popup, or
/// cannot be pressed, all of it steps aside, with the highlighter, until that has passed.
class UI_Tutorial final : public SingletonBehaviour<UI_Tutorial> {
 public:
  void Layout(kit::Node root);

  void Hide();
  /// Shows the blocker too.
  void ShowArrow();
  void ShowBalloon();
  void SetGuide(const GuideStep& step, int guideIndex, int stepIndex);

  /// The text of the step that was set last.
  void SetDescription();
  /// A key that has no text leaves the balloon as it is.
  void SetDescription(std::string_view key);

  void SetSkipButton(bool active) { SkipButton->SetActive(active); }
  void SkipTutorial();
  void NextStep() {}

  /// The widget that the player is being asked to tap, or null.
  const RectTransform* AskedTarget() const;
  /// The widget that the step shows, whether it asks for a tap or only explains; null while the overlay is hidden.
  const RectTransform* ShownTarget() const;

  SceneObject* TutorialArrow = nullptr;
  SceneObject* TutorialArrowRotate = nullptr;
  SceneObject* TutorialObject = nullptr;
  SceneObject* SkipButton = nullptr;
  TouchHole* ImgTouchBlocker = nullptr;
  UI_TutorialBalloon* TutorialBalloon = nullptr;

 private:
  void OnCreate() override;
  void OnLateFrame() override;

  bool IsTargetWithinReach() const;
  /// How far from the target's middle the arrow's tip stands on `side`, clear of all that the target shows.
  static float ArrowReach(const Rect& target, const Rect& extent, ArrowRotation side);
  /// All that the arrow covers on `side` as it bobs.
  static Rect ArrowBox(const Rect& target, const Rect& extent, ArrowRotation side);
  void PlaceArrow(const Rect& target, const Rect& extent);
  /// The target with its words, which neither the arrow nor the balloon covers.
  Rect ExtentOf(const Rect& target) const;
  /// Lets an explaining balloon go once it has been read.
  void TimeBalloon();
  /// Tells the notices where the arrow stands, `arrow` all that it covers, so that those beside it stand aside.
  static void KeepNoticesOffArrow(std::optional<Rect> arrow);
  /// On the asked side of the target, unless the screen's edge pushes it onto the target or the step's subject, the
  /// skip button included; then on the side that covers the least of them.
  void PlaceBalloon(const Rect& target, std::span<const Rect> marks, const Rect& arrow);

  /// Where the balloon stands: as wide as its words up to `width`, around `middle`, on the side `offset` of the target.
  struct BalloonPlace {
    float width = 0;
    Vec2 middle;
    Vec2 offset;
  };
  /// All that the balloon's place is chosen from. The search is dear on a crowded screen, so the place is chosen again
  /// only when one of these moves.
  struct BalloonInputs {
    Rect target, kept, arrow, bounds;
    std::vector<Rect> marks, readable;
    BalloonPosition asked = BalloonPosition::Up;
    std::string words;
    bool operator==(const BalloonInputs&) const = default;
  };
  /// Of the places beside the target, the first that covers nothing; where none is free, the free place nearest to it
  /// or else the one that covers the least.
  BalloonPlace ChooseBalloonPlace(const BalloonInputs& inputs);

  CanvasGroup* _canvasGroup = nullptr;
  RectTransform* _pointer = nullptr;
  Handle<RectTransform> _target;
  std::function<RectTransform*()> _findSubject;
  BalloonPosition _balloonPosition = BalloonPosition::Up;
  /// The side of the target that the arrow points from, as the step asks.
  ArrowRotation _arrowSide = ArrowRotation::Up;
  bool _isWaiting = false;
  float _balloonShownFor = 0;
  BalloonInputs _balloonInputs;
  BalloonPlace _balloonPlace;
  bool _isBalloonPlaced = false;
  int _guideIndex = 0;
  int _stepIndex = 0;
};

}  // namespace raxen
