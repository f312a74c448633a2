#pragma once

#include "framework/singleton_behaviour.h"
#include "gamedata/spec/spec_enums.h"

namespace raxen {

/// Which contents the player may open. Each has a gate on the highest stage, the user level or the promotion rank.
/// Nothing is saved: the set is rebuilt from the gates at every start, and only grows.
class ContentUnlockManager final : public SingletonBehaviour<ContentUnlockManager> {
 public:
  /// Opens one content, quietly, if its gate is met.
  bool TryUnlockContents(Enum_ContentType type);

  /// Opens and announces the contents whose gates of that trigger are now met.
  bool TryUnlockContents(Enum_UnlockTrigger trigger);

  /// Unless `ignorePopup`, a locked content answers with a popup that says what opens it.
  bool IsUnlock(Enum_ContentType type, bool ignorePopup) const;
  bool IsUnlock(Enum_DungeonType type, bool ignorePopup) const;

 protected:
  void OnCreate() override;

 private:
  Enum_ContentType _unlockContents = Enum_ContentType::None;
};

}  // namespace raxen
