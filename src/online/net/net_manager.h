#pragma once

#include <optional>
#include <vector>

#include "framework/singleton_behaviour.h"
#include "online/net/packets.h"

namespace raxen {

struct EFLoginData;

/// The client of the game server's user-data service: sends save parts and fetches the server's copies, under the
/// login's bearer token. It also shows a notice while the device is offline.
class NetManager final : public SingletonBehaviour<NetManager> {
 public:
  NetManager() = default;
  explicit NetManager(SceneObject* networkCanvas) : _goNetworkCanvas(networkCanvas) {}

  /// Both give nothing once their tries are used up. With `isRetry` that goes to the crash reporter.
  Task<std::optional<PlayerSaveResponse>> Save(PacketSave packet, bool isRetry);
  Task<std::optional<std::vector<NetPlayerData>>> Load(PacketLoad packet, bool isRetry);

  /// Slots that name no part or do not hold one are left out. One that cannot be read also sets `metUnreadable`.
  static std::vector<NetPlayerData> ParsePlayerData(const std::vector<NetPlayerDataSlot>& slots,
                                                    bool* metUnreadable = nullptr);

  /// Whether a load of this run has left out a copy that it could not read.
  bool HasSkippedCopy() const { return _hasSkippedCopy; }

  bool IsNetworkOnline() const { return _isNetworkOnline; }

 protected:
  void OnCreate() override;

 private:
  void OnFrame() override;
  void OnLogin(bool isSuccess, const EFLoginData* loginData);

  Handle<SceneObject> _goNetworkCanvas;
  HttpHeaders _dicHeader;
  bool _isNetworkOnline = true;
  bool _hasSkippedCopy = false;
};

}  // namespace raxen
