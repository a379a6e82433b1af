#pragma once

#include "game/conveyors/components/ConveyorComponentWithChildren.h"

namespace hollowmere {

// A plain belt piece. It holds one item at a time, takes the next one from its parents in turn when it is empty,
// and gives only what the receiving element accepts.
class ConveyorCellComponent : public ConveyorComponentWithChildren {
public:
    int currentTransferIndex = 0;  // the parent to try first at the next take

    ConveyorElementType ElementType() const override { return ConveyorElementType::Cell; }

    void PerformItemTransfer() override;
    // A cell that holds an item takes nothing; an empty one finds nothing to take while its givers hold nothing.
    bool RestsUntilWoken(bool anyGiverHolds, int giverCount) const override;
    bool CanGiveItem(const Ref<ConveyorComponent>& receiver) override;
    ConveyorGiverFilter GiverFilterOfTake() const override { return &CellAcceptsGiver; }
    bool GivesOnlyWhatItHolds() const override { return true; }
    void UpdateWgoPartState() override;
    void AddParentData(const Ref<ConveyorWgoData>& parent, Direction direction) override;
    void RemoveParentData(const Ref<ConveyorWgoData>& parent) override;

    void UpdateInOutItemData(const ConveyorTakenGiver& taken) override;

protected:
    bool AcceptsChild(ConveyorElementType childType) const override;
    void OnChildConnected(const Ref<ConveyorWgoData>& child, Direction direction) override;
    void OnChildDisconnected(const Ref<ConveyorWgoData>& child, bool hadDirection, Direction direction) override;
    virtual bool AcceptsGiver(ConveyorElementType giverType) const;
    // `AcceptsGiver` of a cell, as a take's filter.
    static bool CellAcceptsGiver(const ConveyorComponent& taker, ConveyorElementType giverType);
    // Moves from these givers show as coming out of a storage.
    virtual bool IsStorageGiver(ConveyorElementType giverType) const;

private:
    REFLECTED(ConveyorCellComponent);
};

// Takes one unit from the next parent in turn that can give, and answers that parent; none where it took nothing. A
// cell and a splitter take so.
ConveyorTakenGiver TakeItemInTurn(ConveyorComponent& taker, int& turnPosition, ConveyorGiverFilter acceptsGiver);
// Whether a round of takes that finds nothing leaves the turn where it stands. Every take leaves it so; only a turn
// that was read from a save, or whose givers changed, may still move once.
bool IsTurnSettled(int turnPosition, int giverCount);
// The same for the turn of this taker, which is not read where the walk graph knows it settled.
bool IsTurnSettled(const ConveyorComponent& taker, const int& turnPosition, int giverCount);
// The component of one of the taker's givers and the direction it connected from.
ConveyorComponent* FindGiver(const ConveyorComponent& taker, const Ref<ConveyorWgoData>& giver, Direction& direction);
// The same for the giver of a take just made, read from the graph's entry while the graph still holds the taker's
// givers as they were; a listener of the take's events may have changed the links.
ConveyorComponent* FindGiver(const ConveyorComponent& taker, const ConveyorTakenGiver& taken, Direction& direction);
// Gives the giver and the taker the record of the move just made, with the item now first on the taker.
void RecordItemMove(ConveyorComponent& taker, ConveyorComponent* giver, Direction direction, bool isCommon);

}  // namespace hollowmere
