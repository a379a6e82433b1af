/*
 * Gives a storage numbered slots for outgoing belts and links children into them. The slots are
 * built or adjusted from the owner's definition before a link is made or an item is chosen, so
 * these steps work on a list that matches the definition. Linking fills a free slot with the
 * child, and giving then goes through the base chest's choice by slot. On the walk the chest just
 * marks itself visited, and parents go into the plain parent table without a slot.
 */
#include "game/conveyors/components/ConveyorChestOutComponent.h"

#include "engine/reflect/Reflect.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/components/ConveyorChestSlotData.h"
#include "game/definitions/WGODef.h"

namespace hollowmere {

REFLECT(ConveyorChestOutComponent, ConveyorChestComponent) {}

using Type = ConveyorElementType;

// Slots

List<Ref<ConveyorChestSlotData>>& ConveyorChestOutComponent::SlotsData() {
    // An empty list is the sign that nothing was built yet; a list that is already filled is
    // returned without comparing it to the definition.
    if (slotsData.IsEmpty()) UpdateSlotsData();
    return slotsData;
}

int ConveyorChestOutComponent::GetSlotsCount(int defaultSlotsCount) const {
    const Ref<ConveyorWgoData> owner = WgoData();
    const std::string definitionId = owner ? owner->id : std::string();
    // These ids have fixed counts that win over the definition's own number. Without an owner the
    // default is returned.
    if (definitionId == GARDEN_BAGS_STORAGE1_ID || definitionId == GARDEN_BAGS_STORAGE2_ID) return 2;
    if (definitionId == GARDEN_BAGS_STORAGE3_ID) return 3;
    return defaultSlotsCount;
}

void ConveyorChestOutComponent::UpdateSlotsData() {
    const Ref<ConveyorWgoData> owner = WgoData();
    const Ref<WGODef> definition = owner ? owner->Definition() : nullptr;
    if (!definition || definition->conveyorConnectorsSetup.IsEmpty()) {
        // Without a connector setup the chest falls back to one slot per side, numbered -1. Slots
        // that are already there stay untouched, with their links.
        if (slotsData.IsEmpty()) {
            for (const Direction side : {Direction::Left, Direction::Up, Direction::Right, Direction::Down})
                slotsData.Add(New<ConveyorChestSlotData>(side));
        }
        return;
    }

    const ConveyorConnectorsSetup& setup = definition->conveyorConnectorsSetup;
    const int count = GetSlotsCount(setup.slotsCount);
    // Growing appends and keeps the existing slots with their links: with 2 slots and a count of
    // 3, the new one gets number 3. Having too many slots rebuilds the whole list instead, so the
    // slots then start out free and without a chosen item.
    if (!slotsData.IsEmpty() && slotsData.Count() < count) {
        while (slotsData.Count() < count)
            slotsData.Add(New<ConveyorChestSlotData>(setup.direction, slotsData.Count() + 1));
    } else if (slotsData.IsEmpty() || slotsData.Count() > count) {
        slotsData.Clear();
        for (int number = 1; number <= count; ++number)
            slotsData.Add(New<ConveyorChestSlotData>(setup.direction, number));
    }
    // Numbers follow the place in the list, starting at 1, also for slots that were already there,
    // since the numbered search in `FindFreeSlot` relies on them.
    for (int position = 0; position < slotsData.Count(); ++position) slotsData[position]->slotIndex = position + 1;
}

bool ConveyorChestOutComponent::HasChildsInDirection(Direction direction) const {
    // Reads the list as it stands, since a const method cannot build it; before the first build
    // the answer is false.
    return slotsData.Any(
        [&](const Ref<ConveyorChestSlotData>& slot) { return slot->slotPosDirection == direction && !slot->IsFree(); });
}

bool ConveyorChestOutComponent::TryGetItemIdToGive(const Ref<ConveyorComponent>& receiver, std::string& itemId) {
    // The slots must match the definition before the base looks for the receiver's slot among
    // them.
    UpdateSlotsData();
    return ConveyorChestComponent::TryGetItemIdToGive(receiver, itemId);
}

// The walk: an output chest only gives

void ConveyorChestOutComponent::DoJob(const Ref<ConveyorComponent>&) { SetCurrentVisitState(VisitState::Visited); }

void ConveyorChestOutComponent::AddParentData(const Ref<ConveyorWgoData>& parent, Direction direction) {
    // Calls the root class directly and so passes over the chest's own handling: the parent is
    // recorded, but it takes up no slot.
    ConveyorComponent::AddParentData(parent, direction);
}

void ConveyorChestOutComponent::RemoveParentData(const Ref<ConveyorWgoData>& parent) {
    ConveyorComponent::RemoveParentData(parent);
}

// Links

// Without a number, the first free slot on that side; with one, that slot while it is free.
Ref<ConveyorChestSlotData> ConveyorChestOutComponent::FindFreeSlot(Direction direction, int slotIndex) {
    Ref<ConveyorChestSlotData> slot;
    if (slotIndex < 1) {
        slot = SlotsData().Find(
            [&](const auto& candidate) { return candidate->slotPosDirection == direction && candidate->IsFree(); });
    } else {
        // With a number the direction plays no part in the search. A taken slot gives none in the
        // end, not the next free one.
        slot = SlotsData().Find([&](const auto& candidate) { return candidate->slotIndex == slotIndex; });
    }
    return slot && slot->IsFree() ? slot : nullptr;
}

bool ConveyorChestOutComponent::Connect(const Ref<ConveyorWgoData>& child, ConveyorConnectionType connectionType,
                                        Direction direction) {
    // -1 stands for no number, so the first free slot on that side is used.
    return Connect(child, connectionType, direction, -1);
}

bool ConveyorChestOutComponent::Connect(const Ref<ConveyorWgoData>& child, ConveyorConnectionType, Direction direction,
                                        int slotIndex) {
    if (!child || !CanLinkChild(child)) return false;
    UpdateSlotsData();
    const Ref<ConveyorChestSlotData> slot = FindFreeSlot(direction, slotIndex);
    // The link is made only after a free slot is found, so a full side leaves child and chest
    // unlinked.
    if (!slot) return false;

    LogConnected(child);
    LinkChild(child, direction);
    slot->SetConveyorWgoData(child);
    // Adds one entry per link, so two belts on the left leave Left in the list twice. Listeners
    // are told last, when link, slot and list agree.
    occupiedConnectorsDirections.Add(direction);
    OnConnectedEvent();
    return true;
}

}  // namespace hollowmere
