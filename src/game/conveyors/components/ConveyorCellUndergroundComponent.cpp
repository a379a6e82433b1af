/*
 * Narrows the plain cell's rules for a belt piece that runs underground. Taking stays the
 * inherited one, which reaches AcceptsGiver through the cell's filter.
 */
#include "game/conveyors/components/ConveyorCellUndergroundComponent.h"

#include "engine/reflect/Reflect.h"
#include "game/conveyors/walkgraph/ConveyorWalkGraphReads.h"

namespace hollowmere {

REFLECT(ConveyorCellUndergroundComponent, ConveyorCellComponent) {}

using Type = ConveyorElementType;

bool ConveyorCellUndergroundComponent::CanGiveItem(const Ref<ConveyorComponent>&) {
    // The receiver is not asked about its item lists. A piece that took an item in this step
    // doesn't give until that mark is cleared.
    return !WasPerformedItemTransfer() && HoldsItem();
}

bool ConveyorCellUndergroundComponent::AcceptsChild(ConveyorElementType childType) const {
    // StationCell is missing here, though a plain cell accepts it.
    return childType == Type::Cell || childType == Type::Chest || childType == Type::Splitter ||
           childType == Type::UndergroundCell;
}

bool ConveyorCellUndergroundComponent::AcceptsGiver(ConveyorElementType giverType) const {
    return giverType == Type::Cell || giverType == Type::UndergroundCell || giverType == Type::Pallet ||
           giverType == Type::Chest || giverType == Type::Splitter;
}

bool ConveyorCellUndergroundComponent::IsStorageGiver(ConveyorElementType giverType) const {
    return giverType == Type::Chest || giverType == Type::Workbench;
}

}  // namespace hollowmere
