#pragma once

#include "game/conveyors/components/ConveyorComponentWithChildren.h"

namespace hollowmere {

// The parent that a take took from: its record, and where the walk graph held the taker's givers, its place among
// them, so that the move is recorded without looking for it again. A record lives at least until the frame ends, and
// the take's answer is read within the step: a plain pointer leaves the giver's record, a line of its own, unread.
struct ConveyorTakenGiver {
    ConveyorWgoData* owner = nullptr;
    int placeInGraph = -1;
};

// Whether the taker takes from a giver of that kind. A plain function, as a take asks it of every giver it tries.
using ConveyorGiverFilter = bool (*)(const ConveyorComponent& taker, ConveyorElementType giverType);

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
    bool GivesOnlyWhatItHolds() const override { return true; }
    void UpdateWgoPartState() override;
    void AddParentData(const Ref<ConveyorWgoData>& parent, Direction direction) override;
    void RemoveParentData(const Ref<ConveyorWgoData>& parent) override;

    // Records the move just taken from the giver, for the belt animation.
    void UpdateInOutItemData(const ConveyorTakenGiver& taken);
    // Whether a cell gives a unit of that kind to a receiver of that definition, which may have item lists.
    static bool ReceiverTakes(const WGODef* receiver, const ItemDef& kind);
    // Whether a receiver of that definition takes every kind: it has no item lists.
    static bool ReceiverTakesAnyKind(const WGODef* receiver);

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
// Raises the events of one unit's hand-over from one inventory to another: its removal, then its addition.
void AnnounceHandOver(Inventory& from, Inventory& to, const Ref<Item>& unit);

}  // namespace hollowmere
