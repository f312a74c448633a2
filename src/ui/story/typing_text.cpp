/*
 * Types a text one character at a time and answers taps. StartTyping stores the text and starts
 * the Type coroutine, while OnFrame turns a pointer press into OnClick. _isFinish decides what a
 * tap does: before it is set, the whole text appears; afterwards the stored action runs. Type sets
 * it too, once the pause after the last character is over.
 */
#include "ui/story/typing_text.h"

#include "engine/async/waits.h"
#include "engine/platform/input.h"
#include "engine/widgets/text.h"
#include "gamedata/spec/localize.h"

namespace raxen {

namespace {

constexpr std::string_view kOpenTag = "<color=#";
constexpr std::string_view kCloseTag = "</color>";
constexpr size_t kCodeLength = 6;
// 8 + 6 + 1 = 15 characters, as in "<color=#FF0000>".
constexpr size_t kOpenTagLength = kOpenTag.size() + kCodeLength + 1;

/// All the UTF-8 bytes of the character that `text` starts with.
std::string_view FirstCharacter(std::string_view text) {
  // Bytes of the form 10xxxxxx continue a character, so "é", stored as C3 A9, gives a length of 2.
  size_t length = 1;
  while (length < text.size() && (text[length] & 0xc0) == 0x80) ++length;
  return text.substr(0, length);
}

}  // namespace

void TypingText::StartTyping(std::string_view textKey, Action onFinish, bool autoFinish) {
  // Comes before _text changes, because the running coroutine holds views into it.
  _typing.Stop();
  _text = textKey;
  // Turns a backslash followed by an n, as two characters, into a real line break.
  for (size_t at = 0; (at = _text.find("\\n", at)) != std::string::npos;) _text.replace(at, 2, "\n");
  _onFinish = std::move(onFinish);
  _autoFinish = autoFinish;
  _txtTypingText->SetText("");
  Localize::SetLocalizeFont(*_txtTypingText);
  SetFinished(false);
  _typing = StartRoutine(Type());
}

void TypingText::OnClick() { _isFinish ? CallFinish() : SkipTyping(); }

void TypingText::SkipTyping() {
  // This also drops the automatic finish at the end of Type, so the reader has to tap once more.
  _typing.Stop();
  SetFinished(true);
  _txtTypingText->SetText(_text);
}

void TypingText::OnAttach() { _txtTypingText = &Object().GetOrAddComponent<Text>(); }

void TypingText::OnFrame() {
  if (Input::WasPointerPressed()) OnClick();
}

Task<> TypingText::Type() {
  _stringBuilder.clear();
  std::string_view color;
  size_t position = 0;
  // Tags are skipped before the end is checked, so a closing tag at the very end types nothing.
  // "<color=#FF0000>ab</color>c" shows a and b, each in a tag of its own, and then a plain c.
  for (SkipTags(position, color); position < _text.size(); SkipTags(position, color)) {
    const std::string_view character = FirstCharacter(std::string_view(_text).substr(position));
    position += character.size();

    // A tag for each character, so that what is shown never ends inside one.
    if (!color.empty()) _stringBuilder.append(kOpenTag).append(color).append(">");
    _stringBuilder.append(character);
    if (!color.empty()) _stringBuilder.append(kCloseTag);
    _txtTypingText->SetText(_stringBuilder);
    co_await WaitRealSeconds(_typingInterval);
  }
  co_await WaitRealSeconds(_typingFinishInterval);
  SetFinished(true);
  if (_autoFinish) CallFinish();
}

void TypingText::SkipTags(size_t& position, std::string_view& color) const {
  while (true) {
    const std::string_view rest = std::string_view(_text).substr(position);
    if (rest.starts_with(kCloseTag)) {
      position += kCloseTag.size();
      color = {};
    } else if (rest.starts_with(kOpenTag) && rest.size() >= kOpenTagLength && rest[kOpenTagLength - 1] == '>') {
      position += kOpenTagLength;
      // An opening tag that is never closed is left out of the text and does not change the
      // colour.
      if (rest.find(kCloseTag) != std::string_view::npos) color = rest.substr(kOpenTag.size(), kCodeLength);
    } else {
      return;
    }
  }
}

void TypingText::SetFinished(bool isFinish) {
  _isFinish = isFinish;
  if (TapMark != nullptr) TapMark->SetActive(isFinish);
}

void TypingText::CallFinish() const {
  // A copy, since it usually starts the next text.
  if (const Action onFinish = _onFinish) onFinish();
}

}  // namespace raxen
