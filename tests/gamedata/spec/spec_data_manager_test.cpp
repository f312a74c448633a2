/*
 * Feeds small JSON documents to the spec data manager and checks what its getters hand back:
 * converted columns, selected and ordered rows, localized texts, and answers that depend on the
 * player. LoadSpec takes the tables alone and replaces what the shared instance held, while the
 * refusal cases give Parse a whole document with the tables under "spec_data". The lookups at the
 * end write their rows into `tables` before LoadPlayer and change the player's state only after
 * it.
 */
#include "gamedata/progression/equipment_data.h"
#include "gamedata/progression/gacha_data.h"
#include "support/player_test.h"
#include "support/spec_fixture.h"

namespace raxen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class SpecDataManagerTest : public EngineTest {
 protected:
  // Keeps the order of the view, so one ElementsAre checks selection and order together. Rows that
  // share an ID stay apart: two rows with 3 give 3, 3.
  template <class Row>
  static std::vector<int> Ids(const SpecView<Row>& view) {
    std::vector<int> ids;
    for (const Row* row : view) ids.push_back(row->fieldID);
    return ids;
  }

  // Shared by the tests, yet one below expects it to hold no container at first, so nothing loaded
  // here may outlive its test.
  SpecDataManager& spec = SpecDataManager::Instance();
};

TEST_F(SpecDataManagerTest, BindsEveryKindOfColumn) {
  LoadSpec(R"({
    "SpecStage": [{"monsterLevels": "3,4,5", "monsterTypes": [1], "gold": 7.0, "exp": null, "unknown": 1}],
    "SpecSkillGachaPercent": [{"percents": "0.5, 99.5"}],
    "SpecEquipmentSet": [{"fieldID": 4, "fieldId": 9, "setName": "묘지기"}],
    "SpecEquipmentUpgrade": [{"gold": 18446744073709551615}],
    "SpecMonster": [{"HP": 1e300}],
    "SpecSkill": [{"grade": 5, "isPassive": true, "value": 1.5}]})");

  const SpecStage& stage = spec.GetSpecStage().at(0);
  EXPECT_THAT(stage.monsterLevels, ElementsAre(3, 4, 5));
  // This column takes comma-separated text. A JSON array leaves it empty and does not refuse the
  // row.
  EXPECT_THAT(stage.monsterTypes, IsEmpty());
  // 7.0 has no fraction and fits the integer column; 1.5 in the same column is refused below.
  EXPECT_EQ(stage.gold, 7);
  EXPECT_EQ(stage.exp, 0);
  EXPECT_THAT(spec.GetSpecSkillGachaPercent().at(0).percents, ElementsAre(0.5f, 99.5f));
  const SpecEquipmentSet& set = spec.GetSpecEquipmentSet().at(0);
  // Column names differ by case: fieldID and fieldId are two fields of one row.
  EXPECT_EQ(std::tuple(set.fieldID, set.fieldId, set.setName), std::tuple(4, 9, "묘지기"));
  // This is 2^64 - 1. A detour through a double would round it to 2^64, so the value has to stay
  // an integer throughout.
  EXPECT_EQ(spec.GetSpecEquipmentUpgrade().at(0).gold, UINT64_MAX);
  EXPECT_EQ(spec.GetSpecMonster().at(0).HP, 1e300);
  const SpecSkill& skill = spec.GetSpecSkill().at(0);
  EXPECT_EQ(std::tuple(skill.grade, skill.isPassive, skill.value), std::tuple(Enum_ItemGrade::SR, true, 1.5f));
  EXPECT_THAT(spec.GetSpecCostume(), IsEmpty());
}

