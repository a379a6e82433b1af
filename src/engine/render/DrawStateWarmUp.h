#pragma once

#include "engine/render/DrawState.h"

namespace engine {

// Draws each state of a list once, in good time, so that real frames find the driver's code already built. Each draw
// covers no pixel, and afterwards every binding is as the renderer expects. It runs only in frames that are drawn.
namespace DrawStateWarmUp {

// Replaces what was still to do. States already drawn in are skipped when their turn comes.
void Begin(std::vector<DrawState> states);
// The time that each drawn frame may give it, at least one state's worth; zero pauses it.
void SetFrameBudget(float seconds);
float FrameBudget();
int Remaining();
bool IsFinished();

// The frame's call, once all of its drawing is done.
void RunSlice();
// Draws whatever is left, now.
void Finish();

}  // namespace DrawStateWarmUp

}  // namespace engine
