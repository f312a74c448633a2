#pragma once

#include "online/analytics/event_parameters.h"

namespace raxen {

// The blocks of parameters that describe the player. They need the login and the loaded save parts.

void AddDefaultParameters(EventParameters& parameters);
void AddEquipmentParameters(EventParameters& parameters);
void AddCurrencyParameters(EventParameters& parameters);

}  // namespace raxen
