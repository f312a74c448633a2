/*
 * Keeps the open screens in a per-run list whose last entry is the top one, with a sound when Push
 * or Pop changes it.
 */
#include "ui/framework/popup_stack.h"

#include <vector>

#include "engine/core/numeric.h"
#include "engine/core/per_run.h"
#include "engine/widgets/canvas.h"
#include "framework/sound_manager.h"

namespace raxen {

namespace {

std::vector<IPopup*>& Stack() { return PerRun<std::vector<IPopup*>>(); }

}  // namespace

// Leaves without a sound, and keeps the stack from holding a pointer to a destroyed screen.
IPopup::~IPopup() { std::erase(Stack(), this); }

ToastRoom IPopup::RoomForToasts() const {
  // Between a screen's title and the currencies in the right of its header.
  constexpr float kBelowTopEdge = 24;
  // With the canvas top at 540 the toasts start at 516, and 780 around -230 spans -620 to 160.
  return {{-230, Canvas::Bounds().max.y - kBelowTopEdge}, 780};
}

void PopupStack::Push(IPopup& popup) {
  if (Peek() == &popup) return;
  SoundManager::Instance().PlayPopupOpen();
  Stack().push_back(&popup);
}

void PopupStack::Pop(IPopup& popup) {
  if (std::erase(Stack(), &popup) > 0) SoundManager::Instance().PlayClose();
}

IPopup* PopupStack::Peek() { return Stack().empty() ? nullptr : Stack().back(); }

int PopupStack::Count() { return CountOf(Stack()); }

}  // namespace raxen
