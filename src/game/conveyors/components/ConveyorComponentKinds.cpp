// The component class of each kind of element. Only the components know all their kinds: the record that owns one
// asks here for the class its kind calls for.

#include "engine/reflect/Reflect.h"
#include "game/conveyors/components/ConveyorCellStationComponent.h"
#include "game/conveyors/components/ConveyorCellUndergroundComponent.h"
#include "game/conveyors/components/ConveyorChestOutComponent.h"
#include "game/conveyors/components/ConveyorPalletComponent.h"
#include "game/conveyors/components/ConveyorPowerSourceComponent.h"
#include "game/conveyors/components/ConveyorSplitterComponent.h"
#include "game/conveyors/components/ConveyorWorkbenchComponent.h"

namespace hollowmere {

// The power source registers with an empty body, so it adds no reflected fields of its own to
// those of its base.
REFLECT(ConveyorPowerSourceComponent, ConveyorComponent) {}

// Each call builds a new component around the given owner and keeps no reference to it, so the
// caller must hold the result.
Ref<ConveyorComponent> ConveyorComponent::NewOfType(ConveyorElementType elementType,
                                                    const Ref<ConveyorWgoData>& owner) {
    // There is no default case, so a compiler that checks enum switches can point out a kind that
    // was added but not mapped here.
    switch (elementType) {
        case ConveyorElementType::Cell: return New<ConveyorCellComponent>(owner);
        case ConveyorElementType::Pallet: return New<ConveyorPalletComponent>(owner);
        case ConveyorElementType::Workbench: return New<ConveyorWorkbenchComponent>(owner);
        case ConveyorElementType::Chest: return New<ConveyorChestComponent>(owner);
        case ConveyorElementType::PowerSource: return New<ConveyorPowerSourceComponent>(owner);
        case ConveyorElementType::Splitter: return New<ConveyorSplitterComponent>(owner);
        case ConveyorElementType::UndergroundCell: return New<ConveyorCellUndergroundComponent>(owner);
        case ConveyorElementType::StationCell: return New<ConveyorCellStationComponent>(owner);
        case ConveyorElementType::ChestOut: return New<ConveyorChestOutComponent>(owner);
        case ConveyorElementType::None: break;
    }
    // None and any value without a case end here with an empty reference, which the caller must
    // test before use.
    return {};
}

}  // namespace hollowmere
