#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// The part of a conveyor element that links it to its neighbours and passes items on.
class ConveyorComponent : public Object {
public:
    // With the neighbour that was linked or unlinked.
    Event<Ref<ConveyorComponent>> OnConnected;
    Event<Ref<ConveyorComponent>> OnDisconnected;

    List<int> occupiedConnectorsDirections;

    virtual bool HasParentsInDirection(int direction) const { return false; }
    virtual bool HasChildsInDirection(int direction) const { return false; }
    // Lets go of the elements that it passes items on to.
    void DisconnectChilds();
};

}  // namespace hollowmere
