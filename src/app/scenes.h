/*
 * Holds the scene names shared by registering, loading and asking for the active scene.
 */
#pragma once

namespace raxen {

inline constexpr char kStartUpScene[] = "1_Init";
inline constexpr char kGameScene[] = "2_Main";

void RegisterScenes();

}  // namespace raxen
