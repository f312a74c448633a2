/*
 * Runs SQL on one SQLite connection and turns its result codes into exceptions. Run prepares,
 * binds, steps and frees a statement within one call, Transaction builds on it, and Check decides
 * whether a failure counts as damage to the file.
 */
#include "localserver/database.h"

#include <sqlite3.h>

#include <memory>

namespace raxen::localserver {

Database::Database(const std::filesystem::path& file) {
  const int result = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &_handle);
  if (result != SQLITE_OK) {
    // sqlite3_open can leave a handle even when it fails, and a throwing constructor never reaches
    // the destructor.
    sqlite3_close(_handle);
    throw DatabaseError(sqlite3_errstr(result), false);
  }
}

Database::~Database() { sqlite3_close(_handle); }

std::vector<Database::Row> Database::Run(const char* sql, const Row& values) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(_handle, sql, -1, &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, &sqlite3_finalize);

  int index = 0;
  for (const nlohmann::json& value : values) {
    if (value.is_string()) {
      const auto& text = value.get_ref<const std::string&>();
      // Parameters count from 1. SQLite keeps only a pointer to the text, which holds because
      // `values` outlives the statement.
      Check(sqlite3_bind_text64(statement, ++index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    } else {
      Check(sqlite3_bind_int64(statement, ++index, value.get<int64_t>()));
    }
  }

  std::vector<Row> rows;
  int result = SQLITE_OK;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    Row& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      if (sqlite3_column_type(statement, column) == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.emplace_back(std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))));
      } else {
        // NULL has no form of its own here and comes out as 0.
        row.emplace_back(static_cast<int64_t>(sqlite3_column_int64(statement, column)));
      }
    }
  }
  Check(result);
  return rows;
}

void Database::Transaction(const std::function<void()>& statements) {
  Run("BEGIN IMMEDIATE");
  try {
    statements();
    Run("COMMIT");
  } catch (...) {
    // The result is ignored so that the caller gets the exception that ended the transaction, not
    // one from the rollback.
    sqlite3_exec(_handle, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void Database::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_DONE) return;
  // Our statements are fixed, so a plain error means that the tables are no longer the ones we made.
  throw DatabaseError(sqlite3_errmsg(_handle),
                      result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR);
}

}  // namespace raxen::localserver
