#pragma once

#include <vector>

#include "engine/scene/component.h"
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

}  // namespace raxen
