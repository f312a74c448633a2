#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/record_codec.h"
#include "engine/storage/storage.h"
#include "engine/storage/store_file.h"

namespace raxen {

/// What `Storage`, `Preferences` and `RecordFile` share: all values in memory, and the list of those that the disk
/// has yet to take. Reads never touch the disk.
class Store {
 public:
  static Store& Current();
  ~Store();

  Storage::OpenResult Open(const std::filesystem::path& folder);

  const std::string* Find(std::string_view shelf, std::string_view key) const;

  /// Stores `value`, or deletes the key when there is none.
  bool Put(std::string_view shelf, std::string_view key, std::optional<std::string> value);
  bool ClearShelf(std::string_view shelf);
  bool Transaction(const std::function<void()>& writes);

  const RecordCodec& Codec();
  void SetPassword(std::string_view password);
  void SimulateWriteFailure(bool fail) { _simulatesFailure = fail; }

 private:
  struct Change {
    std::string name;
    std::optional<std::string> value;
  };

  bool LockFolder(const std::filesystem::path& folder);
  Change Apply(Change change);
  bool Flush();

  int _folderLock = -1;
  std::unique_ptr<StoreFile> _file;
  bool _needsRebuild = false;

  StoredValues _values;
  std::set<std::string> _unwritten;
  std::vector<Change> _undo;
  int _transactionDepth = 0;
  bool _isFailing = false;
  bool _simulatesFailure = false;
  std::optional<std::string> _password;
  std::optional<RecordCodec> _codec;
};

}  // namespace raxen
