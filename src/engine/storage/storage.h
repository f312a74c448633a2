#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace raxen {

/// The home of the preference store and the file store. Until `Open` is called both live in memory and start empty,
/// which is all a test needs.
///
/// A write that does not reach the disk is logged and returns false. Its value is still what this run reads, and it
/// goes to the disk with the next write that succeeds, so the game plays on with a full or read-only disk.
class Storage {
 public:
  enum class OpenResult {
    Opened,
    Recovered,  ///< The store was damaged: it was set aside, and what could be read of it was kept.
    ReadOnly,   ///< What is stored can be read, but writes fail.
    InUse,      ///< Another copy of the game holds the folder; nothing was opened.
  };

  /// Creates `dataFolder` if need be, locks it for this run and loads what it holds. It becomes
  /// `Resources::DataFolder`. A store that is damaged or read-only is logged.
  static OpenResult Open(const std::filesystem::path& dataFolder);

  /// Runs `writes`, and stores everything it writes to either store whole or not at all, whenever the process dies.
  /// Returns whether it reached the disk. If `writes` throws, its writes are undone. Transactions nest; only the
  /// outermost one's result says anything about the disk.
  static bool Transaction(const std::function<void()>& writes);

  /// The password of encrypted records. Unless set, it is "password" of the settings file "FileStore".
  static void SetPassword(std::string password);

  /// Makes writes fail as they do on a full disk, for tests.
  static void SimulateWriteFailure(bool fail);
};

}  // namespace raxen
