#pragma once

#include <functional>

#include "FirstDayGame.h"

namespace benchmark {
class State;
}

namespace hollowmere {

// Times a launch: from the start of the engine, which `boot` starts, to a main menu that answers, with frames paced as
// the program paces them and the authored fades taken off. Then a second of the idle menu tells how many drawing
// states were still drawn there for the first time. Writes the launch timeline when one is asked for.
void MeasureLaunchToMenu(benchmark::State& state, FirstDayGame& game, Drawing drawing,
                         const std::function<void()>& boot);

}  // namespace hollowmere
