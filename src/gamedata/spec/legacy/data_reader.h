#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace raxen {

/// The tables that ship as comma-separated files. A value's name is its file's name in assets/tables/.
enum class Enum_DataTableType {
  SystemData,
  PlayerData,
  PlayerExpData,
  WeaponData,
  MonsterData,
  MonsterGroupData,
  StageData,
};

/// Reads comma-separated text whose first line names the columns.
class DataReader {
 public:
  /// Cell texts by column name.
  using Row = std::map<std::string, std::string, std::less<>>;

  /// Where cells and lines end. The reader follows these patterns by hand, because std::regex recurses once for each
  /// character and overflows the stack on a long line.
  static constexpr std::string_view SPLIT_RE = R"re(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))re";
  static constexpr std::string_view LINE_SPLIT_RE = R"(\r\n|\n\r|\n|\r)";
  static constexpr std::string_view TRIM_CHARS = "\"";

  /// Logs an error and gives nothing when the table has no file.
  static std::optional<std::vector<Row>> ReadFromLocal(Enum_DataTableType type);

  /// No table is served from the web.
  static std::vector<Row> ReadFromWeb(Enum_DataTableType) { return {}; }

  /// A comma inside double quotes stays in its cell. Cells lose their outer quotes and all backslashes, and a line
  /// whose first cell is empty is skipped.
  static std::vector<Row> ParseCSV(std::string_view text);
};

}  // namespace raxen
