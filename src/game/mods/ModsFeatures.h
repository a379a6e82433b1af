#pragma once

namespace hollowmere::ModsFeatures {

// Mod support as a whole: start-up, per-frame work, reload, the mods window and the main menu's mods button.
inline constexpr bool ModsWindowEnabled = true;

}  // namespace hollowmere::ModsFeatures
