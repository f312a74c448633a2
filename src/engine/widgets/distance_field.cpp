#include "engine/widgets/distance_field.h"

#include <algorithm>
#include <cmath>

namespace raxen {
namespace {

/// For each pixel, how far the nearest covered point is straight up or down, and no more than `limit`. Pixels on the
/// edge know it to a fraction from their coverage.
std::vector<float> MeasureColumns(const std::vector<float>& coverage, size_t width, float limit) {
  std::vector<float> distances(coverage.size(), limit);
  const float* covered = coverage.data();
  float* distance = distances.data();
  for (size_t i = width, count = coverage.size(); i < count; ++i) {
    const float fromAbove = covered[i] > 0 ? 0.5f - covered[i] : distance[i - width] + 1;
    if (fromAbove < limit) distance[i] = fromAbove;
  }
  for (size_t i = coverage.size() - width; i-- > 0;) {
    const float fromBelow = distance[i + width] + 1;
    if (fromBelow < distance[i]) distance[i] = fromBelow;
  }
  return distances;
}

/// The distance to the nearest covered point from pixel `x` of a row, given each column's own distance.
float Nearest(const float* coverage, const float* columns, int width, int x, float limit) {
  float best = limit * limit;
  for (int step = 0; static_cast<float>((step - 1) * (step - 1)) < best; ++step) {
    const int sides[] = {x - step, x + step};
    for (const int column : sides) {
      if (column < 0 || column >= width) continue;
      const float covered = coverage[column];
      const float across = covered > 0 ? static_cast<float>(step) + 0.5f - covered : static_cast<float>(step);
      const float along = covered > 0 ? 0 : columns[column];
      const float squared = across * across + along * along;
      if (squared < best) best = squared;
    }
  }
  return std::sqrt(best);
}

}  // namespace

ByteImage BuildDistanceField(const ByteImage& coverage, int oversampling, int spread) {
  ByteImage field;
  field.width = (coverage.width + oversampling - 1) / oversampling + 2 * spread;
  field.height = (coverage.height + oversampling - 1) / oversampling + 2 * spread;
  field.pixels.resize(static_cast<size_t>(field.width) * field.height);

  const int width = field.width * oversampling;
  const int height = field.height * oversampling;
  const int margin = spread * oversampling;
  const auto limit = static_cast<float>(margin);
  const size_t area = static_cast<size_t>(width) * height;

  // Outside the shape we look for the nearest ink, inside it for the nearest paper.
  std::vector<float> ink(area, 0.0f), paper(area, 1.0f);
  for (int y = 0; y < coverage.height; ++y) {
    const std::uint8_t* source = &coverage.pixels[static_cast<size_t>(y) * coverage.width];
    float* inkRow = &ink[static_cast<size_t>(y + margin) * width + margin];
    float* paperRow = &paper[static_cast<size_t>(y + margin) * width + margin];
    for (int x = 0; x < coverage.width; ++x) {
      inkRow[x] = static_cast<float>(source[x]) / 255;
      paperRow[x] = 1 - inkRow[x];
    }
  }
  const std::vector<float> toInk = MeasureColumns(ink, width, limit);
  const std::vector<float> toPaper = MeasureColumns(paper, width, limit);

  for (int y = 0; y < field.height; ++y) {
    const size_t row = static_cast<size_t>(y * oversampling + oversampling / 2) * width;
    for (int x = 0; x < field.width; ++x) {
      const int column = x * oversampling + oversampling / 2;
      const float covered = ink[row + column];
      float inside = covered - 0.5f;
      if (covered <= 0) inside = -Nearest(&ink[row], &toInk[row], width, column, limit);
      if (covered >= 1) inside = Nearest(&paper[row], &toPaper[row], width, column, limit);
      field.pixels[static_cast<size_t>(y) * field.width + x] =
          static_cast<std::uint8_t>(std::lround(std::clamp(0.5f + inside / (2 * limit), 0.0f, 1.0f) * 255));
    }
  }
  return field;
}

}  // namespace raxen
