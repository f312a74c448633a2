#pragma once

#include "battle/characters/character_ability.h"

namespace raxen {

class Renderer;

/// The effects on a fighter's picture: the hit flash, the fade to black and the outline of rage.
class MeshRendererAbility final : public CharacterAbility {
 public:
  void Init() override;

  float Rotation() const;
  void SetRotation(float degrees);

  /// Where the picture faces.
  Vec3 Right() const;

  /// Ends a flash or a fade, leaving no trace of it.
  void Reset();

  /// A higher order is drawn further back.
  void SetSortingOrder(int order);

  void SetFlashColor(Color color) { _flashColor = color; }
  void Flash();
  void FillBlack(float duration);
  void ToggleOutline(bool isOn);

 private:
  Task<> FlashRoutine();
  Task<> FillBlackRoutine(float duration);

  Renderer* _meshRenderer = nullptr;
  Color _flashColor{0.5f, 0, 0, 0.5f};
  float _flashValue = 1;
  float _flashTime = 0.2f;
  Color _fillBlackColor{0, 0, 0, 1};
  Routine _flash;
  Routine _fillBlack;
};

/// The shadow under a fighter's feet.
class ShadowAbility final : public CharacterAbility {
 public:
  /// `shadow` is one unit across, and may be null.
  explicit ShadowAbility(SceneObject* shadow) : _shadowTransform(shadow) {}

  /// Shows the shadow again on a reused fighter.
  void Init() override;

  /// Fits the shadow to a body of that width.
  void SetSize(float width);
  void Hide();

 private:
  SceneObject* _shadowTransform;
};

}  // namespace raxen
