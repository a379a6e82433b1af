#pragma once

#include "game/Prelude.h"
#include "game/foundation/SGuid.h"
#include "game/zombies/ZombieRoleStates.h"

namespace hollowmere {

class Inventory;
class MovementComponent;
class PorterStationDef;
class WgoData;
class ZombieWgoData;

// The porter's own steps: it loads its backpack from the storages of its station's zone, walks the loads to the
// station's target zone and unloads them there, then walks back. Made on demand around the zombie's record, which holds
// the porter's backpack and state.
class ZombiePorterRole {
public:
    explicit ZombiePorterRole(ZombieWgoData& zombie) : zombie(zombie) {}

    Ref<PorterStationDef> PorterStationDefinition() const;
    List<Ref<Inventory>> PorterSourceInventories() const;
    bool IsPorterEnabledRegularItem(const Ref<WgoData>& station, const std::string& itemId) const;
    int GetPorterSourceItemCount(const std::string& itemId) const;
    int GetPorterRemainingRegularItemsWithStock(const Ref<PorterStationDef>& def, int fromRow) const;
    void PorterTryTakeItemFromInventory(const Ref<Inventory>& storage, const std::string& itemId);
    void PorterAddTakenItems(const Ref<Inventory>& source, const std::string& itemId, int count);
    void PorterFillRemainingEmptySlotsEvenly(const Ref<PorterStationDef>& def);
    int PorterTryFillEmptySlotsFromInventory(const Ref<Inventory>& storage, const std::string& itemId, int slots);
    void PorterOnCameToTargetWorldZone();
    void PorterOnCameToStationWorldZone();
    bool PorterSetOut();
    void PorterUnloadInto(const List<Ref<Inventory>>& receivers, bool toTownPalette);
    void PorterStartWalkBack();
    void PorterOnPathComplete(Ref<MovementComponent> component);
    void TryClearPorterStationFlag();
    void SyncPorterBackpackLayer();
    // Loads the backpack and sets off when the porter waits at its station with anything to carry.
    bool PorterCheckDeliveryStart();

private:
    ZombieWgoData& zombie;
};

}  // namespace hollowmere
