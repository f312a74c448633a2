/*
 * Loads the notifications, works out when each is due and counts its sendings in the preference
 * store. Times are computed on the device's local clock and turned back to UTC only for the
 * content handed to the platform.
 */
#include "online/notifications/notification.h"

#include <nlohmann/json.hpp>

#include "engine/core/numeric.h"
#include "engine/platform/device.h"
#include "engine/platform/resources.h"
#include "engine/platform/time.h"
#include "engine/storage/preferences.h"
#include "framework/format.h"

namespace raxen {

// The member names are the keys in the file; a key that is absent keeps the member's default.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Notification, NotificationID, ID, Name, Description,
                                                NotificationTitleKey, NotificationTextKey, FireDelay_Day,
                                                FireDelay_Hour, FireDelay_Minute, LimitSendCount, isFixedTime,
                                                FireOnAppPlayed, IsRepeat)

namespace {

std::string CountKey(int notificationId) { return Format("notification_{0}", notificationId); }

}  // namespace

std::vector<Notification> Notification::LoadAll() {
  std::vector<Notification> list;
  Resources::ReadJson("presets/notifications.json", [&](const nlohmann::json& file) { file.get_to(list); });
  return list;
}

// The offset is added to the Unix time itself, so UnixTime() of the result is ahead of UTC by that
// much.
DateTime Notification::LocalNow() {
  return DateTime::FromUnixTime(Saturate<int64_t>(Time::UnixNow())).AddSeconds(Device::Profile().utcOffsetSeconds);
}

// At 21:30 on the 3rd, with 1 day, 9 hours and 15 minutes, a fixed time gives 09:15 on the 4th and
// ignores the day; a delay gives 06:45 on the 5th.
DateTime Notification::GetFireTime() const {
  const DateTime now = LocalNow();
  const DateTime day = isFixedTime ? now.Date().AddDays(1) : now.AddDays(FireDelay_Day);
  // Widened first so that a large hour value cannot overflow an int.
  return day.AddSeconds((int64_t{FireDelay_Hour} * 60 + FireDelay_Minute) * 60);
}

NotificationChannel Notification::CreateChannel() const {
  return {ID, Name, Description, NotificationImportance::High};
}

// Takes off the offset that LocalNow added, since fireTime is in UTC.
NotificationContent Notification::PrepareNotificationContent() const {
  return {.title = NotificationTitleKey,
          .text = NotificationTextKey,
          .smallIcon = "icon_push",
          .largeIcon = "push_icon",
          .group = ID,
          .fireTime = GetFireTime().UnixTime() - Device::Profile().utcOffsetSeconds};
}

int Notification::currentSendCount() const { return Preferences::GetInt(CountKey(NotificationID)); }

void Notification::SetCurrentSendCount(int count) const { Preferences::SetInt(CountKey(NotificationID), count); }

// Saturates, as a count that wrapped to a negative number would pass the limit again.
void Notification::OnSendNotification() const { SetCurrentSendCount(SaturatingAdd(currentSendCount(), 1)); }

// Gives back one sending and stops at zero: 3 becomes 2, and 0 stays 0.
void Notification::OnCancelNotification() const { SetCurrentSendCount(std::max(currentSendCount(), 1) - 1); }

}  // namespace raxen
