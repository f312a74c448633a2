/*
 * Builds the detail panel from top to bottom: picture and names, description, then the buttons. It
 * only creates and binds the widgets; the changing texts, colours and visibility come from the
 * panel's Refresh.
 */
#include "engine/particles/particle_effect.h"
#include "ui/kit/kit.h"
#include "ui/screens/skill/ui_skill_enchant_panel.h"
#include "ui/screens/skill/ui_skill_slot.h"

namespace raxen {

using kit::Shape;
using kit::Type;

void UI_Skill_EnchantPanel::Layout(kit::Node root) {
  root.AsColumn().Padding(28);

  auto head = root.Row(kit::kWideGap).Height(210);
  auto stage = head.Box().Width(190);
  stage.Panel(Shape::Glow).Sized(300).Bind(FIELD(_imgGlow));
  // The Picture role leaves out the tap handler and the red dot. Scaled by 1.2, the 134 by 170
  // cell becomes about 161 by 204 and still fits the 190 by 210 stage.
  stage.Part(FIELD(_selectedSkillSlot), UI_Skill_Slot::Role::Picture).Object().SetLocalScale({1.2f, 1.2f});
  stage.Effect("ui_upgrade", FIELD(_levelUp));
  // The effect belongs to a successful level-up, which plays it explicitly; showing the panel must
  // not set it off.
  _levelUp->playOnActivate = false;
  auto names = head.Column().Grow().Align(anchor::kLeft);
  names.Text(Type::Title, FIELD(_txtSkillName)).Align(anchor::kLeft).Tint(kit::kGold);
  auto cooldown = names.Row(kit::kTightGap);
  cooldown.Icon("stats/CoolDownReduce", kit::kSmallIcon);
  cooldown.Text(Type::Caption, FIELD(_txtSkillCooldown)).Grow().Align(anchor::kLeft).Tint(kit::kDim);

  root.Panel(Shape::Card).Grow().Padding(28, 20).Text(Type::Body, FIELD(_txtSkillDesc)).Wraps();

  auto buttons = root.Row().Align(anchor::kBottom);
  buttons.Button(kit::Tone::Teal, FIELD(_btnEquip), HANDLER(OnClickEquipButton))
      .Width(kit::kButtonWidth)
      .Text(Type::Number, FIELD(_txtSkillEquipInfo));
  // Stands in for the equip button while the skill is not owned, so it has no handler and cannot
  // be pressed.
  buttons.Secondary(FIELD(_btnDisable), "UISkill_NotOwned", {});
  _btnDisable->SetInteractable(false);

  auto levelUp = buttons.Column(kit::kTightGap).Grow();
  auto price = levelUp.Row(kit::kTightGap).Align(anchor::kCenter);
  price.Icon(FIELD(_imgLevelUpSkillIcon), kit::kSmallIcon);
  price.Text(Type::Number, FIELD(_txtRequireAmount));
  auto button = levelUp.Button(kit::Tone::Gold, FIELD(_btnLevelUp), HANDLER(OnClickEnchantButton));
  button.Label(Type::Number, "UISkill_LevelUp");
  button.RedDot(FIELD(_alarm));
}

}  // namespace raxen
