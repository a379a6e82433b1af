#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace MirelightTechnology {

// Runs routines for code that is no behaviour. It outlives the scenes.
class RoutineManager : public Behaviour {
public:
    static Ref<RoutineManager> Instance();

    static RoutineHandle StartEnumerator(Routine routine);
    static void StopEnumerator(RoutineHandle routine);
    static void StopAll();
};

}  // namespace MirelightTechnology
