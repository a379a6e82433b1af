#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class CameraController;

// The scene's cameras, of which one is live.
class CameraSystem : public Behaviour {
public:
    static Ref<CameraSystem> Instance();
    Ref<CameraController> ActiveCameraController() const;
};

}  // namespace hollowmere
