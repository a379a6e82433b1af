#include "engine/reflect/Reflect.h"
#include "engine/render/Texture.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/Orders.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/navigation/movement/MovementComponent.h"
#include "game/navigation/physics/DockPoint.h"
#include "game/player/PlayerData.h"
#include "game/rendering/palettes/ColorReplacePalette.h"
#include "game/zombies/ZombieCustomizationConfig.h"
#include "game/zombies/ZombieDeliveryIndication.h"
#include "game/zombies/ZombiePorterSystem.h"
#include "game/zombies/ZombieSkinHelper.h"
#include "game/zombies/ZombieSystem.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

bool ZombieWgoData::GardenerCanCarry(const Ref<Item>&) {
    PENDING();
    return {};
}

void ZombieWgoData::GardenerStopWorkActivity(SGuid, bool) { PENDING(); }

void ZombiePorterSystem::CustomUpdate(float) { PENDING(); }

void ZombieWgoData::SyncPorterBackpackLayer() { PENDING(); }

void ZombieWgoData::AbortFailedGardenerHPWork(Ref<ZombieHPActivity>, bool) { PENDING(); }

void ZombieWgoData::AttachToGardenStationWgoData(SGuid, Ref<Item>, Ref<DockPointData>) { PENDING(); }
void ZombieWgoData::AttachToConveyorTransporterStationWgoData(SGuid, Ref<Item>, Ref<DockPointData>) { PENDING(); }
void ZombieWgoData::AttachToPorterStation(SGuid, Ref<Item>, Ref<DockPointData>) { PENDING(); }
void ZombieWgoData::ConveyorTransporterUpdateBehaviour(float) { PENDING(); }
void ZombieWgoData::ConveyorTransporterOnPathSuccess() { PENDING(); }
void ZombieWgoData::ConveyorTransporterOnOrderRemoved(Ref<OrderBase>) { PENDING(); }
void ZombieWgoData::ConveyorTransporterTryStopOrderExecution() { PENDING(); }
void ZombieWgoData::ConveyorTransporterTryMoveToCurrentTarget() { PENDING(); }
void ZombieWgoData::PorterOnPathComplete(Ref<MovementComponent>) { PENDING(); }
void ZombieWgoData::TryClearPorterStationFlag() { PENDING(); }
void ZombieWgoData::GardenerUpdateBehaviour(float) { PENDING(); }
void ZombieWgoData::GardenerOnPathSuccess() { PENDING(); }
void ZombieWgoData::GardenerOnOrderRemoved(Ref<OrderBase>) { PENDING(); }
void ZombieWgoData::GardenerTryStopOrderExecution() { PENDING(); }
void ZombieWgoData::GardenerTryMoveToCurrentTarget() { PENDING(); }
void ZombieWgoData::GardenerTryStartOrderExecutionOrGoToStation() { PENDING(); }
void ZombieWgoData::GardenerStopCraftActivity(bool) { PENDING(); }
void ZombieWgoData::GardenerDropCargo() { PENDING(); }
void ZombieWgoData::GardenerClearBedWorkerIfMe(Ref<WgoData>) { PENDING(); }
void ZombieWgoData::GardenerOnCraftActivityStateChanged() { PENDING(); }
void ZombieWgoData::GardenerOnWorkActivityStateChanged() { PENDING(); }
void ZombieWgoData::GardenerHandleWorkStatusChange() { PENDING(); }
void ZombieWgoData::TryReleaseGardenerStationAfterFailedLoad() { PENDING(); }
void ZombieWgoData::GardenerOnToolChanged() { PENDING(); }
void ZombieWgoData::MoveGardenerCargoTo(const Ref<ZombieWgoData>&) { PENDING(); }
List<Ref<Item>> ZombieWgoData::MoveGardenItemsFromBodyToCargo(int&) {
    PENDING();
    return {};
}
bool ZombieWgoData::GardenerIsAnyMultiInventoryWithSpaceForPortableItemExists() const {
    PENDING();
    return {};
}
bool ZombieWgoData::GardenerCargoIsEmpty() const {
    PENDING();
    return {};
}
Ref<OrderBase> ZombieWgoData::GardenerExecutingOrder() const {
    PENDING();
    return {};
}
Ref<WgoData> ZombieWgoData::GardenerCurrentTarget() const {
    PENDING();
    return {};
}
bool ZombieWgoData::IsGardenerHarvestState(ZombieGardenerState) {
    PENDING();
    return {};
}
void ZombieWgoData::ReleaseGardenerHarvestToStation() { PENDING(); }
bool ZombieWgoData::TryClearGardenerStationWorker(const Ref<WgoData>&) {
    PENDING();
    return {};
}

Ref<OrderBase> ZombieWgoData::ConveyorTransporterExecutingOrder() const {
    PENDING();
    return {};
}
Ref<WgoData> ZombieWgoData::ConveyorTransporterCurrentTarget() const {
    PENDING();
    return {};
}
void ZombieWgoData::ReleaseOrphanedConveyorTransporter() { PENDING(); }
bool ZombieWgoData::PorterCheckDeliveryStart() {
    PENDING();
    return {};
}
int ZombieWgoData::TryAddItemPreferringSameItem(const List<Ref<Inventory>>&, const Ref<Item>&) {
    PENDING();
    return {};
}
Ref<Inventory> ZombieWgoData::GetInventoryWithSpacePreferringSameItem(const List<Ref<Inventory>>&, const Ref<Item>&) {
    PENDING();
    return {};
}
void ZombieWgoData::MigrateCrafterFromAutoCrafterWorkbench() { PENDING(); }
void ZombieWgoData::MigrateCrafterFromQuarry() { PENDING(); }
Vector3 ZombieWgoData::GetMigrationBodyDropPosition(const Ref<WgoData>&, SGuid) {
    PENDING();
    return {};
}
}  // namespace hollowmere
