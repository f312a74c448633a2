#pragma once

#include "framework/item_types.h"
#include "framework/singleton_behaviour.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

/// The tooltip of a currency. It opens at the finger, towards the middle of the screen, and goes when the finger lifts.
class UI_Popup_ItemInfo final : public SingletonBehaviour<UI_Popup_ItemInfo> {
 public:
  void Layout(kit::Node root);
  void Open(Enum_CurrencyType type);
  void Close() { SafeSetActive(false); }

 private:
  void OnCreate() override;
  void OnFrame() override;

  RectTransform* _popup = nullptr;
  RectTransform* _child = nullptr;
  Text* _txtName = nullptr;
  Text* _txtAmount = nullptr;
  Text* _txtDesc = nullptr;
  Text* _txtFrom = nullptr;
};

}  // namespace raxen
