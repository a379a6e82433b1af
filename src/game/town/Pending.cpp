#include "engine/reflect/Reflect.h"
#include "game/items/Inventory.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/town/NPCLifeSimulator.h"
#include "game/town/NPCLifeSimulatorConfiguration.h"
#include "game/town/NPCLifeSimulatorData.h"
#include "game/town/SermonResultData.h"
#include "game/town/TownClusterRepairWgoComponent.h"
#include "game/town/TownSystem.h"
#include "game/town/TownUtils.h"
#include "game/town/VendorSystem.h"

namespace hollowmere {

void NPCLifeSimulator::AddWgoToGroupFromBalance(std::string) { PENDING(); }

void NPCLifeSimulator::AddWgoToGroup(std::string, std::string) { PENDING(); }

void NPCLifeSimulator::RemoveWgoFromGroup(std::string) { PENDING(); }

void NPCLifeSimulator::UnlockPointOfInterest(std::string) { PENDING(); }

void NPCLifeSimulator::LockPointOfInterest(std::string) { PENDING(); }

void NPCLifeSimulator::SendGroupHome(std::string) { PENDING(); }

void NPCLifeSimulator::SendAllGroupsHome() { PENDING(); }

void NPCLifeSimulator::RollActivityForGroup(std::string) { PENDING(); }

void NPCLifeSimulator::RollActivityForAllGroups() { PENDING(); }

void NPCLifeSimulator::ForceAllGroupsTeleportHome() { PENDING(); }

void NPCLifeSimulator::ForceGroupTeleportHome(std::string) { PENDING(); }

int SermonResultData::Money() const {
    PENDING();
    return {};
}

void NPCLifeSimulator::CustomUpdate(float) { PENDING(); }

void NPCLifeSimulator::OnWgoReachedPointOfInterest(const Ref<WgoData>&) { PENDING(); }

void NPCPointOfInterestData::Deoccupy() { PENDING(); }

Ref<GDPointData> NPCPointOfInterestData::GetGDPointData() const {
    PENDING();
    return {};
}

void NPCGroupPointOfInterestData::AddWgoToGroup(const Ref<WgoData>&) { PENDING(); }

void NPCGroupPointOfInterestData::RemoveWgoFromGroup(const Ref<WgoData>&) { PENDING(); }

Ref<NPCGroupPointOfInterestData> NPCLifeSimulatorData::GetGroupById(std::string_view) const {
    PENDING();
    return {};
}

Ref<NPCPointOfInterestData> NPCLifeSimulatorData::GetPointById(std::string_view) const {
    PENDING();
    return {};
}

void NPCLifeSimulatorData::TryRemoveAnimationData(SGuid) { PENDING(); }

void NPCLifeSimulatorData::TryRemoveActionData(SGuid) { PENDING(); }

REFLECT(NPCLifeSimulatorConfiguration, Asset) {}

REFLECT_ENUM(VendorOrderState);

REFLECT(VendorOrderData, DefinitionLink) {
    FIELD(guid);
    FIELD(state);
    FIELD(tier);
    FIELD(count);
    FIELD(isFinishedOnce);
    FIELD(isFinishedThisWeek);
}

REFLECT(VendorSystem, Object) {
    FIELD(currentOrders);
    FIELD(vendors);
}

void NPCLifeSimulatorData::SetupNewGame(const Ref<NPCLifeSimulatorConfiguration>&) { PENDING(); }

void NPCLifeSimulatorData::PrepareForGame() { PENDING(); }

}  // namespace hollowmere
