#pragma once

#include <memory>
#include <vector>

#include "engine/core/signal.h"
#include "framework/singleton_behaviour.h"
#include "online/notifications/notification_sender.h"

namespace raxen {

/// A stored record with one entry for each notification. The counts that govern sending are not these, but those in
/// the preference store.
struct NotificationInfo {
  /// Extends the lists to `count` entries.
  void SetNotificationCount(int count);

  std::vector<int> NotificationIDs;
  std::vector<int> SendCounts;
  DateTime LastDateTime = Notification::LocalNow().Date();
};

/// Schedules the local notifications when the game starts and when the player leaves, and cancels them when he is back.
class NotificationManager final : public SingletonBehaviour<NotificationManager> {
 public:
  static constexpr const char* SaveKey = "NotificationInfo";

  NotificationManager() = default;
  explicit NotificationManager(std::vector<Notification> notifications) : notificationList(std::move(notifications)) {}

  const NotificationInfo& Info() const { return m_NotificationInfo; }

  /// A record that is absent or unreadable gives a fresh one, so the load never fails.
  void Load(const Action& succeededAction = {}, const Action& failedAction = {});
  void Save() const;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnApplicationPause(bool isPaused) override;
  void OnApplicationQuit() override;

 private:
  void Fire(bool onAppStarted);

  std::vector<Notification> notificationList;
  NotificationInfo m_NotificationInfo;
  std::unique_ptr<NotificationSender> m_NotificationSender;
};

}  // namespace raxen
