#pragma once

#include "engine/render/DrawState.h"

// What the device tells the record of drawn states. The public side is `DrawStates` in engine/render/DrawState.h.
namespace engine::gl::DrawStateLog {

// The state of the draw being put together: each of the device's calls keeps its part of it up to date.
DrawState& Current();

// Whether no draw was made in that state yet; only such draws are timed.
bool IsNew(const DrawState& state);
void NoteFirstDraw(const DrawState& state, double seconds);
// Every draw, for the recording.
void NoteDraw(const DrawState& state);

// While one lives, first draws only mark their state as drawn in: they are neither counted nor recorded.
class WarmingUp {
public:
    WarmingUp();
    ~WarmingUp();
    WarmingUp(const WarmingUp&) = delete;
    WarmingUp& operator=(const WarmingUp&) = delete;
};

}  // namespace engine::gl::DrawStateLog
