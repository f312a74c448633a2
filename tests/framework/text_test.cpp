/*
 * Compares the text helpers with exact expected strings: placeholders, enumeration names, large
 * numbers, dates, paths and colours. Most cases sit on an edge, such as a value that rounds up
 * into the next unit or an input that must be refused. The language port decides how large numbers
 * are written, so the order of steps matters where it is wired.
 */
#include <climits>
#include <cmath>

#include "framework/format.h"
#include "framework/item_types.h"
#include "framework/number_text.h"
#include "framework/ports/language_port.h"
#include "framework/string_extension.h"
#include "framework/util_code.h"
#include "support/engine_test.h"

namespace raxen {
namespace {

using EFG::String::StringExtension;
using TextTest = EngineTest;

// Sparse and negative values, so names cannot be found by counting up from zero.
enum class Flags { NONE = 0, Backwards = -1, SKILL = 256, QUEST = 8192, ALL = 16383 };

void ExpectAll(std::initializer_list<std::pair<std::string, std::string_view>> cases) {
  for (const auto& [actual, wanted] : cases) EXPECT_EQ(actual, wanted);
}

// Placeholders without an argument and stray braces stay as they are, and doubled braces become
// single ones.
TEST_F(TextTest, FormatFillsPlaceholders) {
  // Rounding goes by the decimal digits: 2.675 gives 2.68 although the stored double lies slightly
  // below it. Halves go away from zero, and a negative that rounds to zero loses its sign. In
  // custom patterns '#' prints nothing for 0, while '0' prints the digit.
  ExpectAll({
      {Format("{1} {0} {1}", "a", std::string("한")), "한 a 한"},
      {Format("{0:D2}:{1:D2} {2:D3}", 7, 123, -5), "07:123 -005"},
      {Format("{0:N0} {0:N1} {0:N} {0:F1}", 1234.56), "1,235 1,234.6 1,234.56 1234.6"},
      {Format("{0:N2} {1:N0} {2:N1} {3:N1}", 2.675, 0.5f, 999.96, -0.01), "2.68 1 1,000.0 0.0"},
      {Format("{0} {1} {2} {3}", 0.1f * 3, 0.1 * 3, 1e15, 0.000001), "0.3 0.3 1E+15 1E-06"},
      {Format("{0:0} {0:.###} {1:#,###}|{1:##,##0} {2:P0}", 12.5, 0, 0.25f), "13 12.5 |0 25%"},
      {Format("{0:N0} {1}", LLONG_MIN, ULLONG_MAX), "-9,223,372,036,854,775,808 18446744073709551615"},
      {Format("{0:N1} {1} {2}", INFINITY, NAN, true), "Infinity NaN True"},
      {Format("{0} {0:D2}", Enum_ItemGrade::SR), "SR 05"},
      {Format("{{0}} {1} {x} {0} {", 5), "{0} {1} {x} 5 {"},
  });
}

TEST_F(TextTest, EnumerationsKnowTheirNames) {
  ExpectAll({
      {EnumUtils::ToEnumString(Enum_CurrencyType::Ticket5), "Ticket5"},
      {EnumUtils::ToEnumString(Flags::Backwards), "Backwards"},
      {EnumUtils::ToEnumStringToLower(Flags::ALL), "all"},
      {EnumUtils::ToEnumString(Flags{3}), "3"},
  });
  EXPECT_EQ(EnumUtils::TryParse<Flags>("QUEST"), Flags::QUEST);
  // Parsing minds upper and lower case and gives no value for an unknown name.
  EXPECT_EQ(EnumUtils::TryParse<Flags>("quest"), std::nullopt);
  EXPECT_EQ(EnumUtils::GetValues<Flags>().size(), 5u);
}

TEST_F(TextTest, LargeNumbersInBothLanguages) {
  struct Korean : LanguagePort {
    bool IsKorean() const override { return true; }
  };
  // Letters go up by thousands from A at a million, so 1.5e12 is 1.5C. Rounding comes before the
  // unit is chosen, which makes 999999.96 a full 1A. Korean units go up by ten thousands and only
  // the two highest groups are kept: 123456789 loses its 6789. Beyond the last unit both fall back
  // to an exponent.
  const struct {
    double value;
    const char *letters, *korean;
  } cases[] = {
      {-5, "0", "0"},
      {NAN, "0", "0"},
      {1, "1", "1"},
      {999999, "999,999", "999,999"},
      {999999.96, "1A", "100만"},
      {1234567, "1.235A", "123만4567"},
      {100000100, "100A", "1억"},
      {120000000, "120A", "1억2000만"},
      {123456789, "123.457A", "1억2345만"},
      {1234567890, "1.235B", "12억3456만"},
      {1.5e12, "1.5C", "1조5000억"},
      {9e83, "900Z", "9000라"},
      {1.2345e84, "1.235E+84", "1크2345라"},
      {2e116, "2E+116", "2E+116"},
      {INFINITY, "Infinity", "Infinity"},
  };
  for (const auto& one : cases) EXPECT_EQ(DoubleExtension::ToUnitString(one.value), one.letters);
  EXPECT_EQ(DoubleExtension::ToUnitString(0.5), "0");

  // The wiring lasts for the rest of the test, so the letters have to be checked before it.
  Port<LanguagePort>::Wire<Korean>();
  for (const auto& one : cases) EXPECT_EQ(DoubleExtension::ToUnitString(one.value), one.korean);
  EXPECT_EQ(DoubleExtension::ToUnitString(0.5), "0");
  // Taken after both rounds, this shows that only 0.5 in Korean was logged, and not the negative
  // or the NaN.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("[X] - ToCurrencyString(0.5)"));

  // Unlike the unit text, currency text keeps every group and skips empty ones, so 100000007 has
  // nothing between its first group and the 7.
  ExpectAll({
      {IntExtension::ToCurrencyString(INT_MAX), "21억4748만3647"},
      {IntExtension::ToCurrencyString(100000007), "1억7"},
      {DoubleExtension::ToPriceString(-1234567.8), "-1,234,568"},
  });
}

TEST_F(TextTest, DatesAndDurations) {
  const DateTime monday(2024, 2, 26, 10, 30, 5);
  // The next Monday is strictly later, so a Monday gives the one a week on, here across 29
  // February, and the time of day is dropped. Seconds beyond the calendar stop at its last day.
  ExpectAll({
      {DateTime().ToIsoString(), "0001-01-01T00:00:00"},
      {DateTimeExtension::GetNextDayOfWeek(monday, DayOfWeek::Monday).ToIsoString(), "2024-03-04T00:00:00"},
      {DateTimeExtension::GetNextDayOfWeek(monday.AddDays(-1), DayOfWeek::Monday).ToIsoString(), "2024-02-26T00:00:00"},
      {UtilCode::UnixTimeToDateTime(-1).ToIsoString(), "1969-12-31T23:59:59"},
      {UtilCode::UnixTimeToFromMailFormat(LLONG_MAX), "9999. 12. 31"},
      {UtilCode::TimeToStringFormat(125), "02:05"},
  });
  // The fraction of a second is dropped.
  EXPECT_EQ(DateTime::TryParseIso("2024-02-26T10:30:05.123Z"), monday);
  for (const char* bad : {"", "2023-02-29", "2024-02-26T25:00:00", "2024-02-26T10"}) {
    EXPECT_FALSE(DateTime::TryParseIso(bad)) << bad;
  }
}

TEST_F(TextTest, PathsVersionsAndColours) {
  // Only the last extension goes, and a trailing slash marks a folder, whose dots are kept.
  ExpectAll({
      {StringExtension::FileOrDirectoryName("a.b/c.tar.gz"), "c.tar"},
      {StringExtension::FileOrDirectoryName("a/b.c/"), "b.c"},
      {StringExtension::FileOrDirectoryName("a\\name.txt"), "name"},
      {UtilCode::EscapeURL("a b+c/가"), "a%20b%2Bc%2F%EA%B0%80"},
  });
  // Parts compare as numbers, since as text "10" would sort before "9". Versions with different
  // numbers of parts cannot be compared and throw.
  EXPECT_TRUE(StringExtension::VersionIsMinorThan("1.9.5", "1.10.0"));
  EXPECT_FALSE(StringExtension::VersionIsMinorThan("1.2.3", "1.2.3"));
  EXPECT_THROW(StringExtension::VersionIsMinorThan("1.2", "1.2.3"), std::invalid_argument);
  EXPECT_EQ(StringExtension::HexToColor("#FFc94a"), Color::Rgb(0xffc94a));
  // Each of the four digits is doubled and the last is the opacity: f, 8, 0, 0 becomes ff8800 with
  // alpha 0.
  EXPECT_EQ(StringExtension::HexToColor("f800"), Color::Rgb(0xff8800, 0));
}

}  // namespace
}  // namespace raxen
