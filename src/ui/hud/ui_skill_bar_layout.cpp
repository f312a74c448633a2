#include "gamedata/progression/skill_data.h"
#include "ui/framework/notice_lane.h"
#include "ui/hud/auto_toggle.h"
#include "ui/hud/orb.h"
#include "ui/hud/ui_skill_bar.h"
#include "ui/hud/ui_skill_bar_icon.h"
#include "ui/kit/kit.h"

namespace raxen {

void SkillIconRow::Layout(kit::Node root) {
  root.AsRow(_isPassive ? 2 : 4);
  const float size = _isPassive ? UI_SkillBarIcon::kPassiveSize : UI_SkillBarIcon::kActiveSize;
  for (int slot = 0; slot < SkillPreset::kSlotCount; ++slot) root.Part(FIELD(_skillBarIcons), size);
}

void UI_SkillBar::Layout(kit::Node root) {
  root.Sized(616, 198).At(anchor::kBottomLeft, kit::kMargin + kOrbSize + 12, kit::kMargin);
  NoticeLane::Instance().KeepReadable(root.Transform(), true);
  // The skills that are cast stand on top, with their switch, which is then open to the fight above it; the passive
  // skills and the presets under them.
  root.Part<UI_ActiveSkillBar>().At(anchor::kTopLeft);
  root.Part<UI_PassiveSkillBar>().At(anchor::kBottomLeft);

  auto presets = root.Row(2).At(anchor::kBottomRight);
  for (int i = 0; i < SkillData::kPresetCount; ++i) {
    auto tab = presets.Tab(FIELD(_toggles), "", HANDLER(OnClickPresetButton, i)).Sized(kit::kTouchHeight);
    tab.Literal(kit::Type::Number, std::to_string(i + 1));
  }

  AddAutoToggle(root, FIELD(_toggleAutoSkill), "UIMenu_Skills", HANDLER(OnToggleAutoSkill))
      .At(anchor::kTopRight, 0, kit::kTouchHeight - UI_SkillBarIcon::kActiveSize);
}

}  // namespace raxen
