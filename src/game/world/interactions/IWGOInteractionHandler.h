#pragma once

#include "game/definitions/ItemType.h"

namespace hollowmere {

class PlayerController;
class Wgo;

// The handler that a world object view holds. It is made for one view, bound once with `Init`, and dropped when the
// view makes a new one.
class IWGOInteractionHandler {
public:
    virtual ~IWGOInteractionHandler() = default;

    // Returns the handler itself.
    virtual Ref<IWGOInteractionHandler> Init(const Ref<Wgo>& wgo) = 0;
    virtual void OnInteractionTargetEnter(const Ref<PlayerController>& interactor) = 0;
    virtual bool Interact(const Ref<PlayerController>& interactor) = 0;
    virtual bool HasInteraction(const Ref<PlayerController>& interactor) = 0;
    virtual bool Interact2(const Ref<PlayerController>& interactor) = 0;
    virtual bool HasInteraction2(const Ref<PlayerController>& interactor) = 0;
    // The tool that the player's work state takes from the belt while `Action` is held.
    virtual ItemType GetRequiredInteractionToolType() = 0;
};

}  // namespace hollowmere
