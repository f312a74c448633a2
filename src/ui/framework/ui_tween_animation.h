#pragma once

#include "engine/core/ease.h"
#include "engine/core/signal.h"
#include "framework/game_behaviour.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

class UI_TweenAnimation;

enum class TweenAnimationType { Fade, Scale, MochiScale, SlideFromLeft, SlideFromRight };

/// One way of coming and going. It keeps no state, so one instance serves every widget.
class ITweenAnimation {
 public:
  virtual void Open(UI_TweenAnimation& animation) const = 0;
  virtual void Close(UI_TweenAnimation& animation) const = 0;
  virtual void Stop(UI_TweenAnimation& animation) const = 0;

 protected:
  ~ITweenAnimation() = default;
};

/// Plays an opening motion whenever its object is shown, and a closing one on request, in unscaled time.
class UI_TweenAnimation : public GameBehaviour {
 public:
  using TweenAnimationCallback = Action;

  explicit UI_TweenAnimation(TweenAnimationType type) : m_TweenAnimationType(type) {}

  void Open() { SafeSetActive(true); }

  /// Plays the closing motion and then hides the object.
  void Close();

  virtual void OnOpenComplete();
  void OnCloseComplete();

  Ease openEasy = Ease::OutBack;
  Ease closeEasy = Ease::InBack;
  float m_OpenTime = 0.2f;
  float m_OpenDalay = 0;
  float m_CloseTime = 0.2f;
  CanvasGroup* m_CanvasGroup = nullptr;
  TweenAnimationCallback OpenCallback;
  TweenAnimationCallback CloseCallback;

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

  TweenAnimationType m_TweenAnimationType;
  const ITweenAnimation* m_ITweenAnimation = nullptr;
  bool m_CloseProceeding = false;
};

}  // namespace raxen
