#pragma once

#include <vector>

#include "engine/core/math/Rect.h"
#include "game/Prelude.h"

namespace hollowmere {

// A piece of the HUD at a top side of the screen that a bubble over the world keeps clear of, so that the bars, the
// day wheel and the notices stay readable whatever is said or hinted beside them.
struct HUDPieceOnScreen {
    Rect area;
    bool atTheRight = false;
};

class HUDKeepClear {
public:
    // The day wheel at the right, and the energy and panic bars with the happiness counter at the left: only those
    // shown and laid out on the screen.
    static std::vector<HUDPieceOnScreen> ShownCorners();
    // The day wheel and the bars alone, without what hangs under them for a while.
    static std::vector<HUDPieceOnScreen> ShownWheelAndBars();
    // The corners and the column of notices that hang under the day wheel.
    static std::vector<HUDPieceOnScreen> ShownCornersAndNotices();
    // The words shown in the window on top, what it keeps readable under a tooltip (its title bar, tabs and
    // headers), its foot, and the tooltip shown in it: a line said over the windows leaves them in sight.
    static std::vector<HUDPieceOnScreen> ShownWordsOfTheTopWindow();

    static bool OverlapsAny(const Rect& shown, const std::vector<HUDPieceOnScreen>& pieces);
    // The shorter of the two ways out from under a piece: down below it, or sideways towards the middle.
    static Vector3 ShiftOutOf(const Rect& shown, const HUDPieceOnScreen& piece);
};

}  // namespace hollowmere
