#pragma once

#include <span>
#include <vector>

#include "engine/core/signal.h"
#include "engine/skeleton/skeleton_data.h"

namespace raxen {

/// One playing of an animation. One that does not loop stays on its last pose.
struct AnimationTrack {
  const Animation* animation = nullptr;
  bool loop = false;
  /// Seconds into the animation.
  float time = 0;
};

/// What a skeleton is playing. Advancing it only counts time and raises events; no bone is touched.
class AnimationState {
 public:
  /// In animation time, so that a faster swing also blends faster.
  static constexpr float kCrossFade = 0.1f;

  /// A track and the one that it is taking over from.
  struct Layer {
    /// How far the cross-fade has come, from 0 to 1.
    float Weight() const { return previous.animation ? Clamp01(age / kCrossFade) : 1; }

    AnimationTrack current;
    AnimationTrack previous;
    float age = 0;
    /// Tells one playing from the next, which a callback may start at any time.
    int serial = 0;
    size_t nextEvent = 0;
  };

  /// Starts `animation` from its beginning and fades out what the track was playing. Tracks add up.
  void Play(const Animation& animation, bool loop, size_t track = 0);

  /// Stops everything at once. The listeners stay.
  void Clear();

  /// Null while the track plays nothing.
  const AnimationTrack* Current(size_t track = 0) const;
  std::span<const Layer> Layers() const { return _layers; }

  float TimeScale() const { return _timeScale; }
  void SetTimeScale(float scale) { _timeScale = scale; }

  /// Raises every event on the way, however long the step. A track that a listener replaces raises no more.
  void Advance(float seconds);

  Signal<const AnimationTrack&, const AnimationEvent&> OnEvent;
  /// At the end of an animation, and of each round of a loop.
  Signal<const AnimationTrack&> OnComplete;

 private:
  void AdvanceTrack(size_t track, float step);

  std::vector<Layer> _layers;
  float _timeScale = 1;
  int _lastSerial = 0;
};

}  // namespace raxen
