#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "gamedata/ports/save_port.h"
#include "gamedata/save/save_data_base.h"
#include "online/net/net_request.h"

namespace raxen {

/// What every request to the user-data service starts with. Members bear their names on the wire. A packet reads the
/// login answer, so making one before the login throws.
class PacketBase {
 public:
  virtual ~PacketBase() = default;

  std::string ToJson() const;

  std::string SubURL;
  int uid;
  std::string token;
  std::string d;
  std::string p;
  int v;

 protected:
  explicit PacketBase(std::string subUrl);
  virtual void AppendMembers(nlohmann::ordered_json& json) const = 0;
};

class PacketLoad final : public PacketBase {
 public:
  /// Asks for all parts, or else for the lowest one in the set.
  explicit PacketLoad(eDataType dataType);

  std::string category;

 private:
  void AppendMembers(nlohmann::ordered_json& json) const override;
};

class PacketSave final : public PacketBase {
 public:
  explicit PacketSave(std::vector<NetPlayerSaveData> saveDatas);

  std::vector<NetPlayerSaveData> datas;

 private:
  void AppendMembers(nlohmann::ordered_json& json) const override;
};

/// The server's copy of one part, as text.
struct NetPlayerDataSlot {
  std::string category;
  std::string data;
  double timestamp = 0;
};

/// The server's own result code and message number are carried along and never judged.
struct UserResponse : Response {
  int64_t code = 0;
  int msg = 0;
};

struct GetUserResponse : UserResponse {
  static std::optional<GetUserResponse> Parse(std::string_view body);
  std::string ToString() const;

  std::vector<NetPlayerDataSlot> data;
};

struct SetUserResponse : UserResponse {
  /// An answer without "data" does not parse: nothing in it says that the save was made.
  static std::optional<SetUserResponse> Parse(std::string_view body);
  std::string ToString() const;

  PlayerSaveResponse data;
};

/// The server's copy of one part, read into its class.
struct NetPlayerData {
  NetPlayerData(double saveTimeStamp, eDataType dataType, std::unique_ptr<SaveDataBase> data);

  double SaveTimeStamp;
  eDataType DataType;
  std::shared_ptr<SaveDataBase> SaveData;  ///< Null when the object was not of the flag's class.
};

}  // namespace raxen
