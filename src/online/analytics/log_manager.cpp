/*
 * Turns what happens in the game into analytics events. Most operations pack their arguments into
 * key and value pairs and hand them to Send, which fills one shared parameter set with as much
 * about the player as the event asks for and then logs it. Stage drops take a longer way: they add
 * up in a cache that is saved on pause and on quit, until SendCachedAppEvent reports the sums and
 * empties it. The attribution service stands apart; it is started from OnStart, and only LogEvent
 * and LogRevenueEvent use it.
 */
#include "online/analytics/log_manager.h"

#include <cctype>

#include "engine/core/numeric.h"
#include "engine/platform/device.h"
#include "engine/scene/world.h"
#include "framework/format.h"
#include "framework/number_text.h"
#include "gamedata/progression/stat_growth_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/save/time_manager.h"
#include "online/analytics/ef_analytics.h"
#include "online/analytics/hbx_event.h"
#include "online/analytics/player_parameters.h"
#include "online/net/ef_login.h"

namespace raxen {
namespace {

// The dashboards match these letter for letter, slips included.
constexpr const char* kFunnelSteps[] = {
    "00. App Launched",           "01. Title Screen is Disaplyed", "02. Loading Resources Finished",
    "03. First Cutscene Started", "04. Dialogue Started",          "05. Dialogue  Ended"};

// The six named steps cover indexes 0 to 5, and later ones are numbered guide quests: 6 gives "06
// Guide Quest_00 Finished" and 7 gives "07 Guide Quest_01 Finished". The subtraction is done in 64
// bits, so that no int index can overflow it.
std::string FunnelStep(int index) {
  if (HasIndex(kFunnelSteps, index)) return kFunnelSteps[index];
  return Format("{0:D2} Guide Quest_{1:D2} Finished", index, int64_t{index} - CountOf(kFunnelSteps));
}

/// Gold outgrows any integer, so it is reported as the text that the player sees.
ParameterValue Amount(double amount, std::string_view type) {
  // std::tolower is defined only for EOF and values that fit an unsigned char, hence the parameter
  // type. The projection lowers the letters of the type alone, so the word searched for must stay
  // in lower case. It matches anywhere in the type.
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  if (std::ranges::search(type, std::string_view("gold"), {}, lower).empty()) return Saturate<int64_t>(amount);
  return DoubleExtension::ToUnitString(amount);
}

}  // namespace

void LogManager::OnCreate() {
  SingletonBehaviour::OnCreate();
  // Registered with this object as the owner, which is what RemoveAllOf uses on quit.
  EFLogin::OnLogin().Add(*this, std::bind_front(&LogManager::OnLogin, this));
}

void LogManager::OnStart() {
  InitAttribution();
  // Called for its side effect: the first use loads the cache and counts the launch, even in a run
  // that raises no event.
  LogDataCache();
}

// Saves on pause and on resume alike. A mobile system may end a paused app without a quit, so the
// cache can't wait for OnApplicationQuit.
void LogManager::OnApplicationPause(bool /*isPaused*/) { LogDataCache().Save(); }

void LogManager::OnApplicationQuit() {
  EFLogin::OnLogin().RemoveAllOf(*this);
  // Clear stops the events but leaves the drop cache alone, so drops not yet reported are still
  // written by the next line.
  Clear();
  LogDataCache().Save();
}

void LogManager::OnLogin(bool isSuccess, const EFLoginData* loginData) {
  if (isSuccess) EFAnalytics::SetFixedParameter("userid", loginData->UID);
}

LogDataCache& LogManager::LogDataCache() {
  if (!_logDataCache) {
    // Before "::" the name means the struct, although the member function of the same name hides
    // it elsewhere in this class.
    _logDataCache = LogDataCache::Load();
    // A new record goes from -1 to 0, and a stored 4 becomes 5. The optional is filled once per
    // manager, so further calls don't count again.
    _logDataCache->SessionCount = SaturatingAdd(_logDataCache->SessionCount, 1);
  }
  return *_logDataCache;
}

void LogManager::CacheCurrency(Enum_CurrencyType type, double amount) {
  // A currency not yet in the map starts at 0, so its first drop needs no special case.
  LogDataCache().CachedDropCurrency[type] += amount;
}

void LogManager::CacheDropEquipment(Enum_EquipmentType type, int index) {
  int& count = LogDataCache().DropsOf(type)[index];
  count = SaturatingAdd(count, 1);
}

void LogManager::SendCachedAppEvent() {
  auto& cache = LogDataCache();
  for (const Enum_EquipmentType type : kEquipmentTypes) {
    // One event goes out per item id, with the level fixed at 1: three drops of ring 7 become a
    // single event with id 7 and amount 3.
    for (const auto& [id, count] : cache.DropsOf(type))
      EQUIPMENT_EARNED_STAGE(EnumUtils::ToEnumString(type), id, 1, count);
  }
  for (const auto& [type, amount] : cache.CachedDropCurrency)
    SOFT_CURRENCY_EARNED_STAGE(amount, EnumUtils::ToEnumString(type));
  cache.ClearCache();
}

// Needs the own parameters only while it runs: the array behind an initializer_list ends with the
// caller's statement, so the list must not be kept for later.
void LogManager::Send(const char* name, std::initializer_list<Parameter> own, Detail detail) {
  if (!_parameters) return;
  // A report that fails must not take the purchase or the battle that raised it along.
  Guarded([&] {
    EFAnalytics::InitParameters(*_parameters);
    // The comparisons rely on the order of the Detail enumerators. Equipment adds the default and
    // equipment blocks, Currencies adds all three, and None leaves just the fixed and own
    // parameters.
    if (detail >= Detail::Default) AddDefaultParameters(*_parameters);
    if (detail >= Detail::Equipment) AddEquipmentParameters(*_parameters);
    if (detail >= Detail::Currencies) AddCurrencyParameters(*_parameters);
    for (const Parameter& parameter : own) _parameters->Set(parameter.key, parameter.value);
    EFAnalytics::LogEvent(name, &*_parameters);
  });
}

void LogManager::INITIAL_LAUNCH_FUNNEL(int index) {
  const std::string step = FunnelStep(index);
  // Detail::None matters here: the player blocks need the login and the loaded save, and this
  // event may come before both.
  Send(
      "INITIAL_LAUNCH_FUNNEL",
      {{"step", Text(step)}, {"count", LogDataCache().SessionCount}, {"frame", TimeManager::Instance().FrameCounter()}},
      Detail::None);
}

void LogManager::PROGRESS(int step) {
  // Goes to HbxEvent instead of Send, so it tests _parameters itself to fall silent after Clear.
  // The second argument is true only during the first launch, when the count is 0.
  if (_parameters) HbxEvent::ReportProgress(step, LogDataCache().SessionCount == 0);
}

void LogManager::APP_LAUNCHED() { Send("APP_LAUNCHED"); }
void LogManager::SESSION_CONNECT() { Send("SESSION_CONNECT"); }
void LogManager::SESSION_TIME() { Send("SESSION_TIME"); }
void LogManager::STATE_INFO() { Send("STATE_INFO", {}, Detail::Currencies); }
void LogManager::LEVEL_UP() { Send("LEVEL_UP"); }
void LogManager::STAGE_FAILED_INFO() { Send("STAGE_FAILED_INFO"); }
void LogManager::UPDATE_BEST_STAGE() { Send("UPDATE_BEST_STAGE"); }

void LogManager::HARD_CURRENCY_EARNED(int amount, Text at, Text at_detail) {
  Send("HARD_CURRENCY_EARNED", {{"amount", amount}, {"at", at}, {"at_detail", at_detail}});
}

void LogManager::HARD_CURRENCY_SPENT(int amount, Text at, Text at_detail) {
  Send("HARD_CURRENCY_SPENT", {{"amount", amount}, {"at", at}, {"at_detail", at_detail}});
}

void LogManager::SendSoftCurrency(const char* name, double amount, Text type, Text type_detail, Text at,
                                  Text at_detail) {
  // The type also decides the form of the amount: a type containing "gold" sends text, any other a
  // whole number.
  Send(name, {{"amount", Amount(amount, type)},
              {"at", at},
              {"type", type},
              {"type_detail", type_detail},
              {"at_detail", at_detail}});
}

void LogManager::SOFT_CURRENCY_EARNED(double amount, Text type, Text type_detail, Text at, Text at_detail) {
  SendSoftCurrency("SOFT_CURRENCY_EARNED", amount, type, type_detail, at, at_detail);
}

void LogManager::SOFT_CURRENCY_SPENT(double amount, Text type, Text type_detail, Text at, Text at_detail) {
  SendSoftCurrency("SOFT_CURRENCY_SPENT", amount, type, type_detail, at, at_detail);
}

void LogManager::SOFT_CURRENCY_EARNED_STAGE(double amount, Text type) {
  Send("SOFT_CURRENCY_EARNED", {{"amount", Amount(amount, type)}, {"type", type}});
}

void LogManager::EQUIPMENT_EARNED(Text type, int id, int level, Text at, Text at_detail) {
  Send("EQUIPMENT_EARNED", {{"type", type}, {"id", id}, {"level", level}, {"at", at}, {"at_detail", at_detail}});
}

void LogManager::EQUIPMENT_EARNED_STAGE(Text type, int id, int level, int amount) {
  Send("EQUIPMENT_EARNED_STAGE", {{"type", type}, {"id", id}, {"level", level}, {"amount", amount}});
}

void LogManager::EQUIPMENT_EARNED_GACHA(Text type, int id, int level, int amount, int count) {
  Send("EQUIPMENT_EARNED_GACHA", {{"type", type}, {"id", id}, {"level", level}, {"amount", amount}, {"count", count}});
}

void LogManager::SKILL_EARNED(int id, int level, Text at) {
  Send("SKILL_EARNED", {{"id", id}, {"level", level}, {"at", at}});
}

void LogManager::SKILL_EARNED_GACHA(int id, int level, int amount, int count) {
  Send("SKILL_EARNED_GACHA", {{"id", id}, {"level", level}, {"amount", amount}, {"count", count}});
}

// The amount follows the same rule as a currency, judged by the growth's type.
void LogManager::STAT_GROWTH(Text type, int id, int previous_level, int current_level, double amount) {
  Send("STAT_GROWTH", {{"type", type},
                       {"id", id},
                       {"previous_level", previous_level},
                       {"current_level", current_level},
                       {"amount", Amount(amount, type)}});
}

void LogManager::STAT_RESET() { Send("STAT_RESET", {{"count", PlayerDataManager::StatGrowthData().ResetCount}}); }

void LogManager::GUIDE_MISSION_CLEAR(int amount, int id, Text rewardtype, int rewardindex) {
  Send("GUIDE_MISSION_CLEAR",
       {{"amount", amount}, {"id", id}, {"rewardtype", rewardtype}, {"rewardindex", rewardindex}});
}

void LogManager::QUEST_COMPLETED(Text type, int id) { Send("QUEST_COMPLETED", {{"id", id}, {"type", type}}); }

void LogManager::DUNGEON_END(Text at, int level, int type, int state) {
  Send("DUNGEON_END", {{"at", at}, {"level", level}, {"type", type}, {"state", state}}, Detail::Equipment);
}

void LogManager::STAGE_BOSS_END(Text type, float state) {
  Send("STAGE_BOSS_END", {{"type", type}, {"state", state}}, Detail::Equipment);
}

void LogManager::InitAttribution() {
  if (!Device::IsMobile()) return;
  // Kept in a member because LogRevenueEvent reads the revenue token from it long after this
  // method has returned.
  _attributionSettings = AttributionSettings::GetFromResources();
  if (!_attributionSettings || !_attributionSettings->IsValid()) return;
  // The service is looked for on a root object of the world, by name. A missing object or
  // component ends the set-up quietly, and attribution stays off.
  const auto host = std::ranges::find(World::Roots(), AttributionService::kHostName, &SceneObject::Name);
  AttributionService* service = host == World::Roots().end() ? nullptr : (*host)->GetComponent<AttributionService>();
  if (!service) return;

  const AttributionSettings& settings = *_attributionSettings;
  // Set ahead of Launch, so that the service already has the user id when it starts.
  service->SetSessionParameter("user_id", Device::UniqueId());
  service->Launch({settings.AppToken(),
                   Environment,
                   LogLevel,
                   service->options,
                   {settings.SecretId(), settings.Info1(), settings.Info2(), settings.Info3(), settings.Info4()}});
  // Assigned last, so a set handle means that valid settings were found and Launch was called.
  _attribution = service;
}

void LogManager::LogEvent(Text logEvent) {
  if (_attribution && !logEvent.empty()) _attribution->TrackEvent({std::string(logEvent)});
}

void LogManager::LogRevenueEvent(double localizedPrice, Text isoCurrencyCode, Text transactionID) {
  // This test covers the settings too, since InitAttribution sets the handle only after it has
  // checked them.
  if (!_attribution) return;
  _attribution->TrackEvent({_attributionSettings->RevenueEventToken(), localizedPrice, std::string(isoCurrencyCode),
                            std::string(transactionID)});
}

}  // namespace raxen
