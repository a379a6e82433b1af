#pragma once

namespace hollowmere::ModsFeatures {

// Mod support as a whole: start-up, per-frame work, reload, the mods window and the main menu's mods button. Off
// until the mods window is built, so that the menu offers no button that leads nowhere.
inline constexpr bool ModsWindowEnabled = false;

}  // namespace hollowmere::ModsFeatures
