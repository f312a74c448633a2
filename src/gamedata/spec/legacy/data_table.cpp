/*
 * Does the type-independent half of loading a comma-separated table: it checks the rows that were
 * read, converts cell texts into a row object's bound fields and logs what goes wrong. DataTable
 * first calls ReadRows, then Fill once per row, and reports an index that is already taken. The
 * converters throw on bad input, and Fill turns those exceptions into log lines, so one bad cell
 * costs one field and not the table.
 */
#include "gamedata/spec/legacy/data_table.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "framework/debug.h"
#include "framework/format.h"
#include "framework/string_extension.h"

namespace raxen {
namespace {

using EFG::String::StringExtension;

// Turns a missing cell into an exception, so that it takes the same path through Fill's catch as a
// cell that does not convert.
const std::string& Present(const std::string* cell) {
  if (!cell) throw std::invalid_argument("The row has no cell in this column.");
  return *cell;
}

}  // namespace

void CSVColumnNameAttribute::Convert(const std::string* cell, bool& out) {
  std::string word(StringExtension::Trim(Present(cell)));
  // The letters pass as unsigned char because std::tolower is undefined for negative values, which
  // a plain char can hold in non-ASCII text.
  std::ranges::transform(word, word.begin(), [](unsigned char letter) { return std::tolower(letter); });
  if (word != "true" && word != "false")
    throw std::invalid_argument(Format("\"{0}\" is neither True nor False.", *cell));
  out = word == "true";
}

void CSVColumnNameAttribute::Convert(const std::string* cell, int& out) {
  out = StringExtension::Parse<int>(Present(cell));
}

void CSVColumnNameAttribute::Convert(const std::string* cell, float& out) {
  out = StringExtension::Parse<float>(Present(cell));
}

void CSVColumnNameAttribute::Convert(const std::string* cell, double& out) {
  out = StringExtension::Parse<double>(Present(cell));
}

void CSVColumnNameAttribute::Convert(const std::string* cell, std::string& out) { out = Present(cell); }

std::vector<DataReader::Row> DataTableLoader::ReadRows(Enum_DataTableType type, const Columns& columns) const {
  auto rows = DataReader::ReadFromLocal(type);
  // An unreadable table and one without rows differ only in the message. Both return an empty
  // list, on which DataTable stops before it marks itself loaded.
  if (!rows || rows->empty()) {
    Debug::LogError(
        Format(rows ? "{0}의 데이터 개수가 0개입니다." : "{0}의 파싱결과에 이상이 있습니다.", _rowClassName));
    return {};
  }
  // Only the first row is checked, and a missing column does not stop the load: the field bound to
  // it gets its default in Fill.
  for (const CSVColumnNameAttribute& column : columns) {
    if (rows->front().contains(column.ColumnName())) continue;
    Debug::LogError(Format("{0} 테이블에 {1} 컬럼이 없습니다.", type, column.ColumnName()));
  }
  return std::move(*rows);
}

// The bindings hold references to fields, so `columns` must come from the same object as `data`.
void DataTableLoader::Fill(const Data& data, const Columns& columns, const DataReader::Row& cells,
                           int rowNumber) const {
  for (const CSVColumnNameAttribute& column : columns) {
    if (!column._assign) {
      Debug::LogError(Format("{0} index({1})'s coluName({2}) : {3} is not Supported", _rowClassName, data.Index,
                             column.ColumnName(), column._kindName));
      continue;
    }
    try {
      const auto cell = cells.find(column.ColumnName());
      // The assigner resets the field before it converts, so a throw leaves the default behind. As
      // the try block covers a single column, the remaining ones are still filled.
      column._assign(cell != cells.end() ? &cell->second : nullptr);
    } catch (const std::exception& fault) {
      Debug::LogError(fault.what());
      Debug::LogError(Format("{0} 테이블의 {1} 컬럼({2}행)에서 {3} 타입으로 변환하는데 문제가 있습니다.", _rowClassName,
                             column.ColumnName(), rowNumber, column._kindName));
    }
  }
}

// DataTable keeps the earlier row and drops the later one. Rows whose Index does not convert all
// get 0, so the second of them is reported here as a duplicate of 0.
void DataTableLoader::ReportDuplicate(int index) const {
  Debug::LogError(Format("{0} 테이블의 index({1})이 중복됩니다.", _rowClassName, index));
}

void DataTableLoader::ReportNoFile(std::string_view tableClassName) {
  Debug::LogError(Format("{0}의 파일 경로가 지정되어 있지 않습니다.", tableClassName));
}

void DataTableLoader::ReportNoRow(Enum_DataTableType type, int index) {
  Debug::LogError(Format("{0} index({1}) is null", type, index));
}

}  // namespace raxen
