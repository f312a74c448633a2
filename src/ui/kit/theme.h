#pragma once

#include "engine/core/math.h"

namespace raxen {
struct Sprite;
struct TextStyle;
}  // namespace raxen

/// The look that every screen shares: its colours, measures, type and shapes.
namespace raxen::kit {

inline constexpr Color kInk = Color::Rgb(0x1b1226);
inline constexpr Color kNight = Color::Rgb(0x08050e);
inline constexpr Color kPanel = Color::Rgb(0x2a2140);
inline constexpr Color kCard = Color::Rgb(0x3a2f57);
inline constexpr Color kRim = Color::Rgb(0x6f5fa3);
inline constexpr Color kText = Color::Rgb(0xfff6e6);
inline constexpr Color kDim = Color::Rgb(0xb3a7d1);
inline constexpr Color kGold = Color::Rgb(0xffc94a);
inline constexpr Color kEmber = Color::Rgb(0xff6a3d);
inline constexpr Color kBlood = Color::Rgb(0xe0344b);
inline constexpr Color kTeal = Color::Rgb(0x3fd6c2);
inline constexpr Color kLeaf = Color::Rgb(0x8fe04a);
inline constexpr Color kSky = Color::Rgb(0x4fb8ff);
/// Over the game behind a window, and over a row that is locked.
inline constexpr Color kScrim = kInk.WithAlpha(0.72f);
inline constexpr Color kVeil = kInk.WithAlpha(0.86f);
/// The flat shape of a picture that the player does not have yet.
inline constexpr Color kSilhouette = Color::Rgb(0x6a5c94);

// Measures, in canvas units of the 1920 x 1080 layout.
inline constexpr float kTightGap = 8;
inline constexpr float kGap = 16;
inline constexpr float kWideGap = 24;
/// From the screen's edge to the HUD.
inline constexpr float kMargin = 24;
/// Nothing that can be pressed is lower than this.
inline constexpr float kTouchHeight = 72;
inline constexpr float kButtonHeight = 88;
inline constexpr float kButtonWidth = 280;
inline constexpr float kBarHeight = 40;
inline constexpr float kSmallIcon = 48;
inline constexpr float kIcon = 64;
inline constexpr float kLargeIcon = 96;
inline constexpr float kItemSize = 140;

/// Kinds of text. The first five are set in the heavy face of titles and numbers.
enum class Type { Banner, Title, Heading, Number, SmallNumber, Body, Caption, Fine };

/// What stands behind a widget. The panels come coloured; the plain forms are white, to be tinted.
enum class Shape {
  // Panels.
  Window,
  Card,
  Well,
  Hud,
  Notice,
  Pill,
  Balloon,
  // Plain forms.
  Plain,
  Rounded,
  Capsule,
  Outline,
  Disc,
  Glow,
  Rays,
  /// A strip that fades out to the left and right.
  Band,
};

/// The colours of a button. Off is how every button looks while it cannot be pressed.
enum class Tone { Gold, Plum, Blood, Teal, Leaf, Off };

/// The widths of a dialog.
enum class Size { Small, Medium, Large };

/// The canvases, from back to front.
enum class Layer { Hud, Banners, Screens, Notices, Toasts, Story, Tutorial, Dialogs, Sleep, Touches, Tools };

TextStyle StyleOf(Type type);
const Sprite* SpriteOf(Shape shape);
const Sprite* SpriteOf(Tone tone);
float WidthOf(Size size);

}  // namespace raxen::kit
