/*
 * These tests pin down the JSON text in which the parts of a player are stored and sent. A full
 * player goes from Preferences through a load and a save and must come out equal, while smaller
 * texts go straight to FromJson or ParsePart. Together they draw the line between text that is
 * read leniently, text that counts as no data and gives null, and text that throws MalformedSave.
 * The last test covers flags that do not stand for exactly one part.
 */
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/storage/preferences.h"
#include "gamedata/save/all_parts.h"
#include "gamedata/save/player_data_extension.h"
#include "gamedata/save/save_archive.h"
#include "support/player_test.h"

namespace raxen {
namespace {

using nlohmann::json;
using StoredFormTest = PlayerTest;

// Builds one equipment kind with three items, where only "_type" differs between kinds. The dice
// lists hold no, one and two slots, so a list whose length changes on the way shows up.
json ItemsOfKind(int type) {
  json items = R"({
    "_levels": [12, 1, 0], "_forgedLevels": [1, 0, 0], "_counts": [7, 2, 0], "_equippedIndex": 1,
    "_diceStatContainers": [
      {"DiceSlotList": []},
      {"DiceSlotList": [{"StatType": 9, "Grade": 5, "IsLock": true, "IsEmpty": false}]},
      {"DiceSlotList": [{"StatType": 0, "Grade": 0, "IsLock": false, "IsEmpty": true},
                        {"StatType": 0, "Grade": 0, "IsLock": false, "IsEmpty": true}]}]})"_json;
  items["_type"] = type;
  return items;
}

/// A player some way into the game, as devices and the server hold him. No member has its starting value.
json StoredPlayer() {
  // A member that is skipped in reading or writing would fall back to its starting value and fail
  // the comparison. The amount 1.2345678901234567e40 is beyond the range of a float and has 17
  // digits, so it comes back equal only if it is kept as a double throughout.
  json parts = R"({
    "goldgrowth": {"attackLevel": 3, "healthLevel": 2, "criticalChanceLevel": 4, "criticalDamageLevel": 5,
                   "healthStealLevel": 6, "superCriticalChanceLevel": 7, "superCriticalDamageLevel": 8,
                   "attack": 30, "health": 200, "criticalChancePercentage": 0.1, "criticalDamagePercentage": 0.2,
                   "healthStealPercentage": 0.3, "superCriticalChancePercentage": 0.4,
                   "superCriticalDamagePercentage": 0.7},
    "statgrowth": {"_levels": [2, 1], "ResetCount": 3},
    "user": {"level": 3, "exp": 1.1, "totalExp": 31.1, "totalPlayTime": 500, "dailyVisitCount": 2,
             "totalSessionCount": 9, "payCount": 1, "payAmount": 0.99, "LastSessionDate": "2024-05-01T00:00:00"},
    "promotion": {"_currentPromotionLevel": 1, "_promotionUpgradeLevels": [2, 1],
                  "PromotionDiceStatContainer": {"DiceSlotList": [
                    {"StatType": 1, "Grade": 2, "IsLock": true, "IsEmpty": false},
                    {"StatType": 0, "Grade": 0, "IsLock": false, "IsEmpty": true}]}},
    "runegrowth": {"_levels": [1, 2], "_counts": [3, 4]},
    "costume": {"_owned": [true, true, false], "_equippedIndex": 1, "EquippedIndex": 1},
    "currency": {"_currencyList": [{"_amount": 9.5}, {"_amount": 1.2345678901234567e40}, {"_amount": 2}, {"_amount": 3},
                                   {"_amount": 4}, {"_amount": 5}, {"_amount": 6}, {"_amount": 7}, {"_amount": 8},
                                   {"_amount": 9}, {"_amount": 10}, {"_amount": 11}]},
    "skill": {"Levels": [2, 0, 1], "Counts": [1, 0, 5], "CurrentPresetIndex": 2, "SkillPresets": [
      {"ActiveEquippedIndex": [0, -1, -1, -1], "PassiveEquippedIndex": [-1, 2, -1, -1]},
      {"ActiveEquippedIndex": [-1, 0, -1, -1], "PassiveEquippedIndex": [-1, -1, -1, -1]},
      {"ActiveEquippedIndex": [-1, -1, -1, -1], "PassiveEquippedIndex": [2, -1, -1, -1]},
      {"ActiveEquippedIndex": [-1, -1, -1, -1], "PassiveEquippedIndex": [-1, -1, -1, -1]}]},
    "guide": {"IntroWatched": true, "CurrentGuideIndex": 4, "CurrentProgress": 2, "_adWatch": true,
              "GuideChain": [{"type": 26, "requireProgress": 1}, {"type": 26, "requireProgress": 2},
                             {"type": 26, "requireProgress": 3}, {"type": 26, "requireProgress": 4},
                             {"type": 26, "requireProgress": 5}, {"type": 26, "requireProgress": 6}],
              "DoneAhead": [5]},
    "stage": {"StageLevel": 1, "HighestStageLevel": 2},
    "gacha": {"GachaCount": [1, 2, 3, 4, 5], "DailyLimit": [0, 1, 2, 3, 0], "LastRewardedWeaponGachaLevel": 1,
              "LastRewardedRingGachaLevel": 2, "LastRewardedAmuletGachaLevel": 3, "LastRewardedGauntletGachaLevel": 4},
    "dungeon": {"_highestScore": [12, 5, 1234.5, 0]},
    "quest": {"DailyProgress": [1, 2], "DailyClear": [true, false], "DailyADClaim": [false, true],
              "WeeklyProgress": [3], "WeeklyClear": [true], "WeeklyADClaim": [false], "LoopProgress": [37]}
  })"_json;
  // Equipment is added here because the four kinds come from a function, which the literal above
  // cannot call.
  parts["equipment"] = {{"_weaponTypeData", ItemsOfKind(0)},
                        {"_ringTypeData", ItemsOfKind(1)},
                        {"_amuletTypeData", ItemsOfKind(2)},
                        {"_gauntletTypeData", ItemsOfKind(3)}};
  return parts;
}

