#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace raxen {

/// Pixels on the graphics device. Making one touches no device: they are loaded when they are first drawn, so a game
/// that never draws never pays for them, and they are dropped again when they have been out of sight for a while.
class Texture {
 public:
  /// How a picture is sampled.
  struct Sampling {
    bool wrapX = false;
    bool wrapY = false;
    /// Smaller levels of detail keep a picture that is drawn much smaller than its pixels from shimmering. One that is
    /// never drawn far below its size, such as a whole screen's, is better off without their third more memory.
    bool hasSmallerLevels = true;
  };

  /// A PNG among the assets, `width` by `height` pixels.
  Texture(std::string file, int width, int height, Sampling sampling);

  /// A blank texture of one byte per pixel, to be filled with Update: a distance field, or white where it is full.
  Texture(int width, int height);

  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  int Width() const { return _width; }
  int Height() const { return _height; }

  /// Replaces a rectangle of a blank-made texture. Rows count from the top.
  void Update(int x, int y, int width, int height, std::span<const uint8_t> pixels);

  /// From 0 to 1 while a picture that was read in the background fades in; 1 otherwise.
  float Appearance() const { return _appearance; }

 private:
  friend class Gpu;

  std::string _file;
  int _width;
  int _height;
  Sampling _sampling;
  std::vector<uint8_t> _pixels;

  /// The rows that changed since they were last sent to the device.
  mutable int _dirtyTop = 0;
  mutable int _dirtyBottom = 0;
  /// 0 while it is not on the device.
  mutable unsigned _deviceName = 0;
  /// The number of the reading under way, or 0.
  mutable uint64_t _request = 0;
  mutable double _lastDrawnAt = 0;
  mutable float _appearance = 1;
};

}  // namespace raxen
