/*
 * Plays the lines of a dialogue one after another. StartDialogue loads the list, resets the index
 * and calls PlayNextDialogueBox, which gives a line to the box together with an action that calls
 * it again. Each line tapped away thus brings the next, until the index passes the end and the
 * finish action runs.
 */
#include "ui/story/ui_dialogue.h"

#include "engine/core/numeric.h"
#include "engine/widgets/text.h"
#include "gamedata/spec/localize.h"
#include "gamedata/spec/spec_data_manager.h"
#include "ui/story/typing_text.h"

namespace raxen {

namespace {

/// By value, since the action may be replaced while it runs.
void Call(Action action) {
  if (action) action();
}

}  // namespace

DialougeInfo::DialougeInfo(const SpecDialogue& row)
    : SpeakerID(row.speakerID), DialogueTextKey(row.dialougeKey), IsRight(row.isRight) {}

void UI_DialogueBox::SetDialogueBox(const DialougeInfo& info, Action onFinish) {
  SafeSetActive(true);
  _onFinish = std::move(onFinish);
  Localize::SetLocalizeText(*_txtSpeaker, info.SpeakerID);
  // With `false` the line never finishes by itself and waits for a tap.
  _typingText->StartTyping(
      Localize::GetString(info.DialogueTextKey), [this] { FinishCurrentDialogue(); }, false);
}

void UI_DialogueBox::FinishCurrentDialogue() { Call(_onFinish); }

void UI_Dialogue::StartDialogue(std::string_view dialogueID, Action onStart, Action onFinish) {
  SafeSetActive(true);
  _onDialogueStart = std::move(onStart);
  _onDialogueFinish = std::move(onFinish);
  _currentDialogueList = SpecDataManager::Instance().GetDialogueData(dialogueID);
  _dialogueIndex = 0;
  if (!_currentDialogueList.empty()) OnStartDialogue();
  // For an empty list this goes straight to the finish action and closes.
  PlayNextDialogueBox();
}

void UI_Dialogue::PlayNextDialogueBox() {
  if (!HasIndex(_currentDialogueList, _dialogueIndex)) {
    OnFinishDialogue();
    return Close();
  }
  // The index moves on before the line is shown, so the action finds the next one.
  _dialogueBox->SetDialogueBox(DialougeInfo(*_currentDialogueList[_dialogueIndex++]),
                               [this] { PlayNextDialogueBox(); });
}

void UI_Dialogue::OnStartDialogue() { Call(_onDialogueStart); }
void UI_Dialogue::OnFinishDialogue() { Call(_onDialogueFinish); }

void UI_Dialogue::OnCreate() {
  SingletonBehaviour::OnCreate();
  Close();
}

}  // namespace raxen
