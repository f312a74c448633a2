#include "engine/storage/store_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <fstream>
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

std::string UriOf(const fs::path& path) {
  std::string uri = "file:";
  for (const char c : path.string()) {
    uri += c == '%' ? "%25" : c == '?' ? "%3f" : c == '#' ? "%23" : std::string(1, c);
  }
  return uri;
}

/// In place and with no sync: a count that lags behind the database does no harm.
void NoteCount(const fs::path& path, std::int64_t count) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (file < 0) return;
  dprintf(file, "%20lld\n", static_cast<long long>(count));
  close(file);
}

}  // namespace

StoreFile::Health StoreFile::Load(StoredValues& values) {
  std::error_code error;
  if (!fs::exists(_path, error)) {
    if (!HoldsLastWrite()) return Health::Damaged;
    return Rebuild(values) ? Health::Sound : Health::Unwritable;
  }

  // A file that cannot be read whole counts as damaged whatever the cause, so that it is kept and not written over.
  if (!OpenForWriting()) {
    const std::string why = _problem;
    // After a kill the latest writes are in the log alone. Reading it must take no lock, which would be a write.
    const bool isWhole = (fs::exists(_path.string() + "-wal", error) && ReadWithoutWriting(values, "?vfs=unix-none")) ||
                         ReadWithoutWriting(values, "?immutable=1");
    if (!isWhole) return Health::Damaged;
    _problem = why;
    return _isDamaged ? Health::Damaged : Health::Unwritable;
  }

  if (!ReadRows(values) || !HoldsLastWrite()) return Health::Damaged;
  const Statement check = Prepare(_database, "PRAGMA integrity_check(1)");
  if (check && sqlite3_step(check.get()) == SQLITE_ROW && Column(check, 0) == "ok") return Health::Sound;
  _problem = "it failed its check";
  return Health::Damaged;
}

bool StoreFile::ReadWithoutWriting(StoredValues& values, const char* how) {
  sqlite3_open_v2((UriOf(_path) + how).c_str(), &_database, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  // A cut-off file is refused whole unless the database is told to be lenient.
  Execute("PRAGMA locking_mode = EXCLUSIVE; PRAGMA writable_schema = ON");
  StoredValues read;
  const bool isWhole = ReadRows(read) && HoldsLastWrite();
  Close();
  values.merge(read);  // What an earlier attempt found is newer, and stays.
  return isWhole;
}

bool StoreFile::HoldsLastWrite() {
  if (_database) {
    const Statement count = Prepare(_database, "PRAGMA user_version");
    if (count && sqlite3_step(count.get()) == SQLITE_ROW) _writeCount = sqlite3_column_int64(count.get(), 0);
  }
  std::int64_t noted = 0;
  if (!(std::ifstream(CountPath()) >> noted) || noted <= _writeCount) return true;
  _problem = "its latest saves are gone";
  return false;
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
  // The disk had no room for a file at the start. Opening it now would leave an empty one, which reads as damage.
  if (std::error_code ignored; !_database && !fs::exists(_path, ignored)) return Rebuild(values);
  if (!Commit(values, changed)) return false;
  NoteCount(CountPath(), _writeCount);
  return true;
}

bool StoreFile::Commit(const StoredValues& values, const std::set<std::string>& changed) {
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

  const std::string end = "PRAGMA user_version = " + std::to_string(_writeCount + 1) + "; COMMIT";
  if (written && Execute(end.c_str())) {
    ++_writeCount;
    return true;
  }
  sqlite3_exec(_database, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

bool StoreFile::Rebuild(const StoredValues& values) {
  Close();
  const std::string path = _path.string();
  std::error_code error;
  fs::create_directories(_path.parent_path(), error);

  // The new file is finished under another name first, so that dying here costs nothing.
  const std::string draft = path + ".new";
  for (const char* suffix : {"", "-wal", "-journal"}) fs::remove(draft + suffix, error);
  {
    std::set<std::string> names;
    for (const auto& [name, value] : values) names.insert(name);
    StoreFile fresh(draft);
    if (!fresh.Commit(values, names) || !fresh.Execute("PRAGMA wal_checkpoint(TRUNCATE)")) {
      _problem = fresh.Problem();
      return false;
    }
    _writeCount = fresh._writeCount;
  }

  if (fs::exists(_path, error)) {
    fs::copy_file(path, path + ".damaged", fs::copy_options::overwrite_existing, error);
    if (error) {
      _problem = "the damaged file cannot be set aside: " + error.message();
      return false;
    }
  }
  fs::remove(CountPath(), error);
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
