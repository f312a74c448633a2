/*
 * Moves the player's parts between the loaded container, the preferences on the device and the
 * server. A save turns the parts into text once, writes that text locally, sends it and records
 * the answer in the ledger. While a SaveBatch is open, SaveData only gathers flags, and the last
 * batch to close starts one save for all of them. A load builds a new container and keeps the
 * earlier one if anything fails. SaveData and SaveLocalData do nothing until the manager is ready.
 */
#include "gamedata/save/player_data_manager.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <stdexcept>

#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "engine/storage/storage.h"
#include "framework/format.h"
#include "framework/util_code.h"
#include "gamedata/ports/boot_port.h"
#include "gamedata/ports/crash_report_port.h"
#include "gamedata/ports/save_port.h"
#include "gamedata/save/player_data_extension.h"
#include "gamedata/save/save_archive.h"
#include "gamedata/save/save_ledger.h"
#include "gamedata/save/time_manager.h"

namespace raxen {
/// The save that a batch started at its end; a save asked for inside the batch ends with it.
struct BatchedSave {
  // Tells a save that has not begun from one that is over, since the routine runs in neither case.
  bool isStarted = false;
  Routine routine;
};

namespace {

using PartTexts = std::vector<NetPlayerSaveData>;

std::int64_t Now() { return TimeManager::Instance().ServerUnixTimeInterpolation(); }

/// Null when the device holds none. Throws MalformedSave.
std::unique_ptr<SaveDataBase> ReadLocalPart(eDataType type) {
  return PlayerDataExtension::ParsePart(type, Preferences::GetString(ToStorageKey(type)));
}

bool IsLocalPartReadable(eDataType type) {
  try {
    // A missing part counts as unreadable too, so in both cases TrySyncServerPart takes the
    // server's copy.
    return ReadLocalPart(type) != nullptr;
  } catch (const MalformedSave&) {
    return false;
  }
}

void ReadLocalParts(PlayerDataContainer& player) {
  // Collects what was found, so the loop reports every empty part before the error below names
  // those that loaded. Malformed text does not get that far: ReadLocalPart throws at once.
  eDataType loaded = eDataType::NONE;
  for (eDataType type : kPartTypes) {
    if (std::unique_ptr<SaveDataBase> part = ReadLocalPart(type)) {
      player.Assign(type, std::move(part));
      loaded |= type;
    } else {
      CrashReport().CrashReportSetCustomKey("USER_UID", std::to_string(Boot().UID()));
      CrashReport().CrashReportSetCustomKey("EMPTY_LOCAL_DATA", ToStorageKey(type));
    }
  }
  if (loaded != eDataType::ALL) {
    throw std::runtime_error(
        Format("유저 데이터 로드 에러 : {0}, 유저 정보 : {1}", ToFlagNames(loaded), Boot().LoginText()));
  }
}

PartTexts Serialize(const PlayerDataContainer& player, eDataType set) {
  PartTexts parts;
  for (eDataType type : kPartTypes) {
    // The texts are fixed here. What is written, sent and later confirmed is the same string, even
    // if the player's state changes during the wait. Every part in the set must exist, because
    // Find's result is used directly.
    if (HasFlag(set, type)) parts.push_back({ToStorageKey(type), player.Find(type)->ToJson()});
  }
  return parts;
}

/// The parts are stamped as they are written: the process may be killed before any answer comes.
bool WriteLocally(const PartTexts& parts, bool willUpload) {
  // One time serves all parts of the save, so their stamps and upload notes agree.
  const std::int64_t now = Now();
  return Storage::Transaction([&] {
    for (const NetPlayerSaveData& part : parts) {
      Preferences::SetString(part.category, part.data);
      SaveLedger::RaiseStamp(part.category, static_cast<double>(now));
      // Skipped for a purely local save, for which no answer will come to confirm it.
      if (willUpload) SaveLedger::NoteUpload(part.category, part.data, now);
    }
  });
}

void RecordSuccess(const PartTexts& sent, const PlayerSaveResponse& response) {
  PlayerDataManager::StoreLastSaveDateTimestamp(response.serverTimestamp);
  for (const PlayerDataTimeStamp& stamp : response.userData) {
    eDataType type;
    // A category that names no known part is passed over, and the rest of the answer still counts.
    if (!PlayerDataExtension::TryGetToDataType(stamp.category, type)) continue;
    SaveLedger::RaiseStamp(stamp.category, stamp.timestamp);

    const auto part = std::ranges::find(sent, stamp.category, &NetPlayerSaveData::category);
    // Confirms the text that was sent and not the present state, which may have moved on. A part
    // that the answer names but this save did not send only has its stamp raised.
    if (part != sent.end()) SaveLedger::ConfirmUpload(part->category, part->data);
  }
}

void RecordFailure(const PartTexts& sent) {
  // Confirms nothing; only the stamps are raised, to the time at which the failure is known.
  for (const NetPlayerSaveData& part : sent) SaveLedger::RaiseStamp(part.category, static_cast<double>(Now()));
}

void RecordAnswer(const PartTexts& sent, const std::optional<PlayerSaveResponse>& response) {
  Storage::Transaction([&] { response ? RecordSuccess(sent, *response) : RecordFailure(sent); });
}

/// Waits for the save that a batch starts at its end, once it has.
Task<> AwaitBatch(std::shared_ptr<const BatchedSave> batch) {
  // The parameter keeps the batch alive for as long as the task exists, so the condition can use a
  // plain pointer.
  const BatchedSave* const save = batch.get();
  const auto isOver = [save] { return save->isStarted && !save->routine.IsRunning(); };
  co_await WaitUntil(isOver);
}

Task<> Save(const PlayerDataContainer* player, eDataType set, bool isRetry) {
  // The container is read only here, before the wait, so a load that replaces it during the upload
  // does not disturb this save.
  const PartTexts parts = Serialize(*player, set);
  // The store logs a write that fails. The server's copy matters all the more then, so the save goes on.
  WriteLocally(parts, true);
  const std::optional<PlayerSaveResponse> response = co_await Port<SavePort>::Get().Save(parts, isRetry);
  RecordAnswer(parts, response);
}

}  // namespace

PlayerDataContainer& PlayerDataManager::PlayerDataContainer() {
  const auto& player = Instance()._playerData;
  if (!player) throw std::logic_error("The player's data is not loaded");
  return *player;
}

bool PlayerDataManager::TryGetSaveData(eDataType dataType, SaveDataBase*& data) {
  // Gives null and false for a combined flag, but throws if no player is loaded at all.
  data = PlayerDataContainer().Find(dataType);
  return data != nullptr;
}

std::int64_t PlayerDataManager::LastSaveDateTimestamp() {
  std::int64_t& cache = Instance()._lastSaveDateTimestamp;
  // Zero means not known yet, so the preference is read only until a time has been found.
  if (cache != 0) return cache;

  const std::string text = Preferences::GetString(ServerSaveTimeStampKey, "0");
  std::int64_t stored = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stored);
  // The whole text must be a number: "12x" is refused, the cache stays 0 and the next call reads
  // again. A stored 0 or a missing entry becomes the present time, which is then kept for later
  // calls.
  if (error == std::errc() && end == text.data() + text.size()) cache = stored != 0 ? stored : Now();
  return cache;
}

