#pragma once

#include "game/conveyors/ConveyorElementType.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {

class ConveyorComponent;

// The record of one element of a conveyor line.
class ConveyorWgoData : public WgoData {
public:
    void Construct(ConveyorElementType elementType, std::string definitionId, Vector3 position, std::string worldId);

    Ref<ConveyorComponent> GetConveyorComponent() const;
    // The records that go when this element goes, such as its belt pieces.
    const List<SGuid>& HardConnectedWGOs() const;
};

}  // namespace hollowmere
