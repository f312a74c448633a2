/*
 * The tests cover the path of a table from its source to its rows: DataDownloader fetches text,
 * DataReader::ParseCSV cuts it into rows of named cells, and DataTable turns those rows into
 * entities found by index. Bad input is expected to be logged and passed over, so many tests
 * compare the exact list of errors. The table tests write their CSV into a temporary asset folder
 * before the table is first used. DataSetBase, a keyed set filled from a list of values, is tested
 * on its own at the end.
 */
#include "gamedata/spec/legacy/data_table.h"

#include <httplib.h>

#include <regex>
#include <thread>

#include "engine/http/http.h"
#include "engine/platform/resources.h"
#include "framework/string_extension.h"
#include "gamedata/spec/legacy/data_downloader.h"
#include "gamedata/spec/legacy/data_set_base.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace raxen {

struct Beast : Data {
  // Pairs each column name with the member that its cell fills. Index comes from Data.
  std::vector<CSVColumnNameAttribute> Columns() {
    return {{"Index", Index}, {"Name", name}, {"Flies", flies}, {"Home", home}, {"Speed", speed}};
  }

  std::string name;
  bool flies = false;
  Enum_DataTableType home{};
  // Starting at 9 rather than 0 lets a test see that a cell that cannot be converted sets the
  // member to 0.
  float speed = 9;
};

struct BeastTable : DataTable<BeastTable, Beast> {
  static constexpr CSVDataTableFileAttribute kFile{Enum_DataTableType::MonsterData};
};

// It declares no kFile, so its load has no path to read and must fail with a logged error.
struct NamelessTable : DataTable<NamelessTable, Beast> {};

