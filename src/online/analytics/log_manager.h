#pragma once

#include <initializer_list>
#include <optional>

#include "engine/platform/attribution_service.h"
#include "framework/singleton_behaviour.h"
#include "gamedata/ports/analytics_port.h"
#include "online/analytics/attribution_settings.h"
#include "online/analytics/event_parameters.h"
#include "online/analytics/log_data_cache.h"

namespace raxen {

struct EFLoginData;

/// The one facade through which the game reports what the player does. An operation bears the name of its event, and
/// sends the fixed parameters, a block that describes the player, and its own. It also counts launches, sums the
/// stage drops of the day and starts the install-attribution service. It outlives the start-up scene.
class LogManager final : public SingletonBehaviour<LogManager>, public AnalyticsPort {
 public:
  static constexpr AttributionEnvironment Environment = AttributionEnvironment::Production;
  static constexpr AttributionLogLevel LogLevel = AttributionLogLevel::Error;

  /// Loaded at its first use in a run, which counts the launch.
  struct LogDataCache& LogDataCache();

  void CacheCurrency(Enum_CurrencyType type, double amount) override;
  void CacheDropEquipment(Enum_EquipmentType type, int index) override;
  void SendCachedAppEvent() override;

  /// These two need no player, and may be raised from the first frame on.
  void INITIAL_LAUNCH_FUNNEL(int index) override;
  void PROGRESS(int step) override;

  void APP_LAUNCHED();
  void SESSION_CONNECT();
  void SESSION_TIME();
  void STATE_INFO() override;

  void HARD_CURRENCY_EARNED(int amount, Text at, Text at_detail) override;
  void HARD_CURRENCY_SPENT(int amount, Text at, Text at_detail) override;
  void SOFT_CURRENCY_EARNED(double amount, Text type, Text type_detail, Text at, Text at_detail) override;
  void SOFT_CURRENCY_EARNED_STAGE(double amount, Text type);
  void SOFT_CURRENCY_SPENT(double amount, Text type, Text type_detail, Text at, Text at_detail) override;

  void EQUIPMENT_EARNED(Text type, int id, int level, Text at, Text at_detail) override;
  void EQUIPMENT_EARNED_STAGE(Text type, int id, int level, int amount);
  void EQUIPMENT_EARNED_GACHA(Text type, int id, int level, int amount, int count) override;
  void SKILL_EARNED(int id, int level, Text at) override;
  void SKILL_EARNED_GACHA(int id, int level, int amount, int count) override;

  void STAT_GROWTH(Text type, int id, int previous_level, int current_level, double amount) override;
  void STAT_RESET() override;
  void LEVEL_UP() override;
  void GUIDE_MISSION_CLEAR(int amount, int id, Text rewardtype, int rewardindex) override;
  void QUEST_COMPLETED(Text type, int id) override;

  void DUNGEON_END(Text at, int level, int type, int state) override;
  void STAGE_FAILED_INFO() override;
  void STAGE_BOSS_END(Text type, float state) override;
  void UPDATE_BEST_STAGE() override;

  /// For the install-attribution service; they do nothing unless it has started.
  void LogEvent(Text logEvent);
  void LogRevenueEvent(double localizedPrice, Text isoCurrencyCode, Text transactionID);

  /// Events raised after this are dropped.
  void Clear() { _parameters.reset(); }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnApplicationPause(bool isPaused) override;
  void OnApplicationQuit() override;

 private:
  /// How much an event tells of the player; each holds the one before.
  enum class Detail { None, Default, Equipment, Currencies };

  /// One of an event's own parameters.
  struct Parameter {
    Parameter(const char* key, ParameterValue value) : key(key), value(std::move(value)) {}
    Parameter(const char* key, Text text) : key(key), value(std::string(text)) {}

    const char* key;
    ParameterValue value;
  };

  void Send(const char* name, std::initializer_list<Parameter> own = {}, Detail detail = Detail::Default);
  void SendSoftCurrency(const char* name, double amount, Text type, Text type_detail, Text at, Text at_detail);
  void OnLogin(bool isSuccess, const EFLoginData* loginData);
  void InitAttribution();

  std::optional<EventParameters> _parameters{std::in_place};
  std::optional<struct LogDataCache> _logDataCache;
  std::optional<AttributionSettings> _attributionSettings;
  Handle<AttributionService> _attribution;  ///< Set once the service has started.
};

}  // namespace raxen
