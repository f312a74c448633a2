/*
 * Types a line over a fighter's head and lets a coroutine wait for it. Both Show overloads go
 * through Speak, which gives a bubble its owner and text and then checks a flag once a frame. The
 * callback passed to SetText sets that flag after the bubble has hidden itself. Meanwhile
 * OnLateFrame keeps the bubble at its owner.
 */
#include "ui/story/speech_bubble_canvas.h"

#include <memory>

#include "battle/characters/monster_object.h"
#include "battle/characters/player_object.h"
#include "engine/async/waits.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"
#include "gamedata/spec/localize.h"
#include "ui/story/typing_text.h"

namespace raxen {

namespace {

/// From the middle of the speaker to the tip of the bubble's tail, in the world.
constexpr Vec3 kOverHead{0.4f, 2.6f};

Task<> Speak(UI_SpeechBubble* bubble, CharacterObject* owner, std::string speech) {
  // Shared, because the bubble goes on when the task is stopped.
  const auto isFinished = std::make_shared<bool>(false);
  bubble->SetOwner(*owner);
  bubble->SetText(std::move(speech), [isFinished] { *isFinished = true; });
  while (!*isFinished) co_await NextFrame();
}

}  // namespace

void UI_SpeechBubble::SetOwner(CharacterObject& owner) {
  Object().SetActive(true);
  _owner = &owner;
}

void UI_SpeechBubble::SetText(std::string speechKey, Action onFinish) {
  _speech = std::move(speechKey);
  _txtMeasure->SetText(_speech);
  Localize::SetLocalizeFont(*_txtMeasure);
  // Hides the bubble before calling `onFinish`, so that a next line started from there is not
  // hidden again.
  const auto close = [this, onFinish = std::move(onFinish)] {
    Object().SetActive(false);
    if (onFinish) onFinish();
  };
  _txtSpeech->StartTyping(_speech, close, true);
}

void UI_SpeechBubble::OnLateFrame() {
  // With its owner gone the bubble has nobody to follow, so it hides.
  if (!_owner) return Object().SetActive(false);
  RectTransform::Of(Object()).SetCanvasPosition(Canvas::FromWorld(_owner->PositionCenter() + kOverHead));
}

Task<> SpeechBubbleCanvas::Show(PlayerObject& owner, std::string speechKey) {
  return Speak(_playerSpeechBubble, &owner, std::move(speechKey));
}

Task<> SpeechBubbleCanvas::Show(MonsterObject& owner, std::string speechKey) {
  return Speak(_monsterSpeechBubble, &owner, std::move(speechKey));
}

// Only hides the objects; the flag that Speak waits for is not set here.
void SpeechBubbleCanvas::Hide() {
  _playerSpeechBubble->Object().SetActive(false);
  _monsterSpeechBubble->Object().SetActive(false);
}

}  // namespace raxen
