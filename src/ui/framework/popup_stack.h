#pragma once

#include "engine/core/math.h"

namespace raxen {

/// Where toasts gather over a screen: the top middle of their place, in canvas units from the middle of the screen, and
/// how wide they may be there.
struct ToastRoom {
  Vec2 top;
  float width;
};

/// A screen that can stand on the PopupStack. It leaves the stack when it is destroyed.
class IPopup {
 public:
  virtual void Open() = 0;
  virtual void Close() = 0;

  /// The middle of the header, which a screen leaves free between its title and its corner. A screen stands a fixed
  /// margin below the top edge, so its header moves up on a view taller than 16:9.
  virtual ToastRoom RoomForToasts() const;

 protected:
  ~IPopup();
};

/// The open screens, in the order they were opened: the back key closes the top one. The stack only keeps the order; it
/// neither shows nor hides anything.
class PopupStack {
 public:
  /// Plays the opening sound, unless `popup` is on top already.
  static void Push(IPopup& popup);

  /// Takes `popup` off wherever it lies, and plays the closing sound if it was there.
  static void Pop(IPopup& popup);

  /// The top screen, or null.
  static IPopup* Peek();
  static int Count();
};

}  // namespace raxen
