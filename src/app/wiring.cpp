#include "app/wiring.h"

namespace raxen {

void WirePorts() {}

}  // namespace raxen
