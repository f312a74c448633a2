#pragma once

#include <vector>

#include "online/notifications/notification.h"

namespace raxen {

/// Schedules and cancels a list of notifications on one kind of device. This base does neither.
class NotificationSender {
 public:
  virtual ~NotificationSender() = default;

  /// Schedules the notifications of starting, or else those of leaving.
  virtual void TryFireNotification(bool /*onAppStarted*/) {}

  /// Cancels every notification at the start, and otherwise those of leaving.
  virtual void TryCancelAppPauseNotification(bool /*onAppStarted*/) {}

  virtual void SetNotificationRecieveCount() {}

 protected:
  std::vector<Notification> NotificationDataList;
};

/// Drives the notification centre. Only a notification that is delivered uses up its limit: one that is cancelled or
/// replaced while it is pending does not count.
class NotificationSender_Android final : public NotificationSender {
 public:
  explicit NotificationSender_Android(std::vector<Notification> notifications) {
    NotificationDataList = std::move(notifications);
  }

  void TryFireNotification(bool onAppStarted) override;
  void TryCancelAppPauseNotification(bool onAppStarted) override;
};

}  // namespace raxen
