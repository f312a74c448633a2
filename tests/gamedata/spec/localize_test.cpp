/*
 * These tests check which words, font and colours the game shows. Localize picks the Korean or
 * English text by a language number kept in Preferences, and StringValue builds stat names on top
 * of it. ColorValue is tested for input it does not know.
 */
#include "gamedata/spec/localize.h"

#include "engine/platform/device.h"
#include "engine/storage/preferences.h"
#include "engine/widgets/font.h"
#include "engine/widgets/text.h"
#include "gamedata/spec/color_value.h"
#include "gamedata/spec/string_value.h"
#include "support/engine_test.h"
#include "support/spec_fixture.h"

namespace raxen {
namespace {

using testing::ElementsAre;
using LocalizeTest = EngineTest;

TEST_F(LocalizeTest, ReadsKoreanForKoreanAndEnglishForEveryOtherLanguage) {
  // No texts are loaded yet, so the key itself comes back.
  EXPECT_EQ(Localize::GetString("Count"), "Count");
  // Each entry is a key, its Korean text and its English text. The placeholders are numbered, so
  // Korean can put the second argument first: 3 and 5 give "5개 중 3개".
  LoadTexts({{"Count", "{1}개 중 {0}개", "{0}/{1}"}, {"EnglishOnly", "", "only"}});
  Device::Profile().language = SystemLanguage::Other;
  EXPECT_EQ(Localize::GetStringFormat("Count", 3, 5), "3/5");

  std::string seenByListener;
  Localize::OnLanguageChange().Add([&] { seenByListener = Localize::GetStringFormat("Count", 3, 5); });
  Localize::SetLanguage(Localize::kKorean);
  EXPECT_EQ(seenByListener, "5개 중 3개");
  // An empty Korean text stays empty and does not fall back on English.
  EXPECT_EQ(Localize::GetString("EnglishOnly"), "");
  EXPECT_EQ(Preferences::GetInt("Language"), 23);
}

TEST_F(LocalizeTest, TheFirstRunStoresTheDevicesLanguage) {
  Device::Profile().language = SystemLanguage::Korean;
  EXPECT_EQ(Localize::Language(), 23);
  EXPECT_EQ(Preferences::GetInt("Language"), 23);
}

TEST_F(LocalizeTest, AStoredLanguageChoosesTheWordsAndTheDeviceTheFont) {
  LoadTexts({{"Floor", "{0}층", "Floor {0}"}});
  Device::Profile().language = SystemLanguage::Korean;
  // The stored 10 selects English words, while the font still follows the Korean device.
  Preferences::SetInt("Language", 10);

  Text label;
  Localize::SetLocalizeText(label, "Floor", 3);
  EXPECT_EQ(label.GetText(), "Floor 3");
  EXPECT_EQ(label.GetFont(), Font::Load("Font/Korean"));
}

TEST_F(LocalizeTest, AStatWithABlankTextFallsBackOnItsBuiltInName) {
  // A text of one space counts as blank and gives the built-in name. Health has no entry at all
  // and gives its key instead.
  LoadTexts({{"Stat_Damage", "공격", "Attack"}, {"Stat_RaxenDamage", "", " "}});
  EXPECT_EQ(StringValue::GetStatName(Enum_StatType::Damage), "Attack");
  EXPECT_EQ(StringValue::GetStatName(Enum_StatType::RaxenDamage), "광폭화 데미지");
  EXPECT_EQ(StringValue::GetStatName(Enum_StatType::Health), "Stat_Health");
  EXPECT_EQ(StringValue::GetStatName(Enum_StatType::Count), "");
  EXPECT_THAT(TakeErrors(), ElementsAre("Count타입 이름이 정의되지않았습니다."));
}

TEST(ColorValueTest, GivesDefinedColoursForBadInput) {
  EXPECT_EQ(ColorValue::GetColor("#FF6600"), ColorValue::GetColorByGrade(Enum_ItemGrade::SR));
  // Grade 7 gets a fixed colour, and codes without "#", of the wrong length or with other letters
  // give all zeros.
  EXPECT_EQ(ColorValue::GetColorByGrade(static_cast<Enum_ItemGrade>(7)), (Color{0, 0, 0, 1}));
  for (const char* code : {"", "FF6600", "#FF660", "#GG6600"})
    EXPECT_EQ(ColorValue::GetColor(code), (Color{0, 0, 0, 0}));
}

}  // namespace
}  // namespace raxen
