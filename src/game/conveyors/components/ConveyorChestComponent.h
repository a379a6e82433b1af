#pragma once

#include "game/conveyors/components/ConveyorComponentWithChildren.h"

namespace hollowmere {

class ConveyorChestSlotData;
class OnePieceMove;

// A storage at the end of conveyor lines, with one slot on each side. Belts that lead in deliver into its
// inventory; belts that leave are fed from it, each side optionally only with one item.
class ConveyorChestComponent : public ConveyorComponentWithChildren {
public:
    ConveyorElementType ElementType() const override { return ConveyorElementType::Chest; }

    // Left, Up, Right and Down, made on first use.
    virtual List<Ref<ConveyorChestSlotData>>& SlotsData();
    Ref<ConveyorChestSlotData> FindSlotOf(const SGuid& linked);

    void PerformItemTransfer() override;
    bool CanGiveItem(const Ref<ConveyorComponent>& receiver) override;
    List<Ref<Item>> GiveItem(const Ref<ConveyorComponent>& receiver) override;
    // A chest gives what its side is set to, not its first entry.
    void HandItemOver(ConveyorComponent& receiver) override;
    void AddParentData(const Ref<ConveyorWgoData>& parent, Direction direction) override;
    void RemoveParentData(const Ref<ConveyorWgoData>& parent) override;
    bool HasChildsInDirection(Direction direction) const override;
    bool HasParentsInDirection(Direction direction) const override;

    // The item the receiver's side gives now: its chosen item, or else the first one.
    virtual bool TryGetItemIdToGive(const Ref<ConveyorComponent>& receiver, std::string& itemId);

protected:
    bool AcceptsChild(ConveyorElementType childType) const override;
    bool LogsLikeChest() const override { return true; }
    void OnChildConnected(const Ref<ConveyorWgoData>& child, Direction direction) override;
    void OnChildDisconnected(const Ref<ConveyorWgoData>& child, bool hadDirection, Direction direction) override;
    void OnAllChildsDisconnected() override;
    Ref<ConveyorChestSlotData> FirstSlotOnSide(Direction side);

    List<Ref<ConveyorChestSlotData>> slotsData;

private:
    REFLECTED(ConveyorChestComponent);

    void TakeFromParentsInGraph();
    // Through a copy of the live parents in table order, from the one at that place on.
    void TakeFromParentsInTable(int firstPlace);
    void TakeFromParent(ConveyorComponent& parentComponent, Direction direction);
    void TakeOnePieceFromParent(OnePieceMove& move, ConveyorComponent& parentComponent, Direction direction,
                                std::string_view itemId);
    void TakeFromParentByRules(Inventory& parentInventory, ConveyorComponent& parentComponent, Direction direction,
                               const std::string& itemId);
    void NoteTaken(std::string_view itemId);

    int lastFoundSlot = 0;  // where `FindSlotOf` found a slot last; only a guess, checked at every look
};

}  // namespace hollowmere
