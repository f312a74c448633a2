/*
 * Builds the skill screen: details at the side, tabs above a grid of cells, and a strip with the
 * preset and two buttons along the end. The grid starts without cells; this code only names their
 * parent and prefab, and UI_Skill::RebuildList has them made once it knows how many skills a tab
 * holds.
 */
#include "ui/kit/kit.h"
#include "ui/screens/skill/ui_skill.h"
#include "ui/screens/skill/ui_skill_enchant_panel.h"
#include "ui/screens/skill/ui_skill_preset.h"

namespace raxen {

using kit::Shape;
using kit::Type;

void UI_Skill::Layout(kit::Node root) {
  auto screen = root.Screen("UISkill_Title", HANDLER(Close));
  auto middle = screen.Row().Grow();

  auto side = middle.Panel(Shape::Well).Width(660);
  // Shares the side with the detail panel added below. UI_Skill::Refresh shows this hint while no
  // skill is chosen.
  auto hint = side.Column(kit::kWideGap).Padding(64).Align(anchor::kCenter).Bind(FIELD(_onNothingChosen));
  auto emblem = hint.Box().Height(220);
  emblem.Panel(Shape::Glow, kit::kEmber.WithAlpha(0.45f)).Sized(420);
  emblem.Icon("icons/skills", 180);
  hint.Label(Type::Heading, "UISkill_Choose").Tint(kit::kGold);
  hint.Label(Type::Caption, "UISkill_Choose_Desc").Wraps().Tint(kit::kDim);
  side.Part(FIELD(_enchantPanel));

  auto list = middle.Column(kit::kTightGap).Grow();
  auto tabs = list.Row(kit::kTightGap);
  // The bound true is what the handler receives as isOn, so a tap on a tab passes its check.
  tabs.Tab(FIELD(_toggleActive), "UISkill_Active", HANDLER(OnClickActiveSkillCategory, true))
      .Grow()
      .RedDot(FIELD(_alarmActive));
  tabs.Tab(FIELD(_togglePassive), "UISkill_Passive", HANDLER(OnClickPassiveSkillCategory, true))
      .Grow()
      .RedDot(FIELD(_alarmPassive));
  auto well = list.Panel(Shape::Well).Grow().AsColumn().Padding({36, 8, 12, 8});
  // Both members are inherited from the content base class, not declared in UI_Skill.
  well.ScrollGrid(UI_Skill_Slot::kSize, 6).Bind(FIELD(m_SlotParentTransform));
  m_SlotPrefab = kit::PrefabOf<UI_Skill_Slot>();

  auto strip = screen.Panel(Shape::Well).Height(148).AsRow(kit::kTightGap).Padding(kit::kWideGap, 0);
  auto preset = strip.Part(FIELD(_skillPreset));
  // Measured from kSlotsWidth so that the frame surrounds the preset's slots and not its toggles.
  // It is bound to _onEquipMode, so it shows only while a skill to replace is being asked for.
  auto question = preset.Box().Sized(UI_Skill_Preset::kSlotsWidth + kit::kGap, 132).At(anchor::kRight, kit::kTightGap);
  question.Bind(FIELD(_onEquipMode)).Panel(Shape::Outline, kit::kGold).Fill(-4);
  auto ask = question.Panel(Shape::Notice).Padding(kit::kWideGap, kit::kGap).At(anchor::kTop, 0, 76).Pops();
  ask.Label(Type::Caption, "UISkill_Replace").Tint(kit::kGold);

  strip.Spacer();
  auto summon = strip.Button(kit::Tone::Plum, {}, HANDLER(OnClickSkillGacha)).Width(260);
  summon.Icon("icons/summon", kit::kSmallIcon);
  summon.Label(Type::Number, "UISummon");
  auto levelAll = strip.Button(kit::Tone::Gold, {}, HANDLER(OnClickSkillAllLevelUp)).Width(330);
  levelAll.Icon("icons/upgrade", kit::kSmallIcon);
  levelAll.Label(Type::Number, "UISkill_LevelUpAll");
  // Lit when either tab has a skill to level up, not just the tab on show.
  levelAll.RedDot(FIELD(_alarmLevelUp));
}

}  // namespace raxen
