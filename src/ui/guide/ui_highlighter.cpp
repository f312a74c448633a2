/*
 * Fits the mask to its target's rectangle on the canvas, at once in SetMask and again each late
 * frame.
 */
#include "ui/guide/ui_highlighter.h"

namespace raxen {

void UI_Highlighter::SetMask(const RectTransform* target) {
  Object().SetActive(true);
  _target = target;
  Follow();
}

void UI_Highlighter::Hide() {
  Object().SetActive(false);
  _target = nullptr;
}

void UI_Highlighter::OnCreate() {
  SingletonBehaviour::OnCreate();
  Hide();
}

void UI_Highlighter::Follow() {
  // With no target, or one that is gone, the mask hides itself.
  if (!_target) return Hide();
  const Rect rect = _target->CanvasRect();
  _rectMask->SetSize(rect.Size());
  _rectMask->SetCanvasPosition(rect.Center());
}

}  // namespace raxen
