#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/control.h"

namespace raxen {

class Image;
class Text;
struct InputEvent;

enum class InputKind { Any, Integer, Decimal };

/// One line of text that the player types after a tap. Enter, or a press elsewhere, ends the editing.
class InputField : public Control {
 public:
  /// The text that shows the value, and an object that is shown in its place while it is empty.
  void SetLabel(Text& label, SceneObject* placeholder = nullptr);

  const std::string& GetText() const { return _text; }
  void SetText(std::string_view text) { Set(text, true); }
  void SetTextWithoutNotify(std::string_view text) { Set(text, false); }

  /// These restrict what is typed, not what code sets.
  void SetKind(InputKind kind) { _kind = kind; }
  void SetCharacterLimit(int limit) { _characterLimit = limit; }

  bool IsEditing() const { return _isEditing; }
  void BeginEditing();
  void EndEditing();

  Signal<const std::string&> OnValueChanged;
  Signal<const std::string&> OnEndEdit;

 protected:
  void OnDeactivate() override { EndEditing(); }

 private:
  void OnFrame() override;
  void Operate(const PointerEvent& event) override;

  void Obey(const InputEvent& event);
  void Type(std::string_view typed);
  void Erase(size_t from, size_t to);
  bool Accepts(std::string_view text) const;
  void Set(std::string_view text, bool notify);
  void ShowText();
  void ShowCaret();

  std::string _text;
  InputKind _kind = InputKind::Any;
  int _characterLimit = 256;
  /// In bytes.
  size_t _caret = 0;
  float _blinkTime = 0;
  bool _isEditing = false;
  Text* _label = nullptr;
  Image* _caretImage = nullptr;
  SceneObject* _placeholder = nullptr;
};

}  // namespace raxen
