#pragma once

#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace raxen {

class Text;

/// Types into the text widget of its object, a character at a time and in real time. A tap anywhere shows the rest at
/// once, and the next one says that the reader is done.
class TypingText final : public Component {
 public:
  /// The seconds between two characters, and the pause after the last.
  explicit TypingText(float typingInterval = 0.05f, float typingFinishInterval = 1)
      : _typingInterval(typingInterval), _typingFinishInterval(typingFinishInterval) {}

  /// `textKey` is the text itself. With `autoFinish`, `onFinish` follows the pause unless the typing was skipped.
  void StartTyping(std::string_view textKey, Action onFinish, bool autoFinish);
  void OnClick();
  void SkipTyping();
  bool IsFinish() const { return _isFinish; }

  /// Shown while the text waits for the reader's tap. May be null.
  SceneObject* TapMark = nullptr;

 private:
  void OnAttach() override;
  void OnFrame() override;

  Task<> Type();

  /// Moves `position` past the colour tags that stand there, and keeps `color` as they set it.
  void SkipTags(size_t& position, std::string_view& color) const;
  void SetFinished(bool isFinish);
  void CallFinish() const;

  Text* _txtTypingText = nullptr;
  std::string _text;
  float _typingInterval;
  float _typingFinishInterval;
  std::string _stringBuilder;
  Routine _typing;
  Action _onFinish;
  bool _autoFinish = false;
  bool _isFinish = false;
};

}  // namespace raxen
