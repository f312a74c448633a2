/*
 * Builds the scene objects that PlayerSkillManager later collects. AddPlayerSkills makes one child
 * for each table row, with a class chosen by ClassOf and, where they exist, a particle effect and
 * a preset. AddEquipmentSetSkills does the same for the four sets. The order of the children is a
 * contract, since the manager finds skills and set skills by position, so both must run before its
 * InitSkill.
 */
#include "battle/skills/skill_classes.h"

#include <map>

#include "battle/presentation/presets.h"
#include "battle/skills/active_skills.h"
#include "battle/skills/passive_skills.h"
#include "battle/skills/set_skills.h"
#include "battle/skills/skill_vfx.h"
#include "engine/core/numeric.h"
#include "engine/platform/resources.h"
#include "framework/format.h"
#include "gamedata/spec/spec_data_manager.h"

namespace raxen {

namespace {

using AddSkill = PlayerSkill& (*)(SceneObject&);

// Gives every class a function of the same type, so that the tables below can hold plain pointers.
template <class Skill>
PlayerSkill& Add(SceneObject& object) {
  return object.AddComponent<Skill>();
}

/// The class that serves a row of the skill table. A row that has none is a plain hit, or a passive without effect.
AddSkill ClassOf(int row, bool isPassive) {
  // Built on the first call and kept. Rows 11 and 13 are absent and fall through to the plain hit.
  static const std::map<int, AddSkill> kActive = {
      {0, Add<PlayerSkill_0_Active>},   {1, Add<PlayerSkill_1_Active>},   {2, Add<PlayerSkill_2_Active>},
      {3, Add<PlayerSkill_3_Active>},   {4, Add<PlayerSkill_4_Active>},   {5, Add<PlayerSkill_5_Active>},
      {6, Add<PlayerSkill_6_Active>},   {7, Add<PlayerSkill_7_Active>},   {8, Add<PlayerSkill_8_Active>},
      {9, Add<PlayerSkill_9_Active>},   {10, Add<PlayerSkill_10_Active>}, {12, Add<PlayerSkill_12_Active>},
      {14, Add<PlayerSkill_14_Active>}, {15, Add<PlayerSkill_15_Active>}, {16, Add<PlayerSkill_16_Active>},
      {17, Add<PlayerSkill_17_Active>},
  };
  // Row 27 shares the class of row 18. The two stay apart in battle, because each object reads its
  // own row for its values and its buff id.
  static const std::map<int, AddSkill> kPassive = {
      {18, Add<PlayerSkill_18_Passive>}, {19, Add<PlayerSkill_19_Passive>}, {20, Add<PlayerSkill_20_Passive>},
      {21, Add<PlayerSkill_21_Passive>}, {22, Add<PlayerSkill_22_Passive>}, {23, Add<PlayerSkill_23_Passive>},
      {24, Add<PlayerSkill_24_Passive>}, {25, Add<PlayerSkill_25_Passive>}, {26, Add<PlayerSkill_26_Passive>},
      {27, Add<PlayerSkill_18_Passive>}, {28, Add<PlayerSkill_28_Passive>},
  };

  // The row's kind picks the table before its number is looked up, so row 18 marked as active
  // would become a plain hit, not the passive.
  const std::map<int, AddSkill>& classes = isPassive ? kPassive : kActive;
  if (const auto found = classes.find(row); found != classes.end()) return found->second;
  return isPassive ? Add<PlayerPassiveSkill> : Add<PlayerActiveSkill>;
}

/// The object and its particle effect both bear `name`.
template <class SetSkill>
void AddSetSkill(SceneObject& parent, const std::string& name) {
  SceneObject& object = parent.CreateChild(name);
  // The effect is added without a test for its file, unlike that of a player skill.
  object.AddComponent<SetSkill>().SetSkillVFX(AddSkillVFX(object, name));
}

}  // namespace

void AddPlayerSkills(SceneObject& parent) {
  const std::vector<SpecSkill>& rows = SpecDataManager::Instance().GetSpecSkill();
  // Rows without a class of their own get a child too; skipping one would shift all later skills
  // against their rows.
  for (int row = 0; row < CountOf(rows); ++row) {
    // The object, its particle effect and its preset all bear this name; the last two are optional.
    const std::string name = Format("skill_{0}", row);
    SceneObject& object = parent.CreateChild(name);
    PlayerSkill& skill = ClassOf(row, rows[row].isPassive)(object);

    // Without the file no particle is set, and PlaySkillVFX has nothing to show.
    if (Resources::Exists(Format("effects/{0}.json", name))) skill.SetSkillParticle(AddSkillVFX(object, name));
    // Passive skills have no preset, so the cast filters them out.
    if (auto* active = dynamic_cast<PlayerActiveSkill*>(&skill)) {
      active->SkillEffectPreset = Presets<SkillEffectPreset>::Find(name);
    }
  }
}

void AddEquipmentSetSkills(SceneObject& parent) {
  // Positions count from 0, so the manager reaches this one with index 0. A new set belongs at the
  // end.
  AddSetSkill<EquipmentSetSkill1>(parent, "set_skill_1");
  AddSetSkill<EquipmentSetSkill2>(parent, "set_skill_2");
  AddSetSkill<EquipmentSetSkill3>(parent, "set_skill_3");
  AddSetSkill<EquipmentSetSkill4>(parent, "set_skill_4");
}

}  // namespace raxen
