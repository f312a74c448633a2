#pragma once

#include <vector>

#include "framework/refresh_event.h"
#include "ui/framework/ui_base_popup.h"

namespace raxen {

class UI_Currency;
class UI_DungeonPanel;

/// The row of dungeon panels, one for each row of the dungeon table.
class UI_DungeonPanelController final : public GameBehaviour {
 public:
  void Layout(kit::Node root);

  void Initialize();
  void Refresh();
  void OnClicked(int index);
  void OnGameEvent(RefreshEvent e);

 private:
  Prefab<UI_DungeonPanel> _panelPrefab;
  SceneObject* _panelTransform = nullptr;
  std::vector<UI_DungeonPanel*> _panels;
};

/// The list of the dungeons, with the keys held.
class UI_Dungeon final : public UI_BasePopup<UI_Dungeon>, public GameEventListener<RefreshEvent> {
 public:
  void Layout(kit::Node root);

  /// From inside a dungeon or a promotion it shows a warning instead.
  void Open() override;
  void Refresh() override;
  void OnGameEvent(RefreshEvent e) override;
  /// The header is full of keys, so the toasts stand under it, over the pictures of the middle dungeons, above their
  /// names.
  ToastRoom RoomForToasts() const override;

 private:
  void OnStart() override;
  void OnActivate() override { GameEventRegister::AddGameEventListening<RefreshEvent>(*this); }
  void OnDeactivate() override { GameEventRegister::RemoveGameEventListening<RefreshEvent>(*this); }

  UI_DungeonPanelController* _uiDungeonPanelController = nullptr;
  UI_Currency* _uiCurrency = nullptr;
};

}  // namespace raxen
