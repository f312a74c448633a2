#include "engine/storage/store.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/platform/resources.h"

namespace raxen {
namespace {

namespace fs = std::filesystem;

std::string NameOf(std::string_view shelf, std::string_view key) { return fmt::format("{}\n{}", shelf, key); }

/// Takes from the group and from others all they could do with `folder` and with what it holds. Says whether they
/// could do anything.
bool MakePrivate(const fs::path& folder) {
  constexpr fs::perms kOthers = fs::perms::group_all | fs::perms::others_all;
  bool wasOpen = false;
  const auto narrow = [&](const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    // A link is followed by nobody's permissions but its target's, which may not be the game's.
    if (error || fs::is_symlink(status) || (status.permissions() & kOthers) == fs::perms::none) return;
    fs::permissions(path, kOthers, fs::perm_options::remove, error);
    wasOpen |= !error;
  };
  narrow(folder);
  std::error_code error;
  for (auto entry = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, error);
       !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
    narrow(entry->path());
  }
  return wasOpen;
}

}  // namespace

Store& Store::Current() { return PerRun<Store>(); }

Store::~Store() {
  _file.reset();
  if (_folderLock >= 0) close(_folderLock);
}

Storage::OpenResult Store::Open(const std::filesystem::path& folder) {
  // What the game writes from here on, itself or through a library (the databases and their logs, the reports, the
  // built-in server's socket), is the player's alone.
  umask(S_IRWXG | S_IRWXO);
  std::error_code ignored;  // A folder that cannot be made shows as a store that cannot be written.
  fs::create_directories(folder, ignored);
  if (!LockFolder(folder)) return Storage::OpenResult::InUse;
  // A folder made by hand or by an older build may be open to everybody.
  if (MakePrivate(folder)) {
    Log::Warning(
        fmt::format("{} was open to other users; it and what it holds are now the player's alone", folder.string()));
  }

  Resources::SetDataFolder(folder.string());
  _codec.reset();
  _file = std::make_unique<StoreFile>(folder / "player.db");
  _values.clear();
  _unwritten.clear();
  const std::string path = _file->Path().string();
  switch (_file->Load(_values)) {
    case StoreFile::Health::Sound:
      return Storage::OpenResult::Opened;
    case StoreFile::Health::Unwritable:
      Log::Error(fmt::format("{} cannot be written: {}", path, _file->Problem()));
      return Storage::OpenResult::ReadOnly;
    case StoreFile::Health::Damaged:
      break;
  }
  Log::Error(fmt::format("{} is damaged ({}); {} records were recovered", path, _file->Problem(), _values.size()));
  _needsRebuild = true;
  Flush();
  return Storage::OpenResult::Recovered;
}

bool Store::LockFolder(const std::filesystem::path& folder) {
  // Locking the folder itself works on a read-only disk too, and the lock ends with the process however it dies.
  if (_folderLock >= 0) close(_folderLock);
  _folderLock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  return _folderLock < 0 || flock(_folderLock, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

const std::string* Store::Find(std::string_view shelf, std::string_view key) const {
  const auto found = _values.find(NameOf(shelf, key));
  return found == _values.end() ? nullptr : &found->second;
}

bool Store::Put(std::string_view shelf, std::string_view key, std::optional<std::string> value) {
  return Transaction([&] {
    const std::string* held = Find(shelf, key);
    const bool isSame = held ? value == *held : !value;
    if (!isSame) _undo.push_back(Apply({NameOf(shelf, key), std::move(value)}));
  });
}

bool Store::ClearShelf(std::string_view shelf) {
  const std::string prefix = NameOf(shelf, "");
  return Transaction([&] {
    for (auto next = _values.lower_bound(prefix); next != _values.end() && next->first.starts_with(prefix);) {
      _undo.push_back(Apply({(next++)->first, std::nullopt}));
    }
  });
}

/// Returns the change that takes `change` back.
Store::Change Store::Apply(Change change) {
  Change reverse{change.name, std::nullopt};
  if (auto held = _values.extract(change.name)) reverse.value = std::move(held.mapped());
  if (change.value) _values.emplace(change.name, std::move(*change.value));
  _unwritten.insert(std::move(change.name));
  return reverse;
}

bool Store::Transaction(const std::function<void()>& writes) {
  const size_t undoMark = _undo.size();
  ++_transactionDepth;
  try {
    writes();
  } catch (...) {
    for (; _undo.size() > undoMark; _undo.pop_back()) Apply(std::move(_undo.back()));
    --_transactionDepth;
    throw;
  }
  if (--_transactionDepth > 0) return true;
  _undo.clear();
  return Flush();
}

bool Store::Flush() {
  if (_unwritten.empty() && !_needsRebuild) return true;
  const bool written =
      !_simulatesFailure && (!_file || (_needsRebuild ? _file->Rebuild(_values) : _file->Write(_values, _unwritten)));
  if (written) {
    _unwritten.clear();
    _needsRebuild = false;
  } else if (!_isFailing) {
    // Said once for each spell of failures: a full disk would otherwise fill the log as well.
    Log::Error(fmt::format("Saving to {} failed: {}", _file ? _file->Path().string() : "memory",
                           _simulatesFailure ? "simulated failure" : _file->Problem()));
  }
  _isFailing = !written;
  return written;
}

const RecordCodec& Store::Codec() {
  if (_codec) return *_codec;
  if (!_password && _file) {
    Resources::ReadSettings("FileStore",
                            [&](const nlohmann::json& file) { _password = file.at("password").get<std::string>(); });
  }
  return _codec.emplace(_password.value_or(""));
}

void Store::SetPassword(std::string_view password) {
  _password = password;
  _codec.reset();
}

}  // namespace raxen
