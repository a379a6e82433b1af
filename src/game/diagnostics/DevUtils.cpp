#include "game/diagnostics/DevUtils.h"

#include "engine/platform/Preferences.h"

namespace hollowmere::DevUtils {
namespace {

// A developer turns the native camera off by storing a non-zero number under this key.
constexpr const char* KEY_NATIVE_CAMERA_DISABLED = "native_camera_disable";

}  // namespace

bool IsNativeCameraInUse() { return Preferences::GetInt(KEY_NATIVE_CAMERA_DISABLED) == 0; }

int PixelSize() { return IsNativeCameraInUse() ? 1 : 2; }

// The switch that would turn the upscaled world off is not offered: the world is always upscaled.
bool IsWorldUpscaleEnabled() { return true; }

// No build of the game is the fair's.
bool IsFestivalDemoActive() { return false; }

}  // namespace hollowmere::DevUtils
