#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "framework/singleton_behaviour.h"
#include "ui/framework/popup_stack.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

class UIPlayerInfoPanel;
class UISimulatorAddValueField;
class UISimulatorStatField;
class UISimulatorToggleField;

/// The frame of a simulator of gold growth and experience: it lays the fields out, and computes and writes nothing.
class DataSimulatorManager final : public Component, public IPopup {
 public:
  void Layout(kit::Node root);

  void GenerateStatButtons();
  void GenerateAddExpButton();
  void GenerateAddRaxenerButton() {}

  void Open() override { PopupStack::Push(*this); }

  /// Unloads the simulator's scene.
  void Close() override;

 private:
  void OnCreate() override;

  UIPlayerInfoPanel* playerInfoPanel = nullptr;
  SceneObject* statUpgradePanel = nullptr;
  Prefab<UISimulatorStatField> prefUpgradeField;
  Prefab<UISimulatorAddValueField> prefAddValueField;
  Prefab<UISimulatorToggleField> prefToggleField;
  std::vector<UISimulatorStatField*> _statFields;
};

/// The types of a simulation that has yet to be written. Nothing fills them; they sit beside the frame that would
/// drive it, so that every build compiles them.
namespace DataSimulator {

enum class Enum_CalculatedStat : int {
  Power,
  Attack,
  AttackSpeed,
  Health,
  CriticalChance,
  CriticalDamage,
  MoveSpeed,
  Count
};

enum class Enum_RaxenerLevel : int { c, cc, ccc, b, bb, bbb, a, aa, aaa, S, SS, SSS };

/// One T for each calculated stat.
template <class T>
class StatFuncContainer {
 public:
  T& operator[](Enum_CalculatedStat stat) { return _values.at(static_cast<size_t>(stat)); }
  const T& operator[](Enum_CalculatedStat stat) const { return _values.at(static_cast<size_t>(stat)); }

 private:
  std::array<T, static_cast<size_t>(Enum_CalculatedStat::Count)> _values{};
};

using StatDelegate = std::function<double()>;

class StatBuilder {
 public:
  StatBuilder& ActionCode() { return *this; }
};

struct PlayerUpgradeInfo {
  int level = 0;
  Enum_RaxenerLevel raxenerLevel = Enum_RaxenerLevel::c;
};

struct CurrentPlayerInfo {
  double currentExp = 0;
};

class PlayerActionHistory final : public Component {};
class UpgradeStatSimulator final : public SingletonBehaviour<UpgradeStatSimulator> {};

}  // namespace DataSimulator

class UIMyCharactor final : public Component {};

}  // namespace raxen
