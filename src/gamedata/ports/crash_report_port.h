#pragma once

#include <exception>
#include <string_view>

#include "engine/core/port.h"

namespace raxen {

/// Where failures that were caught are reported. This base drops them.
class CrashReportPort {
 public:
  virtual ~CrashReportPort() = default;

  virtual void CrashReportSetCustomKey(std::string_view /*key*/, std::string_view /*value*/) {}
  virtual void CrashReportLogException(const std::exception& /*error*/) {}
};

inline CrashReportPort& CrashReport() { return Port<CrashReportPort>::Get(); }

}  // namespace raxen
