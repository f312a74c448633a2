#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/date_time.h"

namespace raxen {

class AudioClip;

/// Small helpers that every layer uses: chance, time, resources by name and a little arithmetic.
class UtilCode {
 public:
  /// `chance` is a percentage.
  static bool GetChance(float chance);

  /// Draws one of the 101 numbers from 0 to 100, so a chance c from 1 to 99 succeeds c + 1 times in 101.
  static bool GetChance(int chance);
  static float GetGaussianRandom(float mean, float stdDev);

  static DateTime UnixTimeToDateTime(std::int64_t unixTime) { return DateTime::FromUnixTime(unixTime); }

  /// The device's calendar, which the player can change. Game rules go by the server's clock.
  static std::int64_t UnixTimeNow();
  static double UnixTimeNowMilliseconds();

  /// Makes an object template one of the resources that GetPrefab finds.
  static void RegisterPrefab(std::string path, Prefab<Component> prefab);

  /// These three log a resource that is missing, and give nothing.
  static Prefab<Component> GetPrefab(std::string_view path);
  static std::optional<std::string> GetTextAsset(std::string_view path);
  static std::shared_ptr<AudioClip> GetAudioClip(std::string_view path);

  /// "02:05".
  static std::string TimeToStringFormat(int second);

  /// "02h 05m".
  static std::string MinutesToReconnectStringFormat(int minute);

  /// The whole days, and the hours left over.
  static std::pair<int, int> SecondToHoursAndDays(int second);

  /// No screen shows a remaining time, so these three have no wording and are empty.
  static std::string GetRemainTimeString(int /*second*/, std::string_view /*hexCode*/) { return {}; }
  static std::string GetInitRemainTimeString(int /*second*/, std::string_view /*hexCode*/) { return {}; }
  static std::string GetTimeString(int /*second*/) { return {}; }

  /// "2024. 05. 01".
  static std::string UnixTimeToFromMailFormat(std::int64_t unixTime);

  /// Percent-encodes all but letters, digits and "-._~".
  static std::string EscapeURL(std::string_view url);

  /// How often each element occurs.
  template <class T>
  static std::unordered_map<T, int> ListToDictionary(const std::vector<T>& list) {
    std::unordered_map<T, int> counts(list.size() / 2);
    for (const T& element : list) ++counts[element];
    return counts;
  }

  /// Moves `from` towards `to` by `amount`, and never past it.
  static float Approach(float from, float to, float amount);

  /// The sum of k^`power` for k from 1 to `level`. Only the powers 1 and 2 are known; any other gives 0.
  static double Sigma(int level, int power);

  static bool IsTablet();
};

}  // namespace raxen
