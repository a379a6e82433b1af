/*
 * Joins a conveyor object to a neighbour and parts them again, by looking up the conveyor
 * component of the object it sits on and passing the call there with its own connection type.
 */
#include "game/building/BuildConnector.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT(BuildConnector, Behaviour) {
    FIELD(boxCollider);
    FIELD(connectionType);
}

// Looks again on each call until a collider is found, then reuses it.
Ref<BoxCollider> BuildConnector::GetBoxCollider() {
    if (!boxCollider) boxCollider = GetComponent<BoxCollider>();
    return boxCollider;
}

Ref<ConveyorComponent> BuildConnector::Parent() const {
    const Ref<Wgo> owner = GetComponentInParent<Wgo>(Inactive::Include);
    const Ref<ConveyorWgoData> conveyor = owner ? As<ConveyorWgoData>(owner->Data()) : nullptr;
    return conveyor ? conveyor->GetConveyorComponent() : nullptr;
}

bool BuildConnector::TryConnect(const Ref<Wgo>& conveyorWgo) {
    const Ref<ConveyorComponent> parent = Parent();
    if (!parent) return false;
    // A neighbour that is no conveyor becomes null here and is passed on to Connect.
    const Ref<ConveyorWgoData> other = conveyorWgo ? As<ConveyorWgoData>(conveyorWgo->Data()) : nullptr;
    return parent->Connect(other, connectionType, Direction::None);
}

// Does nothing when the connector's own object is no conveyor.
void BuildConnector::TryDisconnect(const Ref<WgoData>& conveyorWgoData) {
    if (const Ref<ConveyorComponent> parent = Parent())
        parent->Disconnect(As<ConveyorWgoData>(conveyorWgoData), connectionType);
}

}  // namespace hollowmere
