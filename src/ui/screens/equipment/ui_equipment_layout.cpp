/*
 * Builds the equipment screen: the overview and the item panel on one side, and on the other the
 * tabs, the slot grid and the action buttons. The red dots and the lock bound here are switched by
 * UI_Equipment::Refresh.
 */
#include "ui/framework/ui_currency.h"
#include "ui/kit/kit.h"
#include "ui/screens/equipment/ui_equipment.h"
#include "ui/screens/equipment/ui_equipment_overview.h"
#include "ui/screens/equipment/ui_equipment_panel.h"

namespace raxen {

void UI_Equipment::Layout(kit::Node root) {
  auto screen = root.Screen("UIEquipment_Title", HANDLER(Close));
  screen.Corner().Part(FIELD(_uiCurrency));
  auto body = screen.Row().Grow();

  // The overview and the panel share this box, and UI_Equipment shows one or the other depending
  // on the selection.
  auto side = body.Box("Side").Width(640);
  side.Part(FIELD(_overview));
  side.Part(FIELD(_panel));

  auto list = body.Column(kit::kTightGap).Grow();
  auto tabs = list.Row(kit::kTightGap);
  // Calls to this fill _toggles in order, and ChangeItemCategory indexes that list by enum value.
  // A new or moved tab must keep the two in step.
  const auto addTab = [&](Enum_EquipmentType type, std::string_view key) {
    return tabs.Tab(FIELD(_toggles), key, HANDLER(OnClickCategoryMenu, static_cast<int>(type))).Grow();
  };
  addTab(Enum_EquipmentType::Weapon, "UIEquipment_Weapon").RedDot(FIELD(_alaramWeapon));
  addTab(Enum_EquipmentType::Ring, "UIEquipment_Ring").RedDot(FIELD(_alaramRing));
  auto amulet = addTab(Enum_EquipmentType::Amulet, "UIEquipment_Amulet");
  // The lock is bound as an image of its own, so it can be hidden once amulets are unlocked.
  amulet.Icon("kit/lock", kit::kSmallIcon).Bind(FIELD(_imgLock));
  amulet.RedDot(FIELD(_alaramAmulet));
  addTab(Enum_EquipmentType::Gauntlet, "UIEquipment_Gauntlet").RedDot(FIELD(_alaramGauntlet));

  auto well = list.Panel(kit::Shape::Well).Grow().AsColumn().Padding(12, 10);
  well.ScrollGrid(UI_Equipment_List_Slot::kSize, 6, FIELD(_scrollView)).Bind(FIELD(m_SlotParentTransform));
  // No slots are made here. The screen creates them from this prefab as a kind needs them, with
  // the default role Entry, so they take taps.
  m_SlotPrefab = kit::PrefabOf<UI_Equipment_List_Slot>();

  auto actions = list.Row(kit::kTightGap);
  // Returns the button so that a caller can hang a red dot on it, as the last two actions do.
  const auto addAction = [&](kit::Tone tone, std::string_view icon, std::string_view key, kit::Handler<> onClick) {
    auto button = actions.Button(tone, {}, std::move(onClick)).Grow();
    button.Icon(icon, kit::kSmallIcon);
    button.Label(kit::Type::Number, key);
    return button;
  };
  addAction(kit::Tone::Plum, "icons/summon", "UISummon", HANDLER(OnClickGachaButton));
  addAction(kit::Tone::Teal, "icons/forge", "UIEquipment_MergeAll", HANDLER(OnClickPromoteAllButton))
      .RedDot(FIELD(_alaramGradeUp));
  addAction(kit::Tone::Gold, "icons/upgrade", "UIEquipment_Recommend", HANDLER(OnClickRecommendButton))
      .RedDot(FIELD(_alarmRecommend));
}

}  // namespace raxen
