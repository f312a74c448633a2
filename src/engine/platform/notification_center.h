#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace raxen {

enum class NotificationImportance { Low, Default, High };
enum class NotificationStatus { Unknown, Scheduled, Delivered };

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  NotificationImportance importance = NotificationImportance::Default;
};

struct NotificationContent {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  std::string group;
  int64_t fireTime = 0;  ///< Unix seconds.
};

/// Local notifications as a schedule in the file store. None is ever shown: one counts as delivered once its time has
/// come.
class NotificationCenter {
 public:
  static void RegisterChannel(const NotificationChannel& channel);

  /// Replaces whatever is held under `id`. Throws `std::invalid_argument` for a channel that is not registered.
  static void Send(int id, const NotificationContent& content, const std::string& channelId);

  static NotificationStatus Status(int id);
  static std::optional<NotificationContent> Find(int id);

  /// Removes the notification, pending or delivered.
  static void Cancel(int id);
};

}  // namespace raxen
