/*
 * Answers questions about the machine from one per-run state, whose profile starts with fixed
 * defaults and is overwritten only where a query succeeds. Detection has two steps: Detect reads
 * files, locale and hardware and needs no window, while DetectDisplay needs an open one with its
 * graphics context. Reachability and the screen saver are not part of the profile; they combine
 * flags set by callers with what the system reports.
 */
#include "engine/platform/device.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <openssl/sha.h>
#include <sys/utsname.h>

#include <langinfo.h>
#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <span>
#include <utility>

#include "engine/core/per_run.h"
#include "engine/platform/resources.h"

namespace raxen {
namespace {

constexpr size_t kIdDigits = 32;
constexpr auto kInterfaceCheckPeriod = std::chrono::seconds(1);

struct DeviceState {
  DeviceProfile profile;
  bool isPluggedIn = true;
  bool watchesInterfaces = false;
  bool hasInterface = true;
  std::chrono::steady_clock::time_point nextInterfaceCheck;
  bool keepsScreenAwake = false;
  /// Whether a window has detected the display, which until then may still be being opened on another thread.
  bool hasDisplay = false;
};

DeviceState& State() { return PerRun<DeviceState>(); }

std::string FirstLine(const std::filesystem::path& file) {
  std::string line;
  std::ifstream stream(file);
  std::getline(stream, line);
  return line;
}

// Returns the text after the first ": " on the first line that starts with the name, which on a
// machine with several processors describes the first one listed. The result is empty when the
// file or the field is missing.
std::string ProcessorField(std::string_view name) {
  std::ifstream stream("/proc/cpuinfo");
  for (std::string line; std::getline(stream, line);) {
    const size_t colon = line.find(": ");
    if (line.starts_with(name) && colon != std::string::npos) return line.substr(colon + 2);
  }
  return {};
}

/// The id is the guest's account, so it is kept in the data folder and travels with it. It is first derived from the
/// machine and the folder, so that the account is found again if the file is lost.
std::string LoadUniqueId(const std::filesystem::path& folder, const std::string& bundleId) {
  const std::filesystem::path file = folder / "device-id";
  std::string id = FirstLine(file);
  // Only exactly 32 lower-case hex digits are accepted. A missing, shortened or edited file falls
  // through, and a newly derived id overwrites it.
  if (id.size() == kIdDigits && id.find_first_not_of("0123456789abcdef") == std::string::npos) return id;

  std::string machine = FirstLine("/etc/machine-id");
  // Without a machine id the seed is random, so in that case the id can be repeated only by
  // reading it back from the file.
  if (machine.empty()) {
    std::random_device random;
    machine = fmt::format("{} {} {} {}", random(), random(), random(), random());
  }
  // The folder is part of the seed, so two data folders on one machine get different ids. Changing
  // the order or the separators here would change every id derived from now on.
  const std::string seed = fmt::format("{}\n{}\n{}", bundleId, machine, folder.string());
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(seed.data()), seed.size(), digest.data());
  // The first 16 of the digest's 32 bytes, at two digits each, give the 32 digits that the check
  // above expects.
  id = fmt::format("{:02x}", fmt::join(std::span(digest).first(kIdDigits / 2), ""));
  std::ofstream(file) << id << '\n';
  return id;
}

/// The languages that phones are set to most, by their codes.
constexpr std::pair<std::string_view, std::string_view> kLanguageNames[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},  {"bn", "Bengali"},
    {"ca", "Catalan"},    {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},     {"el", "Greek"},
    {"en", "English"},    {"es", "Spanish"},    {"et", "Estonian"},   {"eu", "Basque"},     {"fa", "Persian"},
    {"fi", "Finnish"},    {"fil", "Filipino"},  {"fo", "Faroese"},    {"fr", "French"},     {"he", "Hebrew"},
    {"hi", "Hindi"},      {"hr", "Croatian"},   {"hu", "Hungarian"},  {"id", "Indonesian"}, {"is", "Icelandic"},
    {"it", "Italian"},    {"ja", "Japanese"},   {"ko", "Korean"},     {"lt", "Lithuanian"}, {"lv", "Latvian"},
    {"ms", "Malay"},      {"nb", "Norwegian"},  {"nl", "Dutch"},      {"nn", "Norwegian"},  {"no", "Norwegian"},
    {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},    {"sk", "Slovak"},
    {"sl", "Slovenian"},  {"sr", "Serbian"},    {"sv", "Swedish"},    {"sw", "Swahili"},    {"ta", "Tamil"},
    {"th", "Thai"},       {"tl", "Filipino"},   {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"ur", "Urdu"},
    {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

void DetectCulture(DeviceProfile& profile) {
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    // Only the first, most preferred locale counts. SDL returns the list as a single allocation,
    // so one SDL_free releases the strings too, and the code has to be copied before that.
    profile.languageCode = locales[0].language ? locales[0].language : "";
    profile.language = profile.languageCode == "ko"   ? SystemLanguage::Korean
                       : profile.languageCode == "en" ? SystemLanguage::English
                                                      : SystemLanguage::Other;
    SDL_free(locales);
  }
  // A separate locale object reads the user's number format from the environment without touching
  // the process-wide locale, which would change how C functions print and parse numbers.
  if (const locale_t locale = newlocale(LC_NUMERIC_MASK, "", nullptr)) {
    // Both separators change together: with a decimal comma, 1,234.5 is written 1.234,5. Any other
    // decimal sign leaves the defaults in place.
    if (*nl_langinfo_l(RADIXCHAR, locale) == ',') {
      profile.decimalSeparator = ',';
      profile.groupSeparator = '.';
    }
    freelocale(locale);
  }
  const time_t now = time(nullptr);
  // The offset is the one in force now, daylight saving included, and it is not refreshed if the
  // zone changes later.
  if (tm local{}; localtime_r(&now, &local)) profile.utcOffsetSeconds = static_cast<int>(local.tm_gmtoff);
}

void DetectHardware(DeviceProfile& profile) {
  if (std::string model = FirstLine("/sys/class/dmi/id/product_name"); !model.empty()) profile.model = std::move(model);
  if (utsname system{}; uname(&system) == 0)
    profile.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
  if (std::string name = ProcessorField("model name"); !name.empty()) profile.processorName = std::move(name);
  // atoi stops at the decimal point, so "2400.123" becomes 2400, and a missing field, which
  // arrives as an empty string, becomes 0.
  profile.processorMegahertz = std::atoi(ProcessorField("cpu MHz").c_str());
  profile.processorCount = SDL_GetCPUCount();
  profile.memoryMegabytes = SDL_GetSystemRAM();
}

bool HasNetworkInterface() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return true;  // Unknown: let the request itself find out.
  bool found = false;
  for (const ifaddrs* each = interfaces; each && !found; each = each->ifa_next) {
    // The address pointer may be null for an interface without one, so it is tested first.
    // Loopback is left out because it is up even on a machine with no network.
    found = each->ifa_addr && (each->ifa_addr->sa_family == AF_INET || each->ifa_addr->sa_family == AF_INET6) &&
            (each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(interfaces);
  return found;
}

}  // namespace

DeviceProfile& Device::Profile() { return State().profile; }

void Device::Detect() {
  DeviceProfile& profile = Profile();
  DetectCulture(profile);
  DetectHardware(profile);
  // With no data folder there is nowhere to keep an id, so the profile's fixed default stays.
  if (!Resources::DataFolder().empty()) profile.uniqueId = LoadUniqueId(Resources::DataFolder(), profile.bundleId);
}

void Device::DetectDisplay() {
  State().hasDisplay = true;
  DeviceProfile& profile = Profile();
  if (SDL_DisplayMode mode; SDL_GetDesktopDisplayMode(0, &mode) == 0) {
    profile.screenWidth = mode.w;
    profile.screenHeight = mode.h;
  }
  SDL_GetDisplayDPI(0, &profile.dpi, nullptr, nullptr);
  // glGetString returns null when no context is current on this thread, and the default name is
  // then kept.
  if (const GLubyte* name = glGetString(GL_RENDERER)) profile.graphicsName = reinterpret_cast<const char*>(name);
  if (const GLubyte* name = glGetString(GL_VERSION)) profile.graphicsVersion = reinterpret_cast<const char*>(name);
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &profile.maxTextureSize);
}

