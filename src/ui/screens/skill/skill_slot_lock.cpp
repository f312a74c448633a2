/*
 * Turns a slot index into a rank and shows it in an OK dialog.
 */
#include "ui/screens/skill/skill_slot_lock.h"

#include "framework/item_types.h"
#include "gamedata/spec/localize.h"
#include "ui/framework/ui_popup_ok.h"

namespace raxen {

void ExplainSkillSlotLock(int slotIndex) {
  // Slot 3, for example, names the grade of value 2.
  const auto rank = static_cast<Enum_ItemGrade>(slotIndex - 1);
  UI_Popup_OK::Instance().Open(Localize::GetString("UIPopup_Skill_Lock"),
                               Localize::GetStringFormat("UIPopup_Skill_Lock_Desc", rank));
}

}  // namespace raxen
