/*
 * Builds a preset slot, and the strip of four preset toggles followed by the row of slots. The
 * order of creation matters, as UI_Skill_Preset finds both toggles and slots by index.
 */
#include "gamedata/progression/skill_data.h"
#include "ui/kit/kit.h"
#include "ui/screens/skill/ui_skill_preset.h"

namespace raxen {

void UI_Skill_Preset_Slot::Layout(kit::Node root) {
  root.Sized(kSize).Backed(kit::Shape::Card).Tap(HANDLER(OnClick));
  root.Item(FIELD(_imgFrame), FIELD(_imgSkillIcon));
  root.Icon("kit/lock").Bind(FIELD(_imgLock));
}

void UI_Skill_Preset::Layout(kit::Node root) {
  root.AsRow(40);

  auto choice = root.Column(4).Align(anchor::kCenter);
  choice.Label(kit::Type::Caption, "UISkill_Preset").Align(anchor::kLeft).Tint(kit::kDim);
  auto toggles = choice.Row(kit::kTightGap);
  const auto addToggle = [&](kit::Handler<> onClick) {
    auto toggle = toggles.Tab(FIELD(_toggles), {}, std::move(onClick)).Width(96);
    // The tab has already joined _toggles, so the first one is labelled 1 although its preset is
    // 0.
    toggle.Literal(kit::Type::Number, std::to_string(_toggles.size()));
  };
  addToggle(HANDLER(OnClickPreset1Button, true));
  addToggle(HANDLER(OnClickPreset2Button, true));
  addToggle(HANDLER(OnClickPreset3Button, true));
  addToggle(HANDLER(OnClickPreset4Button, true));

  // Four slots of 116 and three gaps of 12 make exactly 500, the value of kSlotsWidth.
  auto slots = root.Row(12).Width(kSlotsWidth);
  for (int slot = 0; slot < SkillPreset::kSlotCount; ++slot) slots.Part(FIELD(_skillPresetSlots));
}

}  // namespace raxen
