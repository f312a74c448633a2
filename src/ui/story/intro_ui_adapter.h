#pragma once

#include "battle/ports/intro_ui_port.h"

namespace raxen {

/// Tells the intro battle's story with the cut scene, the bubbles, the dialogue and the tutorial overlay. The HUD stays
/// out of the way while somebody speaks.
class IntroUiAdapter final : public IntroUiPort {
 public:
  void ShowCutScene(Action onFinish) override;
  Task<> ShowSpeechBubble(PlayerObject& owner, std::string text) override;
  void StartDialogue(const std::string& dialogueID, Action onFinish) override;
  void FadeOutHud(float delay, float seconds) override;
  void CloseStory() override;
  void ShowRaxenGaugeTutorial(const std::string& descriptionKey) override;
  void HideTutorial() override;
};

}  // namespace raxen
