/*
 * Turns the general chest into a pure giver: the overrides for taking, for cycles and for parents
 * on a side do nothing or answer no, while those for slots and links work on a list kept in step
 * with the definition.
 */
#pragma once

#include "game/conveyors/components/ConveyorChestComponent.h"

namespace hollowmere {

// A storage that only feeds belts, from slots that its definition sets on one side.
class ConveyorChestOutComponent : public ConveyorChestComponent {
public:
    // `GetSlotsCount` compares these ids with the owner's id; a match sets the number of slots in
    // place of the definition's.
    static constexpr const char* GARDEN_BAGS_STORAGE1_ID = "garden_bags_storage_1";
    static constexpr const char* GARDEN_BAGS_STORAGE2_ID = "garden_bags_storage_2";
    static constexpr const char* GARDEN_BAGS_STORAGE3_ID = "garden_bags_storage_3";

    ConveyorElementType ElementType() const override { return ConveyorElementType::ChestOut; }

    List<Ref<ConveyorChestSlotData>>& SlotsData() override;
    // Builds or adjusts the slots from the definition's connector setup.
    void UpdateSlotsData();
    // A definition taken up anew can change the number of slots, so the list is adjusted at once.
    void OnOwnerDefinitionSet() override { UpdateSlotsData(); }
    int GetSlotsCount(int defaultSlotsCount) const;

    void DoJob(const Ref<ConveyorComponent>& visitor) override;
    // `DoJob` here only marks the chest visited, so the walk graph must not treat it as a plain
    // piece.
    bool IsWalkedAsPlainPiece() const override { return false; }
    void PerformItemTransfer() override {}
    // Cycle handling goes upstream through givers, and it ends here because this chest takes from
    // none.
    void HandleCycleDependency(const Ref<ConveyorComponent>&) override {}
    // The walk never asks it to take.
    bool RestsUntilWoken(bool, int) const override { return true; }
    bool Connect(const Ref<ConveyorWgoData>& child, ConveyorConnectionType connectionType,
                 Direction direction) override;
    // A slot number below 1 means the first free slot on the side.
    bool Connect(const Ref<ConveyorWgoData>& child, ConveyorConnectionType connectionType, Direction direction,
                 int slotIndex) override;
    void AddParentData(const Ref<ConveyorWgoData>& parent, Direction direction) override;
    void RemoveParentData(const Ref<ConveyorWgoData>& parent) override;
    bool HasChildsInDirection(Direction direction) const override;
    bool HasParentsInDirection(Direction) const override { return false; }
    bool TryGetItemIdToGive(const Ref<ConveyorComponent>& receiver, std::string& itemId) override;

private:
    REFLECTED(ConveyorChestOutComponent);

    // None when the side is full or the numbered slot is taken or does not exist.
    Ref<ConveyorChestSlotData> FindFreeSlot(Direction direction, int slotIndex);
};

}  // namespace hollowmere
