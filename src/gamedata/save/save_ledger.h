#pragma once

#include <cstdint>
#include <string_view>

namespace raxen {

/// Decides whether the server's copy of a part is newer than the local one. Parts are named by their storage keys.
///
/// Time stamps alone cannot decide it. The server stamps a copy when it arrives, so an old copy that arrives late, or
/// whose answer is lost, looks newer than a local part written after it was sent. The ledger therefore also keeps a
/// fingerprint of each recent upload that was not confirmed: a copy that this device sent is never newer than what
/// this device holds.
class SaveLedger {
 public:
  /// Unix seconds; 0 for a part never stamped.
  static double Stamp(std::string_view key);
  /// Stamps never go back, so the order in which answers arrive does not matter.
  static void RaiseStamp(std::string_view key, double stamp);

  /// Belongs in the transaction that writes the part locally.
  static void NoteUpload(std::string_view key, std::string_view json, std::int64_t now);
  /// Belongs in the transaction that stores the server's stamp, which covers the upload from then on.
  static void ConfirmUpload(std::string_view key, std::string_view json);

  static bool IsServerCopyNewer(std::string_view key, std::string_view json, double serverStamp);
};

}  // namespace raxen
