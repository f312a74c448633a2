/*
 * Holds what a texture is made from, a file name or a block of one-byte pixels, and notes which
 * rows an update changed.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/gpu.h"

namespace raxen {

Texture::Texture(std::string file, int width, int height, Sampling sampling)
    : _file(std::move(file)), _width(width), _height(height), _sampling(sampling) {}

Texture::Texture(int width, int height)
    : _width(width),
      _height(height),
      _sampling{.hasSmallerLevels = false},
      _pixels(static_cast<size_t>(width) * height) {}

Texture::~Texture() { Gpu::Release(*this); }

void Texture::Update(int x, int y, int width, int height, std::span<const uint8_t> pixels) {
  if (width <= 0 || height <= 0) return;
  // A texture made from a file has no pixels here, so updating it throws as well.
  if (_pixels.empty() || x < 0 || y < 0 || x + width > _width || y + height > _height ||
      pixels.size() < static_cast<size_t>(width) * height) {
    throw std::out_of_range("a texture update lies outside the texture");
  }
  for (size_t row = 0; row < static_cast<size_t>(height); ++row) {
    std::copy_n(&pixels[row * width], width, &_pixels[(y + row) * _width + x]);
  }
  // One range covers all changes: updating rows 10 to 19 and then 40 to 49 of a new texture leaves
  // 10 and 50, the rows between included.
  _dirtyTop = _dirtyTop < _dirtyBottom ? std::min(_dirtyTop, y) : y;
  _dirtyBottom = std::max(_dirtyBottom, y + height);
}

}  // namespace raxen
