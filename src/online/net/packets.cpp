/*
 * Builds the JSON bodies of the load and save requests and reads the answers to them. The base
 * class fills in the login and device members, and ToJson lets the derived packet append its own
 * after them. Answers go through ParseResponse, which reads the common members and then picks the
 * ReadData overload by the type of the response's data. One value that does not convert discards
 * the whole answer.
 */
#include "online/net/packets.h"

#include "engine/platform/device.h"
#include "framework/format.h"
#include "framework/inhouse/number_utils.h"
#include "gamedata/save/player_data_extension.h"
#include "online/net/ef_login.h"
#include "online/net/wire_json.h"

namespace raxen {
namespace {

using nlohmann::json;

/// A member that is absent keeps its default.
template <class T>
void ReadMember(const json& object, const char* member, T (*convert)(const json&), T& target) {
  if (const json* value = wire::Find(object, member)) target = convert(*value);
}

/// A list that is absent is empty.
const json::array_t& ListOf(const json& object, const char* member) {
  // Static because the function returns a reference, which must outlive the call.
  static const json::array_t kEmpty;
  const json* list = wire::Find(object, member);
  // A member that is there but is not a list makes get_ref throw, so it is not taken for an empty
  // one.
  return list ? list->get_ref<const json::array_t&>() : kEmpty;
}

void ReadData(const json& body, std::vector<NetPlayerDataSlot>& slots) {
  for (const json& entry : ListOf(body, "data")) {
    NetPlayerDataSlot& slot = slots.emplace_back();
    ReadMember(entry, "category", &wire::ToText, slot.category);
    ReadMember(entry, "data", &wire::ToText, slot.data);
    ReadMember(entry, "timestamp", &wire::ToDouble, slot.timestamp);
  }
}

void ReadData(const json& body, PlayerSaveResponse& save) {
  // Unlike the list above, "data" is required here: at() throws when it is absent.
  const json& data = body.at("data");
  // Find sees no members in a value that is not an object, so without this check "data": null
  // would pass for an answer with no parts.
  if (!data.is_object()) throw std::invalid_argument("no data");
  ReadMember(data, "serverTimestamp", &wire::ToLong, save.serverTimestamp);
  for (const json& entry : ListOf(data, "userData")) {
    PlayerDataTimeStamp& stamp = save.userData.emplace_back();
    ReadMember(entry, "category", &wire::ToText, stamp.category);
    ReadMember(entry, "timestamp", &wire::ToDouble, stamp.timestamp);
  }
}

template <class T>
std::optional<T> ParseResponse(std::string_view text) {
  try {
    const json body = json::parse(text);
    // A bare list or number is valid JSON too, and would otherwise give a response made of
    // defaults.
    if (!body.is_object()) return std::nullopt;
    T response;
    ReadMember(body, "code", &wire::ToLong, response.code);
    ReadMember(body, "msg", &wire::ToInt, response.msg);
    ReadData(body, response.data);
    return response;
  } catch (const std::exception&) {
    // Reached for malformed text, wrong types and numbers out of range alike; the half-filled
    // response is lost with the scope.
    return std::nullopt;
  }
}

std::string Describe(const UserResponse& response, size_t partCount) {
  return Format("IsSuccess : {0}, msg : {1}, data : {2}", response.code, response.msg, Format("{0} parts", partCount));
}

}  // namespace

// Members are set in the order of their declaration, so value() throws for a missing login at uid,
// before token reads the answer through the arrow.
PacketBase::PacketBase(std::string subUrl)
    : SubURL(std::move(subUrl)),
      uid(EFLogin::LoginData().value().UID),
      token(EFLogin::LoginData()->JWT),
      d(Device::UniqueId()),
      p(wire::kPlatform),
      v(NumberUtils::GetVersionAsNumber()) {}

std::string PacketBase::ToJson() const {
  nlohmann::ordered_json packet{{"uid", uid}, {"token", token}, {"d", d}, {"p", p}, {"v", v}};
  AppendMembers(packet);
  return wire::Write(packet);
}

// kPartTypes is searched in order and the first part in the set wins. ALL is sent whole, and a set
// with no listed part leaves the category empty.
PacketLoad::PacketLoad(eDataType dataType) : PacketBase("data/getUserData") {
  const auto lowest = std::ranges::find_if(kPartTypes, [&](eDataType part) { return HasFlag(dataType, part); });
  if (lowest != kPartTypes.end()) category = ToFlagNames(dataType == eDataType::ALL ? dataType : *lowest);
}

void PacketLoad::AppendMembers(nlohmann::ordered_json& packet) const { packet["category"] = category; }

PacketSave::PacketSave(std::vector<NetPlayerSaveData> saveDatas)
    : PacketBase("data/setUserData"), datas(std::move(saveDatas)) {}

void PacketSave::AppendMembers(nlohmann::ordered_json& packet) const {
  // The array is set before the loop, so a save without parts still sends "datas" as an empty
  // list.
  auto& list = packet["datas"] = nlohmann::ordered_json::array();
  for (const NetPlayerSaveData& part : datas) list.push_back({{"category", part.category}, {"data", part.data}});
}

// Fills only what the body holds. IsSuccess and ResponseCode are copied in afterwards by the typed
// TaskPost::Post.
std::optional<GetUserResponse> GetUserResponse::Parse(std::string_view body) {
  return ParseResponse<GetUserResponse>(body);
}

std::string GetUserResponse::ToString() const { return Describe(*this, data.size()); }

std::optional<SetUserResponse> SetUserResponse::Parse(std::string_view body) {
  return ParseResponse<SetUserResponse>(body);
}

std::string SetUserResponse::ToString() const { return Describe(*this, data.userData.size()); }

NetPlayerData::NetPlayerData(double saveTimeStamp, eDataType dataType, std::unique_ptr<SaveDataBase> data)
    : SaveTimeStamp(saveTimeStamp),
      DataType(dataType),
      SaveData(PlayerDataExtension::ToCastPlayerData(dataType, std::move(data))) {}

}  // namespace raxen
