#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>

struct sqlite3;

namespace raxen {

/// Every stored value, under "<shelf>\n<key>". The preferences are one shelf, and each record file is another.
using StoredValues = std::map<std::string, std::string, std::less<>>;

/// The database file behind both stores. Each value carries a checksum, since the database checks only its own
/// structure and would hand back a scrambled value as it is. The writes are counted, in the database and in a file
/// beside it, since a database whose log is damaged goes back to an earlier write without a word.
class StoreFile {
 public:
  enum class Health { Sound, Damaged, Unwritable };

  explicit StoreFile(std::filesystem::path path) : _path(std::move(path)) {}
  ~StoreFile() { Close(); }
  StoreFile(const StoreFile&) = delete;
  StoreFile& operator=(const StoreFile&) = delete;

  /// Adds every value that can still be read to `values`.
  Health Load(StoredValues& values);

  /// Writes the `changed` names in one transaction; one that `values` lacks is deleted.
  bool Write(const StoredValues& values, const std::set<std::string>& changed);

  /// Puts a new file holding `values` in place of a damaged one, which is kept beside it.
  bool Rebuild(const StoredValues& values);

  const std::filesystem::path& Path() const { return _path; }

  /// What went wrong last.
  const std::string& Problem() const { return _problem; }

 private:
  bool OpenForWriting();
  bool ReadWithoutWriting(StoredValues& values, const char* how);
  bool ReadRows(StoredValues& values);
  bool HoldsLastWrite();
  bool Commit(const StoredValues& values, const std::set<std::string>& changed);
  std::filesystem::path CountPath() const { return _path.string() + "-count"; }
  bool Execute(const char* sql);
  bool Succeeded(int result);
  void Close();

  std::filesystem::path _path;
  sqlite3* _database = nullptr;
  std::string _problem;
  std::int64_t _writeCount = 0;
  bool _isDamaged = false;
};

}  // namespace raxen
