#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// For objects whose interaction is the script event "interaction" of the object's own script.
class ScriptInteractionHandler : public WGOInteractionHandlerBase {
public:
    static constexpr const char* INTERACTION_EVENT = "interaction";

    bool Interact(const Ref<PlayerController>& interactor) override;
    bool HasInteraction(const Ref<PlayerController>& interactor) override;
    InteractionInfos FormInteractionInfo() override;
};

}  // namespace hollowmere
