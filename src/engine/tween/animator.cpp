/*
 * Turns animator files into named states of keyed tracks and plays them on a tree of scene
 * objects. A file is parsed once per run into a shared cache, and the components only point into
 * it. Entering a state resolves its tracks into targets, one for each track and in the same order,
 * so that one index serves both lists. From then on each frame moves the clock, poses the targets
 * at that time, and at the end of the state hides the object, goes on to the next state or holds.
 */
#include "engine/tween/animator.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/keys.h"
#include "engine/core/per_run.h"
#include "engine/platform/resources.h"
#include "engine/platform/time.h"
#include "engine/render/tintable.h"

namespace raxen {

// The keys for one object below the animator, or for the animator's own object if `path` is empty.
// A property without keys is left alone.
struct AnimatorTrack {
  std::string path;
  Keys<float> x, y, scale, scaleX, scaleY, rotation, alpha, active;
  Keys<Color> color;
};

// ReadState fills this by position, so the order of the fields matters: `loop` and `hide` would
// change places without a compile error.
struct AnimatorState {
  std::string name;
  float length = 0;
  bool loop = false;
  bool hide = false;
  std::string next;
  std::vector<AnimatorTrack> tracks;
};

// Running animators point at entries of `states`, which a std::map keeps in place.
struct AnimatorData {
  std::string name;
  bool unscaled = false;
  std::string defaultState;
  std::map<std::string, AnimatorState, std::less<>> states;
  std::map<std::string, std::string, std::less<>> triggers;
};

namespace {

using nlohmann::json;

// Also raises `lastKeyTime` to the time of the last key in any list. With x ending at 0.3 and
// alpha at 0.5, a state that came in at 0 leaves with 0.5.
AnimatorTrack ReadTrack(const json& object, float& lastKeyTime) {
  RequireOnlyMembers(object, {"path", "x", "y", "scale", "scaleX", "scaleY", "rotation", "alpha", "active", "color"});
  const auto read = [&]<class T>(const char* name, Keys<T>& keys) {
    if (object.contains(name)) object[name].get_to(keys);
    if (!keys.keys.empty()) lastKeyTime = std::max(lastKeyTime, keys.keys.back().time);
  };
  AnimatorTrack track{object.value("path", "")};
  read("x", track.x);
  read("y", track.y);
  read("scale", track.scale);
  read("scaleX", track.scaleX);
  read("scaleY", track.scaleY);
  read("rotation", track.rotation);
  read("alpha", track.alpha);
  read("active", track.active);
  read("color", track.color);
  return track;
}

AnimatorState ReadState(const std::string& name, const json& object) {
  RequireOnlyMembers(object, {"length", "loop", "hide", "next", "tracks"});
  AnimatorState state{name, 0, object.value("loop", false), object.value("hide", false), object.value("next", "")};
  for (const json& track : object.value("tracks", json::array()))
    state.tracks.push_back(ReadTrack(track, state.length));
  // A length in the file wins over the one gathered from the keys. Keys ending at 0.5 with a
  // length of 0.8 make the state last 0.3 longer.
  state.length = object.value("length", state.length);
  // OnFrame wraps a loop's time by its length, and wrapping by zero gives NaN.
  if (state.loop && state.length <= 0) throw std::runtime_error(fmt::format("the loop \"{}\" has no length", name));
  return state;
}

AnimatorData ReadAnimator(std::string_view name, const json& document) {
  RequireOnlyMembers(document, {"unscaled", "default", "triggers", "states"});
  AnimatorData data{std::string(name), document.value("unscaled", false), document.value("default", "")};
  for (const auto& [key, state] : document.at("states").items()) data.states[key] = ReadState(key, state);
  data.triggers = document.value("triggers", data.triggers);

  // Runs after all states are read, since a state may name one that comes later. An empty name
  // means none.
  const auto require = [&](const std::string& state) {
    if (!state.empty() && !data.states.contains(state)) throw std::runtime_error("there is no state " + state);
  };
  require(data.defaultState);
  for (const auto& [trigger, state] : data.triggers) require(state);
  for (const auto& [key, state] : data.states) require(state.next);
  return data;
}

const AnimatorData& FindAnimator(std::string_view name) {
  auto& library = PerRun<std::map<std::string, AnimatorData, std::less<>>>();
  if (const auto known = library.find(name); known != library.end()) return known->second;
  // The entry is made before the file is read. If reading fails it stays without states, later
  // lookups return it without another attempt, and Play ignores it silently.
  AnimatorData& data = library[std::string(name)];
  Resources::ReadJson(fmt::format("animators/{}.json", name),
                      [&](const json& document) { data = ReadAnimator(name, document); });
  return data;
}

template <class... All>
bool AnyKeys(const All&... all) {
  return (!all.keys.empty() || ...);
}

/// A switch does not blend: it holds the value of the last key that has been reached.
bool IsOnAt(const Keys<float>& keys, float time) {
  // Needs at least one key. Before the first key's time, that key's value already holds: with keys
  // 1 at 0.2 and 0 at 0.5, the switch is on until 0.5 and off from there.
  float value = keys.keys.front().value;
  for (const auto& key : keys.keys) {
    if (key.time <= time) value = key.value;
  }
  return value != 0;
}

}  // namespace

Animator::Animator(std::string_view name) : _data(&FindAnimator(name)) {}

void Animator::Play(std::string_view state, float normalizedTime) {
  if (const auto found = _data->states.find(state); found != _data->states.end()) {
    // Half of a state lasting 2 starts at 1. Playing the current state again restarts it.
    Enter(found->second, Clamp01(normalizedTime) * found->second.length);
  } else if (!_data->states.empty()) {
    Log::Error(fmt::format("The animator \"{}\" has no state \"{}\".", _data->name, state));
  }
}

void Animator::SetTrigger(std::string_view trigger) {
  // A state is its own trigger, unless the file says otherwise.
  const auto found = _data->triggers.find(trigger);
  Play(found != _data->triggers.end() ? found->second : trigger);
}

std::string_view Animator::CurrentState() const { return _state != nullptr ? _state->name : std::string_view(); }

void Animator::OnActivate() {
  // A state that was started before the activation goes on, and the default does not replace it.
  if (!_playing && !_data->defaultState.empty()) Play(_data->defaultState);
}

// Forgetting the state lets the next activation begin with the default. It also tells a Pose or
// OnFrame that is still running to stop.
void Animator::OnDeactivate() {
  SendTargetsHome();
  _state = nullptr;
  _playing = false;
}

// The old targets go home first, so that the new ones don't take an animated position for their
// home.
void Animator::Enter(const AnimatorState& state, float time) {
  SendTargetsHome();
  for (const AnimatorTrack& track : state.tracks) {
    SceneObject* object = track.path.empty() ? &Object() : Object().Find(track.path);
    // Added even when the object is missing, or the later targets would no longer line up with
    // their tracks.
    Target& target = _targets.emplace_back(Target{object});
    if (object == nullptr) {
      Log::Error(fmt::format("The animator \"{}\" finds no object \"{}\".", _data->name, track.path));
      continue;
    }
    target.home = target.placed = object->LocalPosition();
    if (AnyKeys(track.alpha, track.color)) target.tintable = object->GetComponent<Tintable>();
  }
  _state = &state;
  _time = time;
  _playing = true;
  Pose();
}

// Puts back only objects that still stand where a track left them. With home 10 and placed 15, an
// object at 15 returns to 10, but one that others moved to 40 stays there. Scale, rotation and
// tint keep their last values.
void Animator::SendTargetsHome() {
  for (const Target& target : _targets) {
    if (target.object && target.object->LocalPosition() == target.placed) target.object->SetLocalPosition(target.home);
  }
  _targets.clear();
}

void Animator::OnFrame() {
  if (!_playing) return;
  const AnimatorState& state = *_state;
  _time += (_data->unscaled ? Time::UnscaledDelta() : Time::Delta()) * speed;
  // Keeps the remainder, so a loop of length 2 goes from 2.1 to 0.1 and never reaches the end
  // check below.
  if (state.loop) _time = std::fmod(_time, state.length);
  Pose();
  if (_state != &state || _time < state.length) return;

  // Cleared before the follow-up, because Play sets it again for the next state, which starts at 0
  // whatever the overshoot.
  _playing = false;
  if (state.hide) {
    Object().SetActive(false);
  } else if (!state.next.empty()) {
    Play(state.next);
  }
  // Comes last, so a handler already sees the next state as current, while the name it gets is
  // that of the finished one.
  onFinished.Raise(state.name);
}

void Animator::Pose() {
  // Showing or hiding an object runs its steps, and they may change the state or stop this animator.
  const AnimatorState* state = _state;
  for (size_t i = 0; _state == state && i < _targets.size(); ++i) {
    const AnimatorTrack& track = state->tracks[i];
    Target& target = _targets[i];
    if (!target.object) continue;
    SceneObject& object = *target.object;

    if (AnyKeys(track.x, track.y)) {
      // A position other than the last placed one means that someone else moved the object, and
      // that becomes the new home. With home 10 and offset 5 it stands at 15; if it is then set to
      // 100, an offset of 6 puts it at 106.
      if (object.LocalPosition() != target.placed) target.home = object.LocalPosition();
      target.placed = target.home + Vec3{track.x.At(_time), track.y.At(_time)};
      object.SetLocalPosition(target.placed);
    }
    if (AnyKeys(track.scale, track.scaleX, track.scaleY)) {
      // Missing keys count as 1. A scaleX of 2 with a scale of 0.5 gives 1.
      object.SetLocalScale(Vec2{track.scaleX.At(_time, 1), track.scaleY.At(_time, 1)} * track.scale.At(_time, 1));
    }
    if (AnyKeys(track.rotation)) object.SetLocalRotation(track.rotation.At(_time));
    if (target.tintable != nullptr) {
      // Without colour keys the current tint is kept, and without alpha keys the colour's own
      // alpha, so either can be animated alone.
      const Color color = track.color.At(_time, target.tintable->Tint());
      target.tintable->SetTint(color.WithAlpha(track.alpha.At(_time, color.a)));
    }
    // Must stay last: the steps it sets off may replace `_targets`, and `target` would then refer
    // to nothing.
    if (AnyKeys(track.active)) object.SetActive(IsOnAt(track.active, _time));
  }
}

}  // namespace raxen
