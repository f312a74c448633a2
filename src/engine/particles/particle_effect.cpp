/*
 * Plays effects as functions of age and seed. Play picks a seed, OnLateFrame advances the age and
 * decides when the effect is over, and drawing rebuilds the particles: DrawEmitters gives each
 * emitter a seed, DrawEmitter finds the numbers that can be alive, and a short-lived Particle
 * works out its place and look. Emitters marked as behind are drawn by Rear, a second renderer on
 * the same object. Past positions are recorded only for effects with a trail.
 */
#include "engine/particles/particle_effect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/particles/effect_data.h"
#include "engine/platform/time.h"
#include "engine/render/batch.h"
#include "engine/render/sprite.h"

namespace raxen {
namespace {

constexpr size_t kWaypoints = 64;

struct EffectSeeds {
  Rng rng;
};

/// One particle at one moment, worked out from its seed.
class Particle {
 public:
  // The same seed and number give the same draws in every picture, so the order of draws must not
  // depend on age, or a particle would flicker. Number 13 of an emitter with count 5 has place 3,
  // in the third loop.
  Particle(const EmitterData& emitter, uint64_t seed, int64_t number, float age)
      : _emitter(emitter), _rng(Rng(seed + number).NextBits()), _place(number % emitter.count), _age(age) {
    _progress = age / Draw(emitter.life);
  }

  bool IsAlive() const { return _progress < 1; }

  void Paint(Batch& batch, const Affine& placement, Color tint) {
    const EmitterData& emitter = _emitter;
    const Sprite& sprite = *emitter.sprites[Frame()];
    const Motion motion = Move();

    float degrees = Draw(emitter.rotation) + Draw(emitter.spin) * _age + emitter.turn.At(_progress);
    if (emitter.align) degrees += std::atan2(motion.heading.y, motion.heading.x) / kRadiansPerDegree;
    const float size = Draw(emitter.size) * Lerp(1.0f, emitter.growth, Rank()) * emitter.scale.At(_progress, 1);
    Vec2 scale = Vec2{emitter.scaleX.At(_progress, 1), emitter.scaleY.At(_progress, 1)} * size;
    scale.x += motion.speed * emitter.stretch;

    Color color = tint * emitter.color.At(_progress);
    if (!emitter.palette.empty()) color = color * emitter.palette[Pick(emitter.palette.size())];
    color.a *= emitter.alpha.At(_progress, 1);

    const Affine squashed{.yAxis = {0, emitter.squash}, .origin = motion.position};
    // Dividing by the sprite's width makes `size` a width and keeps the picture's proportions. The
    // squash acts after the turn, on the picture but not on its position.
    batch.Draw(sprite, placement * squashed * Affine::From({}, degrees, scale / sprite.Bounds().Width()), color);
  }

 private:
  struct Motion {
    Vec2 position;
    Vec2 heading;
    float speed;
  };

  float Draw(ValueRange range) { return Lerp(range.min, range.max, static_cast<float>(_rng.NextUnit())); }
  size_t Pick(size_t count) { return _rng.NextBits() % count; }

  /// 0 for the emitter's first particle, 1 for its last.
  float Rank() const { return _emitter.count > 1 ? static_cast<float>(_place) / (_emitter.count - 1) : 0; }

  size_t Frame() {
    const size_t count = _emitter.sprites.size();
    const size_t drawn = Pick(count);
    if (_emitter.frames == EmitterData::Frames::OverLife) {
      return std::min(static_cast<size_t>(_progress * count), count - 1);
    }
    // Random has 0 frames per second, so it stays on the drawn picture. Cycle with 4 sprites,
    // drawn 2, age 0.5 and 10 frames per second shows (2 + 5) % 4 = 3.
    return (drawn + static_cast<size_t>(_age * _emitter.framesPerSecond)) % count;
  }

  Motion Move() {
    const EmitterData& emitter = _emitter;
    // Half a step in keeps a full circle free of a doubled direction: 4 particles over 0 to 360 go
    // to 45, 135, 225 and 315.
    const float evenly = Lerp(emitter.direction.min, emitter.direction.max, (_place + 0.5f) / emitter.count);
    const float degrees = (emitter.even ? evenly : Draw(emitter.direction)) + emitter.orbit * _age;
    const Vec2 outward = Vec2::AtAngle(degrees) * Vec2{1, emitter.flatten};

    // Drag makes speed decay exponentially; `coasted` is its integral, and `fallen` the integral of that.
    const float slowed = std::exp(-emitter.drag * _age);
    // Without drag the formulas would divide by 0, so their limits are used. With drag 2 at age 1,
    // `slowed` is about 0.14, `coasted` 0.43 and `fallen` 0.28.
    const float coasted = emitter.drag > 0 ? (1 - slowed) / emitter.drag : _age;
    const float fallen = emitter.drag > 0 ? (_age - coasted) / emitter.drag : _age * _age / 2;
    const float launchSpeed = Draw(emitter.speed);

    Vec2 position = emitter.position + emitter.travel * Rank();
    position += emitter.area * Vec2{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})};
    position += outward * (Draw(emitter.radius) + launchSpeed * coasted);
    position += {emitter.x.At(_progress), emitter.y.At(_progress) - emitter.gravity * fallen};
    constexpr float kSwayRadiansPerSecond = 4;
    position.x += emitter.sway * std::sin(_age * kSwayRadiansPerSecond + Draw({0, 2 * kPi}));

