#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// Developer switches kept in the preferences.
namespace DevUtils {

// Whether the world is drawn by the native camera; a developer can switch it off in the preferences.
bool IsNativeCameraInUse();
// The pixel size used before a resolution is chosen: 1 while the native camera is in use, else 2.
int PixelSize();
bool IsWorldUpscaleEnabled();
// The build shown at fairs: voice-over is off, and a new game starts at once.
bool IsFestivalDemoActive();

// Mesh names with these endings are drawn without light.
inline const List<std::string> MeshUnlitMaterialPostfixes = {"_ut", "-ut"};

}  // namespace DevUtils

}  // namespace hollowmere
