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

IPopup::~IPopup() { std::erase(Stack(), this); }

ToastRoom IPopup::RoomForToasts() const {
  constexpr float kBelowTopEdge = 24;
  return {{-60, Canvas::Bounds().max.y - kBelowTopEdge}, 900};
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
