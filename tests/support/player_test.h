#pragma once

#include "framework/refresh_event.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/spec_documents.h"
#include "support/engine_test.h"
#include "support/recorded_ports.h"

namespace raxen {

/// A few rows of every table that the save parts need, with numbers that are easy to reckon with: three stages, three
/// items of each kind, two active skills and a passive one, three ranks, three costumes and the four dungeons. Nothing
/// gives a bonus until it is bought, so a fresh player has 20 damage and 200 health. No quests, guide or gates.
ServerSpecData SmallTables();

/// A player in a running engine, with a recorder on every port of the data layer. A test changes `tables` as it needs
/// and calls LoadPlayer. No texts are loaded, so a text reads as its key.
class PlayerTest : public EngineTest {
 protected:
  /// The clock's time when the test begins: Wednesday 2025-01-01, 12:00 UTC.
  static constexpr std::int64_t kStartTime = 1735732800;

  PlayerTest();

  /// Sets `tables`, and loads a fresh player with the game scene's managers. The recorders are empty afterwards.
  /// The clock's timers (day change, tick, auto-save) stay off unless the test sets `boot.isReady`.
  void LoadPlayer();

  /// Drops everything but the stores, as when the process is killed, and brings the boot to just before its load.
  void Restart();
  /// The rest of that boot: loads the stored player. Returns whether that worked.
  bool LoadStoredPlayer();

  static double Amount(Enum_CurrencyType type);
  /// Sets a balance, with no event and no save.
  static void SetAmount(Enum_CurrencyType type, double amount);

  /// The kinds of the refresh events raised since the last call.
  std::vector<Enum_RefreshEventType> TakeRefreshes() { return std::exchange(_refreshes.seen, {}); }

  ServerSpecData tables = SmallTables();
  RecordedAnalytics& analytics = Port<AnalyticsPort>::Wire<RecordedAnalytics>();
  RecordedUi& ui = Port<DataUiPort>::Wire<RecordedUi>();
  RecordedBattles& battles = Port<BattlePort>::Wire<RecordedBattles>();
  RecordedCrashes& crashes = Port<CrashReportPort>::Wire<RecordedCrashes>();
  ScriptedBoot& boot = Port<BootPort>::Wire<ScriptedBoot>();
  ScriptedSaveServer& server = Port<SavePort>::Wire<ScriptedSaveServer>();

 private:
  struct RefreshRecorder final : GameEventListener<RefreshEvent> {
    void OnGameEvent(RefreshEvent event) override { seen.push_back(event.Type); }

    std::vector<Enum_RefreshEventType> seen;
  };

  bool Load(bool isNewUser);

  RefreshRecorder _refreshes;
};

}  // namespace raxen