void PlayerDataManager::SetLastSaveDateTimestamp(std::int64_t timestamp) {
  // Changes the cached value only; StoreLastSaveDateTimestamp also writes it to the preferences.
  Instance()._lastSaveDateTimestamp = timestamp;
}

void PlayerDataManager::StoreLastSaveDateTimestamp(std::int64_t timestamp) {
  SetLastSaveDateTimestamp(timestamp);
  Preferences::SetString(ServerSaveTimeStampKey, std::to_string(timestamp));
}

DateTime PlayerDataManager::LastSaveDateTime() { return UtilCode::UnixTimeToDateTime(LastSaveDateTimestamp()); }

void PlayerDataManager::Ready(DataManagerReadyFlag flag) {
  // Flags are only added, so a failed reload does not take back the readiness of an earlier load.
  _isDataReady = static_cast<DataManagerReadyFlag>(static_cast<int>(_isDataReady) | static_cast<int>(flag));
}

bool PlayerDataManager::HasLocalParts() {
  // One part with text is enough, and the text is not parsed. A save with gaps passes here and
  // fails in ReadLocalParts.
  return std::ranges::any_of(kPartTypes,
                             [](eDataType type) { return !Preferences::GetString(ToStorageKey(type)).empty(); });
}

void PlayerDataManager::LoadLocalData(bool isNewUser) {
  // Kept aside until the load succeeds. After a failure the game goes on with these parts, or with
  // none if this was the first load, and the reason stays in _loadFailure.
  std::unique_ptr<class PlayerDataContainer> earlier = std::move(_playerData);
  try {
    Load(isNewUser);
    _loadFailure.clear();
    Ready(DataManagerReadyFlag::PlayerData);
  } catch (const std::exception& error) {
    _playerData = std::move(earlier);
    _loadFailure = error.what();
    CrashReport().CrashReportSetCustomKey("LOAD_LOCAL_DATA_EXCEPTION", _loadFailure);
    CrashReport().CrashReportLogException(error);
  }
}

