#include "engine/storage/store_file.h"

#include <sqlite3.h>
#include <zlib.h>

#include <memory>
#include <string_view>

namespace raxen {
namespace {

namespace fs = std::filesystem;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement Prepare(sqlite3* database, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
  return {statement, &sqlite3_finalize};
}

std::string Column(const Statement& row, int column) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row.get(), column));
  return bytes ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(row.get(), column))) : std::string();
}

void Bind(const Statement& statement, int index, const std::string& bytes) {
  sqlite3_bind_blob64(statement.get(), index, bytes.data(), bytes.size(), SQLITE_STATIC);
}

sqlite3_int64 Checksum(std::string_view name, std::string_view value) {
  uLong sum = 0;
  for (const std::string_view text : {name, value})
    sum = crc32_z(sum, reinterpret_cast<const Bytef*>(text.data()), text.size());
  return static_cast<sqlite3_int64>(sum);
}

/// The address under which a file is read without any attempt to write beside it.
std::string ImmutableUri(const fs::path& path) {
  std::string uri = "file:";
  for (const char c : path.string()) {
    uri += c == '%' ? "%25" : c == '?' ? "%3f" : c == '#' ? "%23" : std::string(1, c);
  }
  return uri + "?immutable=1";
}

}  // namespace

StoreFile::Health StoreFile::Load(StoredValues& values) {
  std::error_code error;
  const bool existed = fs::exists(_path, error);
  if (!existed) return Rebuild(values) ? Health::Sound : Health::Unwritable;

  const bool writable = OpenForWriting();
  if (!writable) {
    const std::string why = _problem;
    sqlite3_open_v2(ImmutableUri(_path).c_str(), &_database, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    // A cut-off file is refused whole unless the database is told to be lenient.
    Execute("PRAGMA writable_schema = ON");
    ReadRows(values);
    Close();
    _problem = why;
    return _isDamaged ? Health::Damaged : Health::Unwritable;
  }

  if (!ReadRows(values)) return _isDamaged ? Health::Damaged : Health::Unwritable;
  const Statement check = Prepare(_database, "PRAGMA integrity_check(1)");
  if (check && sqlite3_step(check.get()) == SQLITE_ROW && Column(check, 0) == "ok") return Health::Sound;
  _problem = "it failed its check";
  return Health::Damaged;
}

bool StoreFile::ReadRows(StoredValues& values) {
  const Statement rows = Prepare(_database, "SELECT name, value, checksum FROM records");
  if (!rows) return Succeeded(sqlite3_errcode(_database));

  bool intact = true;
  int result = SQLITE_OK;
  while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
    std::string name = Column(rows, 0);
    std::string value = Column(rows, 1);
    if (Checksum(name, value) == sqlite3_column_int64(rows.get(), 2)) {
      values[std::move(name)] = std::move(value);
    } else {
      intact = false;
      _isDamaged = true;
      _problem = "a value is scrambled";
    }
  }
  return Succeeded(result) && intact;
}

bool StoreFile::Write(const StoredValues& values, const std::set<std::string>& changed) {
  if (!_database && !OpenForWriting()) return false;
  bool written = Execute(
      "BEGIN IMMEDIATE;"
      "CREATE TABLE IF NOT EXISTS records (name BLOB PRIMARY KEY, value BLOB NOT NULL, checksum INTEGER NOT NULL)");
  const Statement put = Prepare(_database, "INSERT OR REPLACE INTO records VALUES (?, ?, ?)");
  const Statement erase = Prepare(_database, "DELETE FROM records WHERE name = ?");
  written = written && ((put && erase) || Succeeded(SQLITE_ERROR));

  for (auto name = changed.begin(); written && name != changed.end(); ++name) {
    const auto found = values.find(*name);
    const Statement& statement = found == values.end() ? erase : put;
    Bind(statement, 1, *name);
    if (found != values.end()) {
      Bind(put, 2, found->second);
      sqlite3_bind_int64(put.get(), 3, Checksum(*name, found->second));
    }
    written = Succeeded(sqlite3_step(statement.get()));
    sqlite3_reset(statement.get());
  }

  if (written && Execute("COMMIT")) return true;
  sqlite3_exec(_database, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

bool StoreFile::Rebuild(const StoredValues& values) {
  Close();
  const std::string path = _path.string();
  std::error_code error;

  // The new file is finished under another name first, so that dying here costs nothing.
  const std::string draft = path + ".new";
  for (const char* suffix : {"", "-wal", "-journal"}) fs::remove(draft + suffix, error);
  {
    std::set<std::string> names;
    for (const auto& [name, value] : values) names.insert(name);
    StoreFile fresh(draft);
    if (!fresh.Write(values, names) || !fresh.Execute("PRAGMA wal_checkpoint(TRUNCATE)")) {
      _problem = fresh.Problem();
      return false;
    }
  }

  fs::copy_file(path, path + ".damaged", fs::copy_options::overwrite_existing, error);
  fs::rename(path + "-wal", path + ".damaged-wal", error);
  fs::rename(draft, path, error);
  if (error) _problem = error.message();
  return !error && OpenForWriting();
}

bool StoreFile::OpenForWriting() {
  // The folder is ours alone, and an exclusive database needs no shared-memory file.
  if (Succeeded(sqlite3_open(_path.c_str(), &_database)) &&
      Execute("PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL") &&
      (sqlite3_db_readonly(_database, "main") == 0 || Succeeded(SQLITE_READONLY))) {
    return true;
  }
  Close();
  return false;
}

bool StoreFile::Execute(const char* sql) { return Succeeded(sqlite3_exec(_database, sql, nullptr, nullptr, nullptr)); }

bool StoreFile::Succeeded(int result) {
  if (result == SQLITE_OK || result == SQLITE_DONE) return true;
  // Our statements are fixed, so a plain error means that the table is no longer the one we made.
  _isDamaged |= result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
  _problem = result == SQLITE_ERROR ? "its table is gone" : sqlite3_errstr(result);
  return false;
}

void StoreFile::Close() {
  sqlite3_close(_database);
  _database = nullptr;
}

}  // namespace raxen
