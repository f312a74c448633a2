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

  /// Logs an error and gives nothing when the table has no file.
  static std::optional<std::vector<Row>> ReadFromLocal(Enum_DataTableType type);

  /// No table is served from the web.
  static std::vector<Row> ReadFromWeb(Enum_DataTableType) { return {}; }

  /// A comma inside double quotes stays in its cell. Cells lose their outer quotes and all backslashes, and a line
  /// whose first cell is empty is skipped.
  static std::vector<Row> ParseCSV(std::string_view text);
};

}  // namespace raxen
