#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/numeric.h"
#include "engine/core/type_name.h"
#include "framework/singleton.h"
#include "gamedata/spec/legacy/data_reader.h"

namespace raxen {

/// The base of a comma-separated table's rows.
struct Data {
  int Index = 0;
};

/// Names a table's file: `static constexpr CSVDataTableFileAttribute kFile{Enum_DataTableType::WeaponData};`.
class CSVDataTableFileAttribute {
 public:
  explicit constexpr CSVDataTableFileAttribute(Enum_DataTableType dataTableType) : _dataTableType(dataTableType) {}

  constexpr Enum_DataTableType DataTableType() const { return _dataTableType; }

 private:
  Enum_DataTableType _dataTableType;
};

/// Binds one field of a row to a column. A row class lists its bindings:
///
///   std::vector<CSVColumnNameAttribute> Columns() { return {{"Index", Index}, {"Name", Name}}; }
class CSVColumnNameAttribute {
 public:
  template <class Field>
  CSVColumnNameAttribute(std::string_view columnName, Field& field) : _columnName(columnName) {
    if constexpr (std::is_enum_v<Field>) {
      _kindName = KindName(0);
      _assign = [&field](const std::string* cell) {
        field = {};
        int number = 0;
        Convert(cell, number);
        field = static_cast<Field>(number);
      };
    } else if constexpr (requires { Convert(nullptr, field); }) {
      _kindName = KindName(field);
      _assign = [&field](const std::string* cell) {
        field = {};
        Convert(cell, field);
      };
    }
  }

  std::string_view ColumnName() const { return _columnName; }

 private:
  friend class DataTableLoader;

  /// Each throws when the cell is missing or holds something else.
  static void Convert(const std::string* cell, bool& out);
  static void Convert(const std::string* cell, int& out);
  static void Convert(const std::string* cell, float& out);
  static void Convert(const std::string* cell, double& out);
  static void Convert(const std::string* cell, std::string& out);

  static const char* KindName(bool) { return "Boolean"; }
  static const char* KindName(int) { return "Int32"; }
  static const char* KindName(float) { return "Single"; }
  static const char* KindName(double) { return "Double"; }
  static const char* KindName(const std::string&) { return "String"; }

  std::string_view _columnName;
  const char* _kindName = "Object";
  std::function<void(const std::string*)> _assign;  // Empty for a field of a type that no cell converts to.
};

/// The steps of a table's load that do not depend on its row class. Every problem is logged and none is thrown.
class DataTableLoader {
 public:
  using Columns = std::vector<CSVColumnNameAttribute>;

  explicit DataTableLoader(std::string rowClassName) : _rowClassName(std::move(rowClassName)) {}

  /// Empty when the load cannot go on.
  std::vector<DataReader::Row> ReadRows(Enum_DataTableType type, const Columns& columns) const;

  /// Fills the fields that `columns` binds; one whose cell is missing or does not convert gets its default.
  void Fill(const Data& data, const Columns& columns, const DataReader::Row& cells, int rowNumber) const;

  void ReportDuplicate(int index) const;
  static void ReportNoFile(std::string_view tableClassName);
  static void ReportNoRow(Enum_DataTableType type, int index);

 private:
  std::string _rowClassName;
};

/// A design table of the older kind, read from a comma-separated asset on first use. `T` is the table class itself,
/// which names its file in `kFile`. A load that fails is tried again at the next access.
template <class T, class DATA>
class DataTable : public Singleton<T> {
 public:
  virtual ~DataTable() = default;

  /// The rows in file order.
  virtual const std::vector<DATA>& GetAll() {
    LoadCheck();
    return _list;
  }

  /// Logs an error and gives null when no row has that index.
  virtual const DATA* GetEntity(int index) {
    LoadCheck();
    if (const auto found = _dictionary.find(index); found != _dictionary.end()) return found->second;
    DataTableLoader::ReportNoRow(_dataTableType, index);
    return nullptr;
  }

  int CountEntities() {
    LoadCheck();
    return CountOf(_list);
  }

  void LoadCheck() {
    if (!_loaded) Load();
  }

  void Load() {
    if constexpr (requires { T::kFile.DataTableType(); }) {
      _dataTableType = T::kFile.DataTableType();
      LoadRows();
    } else {
      DataTableLoader::ReportNoFile(TypeName<T>());
    }
  }

 protected:
  bool _loaded = false;
  std::unordered_map<int, const DATA*> _dictionary;
  std::vector<DATA> _list;

 private:
  void LoadRows() {
    const DataTableLoader loader(TypeName<DATA>());
    const std::vector<DataReader::Row> rows = loader.ReadRows(_dataTableType, DATA().Columns());
    if (rows.empty()) return;

    _dictionary.clear();
    _list.clear();
    _list.reserve(rows.size());  // The dictionary points into the list, which must therefore never move.
    for (int i = 0; i < CountOf(rows); ++i) {
      DATA& data = _list.emplace_back();
      loader.Fill(data, data.Columns(), rows[i], i + 1);
      if (_dictionary.emplace(data.Index, &data).second) continue;
      loader.ReportDuplicate(data.Index);
      _list.pop_back();
    }
    _loaded = true;
  }

  Enum_DataTableType _dataTableType{};
};

}  // namespace raxen
