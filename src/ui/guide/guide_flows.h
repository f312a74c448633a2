#pragma once

namespace raxen {

/// Adds the GuideManager to the scene, with a flow for every kind of guide quest that can be forced.
void BuildGuideFlows();

}  // namespace raxen
