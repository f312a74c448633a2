/*
 * Builds the widgets of the tutorial overlay and binds them to the fields through which the
 * classes drive them. The highlighter, the touch blocker and the step's arrow and balloon all hang
 * under one root, whose canvas group can therefore act on the whole overlay at once.
 */
#include "engine/render/sprite.h"
#include "ui/guide/ui_highlighter.h"
#include "ui/guide/ui_tutorial.h"
#include "ui/kit/ink.h"
#include "ui/kit/kit.h"

namespace raxen {

void UI_Highlighter::Layout(kit::Node root) {
  constexpr Color kShade = kit::kInk.WithAlpha(0.55f);
  constexpr float kBeyondScreen = 6000;
  auto mask = root.Box("Mask").Sized(0).Bind(FIELD(_rectMask));
  // A negative inset grows the box: the hole reaches 12 beyond the mask on each side, and the
  // frame, inset by -3 within it, 15.
  auto hole =
      mask.Box("Hole").Fill(-12).With<Image>(Sprite::Find("tutorial/cut_out")).Tint(kShade).Bind(FIELD(_imgMask));

  // The shade is four sheets around the hole; those above and below reach over the corners.
  for (const Vec2 side : {anchor::kTop, anchor::kBottom, anchor::kLeft, anchor::kRight}) {
    RectTransform& sheet = hole.Panel(kit::Shape::Plain, kShade).Dock(side, kBeyondScreen).Transform();
    // The mirrored pivot puts the sheet's near edge on the hole, so that it extends outwards: the
    // top sheet is held by its bottom edge.
    sheet.SetPivot(Vec2{1, 1} - side);
    if (side.x == anchor::kCenter.x) sheet.SetSize({2 * kBeyondScreen, kBeyondScreen});
  }
  hole.Box("Frame").Fill(-3).With<Image>(Sprite::Find("tutorial/frame")).Tint(kit::kGold);
}

void UI_TutorialBalloon::Layout(kit::Node root) {
  // As wide as its words, so that a short one leaves more of the screen free.
  root.Fit(700).At(anchor::kCenter).Backed(kit::Shape::Balloon).AsRow(20).Padding({28, 30, 36, 34}).Pops();
  root.Icon("icons/hero", kit::kLargeIcon);
  kit::InInk(root.Text(kit::Type::Body, FIELD(_txtDiscription))).Grow().Wraps().Align(anchor::kLeft);
}

void UI_Tutorial::Layout(kit::Node root) {
  root.Bind(FIELD(_canvasGroup));
  root.Part<UI_Highlighter>();
  root.Box("TouchBlocker").Bind(FIELD(ImgTouchBlocker)).Blocks();

  auto holder = root.Box("Step").Bind(FIELD(TutorialObject));
  // The outer box is a point without size, so rotating the inner one swings the icon around that
  // point without moving it.
  auto turning = holder.Box("Arrow").Sized(0).Bind(FIELD(TutorialArrow)).Box("Turn").Bind(FIELD(TutorialArrowRotate));
  turning.Icon("tutorial/arrow").Sized(96, 112).At(anchor::kTop).Bind(FIELD(_pointer));

  auto balloon = holder.Part(FIELD(TutorialBalloon));
  // As a child of the balloon, the button moves and disappears with it.
  auto skip = balloon.Button(kit::Tone::Plum, {}, HANDLER(SkipTutorial)).Bind(FIELD(SkipButton));
  skip.Sized(160, kit::kTouchHeight).At(anchor::kTopRight).Label(kit::Type::SmallNumber, "UIGuide_Skip");
}

}  // namespace raxen
