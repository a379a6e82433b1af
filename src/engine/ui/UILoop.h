#pragma once

// The toolkit's share of a frame, in the order in which the main loop calls it. None of these throws.
namespace engine::UILoop {

// Sends the pointer's events. Comes after the devices were read and before the frame hooks.
void DispatchInput();

// Carries out deferred layout and runs the developer windows. Comes after the after-frame hooks, drawn or not.
void Update();

// While the screen is covered (`Graphics::IsScreenCovered`), whether the canvases would draw a picture other than the
// one the window shows; at other times, true. Comes before `Draw`, in the same frame.
bool HasNewPicture();

// Builds what the canvases show, without drawing it, if `HasNewPicture` has not. Comes after `Update`, in a drawn
// frame only.
void Gather();

// Draws what the canvases show, and the developer windows, over the world.
void Draw();

// Once the scenes are gone at the end of a run: the pointer holds on to nothing of them.
void Shutdown();

// How much work was done since the program started.
struct Counters {
    int layoutRebuilds = 0;
    int textLayouts = 0;
    int meshBuilds = 0;
};
Counters& WorkDone();

}  // namespace engine::UILoop
