#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/notification_center.h"
#include "framework/date_time.h"

namespace raxen {

/// One local notification: what it says, when it is due, and how often it may ever be delivered. The count of its
/// sendings lives in the preference store, under its id.
struct Notification {
  /// The list in presets/notifications.json.
  static std::vector<Notification> LoadAll();

  /// Both in the device's local time.
  static DateTime LocalNow();
  DateTime GetFireTime() const;

  NotificationChannel CreateChannel() const;
  NotificationContent PrepareNotificationContent() const;

  int currentSendCount() const;
  void SetCurrentSendCount(int count) const;
  bool CanSendNotification() const { return currentSendCount() < LimitSendCount; }
  void OnSendNotification() const;
  void OnCancelNotification() const;

  int NotificationID = 0;
  std::string ID;  ///< Of its channel, and its group.
  std::string Name;
  std::string Description;
  std::string NotificationTitleKey;  ///< Shown as it stands, like the text.
  std::string NotificationTextKey;
  int FireDelay_Day = 0;
  int FireDelay_Hour = 0;
  int FireDelay_Minute = 0;
  int LimitSendCount = 0;
  bool isFixedTime = false;      ///< Due tomorrow at that hour and minute, in place of after the delay.
  bool FireOnAppPlayed = false;  ///< Scheduled when the game starts, in place of when the player leaves.
  bool IsRepeat = false;         ///< Not read: no notification repeats.
};

}  // namespace raxen
