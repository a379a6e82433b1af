#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// Makes one virtual camera follow its target.
class CameraController : public Behaviour {
public:
    void SetTargetInstant(const Ref<Transform>& target);
    void UpdateTargetPosInstant();
};

}  // namespace hollowmere
