#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace raxen {

/// How the records of a file are written. A record remembers its own encoding, so it reads back whatever the
/// compression; but a file that is encrypted reads no record that is not.
struct RecordOptions {
  bool encrypted = false;   ///< AES-GCM under the store's password.
  bool compressed = false;  ///< gzip.
};

/// A named file of keyed records in the file store. It is only a name: cheap to make, and nothing to close.
///
///     RecordFile stamps("timestamp", {.encrypted = true});
///     stamps.WriteNumber("quest", now);
///
/// A record that is absent, or that cannot be decoded, reads as nothing. A write is on the disk when it returns true;
/// see `Storage` for one that fails.
class RecordFile {
 public:
  static constexpr std::string_view kDefaultName = "SaveFile";

  explicit RecordFile(std::string_view name = kDefaultName, RecordOptions options = {});

  bool HasKey(std::string_view key) const;
  std::optional<std::string> ReadText(std::string_view key) const;
  double ReadNumber(std::string_view key, double fallback = 0) const;

  /// Null when there is no such record.
  nlohmann::json ReadJson(std::string_view key) const;

  bool WriteText(std::string_view key, std::string_view text) const;
  bool WriteNumber(std::string_view key, double number) const;
  bool WriteJson(std::string_view key, const nlohmann::json& value) const;

  bool DeleteKey(std::string_view key) const;
  bool DeleteFile() const;

 private:
  std::string _shelf;
  RecordOptions _options;
};

}  // namespace raxen
