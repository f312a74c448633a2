/*
 * Fills the event server's records and writes them as JSON. The `ReqBase` constructor gathers what
 * identifies the game and device, `OnSpawn` adds what depends on the moment, and `Params` yields
 * the block peculiar to each kind of record. `ConvertJson` joins these with any custom values into
 * one object. Members are written in the order listed here, since the JSON type keeps insertion
 * order.
 */
#include "online/analytics/hbx_records.h"

#include "engine/platform/device.h"
#include "online/analytics/hbx_event.h"
#include "online/net/wire_json.h"

namespace raxen {
namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const DevicesInfo& info) {
  return {{"device_model", info.device_model},
          {"os_version", info.os_version},
          {"display_width", info.display_width},
          {"display_height", info.display_height},
          {"dpi", info.dpi},
          {"cpu_name", info.cpu_name},
          {"cpu_core", info.cpu_core},
          {"cpu_clock", info.cpu_clock},
          {"system_memory", info.system_memory},
          {"gpu_memory", info.gpu_memory},
          {"gpu_name", info.gpu_name},
          {"gpu_version", info.gpu_version},
          {"gpu_max_texture_size", info.gpu_max_texture_size}};
}

Json ToJson(const ParamInappPurchase& purchase) {
  return {{"order_id", purchase.order_id},
          {"product_id", purchase.product_id},
          {"currency_code", purchase.currency_code},
          {"currency_price", purchase.currency_price},
          {"receipt", purchase.receipt}};
}

Json ToJson(const ParamSession& session) { return {{"at", session.at}}; }
Json ToJson(const ParamProgress& progress) { return {{"step", progress.step}, {"init", progress.init}}; }
Json ToJson(const ParamAdImpression& ad) { return {{"ad_type", ad.ad_type}}; }
Json ToJson(const ParamCurrency& flow) { return {{"amount", flow.amount}, {"at", flow.at}, {"type", flow.type}}; }
Json ToJson(const ParamStage& stage) { return {{"stage", stage.stage}}; }

}  // namespace

ReqBase::ReqBase(std::string eventName)
    : event_name(std::move(eventName)),
      token(HbxEvent::Token()),
      device_id(Device::UniqueId()),
      bundle_id(Device::Profile().bundleId),
      app_version(Device::AppVersion()),
      platform(wire::kPlatform) {}

// The constructor does not fill the user id, so a record made without the pool needs an explicit
// call to this before it is posted.
void ReqBase::OnSpawn() { custom_user_id = HbxEvent::UID(); }

// Null means the record has no block of its own, and `ConvertJson` then leaves out "event_params"
// unless custom values are passed.
Json ReqBase::Params() const { return nullptr; }

template <class Block>
Json ReqWith<Block>::Params() const {
  return ToJson(event_params);
}

// The body of `Params` is visible only in this source, so each block type must be instantiated
// here. A new one needs its own `ToJson` overload and a line in this list, or linking fails.
template class ReqWith<DevicesInfo>;
template class ReqWith<ParamSession>;
template class ReqWith<ParamProgress>;
template class ReqWith<ParamAdImpression>;
template class ReqWith<ParamInappPurchase>;
template class ReqWith<ParamCurrency>;
template class ReqWith<ParamStage>;

// The screen is taken at spawn time, so each session beat names the one showing at that moment.
void ReqSession::OnSpawn() {
  ReqBase::OnSpawn();
  event_params.at = HbxEvent::ScreenView();
}

// Sizes and counts are stored as text, so a width of 1080 is sent as "1080".
DevicesInfo::DevicesInfo() {
  const DeviceProfile& device = Device::Profile();
  device_model = device.model;
  os_version = device.operatingSystem;
  display_width = std::to_string(device.screenWidth);
  display_height = std::to_string(device.screenHeight);
  dpi = StringHelper::ObjectToString(device.dpi);
  cpu_name = device.processorName;
  cpu_core = std::to_string(device.processorCount);
  cpu_clock = std::to_string(device.processorMegahertz);
  system_memory = std::to_string(device.memoryMegabytes);
  gpu_memory = std::to_string(device.graphicsMegabytes);
  gpu_name = device.graphicsName;
  gpu_version = device.graphicsVersion;
  gpu_max_texture_size = std::to_string(device.maxTextureSize);
}

std::string HbxEventJson::ConvertJson(const ReqBase& record, const TextParameters* customParams) {
  Json json{{"event_name", record.event_name}, {"token", record.token.value_or("")},
            {"device_id", record.device_id},   {"custom_user_id", record.custom_user_id},
            {"bundle_id", record.bundle_id},   {"app_version", record.app_version},
            {"platform", record.platform}};
  Json params = record.Params();
  if (customParams) {
    if (!record.token) json["token"] = nullptr;
    // Custom events thus carry "event_params" even with no values at all, as an empty object.
    if (params.is_null()) params = Json::object();
    // Fixed values go in first, so the event's own value wins under the same key: fixed "mode" =
    // "easy" and own "mode" = "hard" give "hard". Keys must match exactly here, case included.
    for (const TextParameters* values : {&HbxEvent::DictCustomFixedValue(), customParams}) {
      for (const auto& [key, value] : *values) params[key] = value;
    }
  }
  if (!params.is_null()) json["event_params"] = std::move(params);
  return wire::Write(json);
}

}  // namespace raxen
