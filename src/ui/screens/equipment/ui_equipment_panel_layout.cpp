/*
 * Builds a row of three tab buttons above one page that holds the three tab bodies. The buttons
 * enter _toggles in the order 0, 1, 2 that the click handlers pass to ShowTab, so a button moved
 * here needs its number changed there.
 */
#include "ui/kit/kit.h"
#include "ui/screens/equipment/ui_equipment_option_tab.h"
#include "ui/screens/equipment/ui_equipment_panel.h"
#include "ui/screens/equipment/ui_equipment_promotion_tab.h"
#include "ui/screens/equipment/ui_equipment_upgrade_tab.h"

namespace raxen {

void UI_Equipment_Panel::Layout(kit::Node root) {
  root.Backed(kit::Shape::Well).AsColumn(kit::kTightGap).Padding(kit::kWideGap);
  auto tabs = root.Row(kit::kTightGap);
  tabs.Tab(FIELD(_toggles), "UIEquipment_Upgrade", HANDLER(OnClickEnchantCategoryButton)).Grow();
  tabs.Tab(FIELD(_toggles), "UIEquipment_Options", HANDLER(OnClickChangeOptionCategoryButton)).Grow();
  tabs.Tab(FIELD(_toggles), "UIEquipment_Merge", HANDLER(OnClickPromotionCategoryButton)).Grow();

  auto page = root.Box("Page").Grow();
  page.Part(FIELD(_enchantPanel));
  page.Part(FIELD(_optionPanel));
  page.Part(FIELD(_promotionPanel));
}

}  // namespace raxen
