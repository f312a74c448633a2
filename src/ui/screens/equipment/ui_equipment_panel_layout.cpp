#include "ui/kit/kit.h"
#include "ui/screens/equipment/ui_equipment_option_tab.h"
#include "ui/screens/equipment/ui_equipment_panel.h"
#include "ui/screens/equipment/ui_equipment_promotion_tab.h"
#include "ui/screens/equipment/ui_equipment_upgrade_tab.h"

namespace raxen {

void UI_Equipment_Panel::Layout(kit::Node root) {
  root.AsColumn(kit::kTightGap);
  auto tabs = root.Row(kit::kTightGap);
  tabs.Tab(FIELD(_toggles), "UIEquipment_Upgrade", HANDLER(OnClickEnchantCategoryButton)).Grow();
  tabs.Tab(FIELD(_toggles), "UIEquipment_Options", HANDLER(OnClickChangeOptionCategoryButton)).Grow();
  tabs.Tab(FIELD(_toggles), "UIEquipment_Merge", HANDLER(OnClickPromotionCategoryButton)).Grow();

  auto page = root.Panel(kit::Shape::Well).Grow();
  page.Part(FIELD(_enchantPanel)).Fill(kit::kWideGap);
  page.Part(FIELD(_optionPanel)).Fill(kit::kWideGap);
  page.Part(FIELD(_promotionPanel)).Fill(kit::kWideGap);
}

}  // namespace raxen
