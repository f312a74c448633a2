#pragma once

#include <string>
#include <string_view>

namespace raxen {

/// The addresses of the settings files, where "local" stands for the built-in server.
class ServerAddress {
 public:
  static constexpr std::string_view kLocal = "local";

  /// Says where the built-in server listens in this run.
  static void SetLocal(std::string address);

  /// `address`, or the built-in server's for "local".
  static std::string Resolve(const std::string& address);

  /// Whether a resolved address lies beyond this machine.
  static bool IsRemote(std::string_view address);
};

}  // namespace raxen
