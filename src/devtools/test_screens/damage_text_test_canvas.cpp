/*
 * Answers the test canvas's buttons by having one of two singleton factories show the Damage field
 * as a number, so both factories must exist before a click.
 */
#include "devtools/test_screens/damage_text_test_canvas.h"

#include "battle/characters/monster_object.h"
#include "battle/presentation/damage_text.h"
#include "battle/presentation/damage_text_temp.h"
#include "devtools/dev_tools.h"

namespace raxen {

void DamageTextTestCanvas::OnClickNormalDamageText() {
  DamageTextTempFactory::Instance().Show({}, 0, Damage, Enum_DamageType::Normal);
}

void DamageTextTestCanvas::OnClickCriticalDamageText() {
  DamageTextTempFactory::Instance().Show({}, 0, Damage, Enum_DamageType::Critical);
}

void DamageTextTestCanvas::OnClickTestButton() {
  // The position is read at each click, so the number follows a target that has moved.
  DamageTextFactory::Instance().Show(MonsterObject->Position(), HeightOffset, WidthOffest, Damage,
                                     Enum_DamageType::Normal);
}

void DamageTextTestCanvas::OnClickBack() { ReturnToGame(); }

}  // namespace raxen
