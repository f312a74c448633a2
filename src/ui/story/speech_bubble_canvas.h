#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/core/signal.h"
#include "framework/singleton_behaviour.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

class CharacterObject;
class MonsterObject;
class PlayerObject;
class TypingText;

/// A bubble that follows a fighter and types one line. It closes by itself, or at a tap if the typing was skipped.
class UI_SpeechBubble final : public Component {
 public:
  void Layout(kit::Node root);
  void SetOwner(CharacterObject& owner);
  void SetText(std::string speechKey, Action onFinish);

 private:
  void OnLateFrame() override;

  TypingText* _txtSpeech = nullptr;
  /// The whole line, unseen, which gives the bubble its size before the line is typed.
  Text* _txtMeasure = nullptr;
  Handle<CharacterObject> _owner;
  std::string _speech;
};

/// The speech bubbles of the hero and of his enemy.
class SpeechBubbleCanvas final : public SingletonBehaviour<SpeechBubbleCanvas> {
 public:
  void Layout(kit::Node root);

  /// `speechKey` is the text itself. The task ends when the bubble has closed.
  Task<> Show(PlayerObject& owner, std::string speechKey);
  Task<> Show(MonsterObject& owner, std::string speechKey);

  /// For when nobody waits for the bubbles any more.
  void Hide();

 private:
  UI_SpeechBubble* _playerSpeechBubble = nullptr;
  UI_SpeechBubble* _monsterSpeechBubble = nullptr;
};

}  // namespace raxen