TEST_F(StoredFormTest, AllFourteenPartsAreSavedAsTheyWereLoaded) {
  for (int require = 1; require <= 6; ++require) {
    // The stored GuideChain has six entries that require 1 to 6, and these rows give the guide
    // table the same six.
    tables.SpecGuideQuest.push_back({.type = Enum_GuideType::Guide_Monster, .requireProgress = require});
  }
  json expected = StoredPlayer();
  // The top-level names of the JSON serve as the Preferences keys of the parts.
  for (const auto& [key, part] : expected.items()) Preferences::SetString(key, part.dump());
  Restart();
  ASSERT_TRUE(LoadStoredPlayer()) << PlayerDataManager::Instance().LoadFailure();
  // With the loaded texts gone, whatever Preferences holds below was written by the save.
  Preferences::DeleteAll();
  PlayerDataManager::Instance().SaveData(eDataType::ALL, false);

  // The load itself is one more visit.
  expected["user"]["dailyVisitCount"] = 3;
  expected["user"]["totalSessionCount"] = 10;
  // The counts must match, and at() below throws for a category that is not expected.
  ASSERT_EQ(server.requests.at(0).datas.size(), expected.size());
  for (const NetPlayerSaveData& sent : server.requests[0].datas) {
    // Parsing first makes key order and spacing irrelevant, but numbers must match exactly: an exp
    // of 1.1 has to be written as 1.1, not as 1.10000002.
    EXPECT_EQ(json::parse(sent.data), expected.at(sent.category));
    EXPECT_EQ(Preferences::GetString(sent.category), sent.data);
  }
}

TEST_F(StoredFormTest, ReadingIsLenientWhereNothingIsLost) {
  UserData user;
  // The text "12" becomes 12, 2.5 is cut to 2, true counts as 1 and null as 0. The unknown member
  // is skipped, and members that are not in the text keep their starting values.
  user.FromJson(R"({"level": "12", "totalPlayTime": 2.5, "payCount": true, "exp": null, "unknown": [{}]})");
  EXPECT_EQ(json::parse(user.ToJson()), R"({"level": 12, "exp": 0, "totalExp": 0, "totalPlayTime": 2,
      "dailyVisitCount": 0, "totalSessionCount": 0, "payCount": 1, "payAmount": 0,
      "LastSessionDate": "0001-01-01T00:00:00"})"_json);

  CostumeData costumes;
  // Saves hold the index under both names. When they disagree, "_equippedIndex" wins.
  costumes.FromJson(R"({"_equippedIndex": 1, "EquippedIndex": 2})");
  EXPECT_EQ(costumes.EquippedIndex(), 1);

  // Empty text and a bare null, even with white space around it, mean that there is no part.
  // Callers get a null pointer instead of an exception and must check for it.
  EXPECT_EQ(PlayerDataExtension::ParsePart(eDataType::USER, ""), nullptr);
  EXPECT_EQ(PlayerDataExtension::ParsePart(eDataType::USER, " null\n"), nullptr);
}

