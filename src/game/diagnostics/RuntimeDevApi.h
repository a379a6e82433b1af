#pragma once

namespace hollowmere {

// The switches of the developer mode, which shipped builds leave off: the queries answer no and the actions do
// nothing, while the held flags are plain flags that a developer tool may set.
class RuntimeDevApi {
public:
    static constexpr bool DevelopmentModeEnabled = false;

    static bool IsReady() { return false; }
    static bool IsGodMode() { return false; }
    static bool GetGodMode() { return IsGodMode(); }
    static void SetGodMode(bool) {}
    static void HealPlayerFull() {}
    // Whether a debug overlay took the Escape key this frame.
    static bool TryHandleDebugOverlayEscape() { return false; }

    static bool FreeCraftHeld() { return freeCraftHeld; }
    static void SetFreeCraftHeld(bool value) { freeCraftHeld = value; }
    // With free crafting: a craft's needs are handed to the player instead of being crafted.
    static bool GiveNeedsHeld() { return giveNeedsHeld; }
    static void SetGiveNeedsHeld(bool value) { giveNeedsHeld = value; }
    static bool JumpHeld() { return jumpHeld; }
    static void SetJumpHeld(bool value) { jumpHeld = value; }
    static bool FastSpeedHeld() { return fastSpeedHeld; }
    static void SetFastSpeedHeld(bool value) { fastSpeedHeld = value; }
    static bool FreeTechHeld() { return freeTechHeld; }
    static void SetFreeTechHeld(bool value) { freeTechHeld = value; }
    static bool CheatAddComboHeld() { return cheatAddComboHeld; }
    static void SetCheatAddComboHeld(bool value) { cheatAddComboHeld = value; }

    // God mode stays as it is.
    static void ClearCheatFlags() {
        freeCraftHeld = giveNeedsHeld = jumpHeld = fastSpeedHeld = freeTechHeld = cheatAddComboHeld = false;
    }

private:
    static inline bool godMode = false;
    static inline bool freeCraftHeld = false;
    static inline bool giveNeedsHeld = false;
    static inline bool jumpHeld = false;
    static inline bool fastSpeedHeld = false;
    static inline bool freeTechHeld = false;
    static inline bool cheatAddComboHeld = false;
};

}  // namespace hollowmere
