/*
 * Holds the built-in server's address for the run and puts it in place of "local"; other addresses
 * pass through unchanged.
 */
#include "online/net/server_address.h"

#include "engine/core/per_run.h"

namespace raxen {
namespace {

struct BuiltInServer {
  // Until SetLocal is called, "local" resolves to itself.
  std::string address{ServerAddress::kLocal};
};

}  // namespace

void ServerAddress::SetLocal(std::string address) { PerRun<BuiltInServer>().address = std::move(address); }

std::string ServerAddress::Resolve(const std::string& address) {
  return address == kLocal ? PerRun<BuiltInServer>().address : address;
}

bool ServerAddress::IsRemote(std::string_view address) {
  const size_t scheme = address.find("://");
  // An address without a scheme, such as an unresolved "local", does not count as remote.
  if (scheme == std::string_view::npos) return false;
  const std::string_view host = address.substr(scheme + 3);
  return !host.starts_with("127.") && !host.starts_with("localhost") && !host.starts_with("[::1]");
}

}  // namespace raxen
