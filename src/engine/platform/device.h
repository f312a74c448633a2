#pragma once

#include <string>

namespace raxen {

enum class SystemLanguage { English, Korean, Other };
enum class DevicePlatform { Desktop, Android, IOS };

/// What the game may ask about the machine and about its own installation. The defaults are those of a fixed, made-up
/// device, so that tests do not depend on where they run.
struct DeviceProfile {
  DevicePlatform platform = DevicePlatform::Desktop;
  SystemLanguage language = SystemLanguage::English;
  std::string languageCode = "en";  ///< The two- or three-letter code of the language; empty when none is set.
  char decimalSeparator = '.';      ///< Of the user's culture; only reports to the analytics service follow it.
  char groupSeparator = ',';
  int utcOffsetSeconds = 0;

  std::string uniqueId = "00000000000000000000000000000000";
  std::string bundleId = "com.emberfox.raxen";
  std::string appVersion = "1.0.0";

  std::string model = "Generic";
  std::string operatingSystem = "Unknown";
  int screenWidth = 1280;
  int screenHeight = 720;
  float dpi = 96;
  std::string processorName = "Unknown";
  int processorCount = 1;
  int processorMegahertz = 0;
  int memoryMegabytes = 4096;
  std::string graphicsName = "Unknown";
  std::string graphicsVersion = "Unknown";
  int graphicsMegabytes = 0;
  int maxTextureSize = 0;
};

/// The one source of device queries. A test changes an answer by writing to `Profile()`.
class Device {
 public:
  static DeviceProfile& Profile();

  /// Fills the profile from the real machine. Call it after `Storage::Open`: the unique id belongs to the data folder.
  static void Detect();

  /// Fills in the screen and the graphics device; the window calls it once it is open.
  static void DetectDisplay();

  static SystemLanguage Language() { return Profile().language; }

  /// The language's name in English: "Korean", "French"; its code where the name is not known, and "Unknown" where
  /// the device sets no language.
  static std::string LanguageName();
  static const std::string& AppVersion() { return Profile().appVersion; }
  static const std::string& UniqueId() { return Profile().uniqueId; }
  static bool IsMobile() { return Profile().platform != DevicePlatform::Desktop; }

  /// Whether requests can reach their servers. Cheap enough to ask every frame.
  static bool IsNetworkReachable();

  /// Pulls the plug, or puts it back.
  static void SetNetworkReachable(bool reachable);

  /// Makes reachability follow the machine's network interfaces. Off at first: a game whose servers are all on this
  /// machine needs no network.
  static void WatchNetworkInterfaces();

  static bool KeepsScreenAwake();
  /// Takes effect once a window has detected the display, which then asks for it again.
  static void SetKeepScreenAwake(bool awake);
};

}  // namespace raxen
