#pragma once

namespace raxen {

/// Connects each lower layer's ports to the higher layer that serves them.
void WirePorts();

}  // namespace raxen
