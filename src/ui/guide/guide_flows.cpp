// The tutorial's flows. The balloon of step N of a kind is the text "@<kind>_N" in content/texts/tutorial.txt.
//
// A step holds the player to its target, so tapping it must always bring up the next step's target or advance the
// task. Whatever that depends on belongs in the flow's condition.
#include "ui/guide/guide_flows.h"

#include "framework/inhouse/enum_utils.h"
#include "gamedata/save/all_parts.h"
#include "gamedata/save/option_manager.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/spec_data_manager.h"
#include "ui/framework/ui_toast_equipment.h"
#include "ui/guide/guide_flow.h"
#include "ui/guide/guide_manager.h"
#include "ui/guide/guide_targets.h"
#include "ui/hud/hud_veil.h"
#include "ui/hud/ui_bottom_menu.h"
#include "ui/hud/ui_stage_boss_gauge.h"
#include "ui/screens/dungeon/ui_dungeon.h"
#include "ui/screens/dungeon/ui_dungeon_enter_popup.h"
#include "ui/screens/equipment/ui_equipment.h"
#include "ui/screens/growth/ui_player.h"
#include "ui/screens/skill/ui_skill.h"
#include "ui/screens/summon/ui_gacha.h"

namespace raxen {

namespace {

using namespace guide_targets;
using Finder = std::function<RectTransform*()>;
using Player = PlayerDataManager;

struct Flow {
  std::vector<GuideStep> steps;
  std::function<bool()> isPossible = {};
  std::vector<GuideStep> heldSteps = {};
  std::function<int()> whyHeld = {};
};

// Steps, by the side of the target on which the arrow and the balloon stand.

GuideStep Above(Finder find) { return {std::move(find), ArrowRotation::Up, BalloonPosition::Up}; }
GuideStep Below(Finder find) { return {std::move(find), ArrowRotation::Down, BalloonPosition::Down}; }
GuideStep LeftOf(Finder find) { return {std::move(find), ArrowRotation::Left, BalloonPosition::Left}; }
GuideStep RightOf(Finder find) { return {std::move(find), ArrowRotation::Right, BalloonPosition::Right}; }

/// For the button at the end of a row of a list: the arrow points at it from past the list's edge, and the balloon
/// leaves the rows readable.
GuideStep EndOfRow(Finder find) { return {std::move(find), ArrowRotation::Right, BalloonPosition::BottomLeft}; }

/// For a step whose button works on a list: the balloon leaves the list readable.
GuideStep About(Finder subject, GuideStep step) {
  step.FindSubject = std::move(subject);
  return step;
}

GuideStep Waiting(GuideStep step) {
  step.WaitForClear = true;
  return step;
}

template <class Screen>
Finder Named(std::string_view name, int index = 0) {
  return [=] { return In<Screen>(name, index); };
}

GuideStep Menu(std::string_view handler) { return Above(Named<UI_BottomMenu>(handler)); }

// The fight

Flow AutoRaxen() {
  const auto gaugeOnceOn = [] { return OptionManager::Instance().Option().AutoRaxen ? RaxenGauge() : nullptr; };
  return {{Above(Named<HudVeil>("_toggleAutoRaxen")), Waiting({gaugeOnceOn, ArrowRotation::Up, BalloonPosition::Up})}};
}

Finder BossButton() { return Named<UI_StageBossGauge>("_bossChallengeButton"); }

// The growth hub

enum HubTab { kGoldTab, kMasteryTab, kPromotionTab, kDiceTab, kRuneTab };

RectTransform* TabOf(HubTab tab) { return In<UI_Player>("SelectPopup", tab); }

Finder OnTab(HubTab tab, Finder find) {
  return [=] { return IsOn(TabOf(tab)) ? find() : nullptr; };
}

std::vector<GuideStep> ThroughHub(HubTab tab, GuideStep step) {
  step.FindTarget = OnTab(tab, step.FindTarget);
  return {Menu("OnClickCharacterButton"), Below([tab] { return TabOf(tab); }), std::move(step)};
}

RectTransform* AffordableRow() { return PressableWithin(UI_Player::TryGetInstance(), "_btnLevelup"); }

Flow GoldGrowth(Enum_UpgradeStat stat) {
  // The hub nearly always opens on this tab, so choosing it is no step of its own.
  const auto button = [stat] {
    RectTransform* tab = TabOf(kGoldTab);
    return IsOn(tab) ? Within(In<UI_Player>("_slots", static_cast<int>(stat)), "_btnLevelup") : tab;
  };
  const auto isAffordable = [stat] {
    return Player::CurrencyData().IsEnough(Enum_CurrencyType::Gold, Player::GoldGrowthData().GetPrice(stat));
  };
  return {{Menu("OnClickCharacterButton"), EndOfRow(button)}, isAffordable};
}

Flow Mastery() {
  return {ThroughHub(kMasteryTab, EndOfRow(Named<UI_Player>("_btnLevelup"))),
          [] { return Player::StatGrowthData().IsEnableLevelUp(0); }};
}

Flow PromotionUpgrades() {
  return {ThroughHub(kPromotionTab, LeftOf(AffordableRow)),
          [] { return Player::PromotionData().IsEnableLevelUpSlotExist(); }};
}

Flow PromotionBattle() {
  Flow flow{ThroughHub(kPromotionTab, Above(Named<UI_Player>("_btnPromotion"))),
            [] { return Player::PromotionData().IsEnableChallenge(); }};
  flow.steps.push_back(Above(Named<UI_Player>("OnClickChallenge")));
  return flow;
}

Flow PromotionDice() {
  const auto canRoll = [] {
    const PromotionDiceStatContainer& options = Player::PromotionData().PromotionDiceStatContainer;
    return options.IsEnableRoll() && Player::CurrencyData().IsEnough(Enum_CurrencyType::Dice, options.GetRollPrice());
  };
  return {ThroughHub(kDiceTab, RightOf(Named<UI_Player>("_btnRoll"))), canRoll};
}

Flow Rune() {
  return {ThroughHub(kRuneTab, LeftOf(AffordableRow)), [] { return Player::RuneGrowthData().IsRuneExist(); }};
}

// Summons

Flow Summon(Enum_GachaType type) {
  const int kind = static_cast<int>(type);
  const auto canPay = [kind] {
    const int price = SpecDataManager::Instance().GetSpecGachaType().at(kind).smallGachaPrice;
    return Player::CurrencyData().IsEnough(Enum_CurrencyType::Gem, price);
  };
  const auto isFree = [type] { return Player::GachaData().GetFreeGachaLeft(type) > 0; };
  // The free summons first: gems are spent only once none is left.
  const auto button = [=]() -> RectTransform* {
    if (!IsOn(In<UI_Gacha>("SelectPopup", kind))) return nullptr;
    return In<UI_Gacha>(isFree() ? "_btnADButton" : "_btnSmallGachaButton");
  };
  return {{Menu("OnClickGachaButton"), RightOf(Named<UI_Gacha>("SelectPopup", kind)), Above(button)},
          [=] { return isFree() || canPay(); }};
}

// Equipment

constexpr auto kWeapon = Enum_EquipmentType::Weapon;
constexpr int kNoWeapon = -1;

int WornWeapon() { return Player::EquipmentData().GetEquippedIndex(kWeapon); }
int BestWeapon() { return Player::EquipmentData().GetEquipmentDataByType(kWeapon)->GetHighestIndex(); }

/// The weapon in the hero's hand, or with none there the best that he owns: a lesson spends no stone on another.
int LessonWeapon() { return WornWeapon() >= 0 ? WornWeapon() : BestWeapon(); }

/// Whether the upgrade button's next step, a level-up or the forge that every ten levels take, is within the purse.
bool CanUpgrade(int weapon) {
  const EquipmentData& items = Player::EquipmentData();
  if (items.GetLevel(kWeapon, weapon) <= 0 || items.IsMaxLevel(kWeapon, weapon)) return false;
  return items.IsForgeNext(kWeapon, weapon) ? items.IsEnableForgedLevelUp(kWeapon, weapon)
                                            : items.IsEnableLevelUp(kWeapon, weapon);
}

int WeaponToEquip() { return BestWeapon() != WornWeapon() ? BestWeapon() : kNoWeapon; }

/// Both lessons of the upgrade button, the level-ups and the forge, lead to the lesson's weapon, and wait while its
/// next step is beyond the purse.
int WeaponToUpgrade() {
  const int weapon = LessonWeapon();
  return weapon != kNoWeapon && CanUpgrade(weapon) ? weapon : kNoWeapon;
}

/// Why a lesson of the upgrade button waits, by the step that tells it beside the guide's card.
enum HeldUpgrade { kForgeStonesMissing, kEnchantStonesMissing };

int WhyUpgradeWaits() {
  const int weapon = LessonWeapon();
  const EquipmentData& items = Player::EquipmentData();
  if (weapon == kNoWeapon || items.GetLevel(kWeapon, weapon) <= 0 || items.IsMaxLevel(kWeapon, weapon)) return -1;
  if (items.IsForgeNext(kWeapon, weapon)) {
    return items.IsEnableForgedLevelUp(kWeapon, weapon) ? -1 : kForgeStonesMissing;
  }
  return items.IsEnableLevelUp(kWeapon, weapon) ? -1 : kEnchantStonesMissing;
}

/// Leads to a button on the panel of the weapon that `choose` names.
Flow OnWeapon(int (*choose)(), std::string_view buttonName) {
  const auto slot = [choose] {
    RectTransform* tab = In<UI_Equipment>("OnClickCategoryMenu", static_cast<int>(kWeapon));
    return IsOn(tab) ? RectOf(UI_Equipment::Instance().FindSlot(choose())) : tab;
  };
  const auto button = [=]() -> RectTransform* {
    const SpecEquipment* selected = UI_Equipment::Instance().SelectedItem();
    if (selected == nullptr || selected->equipmentType != kWeapon || selected->typeIndex != choose()) return nullptr;
    RectTransform* tab = In<UI_Equipment>("OnClickEnchantCategoryButton");
    return IsOn(tab) ? In<UI_Equipment>(buttonName) : tab;
  };
  return {{Menu("OnClickEquipmentButton"), LeftOf(slot), RightOf(button)}, [choose] { return choose() != kNoWeapon; }};
}

/// As OnWeapon with the upgrade button; while the weapon's next step is beyond the purse, a word beside the guide's
/// card tells what it waits for.
Flow UpgradeWeapon() {
  Flow flow = OnWeapon(WeaponToUpgrade, "_btnUpgrade");
  // Both causes are told in the same place, each in a text of its own.
  const auto card = [] { return Within(In<HudVeil>("UI_Guide"), "OnClickLink"); };
  const GuideStep told = Waiting({card, ArrowRotation::Hide, BalloonPosition::Down});
  flow.heldSteps = {told, told};
  flow.whyHeld = WhyUpgradeWaits;
  return flow;
}

Flow OnEquipmentScreen(std::string_view buttonName) {
  return {{Menu("OnClickEquipmentButton"),
           About(Named<UI_Equipment>("_scrollView"), Above(Named<UI_Equipment>(buttonName)))}};
}

// Skills

/// The best skill that the player owns, and an active one if there is any; null if he has none.
const SpecSkill* SkillToEquip() {
  const SpecDataManager& spec = SpecDataManager::Instance();
  for (const auto* skills : {&spec.GetSpecSkillActive(), &spec.GetSpecSkillPassive()}) {
    const SpecSkill* best = nullptr;
    for (const SpecSkill* skill : *skills) {
      const bool isOwned = Player::SkillData().Levels.at(skill->fieldID) > 0;
      if (isOwned && (best == nullptr || skill->grade > best->grade)) best = skill;
    }
    if (best != nullptr) return best;
  }
  return nullptr;
}

Flow EquipSkill() {
  const auto slot = []() -> RectTransform* {
    if (RectTransform* listed = RectOf(UI_Skill::Instance().FindSlot(SkillToEquip()))) return listed;
    return In<UI_Skill>(IsOn(In<UI_Skill>("_toggleActive")) ? "_togglePassive" : "_toggleActive");
  };
  const auto button = [] {
    return UI_Skill::Instance().SelectedSkill() == SkillToEquip() ? In<UI_Skill>("_btnEquip") : nullptr;
  };
  return {{Menu("OnClickSkillButton"), LeftOf(slot), RightOf(button)}, [] { return SkillToEquip() != nullptr; }};
}

// Dungeons

Flow EnterDungeon(Enum_DungeonType type) {
  const int index = static_cast<int>(type);
  const auto card = [index] { return Within(In<UI_Dungeon>("UI_DungeonPanel", index), "_btnEnter"); };
  const auto button = [index] {
    const bool isThisOne = UI_Dungeon_EnterPopup::Instance().SelectedIndex() == index;
    return isThisOne ? In<UI_Dungeon_EnterPopup>("OnClickEnterButton") : nullptr;
  };
  // The arrow points from the card's side, which its button leaves free, and the balloon leaves the card readable.
  const auto panel = Named<UI_Dungeon>("UI_DungeonPanel", index);
  GuideStep onCard{card, ArrowRotation::Left, BalloonPosition::UpperRight};
  return {{Menu("OnClickDungeonButton"), About(panel, onCard), Above(button)},
          [index] { return Player::DungeonData().IsEnableToEnter(index); }};
}

}  // namespace

void BuildGuideFlows() {
  using enum Enum_GuideType;
  const std::pair<Enum_GuideType, Flow> flows[] = {
      {Guide_Raxen_Auto, AutoRaxen()},
      {Guide_Battle_BossChallenge, {{Below(BossButton())}}},
      {Guide_StageClear, {{Waiting({BossButton(), ArrowRotation::Hide, BalloonPosition::BottomLeft})}}},
      {Guide_GoldGrowth_Damage, GoldGrowth(Enum_UpgradeStat::attackLevel)},
      {Guide_GoldGrowth_Health, GoldGrowth(Enum_UpgradeStat::healthLevel)},
      {Guide_LevelGrowth_Damage, Mastery()},
      {Guide_PromotionGrowth_LevelUpAll, PromotionUpgrades()},
      {Guide_PromotionGrowth_BattleEnter, PromotionBattle()},
      {Guide_PromotionGrowth_Dice, PromotionDice()},
      {Guide_RuneGrowth_LevelUpAny, Rune()},
      {Guide_Gacha_Weapon, Summon(Enum_GachaType::WeaponGacha)},
      {Guide_Gacha_Ring, Summon(Enum_GachaType::RingGacha)},
      {Guide_Gacha_Gauntlet, Summon(Enum_GachaType::GauntletGacha)},
      {Guide_Gacha_Skill, Summon(Enum_GachaType::SkillGacha)},
      {Guide_Equipment_Equip, OnWeapon(WeaponToEquip, "_btnIsEquipped")},
      {Guide_Equipment_LevelUp, UpgradeWeapon()},
      {Guide_Equipment_Promotion, UpgradeWeapon()},
      {Guide_Equipment_GradeUp, OnEquipmentScreen("OnClickPromoteAllButton")},
      {Guide_Equipment_Recommend_tab, OnEquipmentScreen("OnClickRecommendButton")},
      {Guide_Equipment_Recommend_main, {{LeftOf(Named<UI_Toast_Equipment>("OnClick"))}}},
      {Guide_Skill_Equip, EquipSkill()},
      {Guide_Skill_Auto, {{Above(Named<HudVeil>("_toggleAutoSkill"))}}},
      {Guide_Dungeon_Goblin, EnterDungeon(Enum_DungeonType::Goblin)},
      {Guide_Dungeon_Cave, EnterDungeon(Enum_DungeonType::Equipment)},
      {Guide_Dungeon_BlackDragon, EnterDungeon(Enum_DungeonType::Dragon)},
      {Guide_Dungeon_Tower, EnterDungeon(Enum_DungeonType::Tower)},
  };

  SceneObject& manager = SceneObject::Create("GuideManager");
  for (const auto& [type, flow] : flows) {
    auto& component = manager.CreateChild(EnumUtils::ToEnumString(type)).AddComponent<GuideFlow>();
    component.GuideType = type;
    component.Steps = flow.steps;
    component.IsPossible = flow.isPossible;
    component.HeldSteps = flow.heldSteps;
    component.WhyHeld = flow.whyHeld;
  }
  manager.AddComponent<GuideManager>();
}

}  // namespace raxen
