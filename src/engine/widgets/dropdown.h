#pragma once

#include <string>
#include <vector>

#include "engine/widgets/control.h"

namespace raxen {

struct Sprite;
class Text;

/// A choice among texts. A tap opens their list over everything else; a tap outside it closes it.
class Dropdown : public Control {
 public:
  /// The list's look. Its texts are styled like the caption.
  struct ListStyle {
    /// Without a sprite, the panel is a plain colour.
    const Sprite* panel = nullptr;
    Color panelColor = Color::Rgb(0x2a2140);
    Color selectedColor = Color::Rgb(0x6f5fa3);
    float padding = 12;
    float rowHeight = 72;
    int maxRows = 6;
  };

  /// The text that shows the chosen option.
  void SetCaption(Text& caption);
  void SetListStyle(const ListStyle& style) { _style = style; }

  const std::vector<std::string>& Options() const { return _options; }
  void SetOptions(std::vector<std::string> options);
  void AddOption(std::string option);
  void ClearOptions() { SetOptions({}); }

  /// The index of the chosen option, kept within the options.
  int Value() const { return _value; }
  void SetValue(int index) { Set(index, true); }
  void SetValueWithoutNotify(int index) { Set(index, false); }

  bool IsOpen() const { return static_cast<bool>(_list); }
  void Open();
  void Close();

  Signal<int> OnValueChanged;

 protected:
  void OnDeactivate() override { Close(); }

 private:
  void Operate(const PointerEvent& /*event*/) override { Open(); }
  void Set(int index, bool notify);
  RectTransform& AddPanel(RectTransform& parent) const;
  void AddRow(RectTransform& parent, int index);

  std::vector<std::string> _options;
  int _value = 0;
  ListStyle _style;
  Text* _caption = nullptr;
  Handle<SceneObject> _list;
};

}  // namespace raxen
