/*
 * Ties the notification sender to the life of the game. Start and resume cancel before anything
 * new is scheduled, while pause and quit schedule; each scheduling also saves the record. OnCreate
 * must come first, because the other handlers use the sender it makes.
 */
#include "online/notifications/notification_manager.h"

#include <nlohmann/json.hpp>

#include "engine/core/numeric.h"
#include "engine/storage/record_file.h"
#include "framework/debug.h"

namespace raxen {
namespace {

// One missing or unreadable member discards the whole record, and the fresh one is dated today.
NotificationInfo ReadInfo(const nlohmann::json& record) {
  try {
    return {record.at("NotificationIDs"), record.at("SendCounts"),
            DateTime::TryParseIso(record.at("LastDateTime").get<std::string>()).value()};
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

// Only grows the lists: with 2 entries and a count of 5 it adds three, each with id -1 and count
// 0. Surplus entries stay.
void NotificationInfo::SetNotificationCount(int count) {
  while (CountOf(NotificationIDs) < count) {
    NotificationIDs.push_back(-1);
    SendCounts.push_back(0);
    Debug::LogError("Notification Created");
  }
}

void NotificationManager::OnCreate() {
  SingletonBehaviour::OnCreate();
  Load();
  m_NotificationSender = std::make_unique<NotificationSender_Android>(notificationList);
}

void NotificationManager::OnStart() {
  m_NotificationSender->SetNotificationRecieveCount();
  m_NotificationSender->TryCancelAppPauseNotification(true);
  // Comes last, so that the cancelling above does not meet what is scheduled here.
  Fire(true);
}

void NotificationManager::OnApplicationPause(bool isPaused) {
  if (isPaused) {
    Fire(false);
  } else {
    m_NotificationSender->TryCancelAppPauseNotification(false);
  }
}

void NotificationManager::OnApplicationQuit() { Fire(false); }

void NotificationManager::Fire(bool onAppStarted) {
  m_NotificationSender->TryFireNotification(onAppStarted);
  Save();
}

void NotificationManager::Load(const Action& succeededAction, const Action& /*failedAction*/) {
  m_NotificationInfo = ReadInfo(RecordFile().ReadJson(SaveKey));
  // The stored record may be older than the list and hold fewer entries, or be fresh and hold
  // none.
  m_NotificationInfo.SetNotificationCount(CountOf(notificationList));
  if (succeededAction) succeededAction();
}

// The keys must match those in ReadInfo, or the next load starts afresh.
void NotificationManager::Save() const {
  RecordFile().WriteJson(SaveKey, {{"NotificationIDs", Info().NotificationIDs},
                                   {"SendCounts", Info().SendCounts},
                                   {"LastDateTime", Info().LastDateTime.ToIsoString()}});
}

}  // namespace raxen
