#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "framework/singleton_behaviour.h"
#include "online/boot/document_cache.h"

namespace raxen {

class AuthData;
struct EFLoginData;
struct EFVersionData;
struct NetPlayerData;

/// The boot, in steps numbered 0 to 10: version check, spec tables, texts, guest login and the player's save parts.
/// A step that fails stops it for good. The manager outlives the start-up scene, and goes on applying any document
/// that is downloaded later.
class AuthManager final : public SingletonBehaviour<AuthManager> {
 public:
  enum class Enum_OperationCancelReason {
    NONE,
    VERSION_MAINTAIN,
    VERSION_HASH_BANNED,
    VERSION_UNKNOWN,
    LOGIN,
    SPEC,
    LOCALIZATION
  };

  static constexpr const char* SPECDATA_KEY = "spec_version";
  static constexpr const char* SPECDATA_FILE = "GameSpec";
  static constexpr const char* LOCALIZATION_KEY = "localization_version";
  static constexpr const char* LOCALIZATION_FILE = "Localization";
  static constexpr const char* CREATED_KEY = "user_created";

  AuthManager();

  bool IsReady() const { return _isReady; }
  Enum_OperationCancelReason CancelReason() const { return _cancelReason; }

  /// Raised with a step's number as it begins.
  Signal<int> OnProgress;

  /// Raised when the boot stops short, with the step and the cause in words.
  Signal<int, const std::string&> OnStopped;

  /// Every part that the server holds; nothing when it could not be asked.
  Task<std::optional<std::vector<NetPlayerData>>> TryLoadPlayerData();

  /// Bring the tables or the texts in: from the server when it announces a higher number, else from the device's copy.
  /// These and the four below throw once the boot is cancelled.
  Task<> TryGetSpec(int serverVersion) { return TryGetDocument(&_spec, serverVersion); }
  Task<> TryGetLocalization(int serverVersion) { return TryGetDocument(&_localization, serverVersion); }

  /// Download, apply and keep the document, and then store its number.
  Task<> TryGetSpecFromServer(int serverVersion) { return TryGetFromServer(&_spec, serverVersion); }
  Task<> TryGetLocalizationFromServer(int serverVersion) { return TryGetFromServer(&_localization, serverVersion); }

  /// Apply the device's copy; one that is lost or unreadable is downloaded again.
  Task<> TryLoadSpec(int serverVersion) { return TryLoadDocument(&_spec, serverVersion); }
  Task<> TryLoadLocalization(int serverVersion) { return TryLoadDocument(&_localization, serverVersion); }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnApplicationQuit() override;

 private:
  /// The spec tables or the texts, which come by the same road.
  struct Document {
    DocumentCache cache;
    void (*download)(int version);
    Enum_OperationCancelReason cancelReason;
    bool isComplete = false;
  };

  Task<> TryLogin();
  Task<> RunSteps();
  Task<> CheckVersion();
  Task<> StartSocialService();
  Task<> BringPlayer(bool isNewUser);
  Task<bool> TrySyncPlayerData();
  void TryLoadLocalPlayerData(bool isNewUser);

  Task<> TryGetDocument(Document* document, int serverVersion);
  Task<> TryGetFromServer(Document* document, int serverVersion);
  Task<> TryLoadDocument(Document* document, int serverVersion);

  void SetProgress(int step);
  void Cancel(Enum_OperationCancelReason reason, std::string cause);

  /// Throws once the boot is cancelled.
  Task<> WaitForFlag(const bool* flag);

  void OnVersion(const EFVersionData& versionData);
  void OnLogin(bool isSuccess, const EFLoginData* loginData);
  // The game has no use for the auth-token server's answer.
  void OnAuth(const AuthData& /*authData*/) {}
  void OnAuthClear() {}
  void OnSpec(const std::string& text) { OnDocument(_spec, text); }
  void OnLocalization(const std::string& text) { OnDocument(_localization, text); }
  void OnDocument(Document& document, const std::string& text);

  Document _spec;
  Document _localization;
  bool _isCompleteVersion = false;
  bool _isCompleteLogin = false;
  bool _isReady = false;
  int _step = 0;
  Enum_OperationCancelReason _cancelReason = Enum_OperationCancelReason::NONE;
  std::optional<std::string> _cancelCause;
};

}  // namespace raxen
