/*
 * Builds the dialogue box, the cut scene and the speech bubbles. All three follow one pattern:
 * AddStoryText makes a wrapping text, a TypingText is put on the same object, and AddTapMark gives
 * that TypingText the mark it shows when finished. The TypingText has to be bound before
 * AddTapMark runs, because it is passed on through the bound field.
 */
#include "engine/tween/animator.h"
#include "ui/kit/ink.h"
#include "ui/kit/kit.h"
#include "ui/story/speech_bubble_canvas.h"
#include "ui/story/typing_text.h"
#include "ui/story/ui_dialogue.h"
#include "ui/story/ui_intro_cut_scene.h"

namespace raxen {

using kit::Shape;
using kit::Type;

namespace {

// At this pace a line of 100 characters takes about 3 seconds.
constexpr float kTypingInterval = 0.03f;
/// A tap during the pause only ends the pause, so a text that waits for a tap has next to none.
constexpr float kPauseBeforeTap = 0.05f;
// Much longer than the pause before a tap, since a bubble closes by itself after it and the line
// must be read by then.
constexpr float kBubblePause = 1.3f;
constexpr float kStoryFontSize = 40;

kit::Node AddStoryText(kit::Node parent, float fontSize) {
  const kit::Node text = parent.Text(Type::Body, {}).Wraps();
  text.Object().GetComponent<Text>()->SetFontSize(fontSize);
  return text;
}

/// The bobbing mark that asks for a tap.
kit::Node AddTapMark(kit::Node parent, TypingText& typing, float size) {
  // Hidden until TypingText::SetFinished shows it.
  const kit::Node mark = parent.Box("TapMark").Sized(size).With<Animator>("story_next").Hidden();
  mark.Box("Pointer").Icon("kit/down", size).Tint(kit::kGold);
  // Kept as a plain pointer, so the mark has to live as long as the typing text.
  typing.TapMark = &mark.Object();
  return mark;
}

}  // namespace

void UI_DialogueBox::Layout(kit::Node root) {
  root.Sized(1500, 200).At(anchor::kBottom, 0, kit::kMargin).Backed(Shape::Notice).Pops();
  auto plate = root.Panel(Shape::Pill).Sized(300, 72).At(anchor::kTopLeft, 40, 40);
  plate.Text(Type::Heading, FIELD(_txtSpeaker)).Tint(kit::kGold);
  auto line = AddStoryText(root, kStoryFontSize).Fill({64, 52, 110, 24}).Align(anchor::kTopLeft);
  // Goes on the text's own object, because TypingText types into the Text it finds there.
  line.With<TypingText>(kTypingInterval, kPauseBeforeTap).Bind(FIELD(_typingText));
  AddTapMark(root, *_typingText, kit::kIcon).At(anchor::kBottomRight, -32, 16);
}

void UI_Dialogue::Layout(kit::Node root) { root.Blocks().Part(FIELD(_dialogueBox)); }

void UI_IntroCutScene::Layout(kit::Node root) {
  _cutScene = {"cutscene/0", "cutscene/1", "cutscene/2", "cutscene/3"};
  // The numbers 0 to 3 match the positions in the picture list above.
  _cutSceneFlows = {{0, "Cutscene_0"}, {1, "Cutscene_1"}, {2, "Cutscene_2"}, {3, "Cutscene_3"}};

  root.Backed(Shape::Plain, kit::kInk).Blocks();
  root.Box("Picture").With<Image>(nullptr, ImageMode::Cover).Bind(FIELD(_imgCutScene));
  auto band = root.Panel(Shape::Band, kit::kVeil).Dock(anchor::kBottom, 150, 36);
  auto caption = AddStoryText(band, kStoryFontSize).Width(1700);
  caption.With<TypingText>(kTypingInterval, kPauseBeforeTap).Bind(FIELD(_typingText));
  auto mark = AddTapMark(root, *_typingText, kit::kIcon).At(anchor::kBottomRight, -40, 12);
  // A child of the mark, so the words appear and vanish with it.
  mark.Label(Type::Caption, "UIStory_TapToContinue").At(anchor::kRight, -76).Tint(kit::kGold);
}

void UI_SpeechBubble::Layout(kit::Node root) {
  constexpr float kFontSize = 36;
  constexpr Edges kPadding = Edges::Sides(40, 30);
  // A point without size that OnLateFrame moves; the balloon and its tail hang from it. SetOwner
  // makes it visible.
  root.Sized(0).Hidden().Pops();
  auto body = root.Panel(Shape::Balloon).Padding(kPadding).Fit(760).At(anchor::kBottom, 60, 34);
  // Transparent, yet it still takes up room, so the balloon fits the whole line from the start.
  // Font size and padding must match the typed text below, or the two would wrap differently.
  kit::InInk(AddStoryText(body, kFontSize)).Bind(FIELD(_txtMeasure)).Tint(Color().WithAlpha(0));
  auto line = AddStoryText(body, kFontSize).Fill(kPadding).Align(anchor::kTopLeft);
  kit::InInk(line).With<TypingText>(0.04f, kBubblePause).Bind(FIELD(_txtSpeech));
  root.Icon("tutorial/tail").Sized(56, 48).At(anchor::kBottom, 8);
  AddTapMark(body, *_txtSpeech, kit::kSmallIcon).At(anchor::kBottomRight, -12, -24);
}

void SpeechBubbleCanvas::Layout(kit::Node root) {
  // Each side has a bubble of its own, so one speaker does not take over the other's line.
  root.Part(FIELD(_playerSpeechBubble));
  root.Part(FIELD(_monsterSpeechBubble));
}

}  // namespace raxen
