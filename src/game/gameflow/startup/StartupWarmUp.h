#pragma once

#include <limits>

#include "engine/render/DrawState.h"
#include "game/Prelude.h"

namespace hollowmere {

// Draws the states that the menu and the world are drawn in behind the logos, the start-up overlay and the idle menu,
// so that a software driver has built its code for them before a real frame needs it. The list ships with the content;
// docs/engine/render.md tells how to refresh it.
class StartupWarmUp {
public:
    static constexpr std::string_view LIST_ADDRESS = "DrawStates";
    // A frame behind the logos may take this long, and always one state: they keep moving, if not smoothly.
    static constexpr float BEHIND_THE_LOGOS_SECONDS = 1.0f / 20;
    // In the menu each frame gives it one state, so that the menu answers between them.
    static constexpr float IDLE_MENU_SECONDS = 1.0f / 120;
    // Threads that build the list ahead, beside the frames, while the window's context waits for them.
    static constexpr int BUILDER_THREADS = 2;
    static constexpr double NOTHING_DUE = std::numeric_limits<double>::infinity();

    // Without a list nothing is warmed up.
    static void BeginBehindTheLogos();
    // The list is gathered on a clear day, but a mist may come in any game: each lit state of it again with the ground
    // fog. The threads build those once they are through the list, so that the first mist reads them back from the
    // driver's cache; the window's context leaves them to it, since a state that it has drawn holds its memory for
    // good.
    static std::vector<DrawState> FoggedTwins(const std::vector<ListedDrawState>& states);
    // Clearing the logos away once the menu is up goes a step a frame, so a slow frame would hold it up; so does
    // loading the main scene, which the player waits for. The warm-up waits meanwhile.
    static void Pause();
    // Behind the overlay's last glide and fade.
    static void GoOnBehindTheOverlay();
    // Also whenever the menu comes back: what is left goes on there, from the menu's second frame, so that the frame in
    // which it first answers is its own.
    static void GoOnInTheIdleMenu();
    // Once a game has started, its own frames draw what they need and the warm-up would only take their time.
    static void StopForPlay();

    // Each frame's call: in the menu, a frame in which the player presses a key or moves the mouse, or the menu's
    // opening moves, gives it no time.
    static void OnFrame();
    // Each frame's call once its tweens have moved: when what the player watches is due to end, in unscaled time. No
    // state is begun that would hold up that end.
    static void KeepClearOf(double dueEnd);

private:
    static void SetBudget(float seconds, bool waitsInTheMenu);

    static inline bool isInTheIdleMenu = false;
};

}  // namespace hollowmere
