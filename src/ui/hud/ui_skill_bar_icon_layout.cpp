/*
 * Stacks the slot's pictures from back to front: socket, frame, skill icon, cooldown shade with
 * its seconds, padlock, effects.
 */
#include "ui/hud/ui_skill_bar_icon.h"
#include "ui/kit/kit.h"

namespace raxen {

void UI_SkillBarIcon::Layout(kit::Node root) {
  constexpr float kSlotSizeOfEffects = 150;
  root.Sized(_size).Tap(HANDLER(OnClickSlot));
  root.Icon("hud/socket").Fill();
  root.Icon(FIELD(_imgFrame)).Fill();
  root.Icon(FIELD(_imgSkillIcon)).Fill(_size * 0.07f);

  auto cooldown = root.Icon("hud/shade").Fill().Bind(FIELD(_imgSkillCooldown)).Hidden();
  _imgSkillCooldown->SetFillMode(FillMode::CounterClockwise);
  cooldown.Text(_size < kActiveSize ? kit::Type::SmallNumber : kit::Type::Heading, FIELD(_txtSkillCooldown)).Fill(6);

  root.Icon("kit/lock").Fill(_size * 0.22f).Bind(FIELD(_onSkillLock)).Hidden();

  auto effects = root.Box("Effects");
  // The effects are scaled as if made for a slot of 150, so a slot of 120 shows them at 0.8 and
  // one of 72 at 0.48.
  effects.Object().SetLocalScale(Vec2{_size, _size} / kSlotSizeOfEffects);
  effects.Effect("ui_skill_ready", FIELD(_onReady)).Hidden();
  effects.Effect("ui_skill_cast", FIELD(_OnActive)).Hidden();
}

}  // namespace raxen
