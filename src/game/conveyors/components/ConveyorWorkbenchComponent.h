#pragma once

#include "game/conveyors/components/ConveyorComponent.h"

namespace hollowmere {

enum class CraftComponentStatus;

// A crafting station on a line. It never pulls during the walk: before the cells move it takes its ingredients from
// the cells that point into it, and after them it puts its products onto its free output cells.
class ConveyorWorkbenchComponent : public ConveyorComponent {
public:
    List<SGuid> connectedInWgoDataUniqueId;   // the cells that feed it
    List<SGuid> connectedOutWgoDataUniqueId;  // the cells it feeds
    // The linked object and the side of the workbench it uses, one record per link.
    List<ConveyorConnectionData> occupiedConnectorsData;

    ConveyorElementType ElementType() const override { return ConveyorElementType::Workbench; }

    void Init(const Ref<ConveyorWgoData>& owner) override;
    void DeInit() override;
    void GetEndElement(List<Ref<ConveyorComponent>>& endElements) override;
    void PerformItemTransfer() override {}
    void DoJob(const Ref<ConveyorComponent>& visitor) override;
    bool Connect(const Ref<ConveyorWgoData>& child, ConveyorConnectionType connectionType,
                 Direction direction) override;
    bool Disconnect(const Ref<ConveyorWgoData>& child, ConveyorConnectionType connectionType) override;
    bool DisconnectChilds() override;
    void HandleCycleDependency(const Ref<ConveyorComponent>& cycleComponent) override;
    // Its own steps run in every step and mark its moves on it, which its inventory's events do not tell.
    bool RestsUntilWoken(bool, int) const override { return false; }
    bool CanGiveItem(const Ref<ConveyorComponent>&) override { return false; }

    List<Ref<ConveyorWgoData>> ConveyorInWgoDataList() const;
    List<Ref<ConveyorWgoData>> ConveyorOutWgoDataList() const;
    List<ConveyorConnectionData>& OccupiedConnectorsData() { return occupiedConnectorsData; }
    bool TryGetConnectorDirection(const SGuid& connectedUniqueId, Direction& direction) const;

    void DoJobIn();
    void DoJobOut();
    void DoJobOutForce(CraftComponentStatus status);
    bool GetItemFromConveyor(const Ref<ConveyorWgoData>& cell);
    bool PutItemToConveyor(const Ref<ConveyorWgoData>& cell);
    void TryFinishNormalCraft();
    void TryStartOrFinishAutoCraft();

private:
    REFLECTED(ConveyorWorkbenchComponent);

    void PutProductOn(const Ref<ConveyorWgoData>& cell, ConveyorComponent& cellComponent, const Ref<Inventory>& store);

    mutable List<Weak<ConveyorWgoData>> conveyorInWgoDataList;
    mutable List<Weak<ConveyorWgoData>> conveyorOutWgoDataList;
};

}  // namespace hollowmere
