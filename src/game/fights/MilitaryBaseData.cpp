#include "game/fights/MilitaryBaseData.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/MercenariesDef.h"
#include "game/fights/MercenaryPayments.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {

REFLECT(MilitaryBaseFightBuilding) {
    FIELD(basePosition);
    FIELD(uniqueId);
    FIELD(variationId);
    FIELD(rotationIndex);
}

REFLECT(MilitaryBaseFighter) {
    FIELD(containerParent);
    FIELD(uniqueId);
    FIELD(dockPointIndex);
    FIELD(baseDirection);
}

REFLECT(MilitaryBaseData, Object) {
    FIELD(isMercenaryPayed);
    FIELD(baseBuildings);
    FIELD(fightBuildings);
    FIELD(fighterContainers);
    FIELD(fighterContainersSelectedForFight);
    FIELD(fighters);
    FIELD(fighterContainerMercenary);
    FIELD(fightingBuildingsSpawnedNotFromBase);
    FIELD(mercenariesPaymentId);
    FIELD(mercenariesItemPaymentId);
    FIELD(mercenariesPaidPaymentId);
}

namespace {

bool IsItemPriceId(std::string_view paymentId) {
    const Ref<GameBalance> balance = GameBalance::Me();
    return balance && MercenaryPayments::IsItemPrice(balance->GetDataOrNull<MercenariesDef>(paymentId));
}

}  // namespace

bool MilitaryBaseData::MercenariesHaveCombatPower() const { return isMercenaryPayed || countUnpaidMercenaryPower; }

namespace {

constexpr int BASE_BUILDINGS_CAPACITY = 99;

bool SeatsFighter(SGuid containerId, SGuid fighterId) {
    const Ref<WorldData> world = MainGame::GetWorldData();
    const Ref<WgoData> container = world && !containerId.IsEmpty() ? world->GetWgoData(containerId) : nullptr;
    const Ref<WgoPartData> mainPart = container ? container->MainWgoPartData() : nullptr;
    return mainPart && mainPart->GetOccupiedDockPointBy(fighterId);
}

}  // namespace

bool MilitaryBaseData::ContainsFighter(const Ref<WgoData>& wgoData, bool checkMercenaries) const {
    return wgoData && IsSeated(wgoData->UniqueId(), checkMercenaries);
}

bool MilitaryBaseData::HasFighterWithUniqueId(SGuid uniqueId) const { return IsSeated(uniqueId, true); }

bool MilitaryBaseData::IsSeated(SGuid uniqueId, bool checkMercenaries) const {
    if (uniqueId.IsEmpty()) return false;
    for (const SGuid& container : fighterContainers) {
        if (SeatsFighter(container, uniqueId)) return true;
    }
    return checkMercenaries && SeatsFighter(fighterContainerMercenary, uniqueId);
}

List<Ref<Inventory>> MilitaryBaseData::CreateBaseBuildingsInventory() const {
    const Ref<Inventory> buildings = New<Inventory>("military_base_buildings", BASE_BUILDINGS_CAPACITY);
    const Ref<WorldData> world = MainGame::GetWorldData();
    for (const SGuid& id : baseBuildings) {
        const Ref<WgoData> building = world ? world->GetWgoData(id) : nullptr;
        if (building) buildings->AddItemToInventory(New<Item>(building->id, 1));
    }
    return {buildings};
}

void MilitaryBaseData::RemoveBaseBuilding(const Ref<WgoData>& wgoData) {
    if (wgoData) baseBuildings.Remove(wgoData->UniqueId());
}

void MilitaryBaseData::ClearFighterContainersSelectedForFight() { fighterContainersSelectedForFight.Clear(); }

void MilitaryBaseData::AssignMercenariesPaymentId(std::string paymentId) {
    if (paymentId.empty()) return;
    UpgradeOldPaymentData();
    const bool isItemPrice = IsItemPriceId(paymentId);
    MercenaryPayments::AssignPaymentId(mercenariesPaymentId, mercenariesItemPaymentId, paymentId, isItemPrice);
}

std::string MilitaryBaseData::MercenariesPaymentId() {
    UpgradeOldPaymentData();
    return mercenariesPaymentId;
}

std::string MilitaryBaseData::ItemPaymentId() {
    UpgradeOldPaymentData();
    return mercenariesItemPaymentId;
}

void MilitaryBaseData::RememberPaidPayment(std::string paymentId) { mercenariesPaidPaymentId = std::move(paymentId); }

std::string MilitaryBaseData::ResolveContractPaymentId() {
    UpgradeOldPaymentData();
    return mercenariesPaidPaymentId.empty() ? mercenariesPaymentId : mercenariesPaidPaymentId;
}

void MilitaryBaseData::UpgradeOldPaymentData() {
    if (mercenariesPaymentId.empty() || !IsItemPriceId(mercenariesPaymentId)) return;
    if (isMercenaryPayed && mercenariesPaidPaymentId.empty()) mercenariesPaidPaymentId = mercenariesPaymentId;
    MercenaryPayments::MigrateSinglePaymentId(mercenariesPaymentId, mercenariesItemPaymentId, true);
}

}  // namespace hollowmere
