#include "engine/skeleton/animation_state.h"

#include <algorithm>

namespace raxen {
namespace {

/// Bounds the work of one step, whatever time scale a table or a debug option has set.
constexpr float kMostRoundsInAStep = 16;

}  // namespace

void AnimationState::Play(const Animation& animation, bool loop, size_t track) {
  if (track >= _layers.size()) _layers.resize(track + 1);
  Layer& layer = _layers[track];
  // A track that was replaced before it ever advanced was never seen: the fade still starts from the one before it.
  const AnimationTrack seen = layer.age > 0 ? layer.current : layer.previous;
  layer = {.current = {&animation, loop}, .previous = seen, .serial = ++_lastSerial};
}

void AnimationState::Clear() { std::ranges::fill(_layers, Layer{}); }

const AnimationTrack* AnimationState::Current(size_t track) const {
  return track < _layers.size() && _layers[track].current.animation ? &_layers[track].current : nullptr;
}

void AnimationState::Advance(float seconds) {
  const float step = seconds * _timeScale;
  if (!(step > 0)) return;
  for (size_t track = 0; track < _layers.size(); ++track) {
    if (_layers[track].current.animation) AdvanceTrack(track, step);
  }
}

void AnimationState::AdvanceTrack(size_t track, float step) {
  // Listeners may grow the list, so the layer is looked up anew after each of them.
  const auto layer = [this, track]() -> Layer& { return _layers[track]; };
  const Animation& animation = *layer().current.animation;
  const int serial = layer().serial;
  const bool loop = layer().current.loop;
  layer().age += step;
  if (!loop && layer().current.time >= animation.duration) return;

  float time = layer().current.time + std::min(step, animation.duration * kMostRoundsInAStep);
  while (true) {
    layer().current.time = std::min(time, animation.duration);
    const AnimationTrack playing = layer().current;
    while (layer().nextEvent < animation.events.size() && animation.events[layer().nextEvent].time <= playing.time) {
      OnEvent.Raise(playing, animation.events[layer().nextEvent++]);
      if (layer().serial != serial) return;
    }
    if (time < animation.duration) return;
    OnComplete.Raise(playing);
    if (!loop || layer().serial != serial) return;
    time -= animation.duration;
    layer().nextEvent = 0;
  }
}

}  // namespace raxen
