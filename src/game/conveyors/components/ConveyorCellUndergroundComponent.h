#pragma once

#include "game/conveyors/components/ConveyorCellComponent.h"

namespace hollowmere {

// A belt piece that runs below other buildings; it passes on any item.
class ConveyorCellUndergroundComponent : public ConveyorCellComponent {
public:
    ConveyorElementType ElementType() const override { return ConveyorElementType::UndergroundCell; }

    bool CanGiveItem(const Ref<ConveyorComponent>& receiver) override;

protected:
    bool AcceptsChild(ConveyorElementType childType) const override;
    bool AcceptsGiver(ConveyorElementType giverType) const override;
    bool IsStorageGiver(ConveyorElementType giverType) const override;

private:
    REFLECTED(ConveyorCellUndergroundComponent);
};

}  // namespace hollowmere
