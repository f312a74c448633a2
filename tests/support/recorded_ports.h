/*
 * Replaces the ports for analytics, pop-ups, battles, crash reports, boot and saving with objects
 * that a test can read or steer. Three of them inherit CallRecorder, which keeps calls as lines
 * until Take hands them over; crash reports go into plain containers instead. The boot port
 * answers from fields that the test sets, and the save port queues requests that wait for Accept
 * or Fail.
 */
#pragma once

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "gamedata/ports/analytics_port.h"
#include "gamedata/ports/battle_port.h"
#include "gamedata/ports/boot_port.h"
#include "gamedata/ports/crash_report_port.h"
#include "gamedata/ports/data_ui_port.h"
#include "gamedata/ports/save_port.h"

namespace raxen {

/// Keeps calls as lines of text: the operation's name and its arguments, with a blank between them.
class CallRecorder {
 public:
  /// The calls since the last time.
  std::vector<std::string> Take() { return std::exchange(_calls, {}); }

 protected:
  // Only declared in this header, so a source file that calls it needs the body in view or an
  // instantiation to link against.
  template <class... Args>
  void Record(const char* name, const Args&... args);

 private:
  // Take swaps this for an empty list, so a call is seen by one Take and a later check starts
  // afresh.
  std::vector<std::string> _calls;
};

/// Records "HARD_CURRENCY_EARNED 50 Quest Quest_Daily" and the like.
class RecordedAnalytics final : public AnalyticsPort, public CallRecorder {
  // The overrides are private: game code reaches them through AnalyticsPort, while a test that
  // holds the recorder itself sees Take.
  void CacheCurrency(Enum_CurrencyType type, double amount) override;
  void CacheDropEquipment(Enum_EquipmentType type, int index) override;
  void SendCachedAppEvent() override;
  void SOFT_CURRENCY_EARNED(double amount, Text type, Text detail, Text at, Text atDetail) override;
  void SOFT_CURRENCY_SPENT(double amount, Text type, Text detail, Text at, Text atDetail) override;
  void HARD_CURRENCY_EARNED(int amount, Text at, Text atDetail) override;
  void HARD_CURRENCY_SPENT(int amount, Text at, Text atDetail) override;
  void EQUIPMENT_EARNED(Text type, int id, int level, Text at, Text atDetail) override;
  void EQUIPMENT_EARNED_GACHA(Text type, int id, int level, int amount, int count) override;
  void SKILL_EARNED(int id, int level, Text at) override;
  void SKILL_EARNED_GACHA(int id, int level, int amount, int count) override;
  void STAT_GROWTH(Text type, int id, int previous, int current, double amount) override;
  void STAT_RESET() override;
  void LEVEL_UP() override;
  void QUEST_COMPLETED(Text type, int id) override;
  void GUIDE_MISSION_CLEAR(int amount, int id, Text rewardType, int rewardIndex) override;
  void INITIAL_LAUNCH_FUNNEL(int index) override;
  void PROGRESS(int step) override;
  void STATE_INFO() override;
  void UPDATE_BEST_STAGE() override;
  void STAGE_BOSS_END(Text type, float state) override;
  void STAGE_FAILED_INFO() override;
  void DUNGEON_END(Text at, int level, int type, int state) override;
};

/// Records "PopupOK title text", "Rewards", "OfflineReward 300", "ContentUnlock Rune", "EquipmentToast Ring",
/// "EquipmentAlarm" and "SkillAlarm".
class RecordedUi final : public DataUiPort, public CallRecorder {
 public:
  std::vector<Reward> rewards;  ///< The last list shown.
  // Runs when the test calls it, after OpenPopupOK has returned, so whatever it refers to must
  // still be alive then.
  Action pressOk;               ///< The last popup's OK action.

 private:
  // No field keeps cancelAction, so a test can press OK but not cancel.
  void OpenPopupOK(const std::string& title, const std::string& desc, Action okAction, Action cancelAction) override;
  void OpenRewardPopup(const std::vector<Reward>& shown) override;
  void OpenOfflineReward(const std::vector<Reward>& shown, int second) override;
  void OpenContentUnlock(const std::vector<Enum_ContentType>& contents) override;
  void OpenEquipmentToast(Enum_EquipmentType type) override;
  void SetEquipmentAlarm() override;
  void SetSkillAlarm() override;
};

/// Records "BattleInitialize Stage 3 True".
class RecordedBattles final : public BattlePort, public CallRecorder {
  void BattleInitialize(Enum_BattleType type, int level, bool blackout) override;
};

struct RecordedCrashes final : CrashReportPort {
  void CrashReportSetCustomKey(std::string_view key, std::string_view value) override;
  // Stores the message as a string of its own, which outlives the exception.
  void CrashReportLogException(const std::exception& error) override { exceptions.push_back(error.what()); }

  std::map<std::string, std::string> keys;
  std::vector<std::string> exceptions;
};

struct ScriptedBoot final : BootPort {
  bool IsReady() const override { return isReady; }
  // Read afresh on each call, so a test may change the field midway.
  float AutoSaveInterval() const override { return autoSaveInterval; }
  int UID() const override { return 7; }

  bool isReady = false;
  float autoSaveInterval = kDefaultAutoSaveInterval;
};

/// Holds every save until the test answers it; the answer arrives with the next frame.
class ScriptedSaveServer final : public SavePort {
 public:
  struct Request {
    std::vector<std::string> Categories() const;
    /// Succeeds, with that stamp for every part sent.
    void Accept(std::int64_t timestamp);
    void Fail() { isAnswered = true; }

    std::vector<NetPlayerSaveData> datas;
    bool isRetry = false;
    // Kept apart from `response` because an empty response is also an outcome: without the flag, a
    // failed save would look like one still waiting.
    bool isAnswered = false;
    std::optional<PlayerSaveResponse> response;
  };

  // Adding to a deque's end leaves references to its elements valid, so a Request can be held
  // while more arrive; a vector could move it.
  std::deque<Request> requests;

 private:
  Task<std::optional<PlayerSaveResponse>> Save(std::vector<NetPlayerSaveData> datas, bool isRetry) override;
};

}  // namespace raxen
