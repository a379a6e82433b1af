#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"
#include "game/Prelude.h"

namespace hollowmere {

// The logo and the bar that are shown until the main menu opens.
class UIPreloadOverlay : public Behaviour {
public:
    Task<> Open();
    Task<> ShowInitialProgressAndWaitFrame();
    void JumpToDownloadDependenciesLoaded();
    void JumpToMainSceneLoaded();
    Task<> CompleteProgressBar();
    Task<> FadeOut();
};

}  // namespace hollowmere
