/*
 * Fills and places the currency tooltip, then hides it as soon as the pointer is released. Open
 * does all the work once, so the amount does not change while the tooltip is up. OnFrame only
 * watches for the release.
 */
#include "ui/framework/ui_popup_item_info.h"

#include <cmath>

#include "engine/platform/input.h"
#include "framework/number_text.h"
#include "gamedata/save/currency_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/localize.h"
#include "ui/kit/kit.h"

namespace raxen {

namespace {

Color NameColor(Enum_CurrencyType type) {
  using enum Enum_CurrencyType;
  if (type == Gem) return {1, 0.92f, 0.016f};
  // This range and the ticket one below rely on the order of the enum, so a currency inserted
  // between their ends takes their colour.
  if (type >= Gold && type <= LevelUpStat) return {1, 0, 0};
  if (type == EnchantStone || type == EquipmentPromotionStone) return {0, 242 / 255.0f, 1};
  if (type >= Ticket1 && type <= Ticket5) return {0, 1, 0};
  return {};
}

}  // namespace

void UI_Popup_ItemInfo::Open(Enum_CurrencyType type) {
  Localize::SetLocalizeText(*_txtName, Format("Currency_{0}", type));
  _txtName->SetColor(NameColor(type));
  Localize::SetLocalizeText(
      *_txtAmount, "UIPopup_ItemInfo_Amount",
      DoubleExtension::ToUnitString(std::floor(PlayerDataManager::CurrencyData().GetAmount(type))));
  Localize::SetLocalizeText(*_txtDesc, Format("UIPopup_ItemInfo_Desc_{0}", type));
  Localize::SetLocalizeText(*_txtFrom, Format("UIPopup_ItemInfo_From_{0}", type));

  const Vec2 point = Canvas::FromScreen(Input::PointerPosition());
  _popup->SetCanvasPosition(point);
  // The pivot is the corner that sits on the finger, so the box grows towards the centre: a finger
  // at (200, -300) gives pivot (1, 0).
  _child->SetPivot({point.x > 0 ? 1.0f : 0.0f, point.y > 0 ? 1.0f : 0.0f});
  _child->SetAnchoredPosition({});
  SafeSetActive(true);
}

void UI_Popup_ItemInfo::OnCreate() {
  SingletonBehaviour::OnCreate();
  Close();
}

void UI_Popup_ItemInfo::OnFrame() {
  if (!Input::IsPointerHeld()) Close();
}

}  // namespace raxen
