#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "framework/date_time.h"
#include "framework/singleton_behaviour.h"
#include "gamedata/save/player_data_container.h"

namespace raxen {

/// The save store. It loads the player's parts at boot, gives the whole game access to them, and saves them on the
/// device and on the game server. It outlives the start-up scene.
class PlayerDataManager final : public SingletonBehaviour<PlayerDataManager> {
 public:
  enum class DataManagerReadyFlag { None = 0, PlayerData = 1, Ready = 1 };

  /// The encrypted file of the parts' save times.
  static constexpr std::string_view TimeStampFile = "timestamp";
  static constexpr std::string_view ServerSaveTimeStampKey = "lastSaveTimestamp";

  /// These throw std::logic_error until a load has succeeded.
  static class PlayerDataContainer& PlayerDataContainer();
  static class GoldGrowthData& GoldGrowthData() { return PlayerDataContainer().GoldGrowthData(); }
  static class StatGrowthData& StatGrowthData() { return PlayerDataContainer().StatGrowthData(); }
  static class UserData& UserData() { return PlayerDataContainer().UserData(); }
  static class PromotionData& PromotionData() { return PlayerDataContainer().PromotionData(); }
  static class EquipmentData& EquipmentData() { return PlayerDataContainer().EquipmentData(); }
  static class RuneGrowthData& RuneGrowthData() { return PlayerDataContainer().RuneGrowthData(); }
  static class CostumeData& CostumeData() { return PlayerDataContainer().CostumeData(); }
  static class CurrencyData& CurrencyData() { return PlayerDataContainer().CurrencyData(); }
  static class SkillData& SkillData() { return PlayerDataContainer().SkillData(); }
  static class GuideData& GuideData() { return PlayerDataContainer().GuideData(); }
  static class StageData& StageData() { return PlayerDataContainer().StageData(); }
  static class GachaData& GachaData() { return PlayerDataContainer().GachaData(); }
  static class DungeonData& DungeonData() { return PlayerDataContainer().DungeonData(); }
  static class QuestData& QuestData() { return PlayerDataContainer().QuestData(); }

  /// False and null for a value that is not a single flag.
  static bool TryGetSaveData(eDataType dataType, SaveDataBase*& data);

  /// The server time of the last save, in unix seconds; the present if there was none.
  static std::int64_t LastSaveDateTimestamp();
  static void SetLastSaveDateTimestamp(std::int64_t timestamp);
  /// As the setter, and writes the preference too.
  static void StoreLastSaveDateTimestamp(std::int64_t timestamp);
  static DateTime LastSaveDateTime();

  bool IsReady() const { return _isDataReady == DataManagerReadyFlag::PlayerData; }
  void Ready(DataManagerReadyFlag flag);

  /// Whether the device holds any part at all, readable or not.
  static bool HasLocalParts();

  /// Makes a fresh player and stores him, or reads all fourteen parts from the device. A failure goes to the crash
  /// reporter and leaves everything as it was.
  void LoadLocalData(bool isNewUser);

  /// Why the last load failed; empty if it did not.
  const std::string& LoadFailure() const { return _loadFailure; }

  /// Before the load: takes the server's copy of a part, with its stamp, if it is newer than the local one or the
  /// local one is missing or unreadable. Returns whether it did.
  bool TrySyncServerPart(eDataType dataType, const SaveDataBase& saveData, double saveTimeStamp);

  /// Makes a part from the server the local copy.
  void SyncServerPlayerData(eDataType dataType, const SaveDataBase& saveData);

  /// Stores the parts of `type` on the device, all or none, before it returns, and sends them to the server. The
  /// routine ends once the server has answered or the tries are used up. Does nothing before the load. Inside a
  /// SaveBatch the parts wait for the batch's end, and so does the routine: it ends with the batch's save.
  Routine SaveData(eDataType type, bool isRetry);

  /// The device's half of SaveData alone; false when the parts did not reach the disk.
  bool SaveLocalData(eDataType type);

 protected:
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationQuit() override;

 private:
  friend class SaveBatch;

  void Load(bool isNewUser);

  DataManagerReadyFlag _isDataReady = DataManagerReadyFlag::None;
  std::unique_ptr<class PlayerDataContainer> _playerData;
  std::int64_t _lastSaveDateTimestamp = 0;
  std::string _loadFailure;

  int _openBatches = 0;
  eDataType _batchedParts = eDataType::NONE;
  bool _isBatchRetry = false;
  /// What the saves asked for inside the open batch wait on; null until one is.
  std::shared_ptr<struct BatchedSave> _batchedSave;
};

/// Makes one save of all those asked for while it lives, so that no save holds a payment without what it bought:
///
///     const SaveBatch batch(eDataType::COSTUME);
///     if (currency.TryConsume(Enum_CurrencyType::Gem, price)) costumes.ActivateCostume(index);
///
/// `parts` are saved at its end in any case. Batches nest. Never keep one across a wait.
class SaveBatch {
 public:
  explicit SaveBatch(eDataType parts = eDataType::NONE);
  SaveBatch(const SaveBatch&) = delete;
  SaveBatch& operator=(const SaveBatch&) = delete;
  ~SaveBatch();

 private:
  PlayerDataManager& _store;
};

/// Has no state and no operations; the user's data is UserData.
class UserDataManager final : public SingletonBehaviour<UserDataManager> {};

}  // namespace raxen
