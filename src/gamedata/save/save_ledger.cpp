#include "gamedata/save/save_ledger.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "engine/storage/record_file.h"
#include "gamedata/save/player_data_manager.h"

namespace raxen {
namespace {

/// Well beyond the life of a request with all its tries. A local write this long after an upload gets a later stamp
/// than the server can have given that upload, so its fingerprint is no longer needed.
constexpr std::int64_t kLongestFlightSeconds = 600;

struct Upload {
  std::int64_t sentAt = 0;
  std::uint64_t fingerprint = 0;
};

RecordFile Stamps() { return RecordFile(PlayerDataManager::TimeStampFile, {.encrypted = true}); }
RecordFile Uploads() { return RecordFile("uploads"); }

/// FNV-1a: it is stored, so it has to be the same in every build.
std::uint64_t Fingerprint(std::string_view json) {
  std::uint64_t hash = 0xcbf29ce484222325;
  for (char letter : json) hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
  return hash;
}

std::vector<Upload> ReadUploads(std::string_view key) {
  std::istringstream text(Uploads().ReadText(key).value_or(""));
  std::vector<Upload> uploads;
  for (Upload upload; text >> upload.sentAt >> upload.fingerprint;) uploads.push_back(upload);
  return uploads;
}

void WriteUploads(std::string_view key, const std::vector<Upload>& uploads) {
  std::string text;
  for (const Upload& upload : uploads) {
    text += std::to_string(upload.sentAt) + ' ' + std::to_string(upload.fingerprint) + '\n';
  }
  Uploads().WriteText(key, text);
}

}  // namespace

double SaveLedger::Stamp(std::string_view key) { return Stamps().ReadNumber(key); }

void SaveLedger::RaiseStamp(std::string_view key, double stamp) {
  if (stamp > Stamp(key)) Stamps().WriteNumber(key, stamp);
}

void SaveLedger::NoteUpload(std::string_view key, std::string_view json, std::int64_t now) {
  std::vector<Upload> uploads = ReadUploads(key);
  std::erase_if(uploads, [now](const Upload& upload) { return upload.sentAt < now - kLongestFlightSeconds; });
  uploads.push_back({now, Fingerprint(json)});
  WriteUploads(key, uploads);
}

void SaveLedger::ConfirmUpload(std::string_view key, std::string_view json) {
  std::vector<Upload> uploads = ReadUploads(key);
  // One entry only: the same text may be under way a second time.
  const auto confirmed = std::ranges::find(uploads, Fingerprint(json), &Upload::fingerprint);
  if (confirmed == uploads.end()) return;
  uploads.erase(confirmed);
  WriteUploads(key, uploads);
}

bool SaveLedger::IsServerCopyNewer(std::string_view key, std::string_view json, double serverStamp) {
  return serverStamp > Stamp(key) && std::ranges::count(ReadUploads(key), Fingerprint(json), &Upload::fingerprint) == 0;
}

}  // namespace raxen
