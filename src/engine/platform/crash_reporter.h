#pragma once

#include <deque>
#include <exception>
#include <map>
#include <string>
#include <string_view>

namespace raxen {

/// Keeps what would help to explain a crash: the user id, custom keys and the latest log lines. They are written to
/// crash-report.txt in the data folder, which is bounded in size, and sent nowhere.
class CrashReporter {
 public:
  static constexpr size_t kMaxKeys = 64;
  static constexpr size_t kMaxLines = 100;
  static constexpr size_t kMaxTextBytes = 1024;

  static CrashReporter& Current();

  /// What is handed over before this is kept, and written with it.
  void EnableCollection();

  void SetUserId(std::string_view id);
  void SetCustomKey(std::string_view key, std::string_view value);
  void Log(std::string_view line);
  void LogException(const std::exception& exception);

  const std::string& UserId() const { return _userId; }
  const std::map<std::string, std::string>& Keys() const { return _keys; }
  const std::deque<std::string>& Lines() const { return _lines; }

 private:
  void WriteReport() const;

  bool _isCollecting = false;
  std::string _userId;
  std::map<std::string, std::string> _keys;
  std::deque<std::string> _lines;
};

}  // namespace raxen
