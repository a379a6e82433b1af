#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/conveyors/components/ConveyorComponent.h"

namespace engine {
class BoxCollider;
}

namespace hollowmere {

class Wgo;
class WgoData;

// A socket on a conveyor object's template where it joins a neighbour; the kinds of connectors decide how.
class BuildConnector : public Behaviour {
public:
    Ref<BoxCollider> GetBoxCollider();
    ConveyorConnectionType ConnectionType() const { return connectionType; }
    // The conveyor component of the object that the connector sits on; none when that is no conveyor.
    Ref<ConveyorComponent> Parent() const;

    virtual bool TryConnect(const Ref<Wgo>& conveyorWgo);
    void TryDisconnect(const Ref<WgoData>& conveyorWgoData);

protected:
    Weak<BoxCollider> boxCollider;  // found on the same object on first use
    ConveyorConnectionType connectionType = ConveyorConnectionType::Out;

private:
    REFLECTED(BuildConnector);
};

}  // namespace hollowmere
