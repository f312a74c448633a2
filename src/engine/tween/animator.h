#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace raxen {

class Tintable;
struct AnimatorData;
struct AnimatorState;

/// Plays keyed animations from assets/animators/ (see docs/effects.md) on its object and the descendants: named states
/// whose eased keys drive position, scale, rotation, opacity, colour and visibility. Each time it is shown it enters
/// the file's default state, if there is one.
class Animator final : public Component {
 public:
  /// A missing file is logged, and the component then does nothing.
  explicit Animator(std::string_view name);

  /// Starts a state at a fraction of its length, and poses it at once. An unknown name is logged.
  void Play(std::string_view state, float normalizedTime = 0);

  /// Plays the state that the file gives for the trigger.
  void SetTrigger(std::string_view trigger);

  /// The state being played, or held at its end; empty when there is none.
  std::string_view CurrentState() const;
  bool IsPlaying() const { return _playing; }

  float speed = 1;

  /// Raised with the name of a state that has run to its end.
  Signal<std::string_view> onFinished;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  /// What one track of the current state drives.
  struct Target {
    Handle<SceneObject> object;
    Tintable* tintable = nullptr;
    /// Where others put the object, and where the track last moved it from there.
    Vec3 home;
    Vec3 placed;
  };

  void OnFrame() override;
  void Enter(const AnimatorState& state, float time);
  void Pose();
  void SendTargetsHome();

  const AnimatorData* _data;
  const AnimatorState* _state = nullptr;
  std::vector<Target> _targets;
  float _time = 0;
  bool _playing = false;
};

}  // namespace raxen
