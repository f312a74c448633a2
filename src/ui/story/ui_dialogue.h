#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "framework/singleton_behaviour.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

class TypingText;
struct SpecDialogue;

/// One line of a dialogue. Its texts are keys.
struct DialougeInfo {
  explicit DialougeInfo(const SpecDialogue& row);

  std::string SpeakerID;
  std::string DialogueTextKey;
  bool IsRight;
};

/// Shows who speaks, and types what he says.
class UI_DialogueBox final : public GameBehaviour {
 public:
  void Layout(kit::Node root);
  void SetDialogueBox(const DialougeInfo& info, Action onFinish);
  void FinishCurrentDialogue();

 private:
  Text* _txtSpeaker = nullptr;
  TypingText* _typingText = nullptr;
  Action _onFinish;
};

/// Plays the lines of one dialogue of the tables, each until the player taps it away.
class UI_Dialogue final : public SingletonBehaviour<UI_Dialogue> {
 public:
  void Layout(kit::Node root);

  /// A dialogue with no lines finishes at once, without starting.
  void StartDialogue(std::string_view dialogueID, Action onStart, Action onFinish);
  void PlayNextDialogueBox();
  /// Calls nothing.
  void Close() { Object().SetActive(false); }

  void OnStartDialogue();
  void OnFinishDialogue();

 private:
  void OnCreate() override;

  UI_DialogueBox* _dialogueBox = nullptr;
  Action _onDialogueStart;
  Action _onDialogueFinish;
  std::vector<const SpecDialogue*> _currentDialogueList;
  int _dialogueIndex = 0;
};

}  // namespace raxen
