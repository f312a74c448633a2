#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace raxen {

/// The settings file of the install-attribution service. As shipped it is blank, which keeps the service off.
struct AttributionSettings {
  static constexpr const char* FILE_NAME = "Attribution";
  static constexpr const char* PREFIX_NAME = "asset";

  static std::optional<AttributionSettings> GetFromResources();

  bool IsValid() const;

  const std::string& AppToken() const { return appToken; }
  const std::string& RevenueEventToken() const { return revenueEventToken; }
  int64_t SecretId() const { return secretId; }
  int64_t Info1() const { return info1; }
  int64_t Info2() const { return info2; }
  int64_t Info3() const { return info3; }
  int64_t Info4() const { return info4; }

  std::string appToken;
  std::string revenueEventToken;
  int64_t secretId = 0;
  int64_t info1 = 0;
  int64_t info2 = 0;
  int64_t info3 = 0;
  int64_t info4 = 0;
};

/// The tokens of plain attribution events.
struct EFAttributionDefine {
  static constexpr const char* Sample = "";
};

}  // namespace raxen
