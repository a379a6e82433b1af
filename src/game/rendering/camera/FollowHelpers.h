#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class MainCamera;

// Keeps its object at a fixed offset from the world camera.
class FollowMainCamera : public Behaviour {
protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    REFLECTED(FollowMainCamera);

    Weak<MainCamera> mainCamera;
    Vector3 positionDelta;
    bool followY = true;
};

// Keeps its object under the mouse, in place of the system's arrow.
class FollowMouse : public Behaviour {
protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    REFLECTED(FollowMouse);
};

}  // namespace hollowmere
