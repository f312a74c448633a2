/*
 * Changes what a tool hero's skeleton shows, and finds monsters for him without regard to
 * distance. The weapon and skin abilities look up the skeleton in Init and keep a plain pointer to
 * it, so their setters may be called only after Init. Detection keeps its finds in a list that
 * later calls reuse.
 */
#include "devtools/skill_tool/tool_abilities.h"

#include "battle/characters/monster_object.h"
#include "devtools/skill_tool/tool_weapon_manager.h"
#include "engine/skeleton/skeleton_renderer.h"

namespace raxen {

namespace {

// Here vfx/slash_0 names a slot, although kSlashes has an attachment of the same name.
constexpr std::string_view kLeftSlot = "vfx/slash_0";
constexpr std::string_view kRightSlot = "RightWeaponSlot";

/// By Enum_WeaponType.
constexpr std::array<std::string_view, 3> kSlashes = {"vfx/slash_1", "vfx/slash_0", "vfx/slash_2"};

Skeleton* SkeletonBelow(const SceneObject& object) {
  return &object.GetComponentInChildren<SkeletonRenderer>()->Figure();
}

}  // namespace

void Tool_WeaponAbility::Init() {
  CharacterAbility::Init();
  _skeleton = SkeletonBelow(Object());
}

void Tool_WeaponAbility::SetLeftWeapon(std::string_view weaponName) { _skeleton->SetAttachment(kLeftSlot, weaponName); }

void Tool_WeaponAbility::SetRightWeapon(std::string_view weaponName) {
  _skeleton->SetAttachment(kRightSlot, weaponName);
}

void Tool_WeaponAbility::RefreshWeapon() {
  // The table is indexed by the enum's number: value 0 gives vfx/slash_1 and value 1 gives
  // vfx/slash_0, so the two must keep the same order. at() throws for 3 or more.
  SetLeftWeapon(kSlashes.at(static_cast<size_t>(Tool_WeaponManager::Instance().LeftHand())));
}

void Tool_RaxenAbility::Init() {
  CharacterAbility::Init();
  _skeleton = SkeletonBelow(Object());
}

void Tool_RaxenAbility::ChangeRaxenSkin(bool isRaxenMode) {
  _skeleton->SetSkin(isRaxenMode ? "01" : "default");
  _skeleton->ResetSlots();
}

bool ToolDetectAbility::Detect(double /*range*/) {
  if (!_monsters.empty()) return true;
  for (const SceneObject* root : World::Roots()) {
    if (!root->ActiveSelf()) continue;
    for (MonsterObject* monster : root->GetComponentsInChildren<MonsterObject>()) _monsters.push_back(monster);
  }
  // True even when the scan found nobody, so the answer alone does not tell whether there are
  // targets.
  return true;
}

bool ToolDetectAbility::TryGetTargets(double range, CharacterList& targets) {
  Detect(range);
  targets = _monsters;
  return true;
}

}  // namespace raxen
