/*
 * Checks that a red dot appears exactly when the player has something to do, with one table row
 * for each situation. The fixture first brings the game to a state with nothing to spend, claim or
 * look at; the test then makes sure that the dot is dark, runs the row's change and looks again.
 * The helpers above the fixture each bring about one cause and remove its side effects, because a
 * second cause would light the same dot and hide a mistake. Dots are redrawn by a refresh event,
 * so changing the data alone is not enough.
 */
#include "battle/battles/battle_manager.h"
#include "devtools/debug_options.h"
#include "engine/core/numeric.h"
#include "engine/widgets/widget_query.h"
#include "gamedata/save/alarm_manager.h"
#include "gamedata/save/all_parts.h"
#include "gamedata/save/content_unlock_manager.h"
#include "gamedata/spec/spec_data_manager.h"
#include "support/game_test.h"
#include "ui/framework/ui_manager.h"
#include "ui/screens/equipment/ui_equipment.h"
#include "ui/screens/growth/ui_player.h"

namespace raxen {
namespace {

using Player = PlayerDataManager;
using enum Enum_CurrencyType;
constexpr Enum_EquipmentType kWeapon = Enum_EquipmentType::Weapon;

// Indices start at zero, so with 40 weapons this is 39, the one that has no next weapon to merge
// into.
int LastWeapon() { return CountOf(SpecDataManager::Instance().GetEquipmentTypeSpecData(kWeapon)) - 1; }

/// Holds `copies` of a weapon, equipped and looked at, so that only its copies can ask for a dot.
void HoldEquipped(int index, int copies) {
  Player::EquipmentData().AddEquipment(kWeapon, index, copies);
  Player::EquipmentData().TryEquip(kWeapon, index);
  // Adding an item also marks it as new, and that mark lights a dot by itself. It has to go after
  // the adding, or the merge cases would pass for the wrong reason.
  AlarmManager::Instance().ClearAllEquipmentAlarm();
}

void Unlock(Enum_ContentType content) {
  // The stage record is raised first, since the unlock that follows is only an attempt and depends
  // on the player's progress.
  Player::StageData().HighestStageLevel = 60;
  ContentUnlockManager::Instance().TryUnlockContents(content);
}

void RaisePromotion() {
  DebugOptions::Current().Promotion();
  ContentUnlockManager::Instance().TryUnlockContents(Enum_UnlockTrigger::Awaken);
}

void GainRunes() {
  // AddRune needs a list to report into; nobody reads it here.
  std::vector<Reward> rewards;
  Player::RuneGrowthData().AddRune(10, rewards);
}

/// Every upgrade of the rank at its cap, and not a stone left.
void ReadyPromotion() {
  Player::CurrencyData().GetCurrency(PromotionStone).SetAmount(1e7);
  PromotionData& promotion = Player::PromotionData();
  for (int row = 0; row < CountOf(SpecDataManager::Instance().GetSpecPromotionUpgrade()); ++row) {
    // The attempt itself is the loop's condition: it buys levels until one is refused. The large
    // stock of stones above is there so that the cap, not the price, is what refuses.
    while (promotion.TryUpgradeLevelUp(row)) {
    }
  }
  // Stones left over could light the dot through a further upgrade; with none left, only the
  // challenge can. The stage record is then set to just what the challenge requires.
  Player::CurrencyData().GetCurrency(PromotionStone).SetAmount(0);
  Player::StageData().HighestStageLevel = promotion.GetRequireStageLevel();
}

void Hold(Enum_CurrencyType type, double amount) { Player::CurrencyData().GetCurrency(type).SetAmount(amount); }

/// Where a dot is drawn, and what draws it anew.
enum class Seen { BottomMenu, TopMenu, HeroScreen, GearScreen };

// One row of the table: the dot is looked up after the event has fired, once before and once after
// make runs. The dot field holds a widget query, except for the word "slot", which stands for the
// selected slot of the gear list.
struct DotCase {
  const char* name;
  Seen seen;
  Enum_RefreshEventType event;
  std::string_view dot;
  std::function<void()> make;
  bool isLit;
};

// GoogleTest finds this by its name and signature and prints the row's name in messages instead of
// the raw bytes of the struct.
void PrintTo(const DotCase& dot, std::ostream* out) { *out << dot.name; }

/// A player who has done all he can: nothing new, nothing to spend, and nothing to claim.
class RedDotTest : public GameTest, public testing::WithParamInterface<DotCase> {
 protected:
  void SetUp() override {
    // The base class has to set the game up first, as the lines below change its battle and its
    // save data.
    GameTest::SetUp();
    BattleManager::Instance().PauseBattle();  // Kills would bring gold, items and quest progress.
    for (Enum_CurrencyType type : {LevelUpStat, PromotionStone, Ticket1, Ticket2, Ticket3, Ticket4, Ticket5}) {
      Hold(type, 0);
    }
    AlarmManager::Instance().ClearAllEquipmentAlarm();
    AlarmManager::Instance().ClearAllSkillAlarm();
    AlarmManager::Instance().ClearAllCostumeAlarm();
  }

