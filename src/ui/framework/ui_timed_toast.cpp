/*
 * Counts a toast's game time; by default its alpha is 1 until 2 s, 0.5 at 2.5 s and 0 at 3 s.
 */
#include "ui/framework/ui_timed_toast.h"

#include "engine/platform/time.h"
#include "engine/widgets/canvas.h"

namespace raxen {

void ToastTimer::RestartTimer() {
  _timer = 0;
  _canvasGroup->SetAlpha(1);
}

bool ToastTimer::AdvanceTimer() {
  _timer += Time::Delta();
  if (_timer >= DisplayTime) _canvasGroup->SetAlpha(DisposeTime - (_timer - DisplayTime));
  return _timer >= DisplayTime + DisposeTime;
}

}  // namespace raxen
