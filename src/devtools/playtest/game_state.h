#pragma once

#include <nlohmann/json_fwd.hpp>

namespace raxen {

/// The game as a script sees it: {scene, battle, saves, stat}. What does not exist yet is null.
nlohmann::json DescribeGameState();

/// The visible widgets, each {path, text, rect, interactable}. A rect is [left, top, width, height] in pixels.
nlohmann::json DescribeScreen();

}  // namespace raxen
