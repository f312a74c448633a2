/*
 * Builds a skill's effect on a child object that starts inactive, and later moves that object into
 * place and activates it before playing the effect.
 */
#include "battle/skills/skill_vfx.h"

#include "engine/particles/particle_effect.h"
#include "engine/scene/scene_object.h"

namespace raxen {

ParticleEffect& AddSkillVFX(SceneObject& skill, std::string_view name) {
  SceneObject& object = skill.CreateChild("VFX");
  object.SetActive(false);
  return object.AddComponent<ParticleEffect>(name);
}

void PlaySkillVFXAt(ParticleEffect& effect, Vec3 position) {
  effect.Object().SetPosition(position);
  effect.Object().SetActive(true);
  effect.Play();
}

}  // namespace raxen
