#pragma once

#include "game/crafting/CraftQueueWatcher.h"
#include "game/items/InventoryWatcher.h"
#include "game/world/data/WgoDataWatcher.h"

namespace hollowmere {

class ConveyorWalkGraph;

// The walk graph's ear at one of its slots: the inventory and the craft queue of the element's record tell it of every
// change, and the record itself of being lifted or put down and of a craft part made later; it tells the graph by the
// slot. The graph watches its elements' owners itself, so that an element need not pass on what befell them. The
// inventories, crafts and records hold it by address, so the graph makes its watchers anew only while none of them is
// set.
class ConveyorSlotWatcher final : public InventoryWatcher, public CraftQueueWatcher, public WgoDataWatcher {
public:
    ConveyorSlotWatcher(ConveyorWalkGraph& graph, int slot) : graph(&graph), slot(slot) {}

    void OnWatchedInventoryChanged() override;
    void OnWatchedCraftQueueChanged() override;
    void OnWatchedMovingChanged() override;
    void OnWatchedCraftComponentMade() override;

private:
    ConveyorWalkGraph* graph;
    int slot;
};

}  // namespace hollowmere
