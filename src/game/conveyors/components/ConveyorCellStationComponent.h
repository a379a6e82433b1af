#pragma once

#include "game/conveyors/components/ConveyorCellComponent.h"

namespace hollowmere {

// The end of a line at a transporter station: it takes items like a cell but never passes them on. Instead it keeps
// one pickup order in its zone, so that a transporter carries its item away.
class ConveyorCellStationComponent : public ConveyorCellComponent {
public:
    ConveyorElementType ElementType() const override { return ConveyorElementType::StationCell; }

    // Links nothing: a station never has children.
    bool Connect(const Ref<ConveyorWgoData>& child, ConveyorConnectionType connectionType,
                 Direction direction) override;
    bool DisconnectChilds() override { return true; }
    // It takes, then keeps its pickup order. The order may go stale without anything changing on the belt, so a
    // station never rests.
    void TakeOnWalk() override;
    bool RestsUntilWoken(bool anyGiverHolds, int giverCount) const override { return false; }
    bool CanGiveItem(const Ref<ConveyorComponent>& receiver) override { return false; }
    void UpdateWgoPartState() override {}
    void AddParentData(const Ref<ConveyorWgoData>& parent, Direction direction) override;
    void RemoveParentData(const Ref<ConveyorWgoData>& parent) override;

    // Keeps exactly one valid pickup order for the station's item.
    void UpdateConveyorPickupOrder();
    void RemoveConveyorPickupOrders();

protected:
    bool AcceptsChild(ConveyorElementType childType) const override { return false; }
    bool AcceptsGiver(ConveyorElementType giverType) const override;
    bool IsStorageGiver(ConveyorElementType giverType) const override;

private:
    REFLECTED(ConveyorCellStationComponent);
};

}  // namespace hollowmere
