#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/core/port.h"
#include "engine/core/signal.h"

namespace raxen {

class PlayerObject;

/// The storytelling of the intro battle. In this base everything is over at once.
class IntroUiPort {
 public:
  virtual ~IntroUiPort() = default;

  virtual void ShowCutScene(Action onFinish) { onFinish(); }

  /// Ends when the hero's bubble has closed.
  virtual Task<> ShowSpeechBubble(PlayerObject& /*owner*/, std::string /*text*/) { co_return; }

  virtual void StartDialogue(const std::string& /*dialogueID*/, Action onFinish) { onFinish(); }

  /// Fades the HUD out with the view, `delay` seconds from now and over `seconds`, so that it does not stay lit over
  /// the dark. The next part of the story brings it back.
  virtual void FadeOutHud(float /*delay*/, float /*seconds*/) {}

  /// Takes away the cut scene, the bubbles and the dialogue, wherever they stand. None of them reports its end.
  virtual void CloseStory() {}

  /// Highlights the Raxen gauge, and points the tutorial arrow at it with the text of `descriptionKey`.
  virtual void ShowRaxenGaugeTutorial(const std::string& /*descriptionKey*/) {}
  virtual void HideTutorial() {}
};

inline IntroUiPort& IntroUi() { return Port<IntroUiPort>::Get(); }

}  // namespace raxen
