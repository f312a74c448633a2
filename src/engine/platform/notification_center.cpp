/*
 * Keeps channels and notifications as JSON records in two record files, one keyed by channel id,
 * the other by the notification id in decimal. Send needs its channel registered first and then
 * stores the content alone. Status is not stored: it is worked out on request from the stored fire
 * time and the calendar.
 */
#include "engine/platform/notification_center.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/platform/time.h"
#include "engine/storage/record_file.h"

namespace raxen {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(NotificationChannel, id, name, description, importance)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(NotificationContent, title, text, smallIcon, largeIcon, group, fireTime)

namespace {

RecordFile Channels() { return RecordFile("NotificationChannels"); }
RecordFile Schedule() { return RecordFile("NotificationSchedule"); }

}  // namespace

void NotificationCenter::RegisterChannel(const NotificationChannel& channel) {
  Channels().WriteJson(channel.id, channel);
}

void NotificationCenter::Send(int id, const NotificationContent& content, const std::string& channelId) {
  if (!Channels().HasKey(channelId)) throw std::invalid_argument("no notification channel \"" + channelId + "\"");
  Schedule().WriteJson(std::to_string(id), content);
}

std::optional<NotificationContent> NotificationCenter::Find(int id) {
  // A null record stands for an id that holds nothing, which Status then reports as Unknown.
  const nlohmann::json record = Schedule().ReadJson(std::to_string(id));
  if (record.is_null()) return std::nullopt;
  return record.get<NotificationContent>();
}

NotificationStatus NotificationCenter::Status(int id) {
  const auto content = Find(id);
  if (!content) return NotificationStatus::Unknown;
  // At fireTime itself the notification already counts as delivered. Setting the calendar back can
  // make it scheduled again.
  return Time::UnixNow() < static_cast<double>(content->fireTime) ? NotificationStatus::Scheduled
                                                                  : NotificationStatus::Delivered;
}

void NotificationCenter::Cancel(int id) { Schedule().DeleteKey(std::to_string(id)); }

}  // namespace raxen
