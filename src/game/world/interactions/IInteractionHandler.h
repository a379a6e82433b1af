#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class InteractionInfos;

// Whatever answers the player's two interaction keys: a world object or a drop lying in the world. The first key is
// `Interaction`, the second `Action`, which is also the key held to work an object with a tool.
class IInteractionHandler {
public:
    virtual ~IInteractionHandler() = default;

    virtual void OnInteractionTargetEnter() = 0;
    virtual void OnInteractionTargetExit() = 0;
    virtual InteractionInfos GetInteractionInfos() = 0;
    virtual bool Interact() = 0;
    virtual bool HasInteraction() = 0;
    virtual bool Interact2() = 0;
    virtual bool HasInteraction2() = 0;
};

}  // namespace hollowmere
