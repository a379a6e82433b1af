#pragma once

#include "game/conveyors/components/ConveyorComponentWithChildren.h"

namespace hollowmere {

// A belt piece with up to two outgoing belts. It takes like a cell and gives to its two children in turn: in every
// step only the due child may take from it and walk on upstream through it.
class ConveyorSplitterComponent : public ConveyorComponentWithChildren {
public:
    static constexpr int MAX_CHILDREN_COUNT = 2;

    int currentTransferIndexFrom = 0;   // the parent to try first at the next take
    int currentChildTransferIndex = 0;  // 0 or 1: the child that is due

    ConveyorElementType ElementType() const override { return ConveyorElementType::Splitter; }

    void DoJob(const Ref<ConveyorComponent>& visitor) override;
    void PerformItemTransfer() override;
    bool RestsUntilWoken(bool anyGiverHolds, int giverCount) const override;
    bool CanGiveItem(const Ref<ConveyorComponent>& receiver) override;
    ConveyorGiverFilter GiverFilterOfTake() const override { return &SplitterAcceptsGiver; }
    bool CanBeVisitedBy(const Ref<ConveyorComponent>& visitor) const override;
    // Entered only by its due child, and any number of times a step.
    bool IsWalkedAsPlainPiece() const override { return false; }
    bool GivesOnlyWhatItHolds() const override { return true; }
    void UpdateWgoPartState() override;
    void AddParentData(const Ref<ConveyorWgoData>& parent, Direction direction) override;
    void RemoveParentData(const Ref<ConveyorWgoData>& parent) override;

    void UpdateInOutItemData(const ConveyorTakenGiver& taken) override;
    // The other child is due in the next step.
    void SwitchDirection();

protected:
    static bool SplitterAcceptsGiver(const ConveyorComponent& taker, ConveyorElementType giverType);
    bool AcceptsChild(ConveyorElementType childType) const override;
    void OnChildConnected(const Ref<ConveyorWgoData>& child, Direction direction) override;
    void OnChildDisconnected(const Ref<ConveyorWgoData>& child, bool hadDirection, Direction direction) override;

private:
    REFLECTED(ConveyorSplitterComponent);

    // The child that may take now, or none.
    SGuid DueChildId() const;

    // The children through which the walk now stands inside this splitter. A ring of splitters would otherwise be
    // walked round for ever, since a splitter lets its due child in whatever its visit state.
    List<Weak<ConveyorComponent>> walkPathVisitors;
};

}  // namespace hollowmere
