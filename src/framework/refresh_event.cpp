/*
 * Reuses one shared event, so each Trigger overwrites the previous type.
 */
#include "framework/refresh_event.h"

namespace raxen {

RefreshEvent RefreshEvent::e;

void RefreshEvent::Trigger(Enum_RefreshEventType type) {
  e.Type = type;
  GameEventManager::TriggerGameEvent(e);
}

}  // namespace raxen
