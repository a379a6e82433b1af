#pragma once

#include "engine/render/DrawState.h"

// What the device tells the record of drawn states. The public side is `DrawStates` in engine/render/DrawState.h.
namespace engine::gl::DrawStateLog {

// The state of the draw being put together: each of the device's calls keeps its part of it up to date.
DrawState& Current();

// What is known of a state that draws were made in.
struct Drawn {
    double firstDrawSeconds = 0;
    int lastFrame = -1;  // the latest frame that a real draw in it was made in; the warm-up's draws leave it
};

// None while no draw was made in that state yet; only such draws are timed.
Drawn* Find(const DrawState& state);
Drawn& NoteFirstDraw(const DrawState& state, double seconds);
// Every draw, for the recording and for the states drawn lately.
void NoteDraw(const DrawState& state, Drawn& drawn);

// While one lives, first draws only mark their state as drawn in: they are neither counted nor recorded.
class WarmingUp {
public:
    WarmingUp();
    ~WarmingUp();
    WarmingUp(const WarmingUp&) = delete;
    WarmingUp& operator=(const WarmingUp&) = delete;
};

}  // namespace engine::gl::DrawStateLog
