/*
 * Keeps the state of the player's base: fighter containers, buildings and the mercenaries'
 * contract. Objects are held by id and looked up in the world data when needed, so code here has
 * to expect an id whose record is gone. Preparation seats the mercenaries once, and upgrades then
 * turn prepared places into further containers. Code that reads or assigns a contract first moves
 * an old single-slot payment into the two-slot form.
 */
#include "game/fights/MilitaryBaseData.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/MercenariesDef.h"
#include "game/fights/FightersContainerInteractionHandler.h"
#include "game/fights/MercenaryPayments.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/navigation/physics/DockPointData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"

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

// With no balance, or an id it does not know, the answer is false, so the id is treated as a money
// price.
bool IsItemPriceId(std::string_view paymentId) {
    const Ref<GameBalance> balance = GameBalance::Me();
    return balance && MercenaryPayments::IsItemPrice(balance->GetDataOrNull<MercenariesDef>(paymentId));
}

}  // namespace

bool MilitaryBaseData::MercenariesHaveCombatPower() const { return isMercenaryPayed || countUnpaidMercenaryPower; }

// Cancelling the payment also forgets which contract was paid. Paying leaves that id alone, so
// RememberPaidPayment may be called before or after, and it tells the barracks zone that its
// objects changed.
void MilitaryBaseData::SetIsMercenaryPayed(bool payed) {
    isMercenaryPayed = payed;
    if (!payed) {
        mercenariesPaidPaymentId.clear();
        return;
    }
    const Ref<WorldData> world = MainGame::GetWorldData();
    const Ref<WorldZoneData> barracks = world ? world->GetWorldZoneDataById(BARRACKS_ZONE_ID) : nullptr;
    if (barracks) barracks->NotifyWgoDataChanged();
}

// The container is recorded only once every mercenary was found, so that a later preparation tries again.
void MilitaryBaseData::PrepareForGame() {
    // Comes before the early return, so a base prepared earlier still gets its payment data moved.
    UpgradeOldPaymentData();
    if (!fighterContainerMercenary.IsEmpty()) return;
    const Ref<WorldData> world = MainGame::GetWorldData();
    if (!world) return;
    const Ref<WgoData> container = world->GetWgoData(MERCENARY_CONTAINER_ID);
    const Ref<GameBalance> balance = GameBalance::Me();
    // With no contract chosen, the first one defined becomes the default. This happens even if the
    // container turns out to be missing.
    if (mercenariesPaymentId.empty() && balance && !balance->mercenariesDefs.IsEmpty()) {
        mercenariesPaymentId = balance->mercenariesDefs.First()->id;
    }
    if (!container) {
        Log::Error("Military Base Data: can not find mercenary fighter container");
        return;
    }
    for (int number = 1; number <= MERCENARY_COUNT; ++number) {
        // Numbering starts at 1, so the first mercenary's id ends in "_1".
        const std::string id = std::string(MERCENARY_ID) + Format("_{0}", number);
        const Ref<WgoData> mercenary = world->GetWgoData(id);
        if (!mercenary) {
            Log::Error("Military Base Data: can not find mercenary fighter with id " + id);
            return;
        }
        SeatMercenary(container, mercenary);
    }
    fighterContainerMercenary = container->UniqueId();
}

// Takes the free seat nearest to where the mercenary stands and occupies it at once, so the next
// one looked up gets another. A mercenary without a seat is only logged, and preparation goes on.
void MilitaryBaseData::SeatMercenary(const Ref<WgoData>& container, const Ref<WgoData>& mercenary) {
    const Ref<DockPointData> seat =
        container->GetNearestDockPointData(mercenary->Position(), DockPointData::Availability::OnlyNotOccupied);
    if (!seat) {
        Log::Error("Military Base Data: no available dock point for mercenary fighter [" + mercenary->id +
                   "] in container [" + container->id + "]");
        return;
    }
    mercenary->OccupyDockPoint(seat, container->UniqueId());
}

void MilitaryBaseData::AddFighterContainer(SGuid id) {
    if (!fighterContainers.Contains(id)) fighterContainers.Add(id);
}

// Unlocks the next container by turning a place already in the world into one. Places are numbered
// by what is owned: with two containers listed, the place whose id ends in "_3" is changed. At the
// maximum nothing happens, and a missing place leaves the list untouched.
void MilitaryBaseData::UpgradeFighterContainers() {
    if (IsMaxFighterContainers()) return;
    const Ref<WorldData> world = MainGame::GetWorldData();
    const std::string placeId = std::string(FIGHTER_CONTAINER_ID) +
                                Format("{0}_{1}", FIGHTER_CONTAINER_PLACE_POSTFIX, fighterContainers.Count() + 1);
    const Ref<WgoData> place = world ? world->GetWgoData(placeId) : nullptr;
    if (!place) {
        Log::Error("Military Base Data: can not find upgradable fighter container");
        return;
    }
    world->ChangeWgoData(place, std::string(FIGHTER_CONTAINER_ID));
    fighterContainers.Add(place->UniqueId());
    // The place's record may link to a squad flag, which is made visible along with the container.
    // An absent link or a missing flag is passed over.
    const SGuid flagId = SGuid::ParseOrEmpty(place->GameResStrIfMade().Get(FIGHTERS_FLAG_KEY));
    const Ref<WgoData> flag = flagId.IsEmpty() ? nullptr : world->GetWgoData(flagId);
    if (flag) flag->SetIsHidden(false);
}

