/*
 * Walks the sender's notification list and schedules or cancels entries in the notification
 * centre. Each change to the centre shares a storage transaction with the matching bookkeeping
 * call on the notification. Both methods read the pending state before they change it, and that
 * state decides whether the bookkeeping runs.
 */
#include "online/notifications/notification_sender.h"

#include "engine/storage/storage.h"

namespace raxen {
namespace {

bool IsPending(const Notification& notification) {
  return NotificationCenter::Status(notification.NotificationID) == NotificationStatus::Scheduled;
}

}  // namespace

void NotificationSender_Android::TryFireNotification(bool onAppStarted) {
  for (const Notification& notification : NotificationDataList) {
    if (notification.FireOnAppPlayed != onAppStarted || !notification.CanSendNotification()) continue;
    // A pending notification was already counted when it was first scheduled, so two sends and a
    // cancel, all while it is pending, make one OnSendNotification and one OnCancelNotification.
    const bool replacesPending = IsPending(notification);
    Storage::Transaction([&] {
      NotificationCenter::RegisterChannel(notification.CreateChannel());
      NotificationCenter::Send(notification.NotificationID, notification.PrepareNotificationContent(), notification.ID);
      if (!replacesPending) notification.OnSendNotification();
    });
  }
}

void NotificationSender_Android::TryCancelAppPauseNotification(bool onAppStarted) {
  for (const Notification& notification : NotificationDataList) {
    if (!onAppStarted && notification.FireOnAppPlayed) continue;
    const bool wasPending = IsPending(notification);
    Storage::Transaction([&] {
      NotificationCenter::Cancel(notification.NotificationID);
      if (wasPending) notification.OnCancelNotification();
    });
  }
}

}  // namespace raxen
