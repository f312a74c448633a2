/*
 * Builds one hidden child effect for each row of a table at the start. Then, late in each frame,
 * it asks the fighter's buffs which ailments are active, shows those effects, hides the others and
 * moves the shown ones along with the model.
 */
#include "battle/presentation/status_marks.h"

#include "battle/characters/animation_ability.h"
#include "battle/characters/character_object.h"
#include "battle/skills/buff_ability.h"
#include "engine/particles/particle_effect.h"

namespace raxen {

namespace {

using enum Enum_Bad_Status_Effect;

struct Mark {
  Enum_Bad_Status_Effect ailment;
  const char* effect;
  bool isOverhead;
};

// OnStart fills _marks in this order, and OnLateFrame pairs the two by index, so a row and its
// effect must keep the same position.
constexpr Mark kMarks[] = {
    {Stun, "buff_stun", true},
    {Silence, "buff_silence", true},
    {Poison, "buff_poison", false},
    {Binding, "buff_bind", false},
    {IncreaseHitDamage, "buff_exposed", true},
    {ReduceDamage, "buff_down", false},
    {ReduceAttackSpeed, "buff_chill", false},
};

}  // namespace

void StatusMarks::OnStart() {
  _fighter = GetComponent<CharacterObject>();
  _buffs = GetComponent<BuffAbility>();
  _animation = GetComponent<AnimationAbility>();
  for (const Mark& mark : kMarks) {
    SceneObject& object = *_marks.emplace_back(&Object().CreateChild(mark.effect));
    object.SetActive(false);
    object.AddComponent<ParticleEffect>(mark.effect);
  }
}

void StatusMarks::OnLateFrame() {
  for (size_t i = 0; i < _marks.size(); ++i) {
    // A dead fighter shows no marks, even while he still holds the buffs.
    const bool shows = _buffs->IsActivateStatusEffect(kMarks[i].ailment) && _fighter->IsAlive();
    if (shows != _marks[i]->ActiveSelf()) _marks[i]->SetActive(shows);
    if (shows)
      _marks[i]->SetPosition(_fighter->Model->Position() + Vec3(0, kMarks[i].isOverhead ? _animation->Height() : 0));
  }
}

}  // namespace raxen