// The mercenaries hold slot 0 and the other containers follow in list order from 1, so the third
// one gets slot 3; an unknown id gives -1. The empty id is turned away first because an unset
// mercenary container is empty too and would match as slot 0.
int MilitaryBaseData::GetSquadSlotIndex(SGuid containerId) const {
    if (containerId.IsEmpty()) return -1;
    if (containerId == fighterContainerMercenary) return 0;
    const int index = fighterContainers.IndexOf(containerId);
    return index >= 0 ? index + 1 : -1;
}

// While the mercenaries are unpaid, callers get the empty id, although the container itself stays
// recorded.
SGuid MilitaryBaseData::FighterContainerMercenary() const {
    return isMercenaryPayed ? fighterContainerMercenary : SGuid::Empty();
}

// Builds the selection anew: the paid mercenaries first, then, if asked, the base's own
// containers. An empty base first tries to unlock one container. Only the first container is
// passed on for filling, but all of them are selected.
void MilitaryBaseData::Dev_FillWithAllSelectedFighterContainers(bool trySpawnAdditionalFighters) {
    fighterContainersSelectedForFight.Clear();
    if (isMercenaryPayed && !fighterContainerMercenary.IsEmpty()) {
        fighterContainersSelectedForFight.Add(fighterContainerMercenary);
    }
    if (!trySpawnAdditionalFighters) return;
    if (fighterContainers.IsEmpty()) UpgradeFighterContainers();
    if (fighterContainers.IsEmpty()) return;
    const Ref<WorldData> world = MainGame::GetWorldData();
    FightersContainerInteractionHandler::TryFillEmptyContainerWithValidFighters(
        world->GetWgoData(fighterContainers.First()));
    for (const SGuid& container : fighterContainers) fighterContainersSelectedForFight.Add(container);
}

namespace {

constexpr int BASE_BUILDINGS_CAPACITY = 99;

// A fighter counts as seated when it occupies a dock point on the container's main part. An empty
// id, a missing record or a missing part gives false.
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
    // Reads the field and not FighterContainerMercenary(), so unpaid mercenaries are found as
    // well.
    return checkMercenaries && SeatsFighter(fighterContainerMercenary, uniqueId);
}

// Presents the base's buildings as items in one new inventory, each under its record's id.
// Buildings whose record is gone are left out, and changes to this inventory do not reach the
// base's list.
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
    // Only the id leaves the list; the building's record is not touched here.
    if (wgoData) baseBuildings.Remove(wgoData->UniqueId());
}

void MilitaryBaseData::ClearFighterContainersSelectedForFight() { fighterContainersSelectedForFight.Clear(); }

void MilitaryBaseData::AssignMercenariesPaymentId(std::string paymentId) {
    if (paymentId.empty()) return;
    // Must run before the new id is written. If the money slot still held an old item contract,
    // assigning a money contract would overwrite it; moved first, it survives in the item slot.
    UpgradeOldPaymentData();
    const bool isItemPrice = IsItemPriceId(paymentId);
    MercenaryPayments::AssignPaymentId(mercenariesPaymentId, mercenariesItemPaymentId, paymentId, isItemPrice);
}

// Not a plain getter: reading may rewrite the payment fields, as in the two other methods that
// return a contract id.
std::string MilitaryBaseData::MercenariesPaymentId() {
    UpgradeOldPaymentData();
    return mercenariesPaymentId;
}

std::string MilitaryBaseData::ItemPaymentId() {
    UpgradeOldPaymentData();
    return mercenariesItemPaymentId;
}

void MilitaryBaseData::RememberPaidPayment(std::string paymentId) { mercenariesPaidPaymentId = std::move(paymentId); }

// The contract that was actually paid wins over the one now in the money slot, so a later change
// of offer does not alter it.
std::string MilitaryBaseData::ResolveContractPaymentId() {
    UpgradeOldPaymentData();
    return mercenariesPaidPaymentId.empty() ? mercenariesPaymentId : mercenariesPaidPaymentId;
}

void MilitaryBaseData::UpgradeOldPaymentData() {
    // Only an item contract in the money slot marks the old form, so data already moved passes
    // through unchanged.
    if (mercenariesPaymentId.empty() || !IsItemPriceId(mercenariesPaymentId)) return;
    // Has to precede the move, which replaces the id. For a paid base with the item contract "a"
    // in the money slot, the paid id and the item slot become "a" and the money slot
    // "money_price_5". ResolveContractPaymentId then still returns "a"; without this line it would
    // return the money contract.
    if (isMercenaryPayed && mercenariesPaidPaymentId.empty()) mercenariesPaidPaymentId = mercenariesPaymentId;
    MercenaryPayments::MigrateSinglePaymentId(mercenariesPaymentId, mercenariesItemPaymentId, true);
}

}  // namespace hollowmere
