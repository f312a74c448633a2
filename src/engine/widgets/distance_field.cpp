#include "engine/widgets/distance_field.h"

#include <algorithm>
#include <cmath>

namespace raxen {
namespace {

constexpr float kFull = 255;

/// Finds how far the pixels of some rows of a picture are from its nearest ink, up to a limit: first straight up and
/// down, then by trying the columns on either side. Partly covered pixels place the edge to a fraction of a pixel.
class InkFinder {
 public:
  /// The rows are the middle ones of each `step`.
  InkFinder(const ByteImage& image, int step, int limit) : _limit(limit), _stride(image.width + 2 * limit) {
    _vertical.assign(static_cast<size_t>(_stride) * (image.height / step), static_cast<float>(limit));
    Sweep(image, step, 0, 1);
    Sweep(image, step, image.height - 1, -1);
  }

  float DistanceAt(int x, int row) const {
    const float* centre = &_vertical[static_cast<size_t>(row) * _stride + _limit + x];
    float best = *centre * *centre;
    // Ink in a column that is `columns` away is at least half a pixel less than that away.
    float across = 1;
    for (int columns = 1; columns <= _limit && across * (across - 1) < best; ++columns, ++across) {
      const float vertical = centre[-columns] < centre[columns] ? centre[-columns] : centre[columns];
      const bool isInked = vertical < 0.5f;
      const float squared = isInked ? (across + vertical) * (across + vertical) : across * across + vertical * vertical;
      best = squared < best ? squared : best;
    }
    return std::sqrt(best);
  }

 private:
  void Sweep(const ByteImage& image, int step, int firstRow, int direction) {
    std::vector<float> runs(image.width, static_cast<float>(_limit));
    float* run = runs.data();
    for (int y = firstRow; y >= 0 && y < image.height; y += direction) {
      const std::uint8_t* ink = &image.pixels[static_cast<size_t>(y) * image.width];
      for (int x = 0; x < image.width; ++x) run[x] = ink[x] != 0 ? 0.5f - ink[x] * (1 / kFull) : run[x] + 1;
      if (y % step != step / 2) continue;
      float* vertical = &_vertical[static_cast<size_t>(y / step) * _stride + _limit];
      for (int x = 0; x < image.width; ++x) vertical[x] = run[x] < vertical[x] ? run[x] : vertical[x];
    }
  }

  int _limit;
  /// Each row has a margin of the limit on both sides, which spares the search any test of bounds.
  int _stride;
  std::vector<float> _vertical;
};

}  // namespace

ByteImage BuildDistanceField(const ByteImage& coverage, int oversampling, int spread) {
  ByteImage field;
  field.width = (coverage.width + oversampling - 1) / oversampling + 2 * spread;
  field.height = (coverage.height + oversampling - 1) / oversampling + 2 * spread;
  field.pixels.resize(static_cast<size_t>(field.width) * field.height);

  const int margin = spread * oversampling;
  ByteImage padded{field.width * oversampling, field.height * oversampling};
  padded.pixels.resize(static_cast<size_t>(padded.width) * padded.height);
  for (int y = 0; y < coverage.height; ++y) {
    std::copy_n(coverage.pixels.begin() + y * coverage.width, coverage.width,
                padded.pixels.begin() + (y + margin) * padded.width + margin);
  }
  ByteImage negative = padded;
  for (std::uint8_t& pixel : negative.pixels) pixel = ~pixel;
  const InkFinder fromOutside(padded, oversampling, margin);
  const InkFinder fromInside(negative, oversampling, margin);

  std::uint8_t* texel = field.pixels.data();
  for (int row = 0; row < field.height; ++row) {
    const std::uint8_t* ink = &padded.pixels[static_cast<size_t>(row * oversampling + oversampling / 2) * padded.width];
    for (int x = oversampling / 2; x < padded.width; x += oversampling) {
      float depth = ink[x] / kFull - 0.5f;
      if (ink[x] == 0) depth = -fromOutside.DistanceAt(x, row);
      if (ink[x] == kFull) depth = fromInside.DistanceAt(x, row);
      *texel++ = static_cast<std::uint8_t>((0.5f + depth / static_cast<float>(2 * margin)) * kFull + 0.5f);
    }
  }
  return field;
}

}  // namespace raxen