namespace {

using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;
using Rows = std::vector<DataReader::Row>;

TEST(DataReaderTest, SplitsLinesAndCells) {
  const std::string huge(100'000, 'x');
  // A blank line or an empty first cell drops the row, a cell beyond the header is ignored, and of
  // two equal column names the later cell wins. In 1,2"3,4 the first comma has one quote after it
  // and does not split, while the second has none after it and does. Quotes are trimmed from cells
  // but stay in column names.
  const std::pair<std::string, Rows> cases[] = {
      {"a,b", {}},
      {"a\r\n1\n\r2\n\n3\r4", {{{"a", "1"}}, {{"a", "2"}}, {{"a", "3"}}, {{"a", "4"}}}},
      {"a,b\n\"1,2\",x\\y,extra", {{{"a", "1,2"}, {"b", "xy"}}}},
      {"a,b\n,skipped\n1", {{{"a", "1"}}}},
      {"a,a,\"c\"\n1,2,3", {{{"a", "2"}, {"\"c\"", "3"}}}},
      {"a,b\n1,2\"3,4", {{{"a", "1,2\"3"}, {"b", "4"}}}},
      {"a,b\n1,\"" + huge + "\"", {{{"a", "1"}, {"b", huge}}}},
  };
  for (const auto& [text, rows] : cases) EXPECT_EQ(DataReader::ParseCSV(text), rows) << text.substr(0, 40);
}

// Keeps empty pieces and returns at least one, so the caller may read cells[0] without a check.
std::vector<std::string> Split(const std::string& text, const std::regex& pattern) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
    pieces.push_back(text.substr(start, match->position() - start));
    start = match->position() + match->length();
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

TEST(DataReaderTest, SplitsEveryShortTextWhereItsPatternsDo) {
  const std::regex lineBreak{std::string(DataReader::LINE_SPLIT_RE)}, comma{std::string(DataReader::SPLIT_RE)};
  constexpr std::string_view kLetters = "x,\"\r\n";
  constexpr int kLength = 5;
  // Runs through all 5^5 = 3125 texts of five letters by reading `number` in base five, lowest
  // digit first. For example, 7 has the digits 2, 1, 0, 0, 0 and gives a quote, a comma and three
  // x.
  for (int number = 0; number < std::pow(kLetters.size(), kLength); ++number) {
    std::string body;
    for (int rest = number; body.size() < kLength; rest /= kLetters.size()) body += kLetters[rest % kLetters.size()];

    Rows expected;
    for (const std::string& line : Split(body, lineBreak)) {
      const std::vector<std::string> cells = Split(line, comma);
      // Five columns in the header are enough: five letters make six cells only if all are commas,
      // and then the first cell is empty and the line is skipped here.
      if (cells[0].empty()) continue;
      DataReader::Row& row = expected.emplace_back();
      for (int i = 0; i < CountOf(cells); ++i) {
        row[std::to_string(i)] = EFG::String::StringExtension::Trim(cells[i], DataReader::TRIM_CHARS);
      }
    }
    ASSERT_EQ(DataReader::ParseCSV("0,1,2,3,4\n" + body), expected) << testing::PrintToString(body);
  }
}

class DataTableTest : public EngineTest {
 protected:
  DataTableTest() { Resources::SetAssetFolder(folder.Path()); }

  void Write(const char* text) const { folder.Write("tables/MonsterData.csv", text); }

  // `path` is built from `folder`, and members are initialised in the order of declaration, so
  // `folder` has to come first.
  TempFolder folder;
  const std::string path = folder.Path() / "tables/MonsterData.csv";
  BeastTable& table = BeastTable::Instance();
};

TEST_F(DataTableTest, BadCellsAndDuplicatesAreLoggedAndTheLoadGoesOn) {
  // The second row repeats index 7, and the third has a word that is no Boolean and no Speed cell.
  // The first row keeps the index, and the third is still loaded.
  Write("Index,Name,Flies,Home,Speed\n7,Bat,TRUE,3,1.5\n7,Twin,false,0,1\n8,Toad,maybe,0");

  ASSERT_EQ(table.CountEntities(), 2);
  const Beast& bat = *table.GetEntity(7);
  EXPECT_EQ(std::tuple(bat.name, bat.flies, bat.home, bat.speed), std::tuple("Bat", true, Enum_DataTableType{3}, 1.5f));
  EXPECT_EQ(table.GetEntity(8)->speed, 0);
  EXPECT_EQ(table.GetEntity(9), nullptr);
  // The reported row 3 counts the dropped duplicate. Each failed conversion is followed by a
  // second message, whose wording is left open.
  EXPECT_THAT(TakeErrors(),
              ElementsAre("Beast 테이블의 index(7)이 중복됩니다.", _,
                          "Beast 테이블의 Flies 컬럼(3행)에서 Boolean 타입으로 변환하는데 문제가 있습니다.", _,
                          "Beast 테이블의 Speed 컬럼(3행)에서 Single 타입으로 변환하는데 문제가 있습니다.",
                          "MonsterData index(9) is null"));
}

TEST_F(DataTableTest, AFailedLoadIsTriedAgain) {
  EXPECT_EQ(NamelessTable::Instance().CountEntities(), 0);
  // A failed load must not mark the table as loaded. The same instance meets an absent file, then
  // a header without rows, and finally a usable file, and reads anew each time.
  EXPECT_EQ(table.CountEntities(), 0);
  Write("Index\n");
  EXPECT_EQ(table.CountEntities(), 0);
  EXPECT_THAT(TakeErrors(), ElementsAre("NamelessTable의 파일 경로가 지정되어 있지 않습니다.",
                                        "[X] MonsterData 데이터 파일이 존재하지 않습니다.",
                                        "Beast의 파싱결과에 이상이 있습니다.", "Beast의 데이터 개수가 0개입니다."));

  Write("Index,Name,Flies,Home\n1,Bat,True,0");
  EXPECT_EQ(table.CountEntities(), 1);
  EXPECT_THAT(TakeErrors(), ElementsAre("MonsterData 테이블에 Speed 컬럼이 없습니다.", _, _));
}

TEST_F(DataTableTest, TheDownloaderReadsPathsAndFileAddressesAndSaysWhyItCannot) {
  Write("text");
  std::string escaped = path;
  // %44 is the escape for D, so this address names the same file once it is decoded.
  escaped.replace(escaped.find("MonsterData"), 11, "Monster%44ata");
  // A plain path is taken literally, so a trailing question mark names another file. The scheme
  // may be in capitals and the host may be localhost, but another host or scheme yields empty
  // text.
  const std::pair<std::string, std::string> sources[] = {
      {path, "text"},
      {path + "?", ""},
      {"file://" + path, "text"},
      {"FILE://localhost" + escaped, "text"},
      {"file://elsewhere" + path, ""},
      {"ftp://" + path, ""},
  };
  for (const auto& [source, wanted] : sources) {
    // The optional tells a callback that received empty text from one that was not called. It is
    // read at once, so for these sources the callback has to run before the call returns.
    std::optional<std::string> answer;
    DataDownloader::Instance().DownloadDataFromPath(source, [&](const std::string& text) { answer = text; });
    EXPECT_EQ(answer, wanted) << source;
  }
  EXPECT_THAT(TakeErrors(), ElementsAre("File not found : " + path + "?",
                                        "Cannot read : file://elsewhere" + path + " names no file of this machine",
                                        HasSubstr("Cannot fetch : ")));
}

TEST_F(DataTableTest, TheDownloaderFetchesAnAddressAndDropsAnErrorPage) {
  httplib::Server server;
  server.Get("/(.*)", [](const httplib::Request& request, httplib::Response& response) {
    // Both replies carry the body "text", so the empty answer for "/lost" shows that the status
    // decides.
    response.status = request.path == "/table" ? 200 : 404;
    response.set_content("text", "text/plain");
  });
  const std::string address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
  // The port is bound before this thread starts, so the address is already known. The thread joins
  // when it is destroyed, and server.stop() must come before that or the join would not end.
  const std::jthread listener([&] { server.listen_after_bind(); });

  std::vector<std::string> answers;
  for (const char* file : {"/table", "/lost"}) {
    DataDownloader::Instance().DownloadDataFromPath(address + file,
                                                    [&](const std::string& text) { answers.push_back(text); });
  }
  Http::Finish(10);
  RunFrames(2);
  EXPECT_THAT(answers, ElementsAre("text", ""));
  Http::Close();
  server.stop();
}

TEST(DataSetBaseTest, IndexesItsStoredValuesAndRefusesAKeyTwice) {
  using Entry = std::pair<int, char>;
  DataSetBase<int, Entry, &Entry::first> set;
  // The values are filled in directly and repeat key 1, where the later value wins. With key 2
  // added there are three values but two keys. Add, in contrast, throws on a key that is already
  // there.
  set.values = {{1, 'a'}, {1, 'b'}};
  set.Add(2, {2, 'c'});

  EXPECT_EQ(set.Count(), 2);
  EXPECT_EQ(set[1].second, 'b');
  EXPECT_EQ(set.TryGetValue(3), nullptr);
  EXPECT_THROW(set.Add(1, {1, 'd'}), std::invalid_argument);
}

}  // namespace
}  // namespace raxen
