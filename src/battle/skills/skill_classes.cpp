#include "battle/skills/skill_classes.h"

#include <map>

#include "battle/presentation/presets.h"
#include "battle/skills/player_active_skill.h"
#include "engine/core/numeric.h"
#include "engine/particles/particle_effect.h"
#include "engine/platform/resources.h"
#include "framework/format.h"
#include "gamedata/spec/spec_data_manager.h"

namespace raxen {

namespace {

using AddSkill = PlayerSkill& (*)(SceneObject&);

template <class Skill>
PlayerSkill& Add(SceneObject& object) {
  return object.AddComponent<Skill>();
}

/// The class that serves a row of the skill table. A row that has none is a plain hit, or a passive without effect.
AddSkill ClassOf(int row, bool isPassive) {
  static const std::map<int, AddSkill> kClasses = {};

  const auto found = kClasses.find(row);
  if (found != kClasses.end()) return found->second;
  return isPassive ? Add<PlayerPassiveSkill> : Add<PlayerActiveSkill>;
}

}  // namespace

void AddPlayerSkills(SceneObject& parent) {
  const std::vector<SpecSkill>& rows = SpecDataManager::Instance().GetSpecSkill();
  for (int row = 0; row < CountOf(rows); ++row) {
    // The object, its particle effect and its preset all bear this name; the last two are optional.
    const std::string name = Format("skill_{0}", row);
    SceneObject& object = parent.CreateChild(name);
    PlayerSkill& skill = ClassOf(row, rows[row].isPassive)(object);

    if (Resources::Exists(Format("effects/{0}.json", name))) {
      SceneObject& effect = object.CreateChild("VFX");
      effect.SetActive(false);
      skill.SetSkillParticle(effect.AddComponent<ParticleEffect>(name));
    }
    if (auto* active = dynamic_cast<PlayerActiveSkill*>(&skill)) {
      active->SkillEffectPreset = Presets<SkillEffectPreset>::Find(name);
    }
  }
}

void AddEquipmentSetSkills(SceneObject& /*parent*/) {}

}  // namespace raxen
