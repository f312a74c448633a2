#pragma once

#include <memory>
#include <string_view>

#include "engine/widgets/drawable.h"

namespace raxen {

struct Sprite;

enum class ImageMode {
  /// Stretched over the rectangle; as a nine-slice if the sprite has a border.
  Stretch,
  /// As large as fits the rectangle, undistorted, and drawn towards the pivot.
  KeepAspect,
  /// Covers the rectangle undistorted; what overhangs is cut.
  Cover,
};

/// How an image shows an amount between 0 and 1.
enum class FillMode {
  None,
  /// The picture is cut off, and grows from this side.
  FromLeft,
  FromRight,
  FromBottom,
  FromTop,
  /// A sector that grows from twelve o'clock.
  Clockwise,
  CounterClockwise,
  /// A nine-slice that grows from the left and keeps both its ends.
  Bar,
};

/// A sprite in a rectangle. One that was never given a sprite is a plain colour; one that was given null shows nothing.
class Image : public Drawable {
 public:
  /// The level, from 0 to 1, up to which the picture is shown, like liquid in a flask.
  static constexpr std::string_view kFillLevel = "_FillLevel";
  /// From 0, the picture as it is, to 100, white.
  static constexpr std::string_view kBrightness = "_Brightness";

  Image() = default;
  explicit Image(const Sprite* sprite, ImageMode mode = ImageMode::Stretch) : _mode(mode) { SetSprite(sprite); }

  const Sprite* GetSprite() const { return _sprite; }
  void SetSprite(const Sprite* sprite);
  void SetSprite(std::shared_ptr<const Sprite> sprite);
  void SetSprite(std::nullptr_t) { SetSprite(static_cast<const Sprite*>(nullptr)); }

  ImageMode Mode() const { return _mode; }
  void SetMode(ImageMode mode) { _mode = mode; }

  /// Adds its light to what lies behind, for glows.
  void SetAdditive(bool isAdditive) { _isAdditive = isAdditive; }

  FillMode GetFillMode() const { return _fillMode; }
  void SetFillMode(FillMode mode) { _fillMode = mode; }
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

  /// The material properties kFillLevel and kBrightness. Any other name is logged.
  float GetFloat(std::string_view property) const;
  void SetFloat(std::string_view property, float value);

  void Draw(const DrawContext& context) override;
  float ContentWidth() const override;
  float ContentHeight(float width) const override;

 private:
  const Sprite* _sprite = nullptr;
  std::shared_ptr<const Sprite> _heldSprite;
  ImageMode _mode = ImageMode::Stretch;
  FillMode _fillMode = FillMode::None;
  float _fillAmount = 1;
  float _fillLevel = 1;
  float _brightness = 0;
  bool _isPlain = true;
  bool _isAdditive = false;
};

}  // namespace raxen
