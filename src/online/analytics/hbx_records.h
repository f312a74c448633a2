#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/per_run.h"
#include "online/analytics/event_parameters.h"

namespace raxen {

class IPool {
 public:
  virtual ~IPool() = default;

  /// Runs each time the record is taken for sending.
  virtual void OnSpawn() = 0;
};

/// A record on loan from its type's stack of spare ones, to which it returns when the scope ends.
template <class T>
class ClassPoolScope {
 public:
  static ClassPoolScope Spawn() {
    auto& spares = PerRun<Spares>().records;
    if (spares.empty()) spares.push_back(std::make_unique<T>());
    std::unique_ptr<T> record = std::move(spares.back());
    spares.pop_back();
    record->OnSpawn();
    return ClassPoolScope(std::move(record));
  }

  ~ClassPoolScope() { Dispose(); }

  void Dispose() {
    if (Value) PerRun<Spares>().records.push_back(std::move(Value));
  }

  std::unique_ptr<T> Value;

 private:
  struct Spares {
    std::vector<std::unique_ptr<T>> records;
  };

  explicit ClassPoolScope(std::unique_ptr<T> record) : Value(std::move(record)) {}
};

/// The block that identifies every record sent to the event server. Members bear their names on the wire.
class ReqBase : public IPool {
 public:
  void OnSpawn() override;

  /// The member "event_params"; null for a record that has none.
  virtual nlohmann::ordered_json Params() const;

  std::string event_name;
  std::optional<std::string> token;
  std::string device_id;
  int64_t custom_user_id = 0;
  std::string bundle_id;
  std::string app_version;
  std::string platform;

 protected:
  explicit ReqBase(std::string eventName);
};

/// A record with a nested block of parameters.
template <class Block>
class ReqWith : public ReqBase {
 public:
  nlohmann::ordered_json Params() const override;

  Block event_params;

 protected:
  using ReqBase::ReqBase;
};

/// The device's description, gathered when it is made.
struct DevicesInfo {
  DevicesInfo();

  std::string device_model, os_version, display_width, display_height, dpi;
  std::string cpu_name, cpu_core, cpu_clock, system_memory;
  std::string gpu_memory, gpu_name, gpu_version, gpu_max_texture_size;
};

struct ParamSession {
  std::string at;
};

struct ParamProgress {
  int step = 0;
  bool init = false;
};

struct ParamAdImpression {
  std::string ad_type;
};

struct ParamInappPurchase {
  std::string order_id, product_id, currency_code, currency_price, receipt;
};

struct ParamCurrency {
  int amount = 0;
  std::string at, type;
};

struct ParamStage {
  int stage = 0;
};

using ReqCurrency = ReqWith<ParamCurrency>;
using ReqStage = ReqWith<ParamStage>;

// clang-format off
struct ReqCustom final : ReqBase { ReqCustom() : ReqBase("") {} };
struct ReqInitialize final : ReqBase { ReqInitialize() : ReqBase("user_engagement") {} };
struct DeviceSpecInfo final : ReqWith<DevicesInfo> { DeviceSpecInfo() : ReqWith("device_spec_info") {} };
struct ReqProgress final : ReqWith<ParamProgress> { ReqProgress() : ReqWith("progress") {} };
struct ReqAdImpression final : ReqWith<ParamAdImpression> { ReqAdImpression() : ReqWith("ad_impression") {} };
struct ReqInappPurchase final : ReqWith<ParamInappPurchase> { ReqInappPurchase() : ReqWith("inapp_purchase") {} };
struct ReqHardCurrencyEarned final : ReqCurrency { ReqHardCurrencyEarned() : ReqWith("hard_currency_earned") {} };
struct ReqHardCurrencySpent final : ReqCurrency { ReqHardCurrencySpent() : ReqWith("hard_currency_spent") {} };
struct ReqSoftCurrencyEarned final : ReqCurrency { ReqSoftCurrencyEarned() : ReqWith("soft_currency_earned") {} };
struct ReqSoftCurrencySpent final : ReqCurrency { ReqSoftCurrencySpent() : ReqWith("soft_currency_spent") {} };
struct ReqStageStart final : ReqStage { ReqStageStart() : ReqWith("stage_start") {} };
struct ReqStageEnd final : ReqStage { ReqStageEnd() : ReqWith("stage_end") {} };
// clang-format on

struct ReqSession final : ReqWith<ParamSession> {
  ReqSession() : ReqWith("session") {}
  void OnSpawn() override;
};

class HbxEventJson {
 public:
  /// With `customParams`, the fixed custom values and then these become the record's "event_params".
  static std::string ConvertJson(const ReqBase& record, const TextParameters* customParams);
};

}  // namespace raxen
