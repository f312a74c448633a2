#pragma once

#include "engine/scene/component.h"
#include "gamedata/ports/battle_port.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

class UI_TestStat;

/// Opens the data simulator.
class TestSc final : public Component {
 public:
  void Layout(kit::Node root);
  void OnLoadScene();
};

/// Enters a dungeon's first level without a key.
class UI_Test_Dungeon final : public Component {
 public:
  void Layout(kit::Node root);

  void OnClickGoblinDungeon() { Enter(Enum_BattleType::GoblinDungeon); }
  void OnClickTower() { Enter(Enum_BattleType::TowerDungeon); }
  void OnClickDragon() { Enter(Enum_BattleType::DragonDungeon); }
  void OnClickEquipment() { Enter(Enum_BattleType::EquipmentDungeon); }

 private:
  static void Enter(Enum_BattleType dungeon);
};

/// Jumps between stages, within the stage table.
class UI_Test_Stage final : public Component {
 public:
  void Layout(kit::Node root);

  /// Plays the typed stage, and leaves the saved one as it is.
  void OnClickGoButton();

  /// These two also make that stage the highest reached, even when it is lower.
  void OnClickPre();
  void OnClickNext();

 private:
  InputField* _inputStage = nullptr;
};

/// A bar of the first active skills of the table, owned or not.
class UI_TestSkillBar final : public Component {
 public:
  void Layout(kit::Node root);

 private:
  void OnStart() override;
};

/// Holds the test screens that lie over the running game.
class TestScreens final : public Component {
 public:
  void Layout(kit::Node root);

  /// Unloads their scene.
  void Close() { Object().Parent()->Destroy(); }

 private:
  void OnClickStat();

  UI_TestStat* _testStat = nullptr;
};

}  // namespace raxen
