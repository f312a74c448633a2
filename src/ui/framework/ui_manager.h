#pragma once

#include <limits>
#include <optional>

#include "battle/ports/screens_port.h"
#include "framework/singleton_behaviour.h"
#include "gamedata/spec/spec_enums.h"

namespace raxen {

enum class Enum_UIType {
  PlayerGrowth_Gold,
  PlayerGrowth_Stat,
  PlayerGrowth_Promotion,
  Equipment,
  Skill,
  Gacha_Weapon,
  Gacha_Skill,
  Dungeon,
};

/// Answers the back key, by closing the top screen or asking whether to quit, and opens screens by their kind.
class UIManager final : public SingletonBehaviour<UIManager> {
 public:
  bool IsOpen() const;
  void SetBackButtonEnable(bool enable) { _backButtonDisable = !enable; }
  void CloseCurrentPopUp();
  void CloseAllPopUp();

  /// A screen that is still locked answers with a dialog that says what opens it.
  void Open(Enum_UIType uiType);

  /// Opens the screen on which a quest can be advanced, if there is one.
  void OpenWithQuestTrigger(Enum_QuestTrigger trigger);
  static std::optional<Enum_UIType> ScreenOf(Enum_QuestTrigger trigger);
  void OpenWithGuideType(Enum_GuideType /*type*/) {}

 private:
  void OnFrame() override;

  double _lastTime = -std::numeric_limits<double>::infinity();
  bool _backButtonDisable = false;
};

/// Lets a battle that the player starts clear the screens away.
class ScreensAdapter final : public ScreensPort {
 public:
  void CloseAllPopUp() override;
};

}  // namespace raxen