    const Vec2 velocity = outward * (launchSpeed * slowed) - Vec2{0, emitter.gravity * coasted};
    const float speed = velocity.Length();
    return {position, speed > 0 ? velocity : outward, speed};
  }

  const EmitterData& _emitter;
  Rng _rng;
  int64_t _place;
  float _age;
  float _progress;
};

}  // namespace

/// Paints the emitters that lie behind the fighters.
class ParticleEffect::Rear final : public Renderer {
 public:
  explicit Rear(const ParticleEffect& effect) : _effect(effect) { SetSorting(SortingLayer::BehindFighters, kOrder); }

 private:
  /// Over the shadows and the rear blackout.
  static constexpr int kOrder = 1000;

  void Draw(Batch& batch) override {
    batch.SetMaterial(_effect.material);
    _effect.DrawEmitters(batch, true);
  }

  const ParticleEffect& _effect;
};

ParticleEffect::ParticleEffect(std::string_view name) : _data(name.empty() ? nullptr : &EffectData::Find(name)) {
  SetSorting(_data != nullptr ? _data->layer : SortingLayer::Effects);
}

void ParticleEffect::SetEffect(std::string_view name) {
  Clear();
  _data = &EffectData::Find(name);
  AddRearIfNeeded();
}

void ParticleEffect::OnAttach() { AddRearIfNeeded(); }

void ParticleEffect::AddRearIfNeeded() {
  if (_data != nullptr && _data->hasRear && _rear == nullptr) _rear = &Object().AddComponent<Rear>(*this);
}

void ParticleEffect::OnActivate() {
  if (playOnActivate) Play();
}

void ParticleEffect::OnDeactivate() { Clear(); }

void ParticleEffect::Play() {
  if (_data == nullptr) return;
  _seed = PerRun<EffectSeeds>().rng.NextBits();
  _age = 0;
  _stoppedAt = std::numeric_limits<double>::infinity();
  _playing = true;
  _trail.clear();
  if (_data->trailLife > 0) _trail.reserve(kWaypoints);
}

void ParticleEffect::Stop() { _stoppedAt = std::min(_stoppedAt, _age); }
void ParticleEffect::Clear() { _playing = false; }
float ParticleEffect::Duration() const { return _data != nullptr ? _data->duration : 0; }

void ParticleEffect::OnLateFrame() {
  if (!_playing) return;
  _age += (_data->unscaled ? Time::UnscaledDelta() : Time::Delta()) * std::max(_speed, 0.0f);
  // A stop at age 3 with a longest life of 2 ends the effect at 5, even one that loops and so has
  // an infinite duration.
  if (_age >= std::min<double>(_data->duration, _stoppedAt + _data->longestLife)) {
    _playing = false;
    if (hideWhenFinished) Object().SetActive(false);
  } else if (_data->trailLife > 0 && (_trail.empty() || _age - _trail.back().age >= _data->trailLife / kWaypoints)) {
    // Waypoints lie at least a 64th of the trail life apart, so a full list still reaches back
    // about that long when the oldest goes.
    if (_trail.size() == kWaypoints) _trail.erase(_trail.begin());
    _trail.push_back({_age, Object().Position().XY()});
  }
}

Vec2 ParticleEffect::PositionAt(double age) const {
  // An age after the last waypoint uses the object's present position, one before the first uses
  // the first. Between waypoints at 1.0 and 1.2, age 1.05 lies a quarter of the way.
  const auto next = std::ranges::upper_bound(_trail, age, {}, &Waypoint::age);
  if (next == _trail.end()) return Object().Position().XY();
  if (next == _trail.begin()) return next->position;
  const Waypoint& last = *(next - 1);
  return Lerp(last.position, next->position, static_cast<float>((age - last.age) / (next->age - last.age)));
}

void ParticleEffect::Draw(Batch& batch) { DrawEmitters(batch, false); }

void ParticleEffect::DrawEmitters(Batch& batch, bool behind) const {
  if (!_playing) return;
  const Affine placement = Object().LocalToWorld();
  Material material = batch.CurrentMaterial();
  Rng seeds(_seed);
  for (const EmitterData& emitter : _data->emitters) {
    // The seed is drawn before the skip, so an emitter's seed does not depend on which pass draws
    // it.
    const uint64_t seed = seeds.NextBits();
    if (emitter.behind != behind) continue;
    material.additive = emitter.additive;
    batch.SetMaterial(material);
    DrawEmitter(batch, emitter, seed, placement);
  }
}

void ParticleEffect::DrawEmitter(Batch& batch, const EmitterData& emitter, uint64_t seed, Affine placement) const {
  // Skips the particles of a loop that must be dead: at age 10 with no delay, life up to 2,
  // duration 1 and count 5, counting starts at number 40, born at 8.
  const double deadBefore = std::max(0.0, _age - emitter.life.max - emitter.delay);
  int64_t number = emitter.loop ? static_cast<int64_t>(deadBefore / emitter.duration * emitter.count) : 0;
  for (; emitter.loop || number < emitter.count; ++number) {
    const double birth = emitter.BirthOf(number);
    // Births never go back as numbers rise, so the first one that is too late ends the loop, which
    // for a looping emitter is the only way out.
    if (birth > _age || birth >= _stoppedAt) break;
    Particle particle(emitter, seed, number, static_cast<float>(_age - birth));
    if (!particle.IsAlive()) continue;
    if (emitter.trail) placement.origin = PositionAt(birth);
    particle.Paint(batch, placement, Tint());
  }
}

}  // namespace raxen
