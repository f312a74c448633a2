/*
 * Rewrites the whole report after each accepted change, so that nothing has to be saved at the
 * moment of a crash. Until collection is enabled the setters only fill memory, because WriteReport
 * returns early; enabling then writes out what has gathered.
 */
#include "engine/platform/crash_reporter.h"

#include <filesystem>
#include <fstream>

#include "engine/core/per_run.h"
#include "engine/platform/resources.h"

namespace raxen {
namespace {

std::string Bounded(std::string_view text) { return std::string(text.substr(0, CrashReporter::kMaxTextBytes)); }

std::filesystem::path ReportFile(const char* name = "crash-report.txt") {
  return std::filesystem::path(Resources::DataFolder()) / name;
}

}  // namespace

CrashReporter& CrashReporter::Current() { return PerRun<CrashReporter>(); }

void CrashReporter::EnableCollection() {
  if (_isCollecting) return;
  _isCollecting = true;
  if (Resources::DataFolder().empty()) return;
  // The run that crashed is the one before this.
  std::error_code ignored;
  // This must come before WriteReport, which truncates the file and would erase the earlier run's
  // report. A failed rename is ignored, since a first run has nothing to rename.
  std::filesystem::rename(ReportFile(), ReportFile("crash-report-previous.txt"), ignored);
  WriteReport();
}

void CrashReporter::SetUserId(std::string_view id) {
  _userId = Bounded(id);
  WriteReport();
}

void CrashReporter::SetCustomKey(std::string_view key, std::string_view value) {
  std::string name = Bounded(key);
  // At 64 keys a new one is dropped, but a known one can still be updated. The lookup uses the
  // shortened name because that is what the map stores.
  if (_keys.size() >= kMaxKeys && !_keys.contains(name)) return;
  _keys[std::move(name)] = Bounded(value);
  WriteReport();
}

void CrashReporter::Log(std::string_view line) {
  if (_lines.size() == kMaxLines) _lines.pop_front();
  _lines.push_back(Bounded(line));
  WriteReport();
}

void CrashReporter::LogException(const std::exception& exception) {
  Log(std::string("Exception: ") + exception.what());
}

void CrashReporter::WriteReport() const {
  if (!_isCollecting || Resources::DataFolder().empty()) return;
  std::ofstream report(ReportFile());
  // The user id logs a guest in, and people pass reports around: its first digits are enough to tell users apart.
  report << "user: " << _userId.substr(0, 8) << '\n';
  for (const auto& [key, value] : _keys) report << key << ": " << value << '\n';
  report << '\n';
  for (const std::string& line : _lines) report << line << '\n';
}

}  // namespace raxen