std::string Device::LanguageName() {
  // The two languages of the game may be set without a code, as a test or the playtest does.
  if (Language() == SystemLanguage::English) return "English";
  if (Language() == SystemLanguage::Korean) return "Korean";
  std::string code = Profile().languageCode;
  if (code.empty()) return "Unknown";
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF. After this step "FR" finds "French", and an unlisted "XX" comes back as "xx".
  std::ranges::transform(code, code.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const auto* known =
      std::ranges::find(kLanguageNames, std::string_view(code), &std::pair<std::string_view, std::string_view>::first);
  return known != std::end(kLanguageNames) ? std::string(known->second) : code;
}

bool Device::IsNetworkReachable() {
  DeviceState& state = State();
  // The next check time starts at the clock's zero, so the first call after watching begins looks
  // at once. Later calls reuse the stored answer for a second, which keeps this cheap enough for
  // each frame. Without watching, hasInterface stays true and only the plug decides.
  if (state.watchesInterfaces && std::chrono::steady_clock::now() >= state.nextInterfaceCheck) {
    state.nextInterfaceCheck = std::chrono::steady_clock::now() + kInterfaceCheckPeriod;
    state.hasInterface = HasNetworkInterface();
  }
  return state.isPluggedIn && state.hasInterface;
}

void Device::SetNetworkReachable(bool reachable) { State().isPluggedIn = reachable; }

void Device::WatchNetworkInterfaces() { State().watchesInterfaces = true; }

bool Device::KeepsScreenAwake() { return State().keepsScreenAwake; }

void Device::SetKeepScreenAwake(bool awake) {
  DeviceState& state = State();
  state.keepsScreenAwake = awake;
  // The wish is stored in any case, but SDL is left alone until hasDisplay is set. That flag is
  // tested first so that SDL is not even asked about video while another thread may be opening it.
  if (state.hasDisplay && SDL_WasInit(SDL_INIT_VIDEO)) awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

}  // namespace raxen
