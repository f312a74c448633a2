#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/batch.h"

namespace raxen {

class PictureLoader;
struct Picture;

/// Executes draw calls in the current OpenGL ES 2 context, which must outlive it. There is one at a time.
///
/// It keeps the pictures that were drawn lately on the device. A picture that has not been drawn for 20 seconds gives
/// its memory back, and so does the one seen longest ago when more than the budget is held, if it has not been drawn
/// for a second. It is read again when it is next wanted.
class Gpu final : public DrawTarget {
 public:
  /// How pictures come onto the device.
  enum class Loading {
    /// Every frame shows all that it asked for, as a screenshot must; the frame waits for the file.
    AtOnce,
    /// Nothing waits: a picture is read on another thread, drawn from a later frame on, and fades in.
    InBackground,
  };

  static constexpr size_t kDefaultBudgetBytes = size_t{64} << 20;

  /// Throws std::runtime_error when the driver refuses the shader. Pictures load `AtOnce` until told otherwise.
  Gpu();
  ~Gpu() override;

  /// A change forgets the readings under way.
  void SetLoading(Loading loading);

  void BeginFrame(int width, int height, Color background);
  void Submit(const DrawCall& call) override;

  /// The frame's pixels as RGBA, bottom row first.
  std::vector<uint8_t> ReadPixels() const;

  /// What the textures on the device take, smaller levels included.
  size_t ResidentBytes() const { return _residentBytes; }
  void SetBudget(size_t bytes) { _budgetBytes = bytes; }

  /// Frees the device's copy of a texture, if there is one, and forgets a reading under way.
  static void Release(const Texture& texture);

  /// Starts reading these pictures, each on a thread of its own, before there need be a device: the first frame that
  /// draws one takes it, waiting for it if it must, in either way of loading. So a frame that shows several waits for
  /// the slowest alone, rather than for one after another. Those on the device already are left out.
  static void ReadAhead(std::span<const Texture* const> textures);

 private:
  void BindSeveral(std::span<const Texture* const> textures);
  void Bind(const Texture& texture);
  void MakeResident(const Texture& texture);
  void Upload(const Texture& texture, const Picture& picture);
  /// Sends what has been read in the background, unless it was not drawn in the frame that began at `lastFrame`.
  void ReceivePictures(double lastFrame);
  void ReleaseUnseen();
  /// Releases pictures out of use, seen longest ago first, until `bytes` more fit in the budget or none is left.
  void MakeRoom(size_t bytes);
  static void SendChangedRows(const Texture& texture);

  Loading _loading = Loading::AtOnce;
  std::unique_ptr<PictureLoader> _loader;
  /// Pictures being read in the background.
  std::vector<const Texture*> _awaited;
  /// Pictures fading in, with the time they arrived.
  std::vector<std::pair<const Texture*, double>> _arriving;
  unsigned _placeholder = 0;
  std::vector<const Texture*> _resident;
  size_t _residentBytes = 0;
  size_t _budgetBytes = kDefaultBudgetBytes;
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
