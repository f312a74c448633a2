/*
 * Turns calls on the data layer's ports into lines of text that a test can compare. Most methods
 * pass their name and arguments to Record and do nothing else. Popups also keep what a test needs
 * to go on, such as the OK action or the rewards, while crash keys go into a map. The save server
 * works the other way round: it holds each request open until the test answers it.
 */
#include "support/recorded_ports.h"

#include "engine/async/waits.h"
#include "framework/format.h"

namespace raxen {

// The fold starts from the name and adds a space and one argument at a time, so SKILL_EARNED with
// 2, 5 and "Shop" becomes "SKILL_EARNED 2 5 Shop". With no arguments the line is the bare name.
// The template's body is in this file, so calls to it belong here as well.
template <class... Args>
void CallRecorder::Record(const char* name, const Args&... args) {
  _calls.push_back((std::string(name) + ... + Format(" {0}", args)));
}

// Here __func__ is the bare method name, without its class, so renaming a port method changes the
// text that tests compare.
void RecordedAnalytics::CacheCurrency(Enum_CurrencyType type, double amount) { Record(__func__, type, amount); }
void RecordedAnalytics::CacheDropEquipment(Enum_EquipmentType type, int index) { Record(__func__, type, index); }
void RecordedAnalytics::SendCachedAppEvent() { Record(__func__); }
void RecordedAnalytics::SOFT_CURRENCY_EARNED(double amount, Text type, Text detail, Text at, Text atDetail) {
  Record(__func__, amount, type, detail, at, atDetail);
}
void RecordedAnalytics::SOFT_CURRENCY_SPENT(double amount, Text type, Text detail, Text at, Text atDetail) {
  Record(__func__, amount, type, detail, at, atDetail);
}
void RecordedAnalytics::HARD_CURRENCY_EARNED(int amount, Text at, Text atDetail) {
  Record(__func__, amount, at, atDetail);
}
void RecordedAnalytics::HARD_CURRENCY_SPENT(int amount, Text at, Text atDetail) {
  Record(__func__, amount, at, atDetail);
}
void RecordedAnalytics::EQUIPMENT_EARNED(Text type, int id, int level, Text at, Text atDetail) {
  Record(__func__, type, id, level, at, atDetail);
}
void RecordedAnalytics::EQUIPMENT_EARNED_GACHA(Text type, int id, int level, int amount, int count) {
  Record(__func__, type, id, level, amount, count);
}
void RecordedAnalytics::SKILL_EARNED(int id, int level, Text at) { Record(__func__, id, level, at); }
void RecordedAnalytics::SKILL_EARNED_GACHA(int id, int level, int amount, int count) {
  Record(__func__, id, level, amount, count);
}
void RecordedAnalytics::STAT_GROWTH(Text type, int id, int previous, int current, double amount) {
  Record(__func__, type, id, previous, current, amount);
}
void RecordedAnalytics::STAT_RESET() { Record(__func__); }
void RecordedAnalytics::LEVEL_UP() { Record(__func__); }
void RecordedAnalytics::QUEST_COMPLETED(Text type, int id) { Record(__func__, type, id); }
void RecordedAnalytics::GUIDE_MISSION_CLEAR(int amount, int id, Text rewardType, int rewardIndex) {
  Record(__func__, amount, id, rewardType, rewardIndex);
}
void RecordedAnalytics::INITIAL_LAUNCH_FUNNEL(int index) { Record(__func__, index); }
void RecordedAnalytics::PROGRESS(int step) { Record(__func__, step); }
void RecordedAnalytics::STATE_INFO() { Record(__func__); }
void RecordedAnalytics::UPDATE_BEST_STAGE() { Record(__func__); }
void RecordedAnalytics::STAGE_BOSS_END(Text type, float state) { Record(__func__, type, state); }
void RecordedAnalytics::STAGE_FAILED_INFO() { Record(__func__); }
void RecordedAnalytics::DUNGEON_END(Text at, int level, int type, int state) {
  Record(__func__, at, level, type, state);
}

// Nothing waits for the player: the OK action is kept in pressOk for the test to call, and the
// next popup replaces it. The second action is dropped.
void RecordedUi::OpenPopupOK(const std::string& title, const std::string& desc, Action okAction, Action) {
  Record("PopupOK", title, desc);
  pressOk = std::move(okAction);
}

// The line does not show the rewards themselves; they are in `rewards` until the next popup with
// rewards, offline ones included, overwrites them.
void RecordedUi::OpenRewardPopup(const std::vector<Reward>& shown) {
  Record("Rewards");
  rewards = shown;
}

void RecordedUi::OpenOfflineReward(const std::vector<Reward>& shown, int second) {
  Record("OfflineReward", second);
  rewards = shown;
}

// The number of contents varies, so the line is joined here: two contents still make one line, and
// an empty list leaves just the name.
void RecordedUi::OpenContentUnlock(const std::vector<Enum_ContentType>& contents) {
  std::string line = "ContentUnlock";
  for (Enum_ContentType content : contents) line += Format(" {0}", content);
  Record(line.c_str());
}

void RecordedUi::OpenEquipmentToast(Enum_EquipmentType type) { Record("EquipmentToast", type); }
void RecordedUi::SetEquipmentAlarm() { Record("EquipmentAlarm"); }
void RecordedUi::SetSkillAlarm() { Record("SkillAlarm"); }

void RecordedBattles::BattleInitialize(Enum_BattleType type, int level, bool blackout) {
  Record(__func__, type, level, blackout);
}

// Setting a key again replaces its value, so `keys` shows the latest one and not the history.
void RecordedCrashes::CrashReportSetCustomKey(std::string_view key, std::string_view value) {
  keys[std::string(key)] = value;
}

// Keeps the order in which the parts were sent, and any duplicates.
std::vector<std::string> ScriptedSaveServer::Request::Categories() const {
  std::vector<std::string> categories;
  for (const NetPlayerSaveData& part : datas) categories.push_back(part.category);
  return categories;
}

// Gives every part sent the same time: two parts accepted at 50 give a server timestamp of 50 and
// two entries of 50. The waiting Save looks at the flag once a frame, so it sees the finished
// response.
void ScriptedSaveServer::Request::Accept(std::int64_t timestamp) {
  isAnswered = true;
  response.emplace().serverTimestamp = timestamp;
  for (const NetPlayerSaveData& part : datas)
    response->userData.push_back({part.category, static_cast<double>(timestamp)});
}

Task<std::optional<PlayerSaveResponse>> ScriptedSaveServer::Save(std::vector<NetPlayerSaveData> datas, bool isRetry) {
  // This reference is used again after the waits below, so `requests` must leave its elements in
  // place as it grows, and the entry must outlive the wait.
  Request& request = requests.emplace_back();
  request.datas = std::move(datas);
  request.isRetry = isRetry;
  while (!request.isAnswered) co_await NextFrame();
  // Still empty if the request was marked as answered without Accept, in which case the caller
  // gets no response.
  co_return request.response;
}

}  // namespace raxen
