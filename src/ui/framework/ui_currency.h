#pragma once

#include <optional>
#include <vector>

#include "framework/item_types.h"
#include "framework/refresh_event.h"
#include "ui/framework/ui_base_slot.h"

namespace raxen {

class CurrencyData;

/// One currency's icon and amount. Holding it shows what the currency is for.
class UI_Currency_Slot final : public UI_BaseSlot<Enum_CurrencyType> {
 public:
  void Layout(kit::Node root);
  void Init(Enum_CurrencyType type) override;
  void Refresh();
  void OnPointerClick();

 private:
  Image* _imgIcon = nullptr;
  Text* _txtAmount = nullptr;
  const CurrencyData* _currencyData = nullptr;
};

/// A strip of currency amounts that keeps itself current.
class UI_Currency : public GameBehaviour, public GameEventListener<RefreshEvent> {
 public:
  void Layout(kit::Node root);

  /// Sets which currencies it shows, in this order.
  void InitializeCurrencySlot(const std::vector<Enum_CurrencyType>& currencyTypes);
  void Refresh();
  void OnGameEvent(RefreshEvent e) override;
  virtual void Expand(int count);

 private:
  void OnStart() override;
  void OnActivate() override { Refresh(); }

  Prefab<UI_Currency_Slot> _prefab;
  SceneObject* _parent = nullptr;
  std::vector<UI_Currency_Slot*> _slots;
};

}  // namespace raxen
