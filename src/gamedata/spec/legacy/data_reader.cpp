#include "gamedata/spec/legacy/data_reader.h"

#include <algorithm>

#include "engine/platform/resources.h"
#include "framework/debug.h"
#include "framework/format.h"
#include "framework/string_extension.h"

namespace raxen {
namespace {

/// Takes the first line off `text`. A break of two characters leaves an empty line, which the caller skips anyway.
std::string_view TakeLine(std::string_view& text) {
  const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
  text.remove_prefix(std::min(line.size() + 1, text.size()));
  return line;
}

/// Splits at every comma that has an even number of quotes after it.
std::vector<std::string_view> SplitCells(std::string_view line) {
  std::vector<std::string_view> cells;
  auto quotesLeft = std::ranges::count(line, '"');
  size_t start = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') --quotesLeft;
    if (line[i] != ',' || quotesLeft % 2 != 0) continue;
    cells.push_back(line.substr(start, i - start));
    start = i + 1;
  }
  cells.push_back(line.substr(start));
  return cells;
}

}  // namespace

std::optional<std::vector<DataReader::Row>> DataReader::ReadFromLocal(Enum_DataTableType type) {
  if (const auto text = Resources::Read(Format("tables/{0}.csv", type))) return ParseCSV(*text);
  Debug::LogError(Format("[X] {0} 데이터 파일이 존재하지 않습니다.", type));
  return std::nullopt;
}

std::vector<DataReader::Row> DataReader::ParseCSV(std::string_view text) {
  std::vector<Row> rows;
  const std::vector<std::string_view> columns = SplitCells(TakeLine(text));
  while (!text.empty()) {
    const std::vector<std::string_view> cells = SplitCells(TakeLine(text));
    if (cells.front().empty()) continue;
    Row& row = rows.emplace_back();
    for (size_t i = 0; i < std::min(columns.size(), cells.size()); ++i) {
      std::string& cell = row[std::string(columns[i])];
      cell = EFG::String::StringExtension::Trim(cells[i], TRIM_CHARS);
      std::erase(cell, '\\');
    }
  }
  return rows;
}

}  // namespace raxen
