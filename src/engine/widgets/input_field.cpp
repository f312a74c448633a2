/*
 * Edits one line of UTF-8 text from the frame's input events and shows it in a label, with a
 * blinking image as the caret. Operate starts the editing; OnFrame then hands events to Obey,
 * which moves the caret, types or erases. Changes of the text go through Set, which stores it,
 * repairs the caret, refreshes the label and may notify listeners. The caret is a byte offset,
 * while the label counts characters, so offsets are converted on the way to CaretAt.
 */
#include "engine/widgets/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/input.h"
#include "engine/platform/time.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace raxen {
namespace {

constexpr float kBlinkPeriod = 1;
constexpr float kCaretWidth = 3;

// In UTF-8 the bytes that continue a character have the form 10xxxxxx. Of the two bytes of é, C3
// and A9, only the first counts.
bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

int CountCharacters(std::string_view text) { return static_cast<int>(std::ranges::count_if(text, StartsCharacter)); }

size_t Before(std::string_view text, size_t position) {
  while (position > 0 && !StartsCharacter(text[--position])) continue;
  return position;
}

size_t After(std::string_view text, size_t position) {
  while (position < text.size() && ++position < text.size() && !StartsCharacter(text[position])) continue;
  return position;
}

}  // namespace

void InputField::SetLabel(Text& label, SceneObject* placeholder) {
  _label = &label;
  _placeholder = placeholder;
  TextStyle style = label.Style();
  style.isRich = false;
  label.SetStyle(style);
  _caretImage = &label.Transform().CreateChild("Caret").Object().AddComponent<Image>();
  ShowText();
  ShowCaret();
}

void InputField::BeginEditing() {
  _isEditing = true;
  _caret = _text.size();
  _blinkTime = 0;
}

// The flag is cleared before anyone is told, so a listener that ends the editing again, say by
// hiding the field, raises no second OnEndEdit.
void InputField::EndEditing() {
  if (!std::exchange(_isEditing, false)) return;
  ShowCaret();
  OnEndEdit.Raise(std::string(_text));
}

// BeginEditing leaves the caret at the end; from there it walks left while the previous gap is
// nearer. With gaps at 0, 10, 20 and 30 and a tap at 12, it stops at 10.
void InputField::Operate(const PointerEvent& event) {
  BeginEditing();
  if (_label == nullptr) return;
  const Rect rect = _label->Transform().LocalRect();
  const float x = _label->Transform().LocalToCanvas().Inverse().Apply(event.position).x;
  const auto distanceAt = [&](size_t position) {
    return std::abs(_label->CaretAt(CountCharacters(std::string_view(_text).substr(0, position)), rect).min.x - x);
  };
  while (_caret > 0 && distanceAt(Before(_text, _caret)) < distanceAt(_caret)) _caret = Before(_text, _caret);
}

void InputField::OnFrame() {
  if (!_isEditing) return;
  if (!IsInteractable()) return EndEditing();
  _blinkTime += Time::UnscaledDelta();
  for (const InputEvent& event : Input::Events()) {
    // An event may end the editing, and the rest of the frame's events must then leave the text
    // alone.
    if (_isEditing) Obey(event);
  }
  ShowCaret();
}

void InputField::Obey(const InputEvent& event) {
  if (event.type == InputEvent::Type::PointerDown && !Transform().ScreenRect().Contains(event.position)) EndEditing();
  if (event.type == InputEvent::Type::Text) Type(event.text);
  if (event.type != InputEvent::Type::KeyDown) return;

  _blinkTime = 0;
  switch (event.key) {
    case Key::Enter:
    case Key::Escape:
      return EndEditing();
    case Key::Backspace:
      return Erase(Before(_text, _caret), _caret);
    case Key::Delete:
      return Erase(_caret, After(_text, _caret));
    case Key::Left:
      _caret = Before(_text, _caret);
      return;
    case Key::Right:
      _caret = After(_text, _caret);
      return;
    case Key::Home:
      _caret = 0;
      return;
    case Key::End:
      _caret = _text.size();
      return;
    default:
      return;
  }
}

// Judges the characters one by one, so that "1a2" typed into an empty integer field leaves "12".
void InputField::Type(std::string_view typed) {
  while (!typed.empty()) {
    const std::string_view character = typed.substr(0, After(typed, 0));
    typed.remove_prefix(character.size());
    const std::string text = std::string(_text).insert(_caret, character);
    // Without the cast, the first byte of é would be negative where char is signed, and would pass
    // for a control character.
    if (static_cast<unsigned char>(character.front()) < ' ' || !Accepts(text)) continue;
    // The caret moves first, because Set checks it against the new text and may call listeners.
    _caret += character.size();
    Set(text, true);
  }
}

void InputField::Erase(size_t from, size_t to) {
  _caret = from;
  Set(std::string(_text).erase(from, to - from), true);
}

bool InputField::Accepts(std::string_view text) const {
  if (CountCharacters(text) > _characterLimit) return false;
  if (_kind == InputKind::Any) return true;
  // A minus counts only in front. A lone "-" passes, or no negative number could be typed from its
  // start.
  if (text.starts_with('-')) text.remove_prefix(1);
  return text.find_first_not_of("0123456789.") == std::string_view::npos &&
         std::ranges::count(text, '.') <= (_kind == InputKind::Decimal ? 1 : 0);
}

void InputField::Set(std::string_view text, bool notify) {
  if (_text == text) return;
  _text = text;
  // Text set by code may be shorter or put the caret inside a character; either sends it to the
  // end. At the end itself, the terminating zero counts as a start.
  if (_caret > _text.size() || !StartsCharacter(_text[_caret])) _caret = _text.size();
  ShowText();
  // Listeners get a copy, since one of them may set the text again.
  if (notify) OnValueChanged.Raise(std::string(_text));
}

void InputField::ShowText() {
  if (_label != nullptr) _label->SetText(_text);
  if (_placeholder != nullptr) _placeholder->SetActive(_text.empty());
}

void InputField::ShowCaret() {
  if (_label == nullptr) return;
  // Shown in the first half of each period: at 1.3 seconds the remainder is 0.3 and the caret
  // shows, at 1.7 it does not.
  _caretImage->SetEnabled(_isEditing && std::fmod(_blinkTime, kBlinkPeriod) < kBlinkPeriod / 2);
  if (!_caretImage->Enabled()) return;
  const Rect rect = _label->Transform().LocalRect();
  const Rect caret = _label->CaretAt(CountCharacters(std::string_view(_text).substr(0, _caret)), rect);
  _caretImage->Transform().Pin(anchor::kCenter, caret.Center() - rect.Center(), {kCaretWidth, caret.Height()});
  _caretImage->SetColor(_label->GetColor());
}

}  // namespace raxen
