#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class ToolComponent;
class Wgo;

// Works the object that the player holds the work key at.
class PlayerWorkComponent : public Behaviour {
public:
    // At the start of every interaction update, and after a stop.
    Event<> OnInteractionUpdate;

    // The object being worked.
    Ref<Wgo> GetWgo() const;
    // The tool action ran in the last update.
    bool WorkInProgress() const;
    Ref<ToolComponent> GetToolComponent() const;
};

// Checks and applies each use of the player's tool.
class ToolComponent : public Object {
public:
    bool IsActionActive() const;
};

}  // namespace hollowmere
