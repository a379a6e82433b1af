#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace MirelightTechnology {

// Shows the first exception of a run, and a game start that has stalled.
class ExceptionReportWindow : public Behaviour {
public:
    void Init();
    static void BeginLoadWatch(Callback<float()> activitySample);
    static void EndLoadWatch();
    static void ReportActivity();
};

}  // namespace MirelightTechnology