TEST_F(StoredFormTest, TextOfAnotherShapeIsMalformed) {
  // The cases include cut text, a wrong type at the top or inside, and dates that do not parse.
  // 3000000000 exceeds 2147483647, the largest 32-bit int, and must be refused rather than
  // wrapped. The 100000 open brackets must end in an exception as well, not in an exhausted stack.
  const std::pair<eDataType, std::string> cases[] = {
      {eDataType::STAGE, R"({"StageLevel": 1)"},          {eDataType::STAGE, "[]"},
      {eDataType::STAGE, R"({"StageLevel": "many"})"},    {eDataType::STAGE, R"({"StageLevel": 3000000000})"},
      {eDataType::STAGE, R"({"StageLevel": [1]})"},       {eDataType::USER, R"({"LastSessionDate": "yesterday"})"},
      {eDataType::USER, R"({"LastSessionDate": 5})"},     {eDataType::CURRENCY, R"({"_currencyList": {}})"},
      {eDataType::CURRENCY, R"({"_currencyList": [5]})"}, {eDataType::QUEST, std::string(100000, '[')},
  };
  for (const auto& [type, text] : cases) {
    // Forty characters are enough to tell the cases apart and keep the bracket case from flooding
    // the message.
    EXPECT_THROW(PlayerDataExtension::ParsePart(type, text), MalformedSave) << text.substr(0, 40);
  }
}

TEST_F(StoredFormTest, NumbersThatJsonCannotHoldStillMakeAReadableSave) {
  UserData user;
  // JSON has no notation for infinity or NaN. The text must still parse, with infinity read back
  // as the largest float and NaN as 0.
  user.totalExp = std::numeric_limits<float>::infinity();
  user.exp = std::numeric_limits<float>::quiet_NaN();
  UserData read;
  read.FromJson(user.ToJson());
  EXPECT_EQ(read.totalExp, std::numeric_limits<float>::max());
  EXPECT_EQ(read.exp, 0);
}

TEST_F(StoredFormTest, FlagsThatNameNoSinglePartAreRefused) {
  LoadPlayer();
  eDataType type;
  EXPECT_TRUE(PlayerDataExtension::TryGetToDataType("Currency", type));
  EXPECT_EQ(type, eDataType::CURRENCY);
  // `type` still holds CURRENCY from the call above, so this also shows that a failed lookup
  // resets it to NONE.
  EXPECT_FALSE(PlayerDataExtension::TryGetToDataType("wallet", type));
  EXPECT_EQ(type, eDataType::NONE);

  SaveDataBase* part = nullptr;
  EXPECT_TRUE(PlayerDataManager::TryGetSaveData(eDataType::STAGE, part));
  EXPECT_EQ(part, &PlayerDataManager::StageData());
  EXPECT_FALSE(PlayerDataManager::TryGetSaveData(eDataType::USER | eDataType::SKILL, part));
  // The object is a StageData while the flag says USER, and a cast to the wrong part gives null.
  EXPECT_EQ(PlayerDataExtension::ToCastPlayerData(eDataType::USER, std::make_unique<StageData>()), nullptr);

  EXPECT_EQ(PlayerDataExtension::ParsePart(eDataType::ALL, "{}"), nullptr);
  EXPECT_EQ(PlayerDataExtension::ToCastPlayerData(eDataType::NONE, nullptr), nullptr);
  PlayerDataManager::PlayerDataContainer().Assign(eDataType::USER | eDataType::SKILL, nullptr);
  // Exactly three calls log an error. The failed lookups and the mismatched cast above are refused
  // without a message.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("NotFound or Invalid Type : ALL", "ToCastPlayerData Failed : NONE",
                                                 "Assign Failed : USER, SKILL"));
}

}  // namespace
}  // namespace raxen
