#pragma once

namespace hollowmere {

// The switches of the developer mode, which shipped builds leave off.
class RuntimeDevApi {
public:
    static bool IsGodMode() { return false; }

    static bool FreeCraftHeld() { return freeCraftHeld; }
    static void SetFreeCraftHeld(bool value) { freeCraftHeld = value; }
    // With free crafting: a craft's needs are handed to the player instead of being crafted.
    static bool GiveNeedsHeld() { return giveNeedsHeld; }
    static void SetGiveNeedsHeld(bool value) { giveNeedsHeld = value; }
    static bool FreeTechHeld() { return freeTechHeld; }
    static void SetFreeTechHeld(bool value) { freeTechHeld = value; }

private:
    static inline bool freeCraftHeld = false;
    static inline bool giveNeedsHeld = false;
    static inline bool freeTechHeld = false;
};

}  // namespace hollowmere
