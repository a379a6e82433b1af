#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// A companion that floats beside the player.
class WispController : public Behaviour {
public:
    const std::string& Id() const { return id; }
    Ref<Transform> BubblePoint() const;

    void ChangeActiveState(bool isShown);

private:
    REFLECTED(WispController);

    std::string id;
};

}  // namespace hollowmere
