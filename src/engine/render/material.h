#pragma once

#include "engine/core/math.h"

namespace raxen {

/// How a picture's colours are changed on their way to the screen. Changing any of it costs no draw call.
struct Material {
  /// The picture turns toward this colour by `fillPhase` (0 to 1) times the colour's alpha, keeping its shape.
  Color fillColor;
  float fillPhase = 0;

  /// The strength of the glowing outline that a Renderer draws behind itself.
  float glow = 0;
  Color glowColor = Color::Rgb(0xff6a3d);

  /// Multiplies the opacity.
  float fade = 1;
  /// Multiplies the colour; may be above 1.
  float brightness = 1;
  /// 0 keeps the colours, 1 drains them.
  float grey = 0;
  /// 0 covers what lies behind, 1 adds light to it.
  float additive = 0;

  /// Above 0 the texture is a distance field (glyphs), and the shape is wherever it exceeds this value.
  float distanceEdge = 0;
  /// The screen pixels over which the field would rise from 0 to 1. It keeps the edge one pixel soft at any scale.
  float distanceSharpness = 1;
};

}  // namespace raxen
