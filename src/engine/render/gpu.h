#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/batch.h"

namespace raxen {

/// Executes draw calls in the current OpenGL ES 2 context, which must outlive it. There is one at a time.
class Gpu final : public DrawTarget {
 public:
  /// Throws std::runtime_error when the driver refuses the shader.
  Gpu();
  ~Gpu() override;

  void BeginFrame(int width, int height, Color background);
  void Submit(const DrawCall& call) override;

  /// The frame's pixels as RGBA, bottom row first.
  std::vector<uint8_t> ReadPixels() const;

  /// Frees the device's copy of a texture, if there is one.
  static void Release(const Texture& texture);

 private:
  void BindSeveral(std::span<const Texture* const> textures);
  void Bind(const Texture& texture);
  void ReleaseUnseen();
  static void LoadFile(const Texture& texture);
  static void SendChangedRows(const Texture& texture);

  std::vector<const Texture*> _resident;
  double _now = 0;
  int _width = 0;
  int _height = 0;
  /// The one shader, compiled for one plain picture, for one texture and for several.
  unsigned _plainProgram;
  unsigned _singleProgram;
  unsigned _multiProgram;
  int _unitsUniform = 0;
  std::array<unsigned, 2> _buffers{};
};

}  // namespace raxen
