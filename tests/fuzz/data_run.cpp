/*
 * Takes the game's data managers through boot, load and a burst of play on a virtual clock. The
 * constructor builds the boot managers, `StoreNewPlayer` can then fill the tables and the store,
 * `Load` builds the game scene's managers, and `Play` needs a `Load` that returned true. Most of
 * the state is reached through singletons, so the steps take no arguments and depend on the order
 * in which they run.
 */
#include "fuzz/data_run.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/resources.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "gamedata/ports/boot_port.h"
#include "gamedata/progression/gacha_manager.h"
#include "gamedata/save/all_parts.h"
#include "gamedata/save/data_scenes.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/save/time_manager.h"
#include "gamedata/spec/spec_data_manager.h"

namespace raxen {
namespace {

using Player = PlayerDataManager;

struct FinishedBoot final : BootPort {
  bool IsReady() const override { return Player::Instance().IsReady(); }
};

// A file that cannot be opened gives an empty text, and an empty versions.json makes the JSON
// parser throw.
std::string ReadContent(const std::string& name) {
  std::ostringstream text;
  text << std::ifstream(Resources::ContentFolder() + "/" + name).rdbuf();
  return text.str();
}

/// The rows without which no battle starts.
void LookUpBattle() {
  const SpecDataManager& tables = SpecDataManager::Instance();
  std::ignore = tables.GetSpecStage().at(Player::StageData().StageLevel);
  std::ignore = tables.GetSpecCostume().at(Player::CostumeData().EquippedIndex());
}

// Goes before `Grow` and `Summon`, which spend: each currency below `Count` gets 1e5 on top of
// what is there.
void Earn() {
  for (int type = 0; type < static_cast<int>(Enum_CurrencyType::Count); ++type) {
    auto& currency = Player::CurrencyData().GetCurrency(static_cast<Enum_CurrencyType>(type));
    currency.SetAmount(Player::CurrencyData().GetAmount(static_cast<Enum_CurrencyType>(type)) + 1e5);
  }
  Player::UserData().AddExp(100);
  Player::StageData().StageClear(Player::StageData().StageLevel);
}

// The results of the `Try` calls are dropped, since a refusal is as good an outcome here as a
// success.
void Grow() {
  for (int stat = 0; stat < static_cast<int>(Enum_UpgradeStat::Count); ++stat) {
    Player::GoldGrowthData().TryLevelUp(static_cast<Enum_UpgradeStat>(stat));
  }
  Player::StatGrowthData().TryMaxLevelUp(0);
  Player::StatGrowthData().ResetStatPoint();
  std::vector<Reward> runes;
  Player::RuneGrowthData().AddRune(20, runes);
  Player::RuneGrowthData().TryLevelUp(0);
  Player::PromotionData().TryUpgradeLevelUp(0);
  Player::PromotionData().TryChallenge();
  Player::CostumeData().TryEquip(1);
}

void Summon() {
  for (const Enum_GachaType type : {Enum_GachaType::WeaponGacha, Enum_GachaType::SkillGacha}) {
    GachaManager::Instance().TryGacha(type, Enum_CurrencyType::Gem, 100, 3);
    Player::GachaData().TryClaimGachaLevelReward(type);
  }
}

void Equip() {
  EquipmentData& equipment = Player::EquipmentData();
  // Weapon 0 is added first because the calls below name it.
  equipment.AddEquipment(Enum_EquipmentType::Weapon, 0, 6);
  equipment.TryLevelUp(Enum_EquipmentType::Weapon, 0);
  equipment.TryForgedLevelUp(Enum_EquipmentType::Weapon, 0);
  equipment.TryRollDiceStat(Enum_EquipmentType::Weapon, 0);
  equipment.TryAllGradeUp(Enum_EquipmentType::Weapon);
  equipment.TryEquipRecommendEquipment();

  SkillData& skills = Player::SkillData();
  skills.AddSkill(0, 3);
  skills.TryLevelUpAll();
  skills.TryEquip(0, 0, skills.CurrentPresetIndex);
  skills.TryChangePreset(1);
}

void Claim() {
  for (const Enum_QuestType type : {Enum_QuestType::Daily, Enum_QuestType::Weekly, Enum_QuestType::Loop}) {
    Player::QuestData().TryClearAllQuest(type);
  }
  Player::GuideData().TryClearGuide();
  for (int dungeon = 0; dungeon < Player::DungeonData().GetDungeonCount(); ++dungeon) {
    Player::DungeonData().TrySweep(dungeon, 1);
  }
}

}  // namespace

std::string ShippedDocument(const std::string& kind) {
  // With 12 under "spec", the text comes from spec_data_12.json. A kind that versions.json lacks
  // throws here, before a prefix is chosen.
  const int number = nlohmann::json::parse(ReadContent("versions.json")).at(kind);
  return ReadContent((kind == "spec" ? "spec_data_" : "spec_language_") + std::to_string(number) + ".json");
}

DataRun::DataRun() {
  Log::SetSink([this](LogLevel level, std::string_view message) {
    if (level == LogLevel::Exception) _exceptions.emplace_back(message);
  });
  // A fixed seed lets the same input meet the same rolls again.
  Random::Seed(1);
  Port<BootPort>::Wire<FinishedBoot>();
  World::Build(AddBootDataManagers);
  TimeManager::Instance().SetServerTime(static_cast<std::int64_t>(_clock.UnixSeconds()));
}

void DataRun::StoreNewPlayer() {
  // Parsed once per process but set on every call, so that tables from an earlier run do not stay
  // in place.
  static const auto kTables = ServerSpecDataContainer::Parse(ShippedDocument("spec"));
  SpecDataManager::Instance().SetSpecData(kTables);

  // Making a player costs more than playing him does.
  static const auto kParts = [] {
    // Runs on the first call only, and after the tables are set. Later calls just write the
    // remembered texts back.
    Player::Instance().LoadLocalData(true);
    std::vector<std::pair<std::string, std::string>> parts;
    for (const eDataType type : kPartTypes) {
      parts.emplace_back(ToStorageKey(type), Preferences::GetString(ToStorageKey(type)));
    }
    return parts;
  }();
  for (const auto& [key, text] : kParts) Preferences::SetString(key, text);
}

bool DataRun::Load(bool isNewUser) {
  Player::Instance().LoadLocalData(isNewUser);
  // The game scene's managers are built only on a player that loaded.
  if (!Player::Instance().LoadFailure().empty()) return false;
  World::Build(AddGameDataManagers);
  return true;
}

void DataRun::Play() {
  Wait(0);
  {
    // The batch spans all six steps and ends with the block, before the day passes.
    const SaveBatch oneSave(eDataType::ALL);
    for (const auto step : {LookUpBattle, Earn, Grow, Summon, Equip, Claim}) Guarded(step);
  }
  _engine.SetPaused(true);
  // No frame is ticked between the two `SetPaused` calls, so the whole day falls within the pause.
  _clock.Advance(DateTime::kSecondsPerDay);
  _engine.SetPaused(false);
  for (int frame = 0; frame < 3; ++frame) Wait(0.25);
}

void DataRun::Wait(double seconds) {
  // The clock moves first, so that the single frame sees the new time, however long the wait.
  _clock.Advance(seconds);
  _engine.Tick();
}

}  // namespace raxen