void PlayerDataManager::Load(bool isNewUser) {
  // Installed first, because parts that set themselves up reach one another through this manager.
  _playerData = std::make_unique<class PlayerDataContainer>();
  if (!isNewUser) ReadLocalParts(*_playerData);
  // Runs before the first save below, so a new player's parts are stored in their initialized
  // state.
  _playerData->ValidCheck();
  if (!isNewUser) return;

  Storage::Transaction([&] {
    for (eDataType type : kPartTypes) _playerData->Find(type)->LocalSave();
  });
}

bool PlayerDataManager::TrySyncServerPart(eDataType dataType, const SaveDataBase& saveData, double saveTimeStamp) {
  const std::string key = ToStorageKey(dataType);
  // The ledger is asked only when the device holds a readable part; otherwise there is nothing to
  // compare.
  const bool takeIt =
      !IsLocalPartReadable(dataType) || SaveLedger::IsServerCopyNewer(key, saveData.ToJson(), saveTimeStamp);
  Storage::Transaction([&] {
    // Writes the part and its stamp in one transaction. The loaded container is not replaced, so
    // the copy comes into play with the next LoadLocalData.
    if (takeIt) SyncServerPlayerData(dataType, saveData);
    SaveLedger::RaiseStamp(key, saveTimeStamp);
  });
  return takeIt;
}

void PlayerDataManager::SyncServerPlayerData(eDataType /*dataType*/, const SaveDataBase& saveData) {
  saveData.LocalSave();
}

Routine PlayerDataManager::SaveData(eDataType type, bool isRetry) {
  if (!IsReady()) return {};
  if (_openBatches > 0) {
    // Joins the open batch. With a batch opened for GUIDE and a call for QUEST inside it, one save
    // carries both. A single retry marks the whole save as a retry, and the callers share one
    // object to wait on.
    _batchedParts |= type;
    _isBatchRetry |= isRetry;
    if (!_batchedSave) _batchedSave = std::make_shared<BatchedSave>();
    return StartTask(AwaitBatch(_batchedSave));
  }
  return StartTask(Save(&PlayerDataContainer(), type, isRetry));
}

bool PlayerDataManager::SaveLocalData(eDataType type) {
  // Writes at once, even inside a batch. The readiness test comes first, because the container's
  // accessor throws when nothing is loaded.
  return IsReady() && WriteLocally(Serialize(PlayerDataContainer(), type), false);
}

void PlayerDataManager::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) SaveData(eDataType::ALL, false);
}

void PlayerDataManager::OnApplicationQuit() { SaveData(eDataType::ALL, false); }

SaveBatch::SaveBatch(eDataType parts) : _store(PlayerDataManager::Instance()) {
  ++_store._openBatches;
  // These parts are saved at the end even if nobody calls SaveData inside the batch.
  _store._batchedParts |= parts;
}

SaveBatch::~SaveBatch() {
  // Batches may nest; only the one that brings the count to zero goes on. With the count at zero,
  // SaveData below starts a real save instead of joining a batch.
  if (--_store._openBatches > 0) return;
  // The gathered state is emptied before the save starts, so a batch opened later begins with
  // nothing.
  const eDataType parts = std::exchange(_store._batchedParts, eDataType::NONE);
  const bool isRetry = std::exchange(_store._isBatchRetry, false);
  const std::shared_ptr<BatchedSave> waiting = std::exchange(_store._batchedSave, nullptr);
  Routine save;
  // Guarded because an exception that leaves a destructor ends the program.
  if (parts != eDataType::NONE) Guarded([&] { save = _store.SaveData(parts, isRetry); });
  // Marked as started even if no save came about; otherwise the tasks in AwaitBatch would wait
  // forever.
  if (waiting) *waiting = {.isStarted = true, .routine = save};
}

}  // namespace raxen
