#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/async/routine.h"
#include "online/net/answer_signal.h"

namespace raxen {

enum class EnumServerStatus { OK, MAINTAIN, HASH_BANNED };

/// The game server's answer to the version check.
struct EFVersionData {
  std::string ToString() const;

  EnumServerStatus Status = EnumServerStatus::OK;
  int AppVersion = 0;
  int SpecVersion = 0;
  int LanguageVersion = 0;
  std::string BannedMsg;
  int BannedExpired = 0;
  float AutoSaveInterval = 30;  ///< Seconds.
};

class VersionConvert {
 public:
  /// The application's version without its dots: 0.1.5 gives "015".
  static std::string VersionDigits();

  static std::string CreateVersionParamJson();
  static std::optional<EFVersionData> CreateVersionData(std::string_view jsonData);
};

/// The version check, and its last answer.
class EFVersion {
 public:
  static constexpr const char* SubURL = "version";

  static void ReloadDomain();

  /// Starts the check. A check that fails raises nothing: its routine just ends.
  static Routine Version(bool isRetry);

  static AnswerSignal<const EFVersionData&>& OnVersion();
  static const std::optional<EFVersionData>& VersionData();

  /// Stores and announces an answer. One that does not parse clears the stored one; an empty text changes nothing.
  static bool SetVersionJson(std::string_view responseText);
};

}  // namespace raxen