TEST_F(SpecDataManagerTest, AMalformedDocumentIsRefusedWithThePlaceOfItsFault) {
  // Each second text must occur in the error message, which names the table, the row counted from
  // 0 and the column. Numbers that do not fit are refused, not clamped: 2147483648 is one above
  // the largest signed 32-bit value. Enums come as numbers and flags as true or false, so "SR" and
  // 1 fail there.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"spec_data": {)", "parse error"},
      {R"([])", "spec_data"},
      {R"({"message": "Not found"})", "spec_data"},
      {R"({"spec_data": {"SpecEXP": {}}})", "SpecEXP: expected a list"},
      {R"({"spec_data": {"SpecEXP": [{}, null]}})", "SpecEXP: row 1: expected an object"},
      {R"({"spec_data": {"SpecEXP": [{"exp": 1e39}]}})", "row 0: exp"},
      {R"({"spec_data": {"SpecStage": [{"gold": 2147483648}]}})", "row 0: gold"},
      {R"({"spec_data": {"SpecStage": [{"gold": -1e10}]}})", "row 0: gold"},
      {R"({"spec_data": {"SpecStage": [{"gold": 1.5}]}})", "row 0: gold"},
      {R"({"spec_data": {"SpecStage": [{"monsterTypes": "1,,2"}]}})", "row 0: monsterTypes"},
      {R"({"spec_data": {"SpecSkill": [{"grade": "SR"}]}})", "row 0: grade"},
      {R"({"spec_data": {"SpecSkill": [{"isPassive": 1}]}})", "row 0: isPassive"},
  };
  for (const auto& [text, place] : cases) {
    EXPECT_THAT([&] { ServerSpecDataContainer::Parse(text); }, ThrowsMessage<MalformedDocument>(HasSubstr(place)))
        << text;
  }
}

TEST_F(SpecDataManagerTest, ViewsSelectAndOrderRows) {
  LoadSpec(R"({
    "SpecEquipment": [{"fieldID": 5, "grade": 1}, {"fieldID": 4, "equipmentType": 1, "grade": 6},
                      {"fieldID": 3, "grade": 2}, {"fieldID": 3, "grade": 3}],
    "SpecQuest": [{"fieldID": 7, "questType": 2}, {"fieldID": 8, "questType": 3}, {"fieldID": 9}],
    "SpecSkill": [{}, {"isPassive": true, "grade": 4}, {}],
    "SpecDialogue": [{"dialogueID": "Intro_0"}, {"dialogueID": "Intro_01"}, {"dialogueID": "INTRO_0"}]})");

  // Sorted by fieldID, with equal IDs in document order. A row without equipmentType counts as a
  // Weapon.
  EXPECT_THAT(Ids(spec.GetEquipmentTypeSpecData(Enum_EquipmentType::Weapon)), ElementsAre(3, 3, 5));
  EXPECT_THAT(Ids(*spec.GetSpecQuest(Enum_QuestType::Loop)), ElementsAre(7));
  // Weekly has a view even with no rows, but Monthly has none at all, so the pointer needs a check
  // before it is followed.
  EXPECT_THAT(*spec.GetSpecQuest(Enum_QuestType::Weekly), IsEmpty());
  EXPECT_EQ(spec.GetSpecQuest(Enum_QuestType::Monthly), nullptr);
  // Rows without a fieldID take their row number, here 0, 1 and 2.
  EXPECT_THAT(Ids(spec.GetSpecSkillActive()), ElementsAre(0, 2));
  EXPECT_THAT(Ids(spec.GetSpecSkillPassive()), ElementsAre(1));
  // The whole ID is compared without regard to case: INTRO_0 matches, Intro_01 does not.
  EXPECT_THAT(Ids(spec.GetDialogueData("intro_0")), ElementsAre(0, 2));

  // The index is a place in the sorted view, not in the document. Place 0 is the first row with
  // fieldID 3, whose grade 2 is B; the document's first row would give grade 1, C.
  EXPECT_EQ(spec.GetItemGrade(Enum_RewardType::Weapon, 0), Enum_ItemGrade::B);
  EXPECT_EQ(spec.GetItemGrade(Enum_RewardType::Ring, 0), Enum_ItemGrade::SSR);
  EXPECT_EQ(spec.GetItemGrade(Enum_RewardType::Skill, 1), Enum_ItemGrade::S);
  EXPECT_EQ(spec.GetItemGrade(Enum_RewardType::Rune, 99), Enum_ItemGrade::D);
  EXPECT_THROW(spec.GetItemGrade(Enum_RewardType::Ring, 1), std::out_of_range);
  EXPECT_THROW(spec.GetItemGrade(Enum_RewardType::Skill, -1), std::out_of_range);
}

TEST_F(SpecDataManagerTest, ANewDocumentRenewsTheViewsAndKeepsHeldRowsValid) {
  EXPECT_EQ(spec.SpecDataContainer(), nullptr);
  LoadSpec(R"({"SpecSkill": [{"fieldID": 1}]})");
  const SpecView<SpecSkill>& held = spec.GetSpecSkillActive();
  LoadSpec(R"({"SpecSkill": [{"fieldID": 2}]})");

  EXPECT_THAT(Ids(spec.GetSpecSkillActive()), ElementsAre(2));
  // Follows row pointers taken from the first document, so its rows must outlive the reload.
  EXPECT_THAT(Ids(held), ElementsAre(1));
}

