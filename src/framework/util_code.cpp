/*
 * Provides random draws, clock time, resources looked up by path, text formats and simple
 * arithmetic. The prefab table is the one piece of state kept here: RegisterPrefab fills it and
 * GetPrefab reads it, so a prefab must be registered before it is asked for. A failed lookup is
 * logged and gives an empty result.
 */
#include "framework/util_code.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "engine/audio/audio_clip.h"
#include "engine/core/numeric.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/platform/input.h"
#include "engine/platform/resources.h"
#include "engine/platform/time.h"
#include "framework/debug.h"

namespace raxen {
namespace {

struct PrefabResources {
  // std::less<> lets find take a string_view without building a string.
  std::map<std::string, Prefab<Component>, std::less<>> byPath;
};

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("-._~").find(c) != std::string_view::npos;
}

}  // namespace

bool UtilCode::GetChance(float chance) {
  // The outer tests settle 0 and 100 without a draw, so drawing exactly 0 cannot make a zero
  // chance succeed.
  return chance >= 100 || (chance > 0 && Random::Range(0.0f, 100.0f) <= chance);
}

bool UtilCode::GetChance(int chance) { return chance >= 100 || (chance > 0 && Random::Range(0, 101) <= chance); }

float UtilCode::GetGaussianRandom(float mean, float stdDev) {
  constexpr float kTwoPi = 6.2831855f;
  // The draw can be exactly 0, which has no logarithm.
  const float u1 = std::max(Random::Value(), std::numeric_limits<float>::epsilon());
  const float u2 = Random::Value();
  // Box-Muller transform: one uniform draw gives the radius and the other the angle of a standard
  // normal value, which is then scaled and shifted.
  return std::sqrt(-2 * std::log(u1)) * std::cos(kTwoPi * u2) * stdDev + mean;
}

std::int64_t UtilCode::UnixTimeNow() { return Saturate<std::int64_t>(Time::UnixNow()); }

double UtilCode::UnixTimeNowMilliseconds() { return Time::UnixNow() * 1000; }

void UtilCode::RegisterPrefab(std::string path, Prefab<Component> prefab) {
  // A path registered twice keeps the later prefab.
  PerRun<PrefabResources>().byPath[std::move(path)] = std::move(prefab);
}

Prefab<Component> UtilCode::GetPrefab(std::string_view path) {
  const auto& prefabs = PerRun<PrefabResources>().byPath;
  if (const auto entry = prefabs.find(path); entry != prefabs.end()) return entry->second;
  Debug::LogErrorFormat("Resources/Prefabs: ({0}) is null", path);
  return nullptr;
}

std::optional<std::string> UtilCode::GetTextAsset(std::string_view path) {
  std::optional<std::string> text = Resources::Read(path);
  if (!text) Debug::LogErrorFormat("Resources/TextAssets: ({0}) is null", path);
  return text;
}

std::shared_ptr<AudioClip> UtilCode::GetAudioClip(std::string_view path) {
  std::shared_ptr<AudioClip> clip = AudioClip::TryLoad(path);
  if (!clip) Debug::LogErrorFormat("Resources/Sounds: ({0}) is null", path);
  return clip;
}

// Minutes do not roll over into hours: 3725 seconds give "62:05".
std::string UtilCode::TimeToStringFormat(int second) { return Format("{0:D2}:{1:D2}", second / 60, second % 60); }

std::string UtilCode::MinutesToReconnectStringFormat(int minute) {
  return Format("{0:D2}h {1:D2}m", minute / 60, minute % 60);
}

// 100000 seconds give 1 day and 3 hours.
std::pair<int, int> UtilCode::SecondToHoursAndDays(int second) { return {second / 86400, second % 86400 / 3600}; }

std::string UtilCode::UnixTimeToFromMailFormat(std::int64_t unixTime) {
  const DateTime date = UnixTimeToDateTime(unixTime);
  return Format("{0}. {1:D2}. {2:D2}", date.Year(), date.Month(), date.Day());
}

std::string UtilCode::EscapeURL(std::string_view url) {
  std::string escaped;
  // Works byte by byte, and the unsigned cast keeps bytes from 0x80 up at two hex digits. A space
  // becomes "%20".
  for (char c : url)
    escaped += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  return escaped;
}

float UtilCode::Approach(float from, float to, float amount) {
  return from < to ? std::min(from + amount, to) : std::max(from - amount, to);
}

double UtilCode::Sigma(int level, int power) {
  // In double the products cannot overflow int. Sigma(3, 2) is 3 * 4 * 7 / 6 = 14.
  const double n = level;
  if (power == 1) return n * (n + 1) / 2;
  if (power == 2) return n * (n + 1) * (2 * n + 1) / 6;
  return 0;
}

bool UtilCode::IsTablet() {
  constexpr float kNarrowestTablet = 0.65f;
  // Width over height: 3:4 gives 0.75 and counts as a tablet, 9:16 gives about 0.56 and does not.
  return Screen::Size().x / Screen::Size().y >= kNarrowestTablet;
}

}  // namespace raxen
