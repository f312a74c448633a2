#pragma once

#include <cstdint>
#include <vector>

namespace raxen {

/// A picture of one byte per pixel, top row first.
struct ByteImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

/// Turns the anti-aliased `coverage` of a shape into a signed distance field `oversampling` times smaller (an odd
/// number), with a margin of `spread` texels all round. A texel is 0.5 on the shape's edge, and reaches 1 at `spread`
/// texels inside it and 0 at `spread` texels outside.
ByteImage BuildDistanceField(const ByteImage& coverage, int oversampling, int spread);

}  // namespace raxen
