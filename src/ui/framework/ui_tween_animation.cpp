/*
 * Plays the motions by which a widget comes and goes. Activation runs the strategy's Open, whose
 * tween ends in OnOpenComplete; Close runs the strategy's Close, whose tween ends in
 * OnCloseComplete, which deactivates the object and then calls CloseCallback. The strategies hold
 * no state and read times and targets from the widget passed to them. OnCreate has to pick the
 * strategy before an activation, which plays no motion without one.
 */
#include "ui/framework/ui_tween_animation.h"

#include "engine/core/numeric.h"
#include "engine/tween/tween.h"
#include "engine/widgets/canvas.h"

namespace raxen {

namespace {

Tween Delayed(Tween tween, const UI_TweenAnimation& animation) {
  return tween.SetDelay(animation.m_OpenDalay).SetUnscaled();
}

void OpenWith(Tween tween, UI_TweenAnimation& animation) {
  Delayed(tween, animation).OnComplete([&animation] { animation.OnOpenComplete(); });
}

// Unlike an opening, a closing does not wait for m_OpenDalay.
void CloseWith(Tween tween, UI_TweenAnimation& animation) {
  tween.SetUnscaled().OnComplete([&animation] { animation.OnCloseComplete(); });
}

struct FadeAnim final : ITweenAnimation {
  void Open(UI_TweenAnimation& animation) const override {
    animation.m_CanvasGroup->SetAlpha(0);
    OpenWith(Tween::Fade(*animation.m_CanvasGroup, 1, animation.m_OpenTime), animation);
  }
  void Close(UI_TweenAnimation& animation) const override {
    // Starts from the fully open state, as the other closings do, so a Close in mid-opening jumps
    // there first.
    animation.m_CanvasGroup->SetAlpha(1);
    CloseWith(Tween::Fade(*animation.m_CanvasGroup, 0, animation.m_CloseTime), animation);
  }
  void Stop(UI_TweenAnimation& animation) const override { Tween::KillAll(*animation.m_CanvasGroup); }
};

struct ScaleAnim : ITweenAnimation {
  void Open(UI_TweenAnimation& animation) const override {
    animation.Object().SetLocalScale({0, 0});
    OpenWith(Tween::Scale(animation.Object(), 1, animation.m_OpenTime).SetEase(animation.openEasy), animation);
  }
  void Close(UI_TweenAnimation& animation) const override {
    animation.Object().SetLocalScale({1, 1});
    CloseWith(Tween::Scale(animation.Object(), 0, animation.m_CloseTime).SetEase(animation.closeEasy), animation);
  }
  void Stop(UI_TweenAnimation& animation) const override { Tween::KillAll(animation.Object()); }
};

struct MochiAnim final : ScaleAnim {
  void Open(UI_TweenAnimation& animation) const override {
    animation.Object().SetLocalScale({0, 0});
    // Two tweens with different easing, but only the one for X reports completion; otherwise
    // OnOpenComplete would run twice.
    Delayed(Tween::ScaleY(animation.Object(), 1, animation.m_OpenTime).SetEase(Ease::OutBack), animation);
    OpenWith(Tween::ScaleX(animation.Object(), 1, animation.m_OpenTime).SetEase(Ease::OutCirc), animation);
  }
};

template <int kSide>
struct SlideAnim final : ITweenAnimation {
  // With a width of 1000 the left side gives -1000 and the right side 1000. The opening ends at x
  // 0, so the widget has to have its resting place there.
  static float Offstage() { return kSide * Canvas::Bounds().Width(); }
  static Tween Slide(UI_TweenAnimation& animation, float from, float to, float seconds) {
    RectTransform& rect = RectTransform::Of(animation.Object());
    rect.SetAnchoredPosition({from, rect.AnchoredPosition().y});
    return Tween::AnchoredMoveX(rect, to, seconds);
  }

  void Open(UI_TweenAnimation& animation) const override {
    OpenWith(Slide(animation, Offstage(), 0, animation.m_OpenTime).SetEase(Ease::OutCirc), animation);
  }
  void Close(UI_TweenAnimation& animation) const override {
    CloseWith(Slide(animation, 0, Offstage(), animation.m_CloseTime).SetEase(animation.closeEasy), animation);
  }
  void Stop(UI_TweenAnimation& animation) const override { Tween::KillAll(RectTransform::Of(animation.Object())); }
};

using SlideFromLeftAnim = SlideAnim<-1>;
using SlideFromRightAnim = SlideAnim<1>;

template <class Strategy>
constexpr Strategy instance;

// Indexed by the value of TweenAnimationType, so the order must match the enum: MochiScale is 2
// and finds MochiAnim.
constexpr const ITweenAnimation* kStrategies[] = {&instance<FadeAnim>, &instance<ScaleAnim>, &instance<MochiAnim>,
                                                  &instance<SlideFromLeftAnim>, &instance<SlideFromRightAnim>};

}  // namespace

void UI_TweenAnimation::Close() {
  // A second call during the closing is ignored, so that it does not start the motion over.
  if (m_ITweenAnimation == nullptr || std::exchange(m_CloseProceeding, true)) return;
  m_ITweenAnimation->Stop(*this);
  m_ITweenAnimation->Close(*this);
}

void UI_TweenAnimation::OnOpenComplete() {
  if (OpenCallback) OpenCallback();
}

void UI_TweenAnimation::OnCloseComplete() {
  m_CloseProceeding = false;
  SafeSetActive(false);
  if (CloseCallback) CloseCallback();
}

void UI_TweenAnimation::OnCreate() {
  if (m_TweenAnimationType == TweenAnimationType::Fade) m_CanvasGroup = &Object().GetOrAddComponent<CanvasGroup>();
  const int type = static_cast<int>(m_TweenAnimationType);
  if (HasIndex(kStrategies, type)) m_ITweenAnimation = kStrategies[type];
}

void UI_TweenAnimation::OnActivate() {
  if (m_ITweenAnimation != nullptr) m_ITweenAnimation->Open(*this);
}

void UI_TweenAnimation::OnDeactivate() {
  if (m_ITweenAnimation != nullptr) m_ITweenAnimation->Stop(*this);
  // Also needed when the object is hidden in mid-closing: with the flag still set, the next Close
  // would return at once.
  m_CloseProceeding = false;
}

}  // namespace raxen
