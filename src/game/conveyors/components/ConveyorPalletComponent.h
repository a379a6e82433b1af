#pragma once

#include "game/conveyors/components/ConveyorComponent.h"

namespace hollowmere {

// A pallet feeds one belt from its own inventory; it never takes.
class ConveyorPalletComponent : public ConveyorComponent {
public:
    SGuid connectedWgoDataUniqueId;  // the element it feeds; none while unconnected

    ConveyorElementType ElementType() const override { return ConveyorElementType::Pallet; }

    Ref<ConveyorWgoData> ConnectedWgoData() const;

    void GetEndElement(List<Ref<ConveyorComponent>>& endElements) override;
    void DoJob(const Ref<ConveyorComponent>& visitor) override;
    bool Connect(const Ref<ConveyorWgoData>& child, ConveyorConnectionType connectionType,
                 Direction direction) override;
    bool Disconnect(const Ref<ConveyorWgoData>& child, ConveyorConnectionType connectionType) override;
    bool DisconnectChilds() override;
    bool Contains(const Ref<ConveyorComponent>& other) const override;
    bool CanGiveItem(const Ref<ConveyorComponent>& receiver) override;

private:
    REFLECTED(ConveyorPalletComponent);

    mutable Weak<ConveyorWgoData> connectedWgoData;
};

}  // namespace hollowmere
