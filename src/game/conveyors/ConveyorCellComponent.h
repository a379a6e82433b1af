#pragma once

#include "game/conveyors/ConveyorComponentWithChildren.h"

namespace hollowmere {

// A plain belt piece. It holds one item at a time, takes the next one from its parents in turn when it is empty,
// and gives only what the receiving element accepts.
class ConveyorCellComponent : public ConveyorComponentWithChildren {
public:
    int currentTransferIndex = 0;  // the parent to try first at the next take

    ConveyorElementType ElementType() const override { return ConveyorElementType::Cell; }

    void PerformItemTransfer() override;
    bool CanGiveItem(const Ref<ConveyorComponent>& receiver) override;
    void UpdateWgoPartState() override;
    void AddParentData(const Ref<ConveyorWgoData>& parent, Direction direction) override;
    void RemoveParentData(const Ref<ConveyorWgoData>& parent) override;

    // Records the move just taken from the giver, for the belt animation.
    void UpdateInOutItemData(const Ref<ConveyorWgoData>& giver);

protected:
    bool AcceptsChild(ConveyorElementType childType) const override;
    void OnChildConnected(const Ref<ConveyorWgoData>& child, Direction direction) override;
    void OnChildDisconnected(const Ref<ConveyorWgoData>& child, bool hadDirection, Direction direction) override;
    virtual bool AcceptsGiver(ConveyorElementType giverType) const;
    // Moves from these givers show as coming out of a storage.
    virtual bool IsStorageGiver(ConveyorElementType giverType) const;

private:
    REFLECTED(ConveyorCellComponent);
};

// Takes an item from the turn's next parent that can give one. The turn position is that of a cell or a splitter.
bool TakeItemInTurn(ConveyorComponent& taker, int& turnPosition,
                    const std::function<bool(ConveyorElementType)>& acceptsGiver);

}  // namespace hollowmere
