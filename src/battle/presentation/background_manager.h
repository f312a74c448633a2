#pragma once

#include <array>
#include <string>

#include "battle/presentation/background.h"
#include "framework/singleton_behaviour.h"

namespace raxen {

enum class GroundAngle : int { FLAT = 0, LOWER = 1, UPPER = 2 };

/// Shows the scenery: a sky and five layers that scroll past at their own speeds, or stand still around an arena. It
/// also shows the embers of Raxen mode, and can tilt the ground.
class BackgroundManager final : public SingletonBehaviour<BackgroundManager> {
 public:
  void SetStageBackground(int backgroundIndex, bool useScroll);
  void SetDungeonBackground(int dungeonIndex, bool useScroll);
  void SetPromotionBackground(bool useScroll);

  /// The set being shown, such as "stage_0".
  const std::string& SetName() const { return _setName; }

  /// Centres an arena's scenery.
  void SetPosition(Vec3 pos);

  void SetActiveRaxenBackground(bool isOn);

  /// Tilts a flat ground up or down, and levels a tilted one.
  void RotateGround();
  void ResetGroundRotation(float duration);
  bool IsRotating() const { return _isRotating; }
  float GroundAngleZ() const;

  /// The world was moved back by `distance`; the scenery goes on as if it had not.
  void OnWorldShift(float distance) { _shiftedDistance += distance; }

 private:
  void OnAttach() override;
  void OnStart() override;
  void Show(std::string setName, bool useScroll);
  void FollowView();
  Tween TurnGround(float degrees, float seconds);
  void SetGroundAngle(float degrees);

  Sky* _sky = nullptr;
  std::array<Background*, BackgroundSet::kLayerCount> _layers{};
  SceneObject* _raxenBackgroundVFX = nullptr;
  std::string _setName;
  bool _useScroll = false;
  double _shiftedDistance = 0;
  GroundAngle _groundAngle = GroundAngle::FLAT;
  bool _isRotating = false;
  Tween _rotation;
};

}  // namespace raxen
