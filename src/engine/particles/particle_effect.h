#pragma once

#include <string_view>
#include <vector>

#include "engine/render/renderer.h"

namespace raxen {

struct EffectData;
struct EmitterData;

/// Plays an effect from assets/effects/ (see docs/effects.md) at its object's place, scale and turn, in the world or
/// inside a canvas. No particle is ever stored or stepped: each is a formula of the effect's age and seed, worked out
/// when a picture is drawn. So an effect that nobody sees costs nothing, and drawing never changes the game.
class ParticleEffect final : public Renderer {
 public:
  /// A missing effect is logged, and the component then shows nothing.
  explicit ParticleEffect(std::string_view name = {});
  void SetEffect(std::string_view name);

  /// Starts from the beginning. Hiding the object clears the effect.
  void Play();

  /// Emits no more; the particles that are out live on.
  void Stop();

  /// Stops, and removes the particles at once.
  void Clear();

  /// True while anything is or will be emitted, or still alive.
  bool IsPlaying() const { return _playing; }

  /// The seconds from Play until the last particle is gone; infinite for an effect that loops.
  float Duration() const;

  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }

  /// Whether it starts by itself each time its object is shown.
  bool playOnActivate = true;

  /// Whether it hides its object when the last particle is gone, which returns a pooled one to its pool.
  bool hideWhenFinished = false;

 protected:
  void OnAttach() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void Draw(Batch& batch) override;

 private:
  class Rear;

  struct Waypoint {
    double age;
    Vec2 position;
  };

  void OnLateFrame() override;
  void DrawEmitters(Batch& batch, bool behind) const;
  void DrawEmitter(Batch& batch, const EmitterData& emitter, uint64_t seed, Affine placement) const;
  void AddRearIfNeeded();

  /// Where the effect was at an earlier age, for the particles that it leaves behind.
  Vec2 PositionAt(double age) const;

  const EffectData* _data = nullptr;
  Rear* _rear = nullptr;
  uint64_t _seed = 0;
  double _age = 0;
  double _stoppedAt = 0;
  float _speed = 1;
  bool _playing = false;
  std::vector<Waypoint> _trail;
};

}  // namespace raxen
