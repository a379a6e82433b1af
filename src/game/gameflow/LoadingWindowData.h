#pragma once

#include "game/ui/framework/windows/MireWidget.h"

namespace hollowmere {

// What the loading overlay is opened with.
class LoadingWindowData : public MireWidgetDataBase {
public:
    void Construct(std::string loadedSceneId, Callback<> onShown, bool isCrossScene);

    // Called once the overlay covers the screen; the loading starts from it.
    const Callback<>& OnAnimationComplete() const { return onAnimationComplete; }
    const std::string& SceneId() const { return sceneId; }
    // True when the player moves from one game scene to another.
    bool IsCrossSceneLoading() const { return isCrossSceneLoading; }

private:
    Callback<> onAnimationComplete;
    std::string sceneId;
    bool isCrossSceneLoading = false;
};

}  // namespace hollowmere
