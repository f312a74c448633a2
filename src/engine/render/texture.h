#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace raxen {

/// Pixels on the graphics device. Making one touches no device: they are loaded when they are first drawn, so a game
/// that never draws never pays for them, and they are dropped again when they have long been out of sight.
class Texture {
 public:
  /// A PNG among the assets, which tiles in the given directions.
  Texture(std::string file, int width, int height, bool wrapX = false, bool wrapY = false);

  /// A blank texture of one byte per pixel, to be filled with Update. It draws as white with that opacity.
  Texture(int width, int height);

  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  int Width() const { return _width; }
  int Height() const { return _height; }

  /// Replaces a rectangle of a blank-made texture. Rows count from the top.
  void Update(int x, int y, int width, int height, std::span<const uint8_t> pixels);

 private:
  friend class Gpu;

  std::string _file;
  int _width;
  int _height;
  bool _wrapX = false;
  bool _wrapY = false;
  std::vector<uint8_t> _pixels;

  /// The rows that changed since they were last sent to the device.
  mutable int _dirtyTop = 0;
  mutable int _dirtyBottom = 0;
  /// 0 while it is not on the device.
  mutable unsigned _deviceName = 0;
  mutable double _lastDrawnAt = 0;
};

}  // namespace raxen