TEST_F(SpecDataManagerTest, TheFirstRowOfAKeyWinsAndBothListsAreNeeded) {
  const auto set = [this](const char* text) { spec.SetLocalization(ServerLocalizationContainer::Parse(text)); };
  set(R"({"Tutorial": [{"key": "A", "en": "3"}, {"key": "B", "en": "4"}],
          "Localize": [{"key": "A", "en": "1"}, {"key": "A", "en": "2"}]})");
  // Localize goes before Tutorial although it stands later in the document, and within a list the
  // first row wins: "1" beats both "2" and "3".
  EXPECT_EQ(spec.GetLocalizedText("A")->en, "1");
  EXPECT_EQ(spec.GetLocalizedText("B")->en, "4");
  EXPECT_EQ(spec.GetLocalizedText("a"), nullptr);
  spec.SetLocalizationContainer({});
  EXPECT_EQ(spec.GetLocalizedText("B")->en, "4");

  EXPECT_THROW(set(R"({"Localize": [{"key": "C"}]})"), MalformedDocument);
  // The refusal does not roll back. Localize had already replaced the old texts when the absent
  // Tutorial list was noticed, so C is found and A is gone.
  EXPECT_NE(spec.GetLocalizedText("C"), nullptr);
  EXPECT_EQ(spec.GetLocalizedText("A"), nullptr);
  EXPECT_THROW(set(R"({"Localize": [], "Tutorial": [{"en": "no key"}]})"), MalformedDocument);
}

TEST_F(SpecDataManagerTest, ReadsWhatTheContentBuildWrites) {
  LoadShippedContent();
  // Stops the test here, since back() on an empty view is undefined.
  ASSERT_FALSE(spec.GetSpecStage().empty());
  EXPECT_FALSE(spec.GetSpecStage().back().monsterTypes.empty());
  EXPECT_NE(spec.GetLocalizedText(spec.GetSpecGuideQuest().back().nameKey), nullptr);
}

using SpecLookupTest = PlayerTest;

TEST_F(SpecLookupTest, FollowsThePlayersSummonLevelAndEquippedItem) {
  // Totals of 0, 10 and 20 reach the three levels, and reaching a threshold exactly is enough.
  // Weapon stays at 0, Gauntlet gets 10 and Ring 20, so each reads a different row of percents.
  tables.SpecEquipmentGachaLevel = {{}, {.requireTotalCount = 10}, {.requireTotalCount = 20}};
  tables.SpecEquipmentGachaPercent = {{.percents = {10, 5, 0, 0}}, {.percents = {0, 0, 0, 1}}, {.percents = {0, 0}}};
  tables.SpecSkillGachaPercent = {{.percents = {1, 1, 1, 0}}};
  for (SpecEquipment& item : tables.SpecEquipment) std::tie(item.grade, item.star) = std::pair(Enum_ItemGrade::SR, 3);
  LoadPlayer();
  PlayerDataManager::GachaData().AddGachaCount(Enum_GachaType::GauntletGacha, 10);
  PlayerDataManager::GachaData().AddGachaCount(Enum_GachaType::RingGacha, 20);
  PlayerDataManager::EquipmentData().AddEquipment(Enum_EquipmentType::Ring, 1, 1);
  PlayerDataManager::EquipmentData().TryEquip(Enum_EquipmentType::Ring, 1);

  const SpecDataManager& spec = SpecDataManager::Instance();
  // The last percent above zero decides: {10, 5, 0, 0} ends at index 1, which is C.
  EXPECT_EQ(spec.GetGachaHighestGrade(Enum_RewardType::Weapon), Enum_ItemGrade::C);
  EXPECT_EQ(spec.GetGachaHighestGrade(Enum_RewardType::Gauntlet), Enum_ItemGrade::A);
  // The row for this level holds only zeros, and the answer is then SSR.
  EXPECT_EQ(spec.GetGachaHighestGrade(Enum_RewardType::Ring), Enum_ItemGrade::SSR);
  EXPECT_EQ(spec.GetGachaHighestGrade(Enum_RewardType::Skill), Enum_ItemGrade::B);
  EXPECT_EQ(spec.GetEquipmentParam(Enum_EquipmentType::Ring), "SR_3");
  EXPECT_EQ(spec.GetEquipmentParam(Enum_EquipmentType::Weapon), "-");
}

}  // namespace
}  // namespace raxen
