/*
 * Passes the intro battle's requests on to the cut scene, the speech bubbles, the dialogue and the
 * tutorial overlay, and keeps no state of its own. ShowCutScene and ShowSpeechBubble hide the HUD,
 * while CloseStory and ShowRaxenGaugeTutorial show it again, so a story that hid it relies on one
 * of those afterwards.
 */
#include "ui/story/intro_ui_adapter.h"

#include "ui/guide/guide_targets.h"
#include "ui/guide/ui_highlighter.h"
#include "ui/guide/ui_tutorial.h"
#include "ui/hud/hud_veil.h"
#include "ui/story/speech_bubble_canvas.h"
#include "ui/story/ui_dialogue.h"
#include "ui/story/ui_intro_cut_scene.h"

namespace raxen {

void IntroUiAdapter::ShowCutScene(Action onFinish) {
  HudVeil::Instance().SetHudShown(false);
  UI_IntroCutScene* cutScene = UI_IntroCutScene::TryGetInstance();
  // Without a cut scene the story must still go on, so `onFinish` runs at once.
  cutScene != nullptr ? cutScene->Show(std::move(onFinish)) : onFinish();
}

Task<> IntroUiAdapter::ShowSpeechBubble(PlayerObject& owner, std::string text) {
  HudVeil::Instance().SetHudShown(false);
  return SpeechBubbleCanvas::Instance().Show(owner, std::move(text));
}

void IntroUiAdapter::StartDialogue(const std::string& dialogueID, Action onFinish) {
  // The empty argument is the start action, which the intro does not use.
  UI_Dialogue::Instance().StartDialogue(dialogueID, {}, std::move(onFinish));
}

void IntroUiAdapter::FadeOutHud(float delay, float seconds) { HudVeil::Instance().FadeOut(delay, seconds); }

void IntroUiAdapter::CloseStory() {
  // The cut scene may already be gone, so it is looked up without being required.
  if (UI_IntroCutScene* cutScene = UI_IntroCutScene::TryGetInstance()) cutScene->SelfDestroy();
  SpeechBubbleCanvas::Instance().Hide();
  // Closing does not run the finish action given to StartDialogue.
  UI_Dialogue::Instance().Close();
  HudVeil::Instance().SetHudShown(true);
}

void IntroUiAdapter::ShowRaxenGaugeTutorial(const std::string& descriptionKey) {
  HudVeil::Instance().SetHudShown(true);
  RectTransform* rectRaxenGauge = guide_targets::RaxenGauge();
  UI_Highlighter::Instance().SetMask(rectRaxenGauge);

  UI_Tutorial& tutorial = UI_Tutorial::Instance();
  tutorial.ShowArrow();
  tutorial.ShowBalloon();
  tutorial.SetGuide(
      {.ArrowRotation = ArrowRotation::Up, .BalloonPosition = BalloonPosition::Up, .Target = rectRaxenGauge}, -1, -1);
  tutorial.SetDescription(descriptionKey);
}

void IntroUiAdapter::HideTutorial() {
  UI_Tutorial::Instance().Hide();
  UI_Highlighter::Instance().Hide();
}

}  // namespace raxen
