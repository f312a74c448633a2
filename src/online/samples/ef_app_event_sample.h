#pragma once

#include "engine/scene/component.h"
#include "online/analytics/ef_analytics.h"

namespace raxen::samples {

/// Shows how a scene sends an analytics event.
class EFAppEventSample final : public Component {
 protected:
  void OnStart() override {
    EFAnalytics::SetFixedParameter("userid", 1);
    EFAnalytics::InitParameters(_parameters);
    _parameters.Set("KEY", "TEST");
    EFAnalytics::LogEvent("", &_parameters);
  }

 private:
  EventParameters _parameters;
};

}  // namespace raxen::samples
