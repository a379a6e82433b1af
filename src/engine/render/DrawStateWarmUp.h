#pragma once

#include <limits>

#include "engine/render/DrawState.h"

namespace engine {

// Draws each state of a list once, in good time, so that real frames find the driver's code already built. Each draw
// covers no pixel, and afterwards every binding is as the renderer expects. It runs only in frames that are drawn.
namespace DrawStateWarmUp {

constexpr double NO_DEADLINE = std::numeric_limits<double>::infinity();

// Replaces what was still to do. States already drawn in are skipped when their turn comes.
//
// With builder threads, from the first drawn frame on that many threads draw the list in its order, each in a context
// of its own, so that a driver that keeps what it builds in its cache has it there when the window's context draws in
// the state: the frames' slices then take only states that a thread has built, for a fraction of their cost, and
// leave the rest to them; states of real frames are not held back. Once the threads are through, or could not start,
// the slices take every state again. No thread starts while the real clock is not the system's. The previous list's
// threads stop first.
//
// The threads then build the states of `aheadOnly`, which the window's context leaves to the real frames that first
// draw in them: a state that the window's context has drawn keeps the driver's code for it for good, and these may
// never be needed, while one read back from the driver's cache costs that frame a fraction of building it. They do not
// count among the states to do.
void Begin(std::vector<ListedDrawState> states, int builderThreads = 0, const std::vector<DrawState>& aheadOnly = {});
// The time that each drawn frame may give it, at least one state's worth; zero pauses it. The time is the engine's real
// clock; with one tied to the frames, as in a test, each state counts at its expected cost.
void SetFrameBudget(float seconds);
float FrameBudget();
// In unscaled time: no state is begun that is expected to end later, so that a fade due to end then is not held up.
// A state that does not fit waits for a later frame, and one behind it that fits goes first. A state is expected to
// cost its listed cost, scaled by how this run's first draws compared with theirs so far; with a clock tied to the
// frames, unscaled.
void SetDeadline(double unscaledTime);
double Deadline();
int Remaining();
// How many of the states still to do the threads have built.
int BuiltAhead();
bool IsFinished();

// What the frame's slice drew, for timing the start-up.
struct Slice {
    int states = 0;
    double seconds = 0;
};
Slice LastSlice();

// Before a keyword that every shader sees is switched on: the states that the frames drawn lately would take with it on
// are built by a thread of their own and then drawn in the window's context, one a drawn frame whatever the budget, so
// that the frame that switches it on builds nothing. Asked each frame until it answers true, which it does once they
// are drawn, at once where there are none or no window is open, and at the latest after
// `MOST_FRAMES_BEFORE_A_KEYWORD` frames, drawn or not. With a clock tied to the frames no thread starts.
bool IsReadyForKeyword(ShaderProperty keyword);
constexpr int MOST_FRAMES_BEFORE_A_KEYWORD = 30;
// How many frames back a state counts as drawn lately.
constexpr int FRAMES_DRAWN_LATELY = 60;

// The frame's call, once all of its drawing is done.
void RunSlice();
// Draws whatever is left, now, once the threads have stopped.
void Finish();
// For the window's closing: the threads end after the state that each is drawing, and what they built still counts.
void StopBuildingAhead();

}  // namespace DrawStateWarmUp

}  // namespace engine