  // Opens the screen that carries the dot, fires the event, and gives the widgets a frame to
  // redraw before looking. The menus belong to the HUD and need no screen.
  bool IsLit(const DotCase& dot) {
    if (dot.seen == Seen::HeroScreen) UI_Player::Instance().OpenGoldGrowth();
    if (dot.seen == Seen::GearScreen) {
      UI_Equipment::Instance().OpenWeaponTap();
      // The slot rows all ask about the last weapon, and the selection frame marks its slot in the
      // list.
      UI_Equipment::Instance().SelectTargetSlot(kWeapon, LastWeapon());
    }
    RefreshEvent::Trigger(dot.event);
    finger.RunFrames(1);
    const bool isLit = dot.dot == "slot" ? IsSelectedSlotLit() : Shows(dot.dot);
    // The test calls this twice, so the second look must start with nothing open, just like the
    // first.
    UIManager::Instance().CloseAllPopUp();
    return isLit;
  }

  /// Whether a dot lies on the selected slot of the gear screen's list.
  bool IsSelectedSlotLit() {
    const auto frame = Finger::Find("_frameSelect");
    if (!frame) {
      ADD_FAILURE() << "no slot is selected";
      return false;
    }
    // Slots are matched by position: a dot belongs to the selected slot if its centre lies within
    // the selection frame. A dot on a neighbouring slot does not count.
    return std::ranges::any_of(WidgetQuery::Find("UI_Equipment_List_Slot/_alarm"), [&](const VisibleWidget& dot) {
      return frame->screenRect.Contains(dot.screenRect.Center());
    });
  }
};

TEST_P(RedDotTest, LightsExactlyWhenThereIsSomethingToDo) {
  const DotCase& dot = GetParam();
  // A dot that is lit too early would make the rows that expect light meaningless, so the test
  // stops here.
  ASSERT_FALSE(IsLit(dot)) << "lit before";
  dot.make();
  EXPECT_EQ(IsLit(dot), dot.isLit);
}

using Refresh = Enum_RefreshEventType;
constexpr Seen kBottom = Seen::BottomMenu;
constexpr Seen kHero = Seen::HeroScreen;

// The changes are stored as functions and run inside the test. LastWeapon() in particular reads
// the spec data, which must not happen while this table is being initialized. Rows that expect
// false mostly mirror a lit one with a single condition altered.
const DotCase kDots[] = {
    {"GrowthByPoints", kBottom, Refresh::PlayerGrowth, "_alarmGrowth", [] { Hold(LevelUpStat, 1); }, true},
    {"GrowthByAnUpgrade", kBottom, Refresh::PlayerGrowth, "_alarmGrowth", [] { Hold(PromotionStone, 1e4); }, true},
    {"GrowthByAChallenge", kBottom, Refresh::PlayerGrowth, "_alarmGrowth", ReadyPromotion, true},
    {"GrowthByRunes", kBottom, Refresh::PlayerGrowth, "_alarmGrowth", GainRunes, true},
    {"GearByAMerge", kBottom, Refresh::Equipment, "_alarmEquipment", [] { HoldEquipped(0, 5); }, true},
    {"GearNotByTheLastItem", kBottom, Refresh::Equipment, "_alarmEquipment", [] { HoldEquipped(LastWeapon(), 5); },
     false},
    {"GearByABetterItem", kBottom, Refresh::Equipment, "_alarmEquipment",
     [] {
       HoldEquipped(0, 1);
       // One copy of each weapon is too few to merge, and the marks for new items are cleared,
       // which leaves the stronger weapon 1 as the only cause.
       Player::EquipmentData().AddEquipment(kWeapon, 1, 1);
       AlarmManager::Instance().ClearAllEquipmentAlarm();
     },
     true},
    {"GearByANewItem", kBottom, Refresh::Equipment, "_alarmEquipment",
     [] { AlarmManager::Instance().EnableEquipmentAlarm(Enum_EquipmentType::Gauntlet, 0); }, true},
    {"SkillByALevel", kBottom, Refresh::Skill, "_alarmSkill",
     [] {
       Player::SkillData().AddSkill(0, 100);
       AlarmManager::Instance().ClearAllSkillAlarm();
     },
     true},
    {"SkillByANewOne", kBottom, Refresh::Skill, "_alarmSkill", [] { AlarmManager::Instance().EnableSkillAlarm(3); },
     true},
    {"DungeonNotWhileTheVaultIsLocked", kBottom, Refresh::Dungeon, "_alarmDungeon",
     [] {
       // Both tickets are held, but without the goblin dungeon unlocked neither may light the
       // menu.
       Hold(Ticket1, 1);
       Hold(Ticket5, 1);
     },
     false},
    {"DungeonByGoblinKeys", kBottom, Refresh::Dungeon, "_alarmDungeon",
     [] {
       Unlock(Enum_ContentType::GoblinDungeon);
       Hold(Ticket1, 1);
     },
     true},
    {"DungeonByCaveKeysOnceTheCaveIsOpen", kBottom, Refresh::Dungeon, "_alarmDungeon",
     [] {
       // The cave needs an unlock of its own: with the goblin dungeon alone, the same Ticket2
       // stays dark in the next row.
       Unlock(Enum_ContentType::GoblinDungeon);
       Unlock(Enum_ContentType::EquipmentDungeon);
       Hold(Ticket2, 1);
     },
     true},
    {"DungeonNotByCaveKeysWhileTheCaveIsLocked", kBottom, Refresh::Dungeon, "_alarmDungeon",
     [] {
       Unlock(Enum_ContentType::GoblinDungeon);
       Hold(Ticket2, 1);
     },
     false},
    {"DungeonNotByKeysToALockedOne", kBottom, Refresh::Dungeon, "_alarmDungeon",
     [] {
       Unlock(Enum_ContentType::GoblinDungeon);
       Hold(Ticket4, 1);
     },
     false},
    {"DungeonByTicket5OnceTheVaultIsOpen", kBottom, Refresh::Dungeon, "_alarmDungeon",
     [] {
       // Ticket5 has no unlock of its own here; opening the goblin dungeon is enough to make it
       // count.
       Unlock(Enum_ContentType::GoblinDungeon);
       Hold(Ticket5, 1);
     },
     true},
    {"SummonByALevelReward", kBottom, Refresh::Gacha, "_alarmGacha",
     [] { Player::GachaData().AddGachaCount(Enum_GachaType::RingGacha, 100000); }, true},
    {"SummonNotBySkillSummons", kBottom, Refresh::Gacha, "_alarmGacha",
     [] { Player::GachaData().AddGachaCount(Enum_GachaType::SkillGacha, 100000); }, false},

    {"QuestByALoopQuestAlone", Seen::TopMenu, Refresh::Quest, "_alarmQuest",
     [] { Player::QuestData().ProgressQuest(Enum_QuestTrigger::ForgeEquipment, 1); }, true},
    {"CostumeByANewOne", Seen::TopMenu, Refresh::Costume, "_alarmCostume",
     [] { AlarmManager::Instance().EnableCostumeAlarm(1); }, true},

    {"StatTabByPoints", kHero, Refresh::PlayerGrowth, "_alarmStat", [] { Hold(LevelUpStat, 1); }, true},
    {"PromotionTabByAnUpgrade", kHero, Refresh::PlayerGrowth, "_alarmPromo", [] { Hold(PromotionStone, 1e4); }, true},
    {"PromotionTabByAChallenge", kHero, Refresh::PlayerGrowth, "_alarmPromo", ReadyPromotion, true},
    {"RuneTabNotWhileRunesAreLocked", kHero, Refresh::PlayerGrowth, "_alarmRune", GainRunes, false},
    {"RuneTabByRunes", kHero, Refresh::PlayerGrowth, "_alarmRune",
     [] {
       // The promotion opens the rune tab. Without it the same runes leave the tab dark, as the
       // row above expects.
       RaisePromotion();
       GainRunes();
     },
     true},

    {"GearTabByAMerge", Seen::GearScreen, Refresh::Equipment, "_alaramWeapon", [] { HoldEquipped(0, 5); }, true},
    {"GearTabNotByTheLastItem", Seen::GearScreen, Refresh::Equipment, "_alaramWeapon",
     [] { HoldEquipped(LastWeapon(), 5); }, false},
    {"MergeAllNotByTheLastItem", Seen::GearScreen, Refresh::Equipment, "_alaramGradeUp",
     [] { HoldEquipped(LastWeapon(), 5); }, false},
    {"LastItemsSlotNotByItsCopies", Seen::GearScreen, Refresh::Equipment, "slot", [] { HoldEquipped(LastWeapon(), 5); },
     false},
    {"LastItemsSlotWhileItIsNew", Seen::GearScreen, Refresh::Equipment, "slot",
     [] { Player::EquipmentData().AddEquipment(kWeapon, LastWeapon(), 5); }, true},
};

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Dots, RedDotTest, testing::ValuesIn(kDots),
                         [](const testing::TestParamInfo<DotCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace raxen
