/*
 * Builds two tool scenes on the same practice ground: managers, a battle scene around a hero whom
 * the caller supplies as a prefab, a target, and a component that keeps the target ahead of him.
 * The order matters, since PracticeGround uses the singletons in its OnCreate and the canvases
 * take references to a finished target. The skill scene adds weapon containers and the tool
 * battle, and the damage text scene adds the factory for the trial numbers.
 */
#include "devtools/skill_tool/tool_scenes.h"

#include "battle/battle_scene.h"
#include "battle/battles/battle_manager.h"
#include "battle/characters/character_prefabs.h"
#include "battle/characters/fsm_ability.h"
#include "battle/characters/monster_object_factory.h"
#include "battle/presentation/background_manager.h"
#include "battle/presentation/damage_text_temp.h"
#include "battle/presentation/presets.h"
#include "battle/skills/player_skill_manager.h"
#include "battle/skills/weapon_containers.h"
#include "devtools/skill_tool/canvas_skill_tool.h"
#include "devtools/skill_tool/tool_abilities.h"
#include "devtools/skill_tool/tool_battle.h"
#include "devtools/skill_tool/tool_characters.h"
#include "devtools/skill_tool/tool_weapon_manager.h"
#include "devtools/test_screens/damage_text_test_canvas.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "framework/asset_manager.h"
#include "framework/inhouse/enum_utils.h"
#include "framework/sound_manager.h"
#include "gamedata/save/data_scenes.h"
#include "ui/framework/ui_manager.h"
#include "ui/game_ui.h"
#include "ui/kit/kit.h"

namespace raxen {

namespace {

constexpr float kTargetDistance = 4;

/// Sets the stage once the managers exist, and brings the target back before the hero whenever he stops running.
class PracticeGround final : public Component {
 public:
  explicit PracticeGround(MonsterObject& target) : _target(target) {}

 private:
  void OnCreate() override {
    _hero = BattleManager::Instance().PlayerObject();
    _target.SetPosition(Vec3(kTargetDistance, 0));
    BackgroundManager::Instance().SetStageBackground(0, true);
    // The player's automatic casts would break into the previews.
    PlayerSkillManager::Instance().SetEnabled(false);
  }

  void OnLateFrame() override {
    // While he runs the target stays where it is, so he can pass it. In any other state it is
    // placed anew each frame: with him at x = 10 it stands at 14.
    if (_hero->GetAbility<FSMAbility>()->CurrentStateEquals(Enum_PlayerStateType::Run)) return;
    _target.SetPosition(_hero->Position() + Vec3(kTargetDistance, 0));
  }

  MonsterObject& _target;
  PlayerObject* _hero = nullptr;
};

// Puts the component on a new object named after its type and returns the component; the object
// itself is reached through Object().
template <class T, class... Args>
T& AddObject(Args&&... args) {
  return SceneObject::Create(TypeName<T>()).template AddComponent<T>(std::forward<Args>(args)...);
}

// Reads Model and its SkeletonRenderer, so a fighter must have his parts before he is dressed.
void Dress(CharacterObject& fighter, std::string_view skeleton) {
  fighter.Model->GetComponent<SkeletonRenderer>()->Figure().SetAsset(SkeletonLibrary::Find(skeleton));
}

/// The game scene's managers and notices around a hero, with a practice target in place of the fight.
Tool_MonsterObject& BuildPracticeGround(const Prefab<PlayerObject>& hero) {
  AddObject<SoundManager>();
  AddObject<AssetManager>();
  AddGameDataManagers();
  Dress(*BuildBattleScene(hero).PlayerObject(), "hero_0");
  AddObject<UIManager>();
  BuildNotices();

  auto& target = AddObject<Tool_MonsterObject>();
  AddMonsterParts(target, Recoil::None, "death");
  Dress(target, "goblin_bruiser");
  AddObject<PracticeGround>(target);
  return target;
}

void AddWeapons(const WeaponAbility& swings) {
  SceneObject& containers = AddObject<Tool_WeaponManager>().Object().CreateChild("Swings");
  containers.AddComponent<WeaponAnimationContainers>(swings.GetRaxenAttackPresetList());
  for (const auto combination : EnumUtils::GetValues<Enum_WeaponCombinationType>()) {
    // The Raxen swings are already in the parent container, so this combination gets no child. The
    // others each get one, with the whole normal list.
    if (combination == Enum_WeaponCombinationType::Raxen) continue;
    containers.CreateChild(EnumUtils::ToEnumString(combination))
        .AddComponent<WeaponAnimationContainer>(combination, swings.GetNormalAttackPresetList());
  }
}

}  // namespace

void BuildSkillToolScene() {
  // Filled by the lambda while the battle scene is built; the code after BuildPracticeGround
  // relies on it.
  Tool_PlayerObject* hero = nullptr;
  Tool_MonsterObject& target = BuildPracticeGround([&hero](SceneObject& object) -> PlayerObject& {
    hero = &object.AddComponent<Tool_PlayerObject>();
    AddPlayerParts(*hero);
    object.AddComponent<ToolAbility>();
    object.AddComponent<Tool_WeaponAbility>();
    object.AddComponent<Tool_RaxenAbility>();
    return *hero;
  });
  AddWeapons(*hero->GetComponent<WeaponAbility>());

  // The tool battle asks for the first figure of the bosses' list.
  World::Find<MonsterObjectFactory>()->BossSkeletonDataAssets.at(0) = SkeletonLibrary::Find("black_dragon");
  // BattleFlow dereferences the preset, so it has to be in place before the tool battle is
  // initialized.
  AddObject<ToolBattle>().FlowPreset = &Presets<BattleFlowPreset>::Get("tool");

  kit::MakeCanvas("ToolCanvas", kit::Layer::Hud).Part<CanvasSkillTool>({}, *hero, target);
}

void BuildDamageTextToolScene() {
  Tool_MonsterObject& target = BuildPracticeGround([](SceneObject& object) -> PlayerObject& {
    auto& hero = object.AddComponent<ToolPlayerObject>();
    object.AddComponent<ToolDetectAbility>();  // Ahead of the game's, so that it is the one found.
    AddPlayerParts(hero);
    return hero;
  });
  // The canvas's trial buttons reach this factory through Instance(), so it must exist before they
  // are pressed.
  AddObject<DamageTextTempFactory>();
  kit::MakeCanvas("ToolCanvas", kit::Layer::Hud).Part<DamageTextTestCanvas>({}, target);
}

}  // namespace raxen
