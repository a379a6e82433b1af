/*
 * Decides when a caretakers' station or a zombie's workbench should show that nobody is there to
 * bring deliveries. The answers are worked out afresh from world, zone and zombie data, and a
 * missing piece gives a plain no; the one thing kept between calls is the station's icon name. The
 * stall check walks from the workbench to its crafter, its craft, the crafter's order and at last
 * the caretakers of the zone. RedrawCrafterWorkbenchesInZone goes the other way, from a zone to
 * the views whose answer may have changed.
 */
#include "game/zombies/ZombieDeliveryIndication.h"

#include "game/building/BuildMoveHelper.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/Orders.h"
#include "game/definitions/BuildingDef.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/WGODef.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/objects/Wgo.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

namespace {

constexpr std::string_view CARETAKER_STATION_ID = "zombie_supplier_station";
constexpr std::string_view PLACEHOLDER_ICON = "i_b_blueprint_placeholder";

// Empty means not looked up yet, so GetStationIconId must never store an empty text on purpose.
std::string cachedStationIconId;

// Temporary, hidden and lifted objects show no icons of this kind.
bool IsInPlainView(const Ref<WgoData>& wgo) {
    return !wgo->isTempObject && !wgo->IsHidden() && !BuildMoveHelper::IsLifted(wgo->UniqueId());
}

// The zone of the caretaker's station, else the one it stands in.
Ref<WorldZoneData> CaretakerZone(const Ref<ZombieWgoData>& caretaker) {
    // A caretaker on an errand in another zone still counts for the zone of its station. Its own
    // zone decides only when it has no station or the station lies in no zone.
    const Ref<WgoData> station = caretaker->AttachedWgoData();
    const Ref<WorldZoneData> stationZone = station ? station->GetWorldZoneData() : nullptr;
    return stationZone ? stationZone : caretaker->GetWorldZoneData();
}

bool IsWorkedByZombies(const Ref<WgoData>& member) {
    const Ref<ZombieWgoData> worker = As<ZombieWgoData>(member->Worker());
    if (worker && worker->GetZombieType() == ZombieType::Crafter) return true;
    const Ref<CraftComponent> craft = member->CraftComponentIfMade();
    return craft && craft->IsServicedByZombieOperator();
}

}  // namespace

bool ZombieDeliveryIndication::IsCaretakerStation(const Ref<WgoData>& wgo) {
    const Ref<WGODef> definition = wgo ? wgo->Definition() : nullptr;
    return definition && definition->interactionType == WGODef::InteractionType::Station;
}

bool ZombieDeliveryIndication::ShouldShowNoCaretakerAssigned(const Ref<WgoData>& station) {
    // IsCaretakerStation has to come first: it rejects null, which IsInPlainView would follow.
    return IsCaretakerStation(station) && IsInPlainView(station) && station->WorkerId().IsEmpty();
}

bool ZombieDeliveryIndication::IsCraftStalledWithoutCaretaker(const Ref<WgoData>& workbench) {
    if (!workbench || !workbench->Definition() || !IsInPlainView(workbench)) return false;
    const Ref<ZombieWgoData> crafter = As<ZombieWgoData>(workbench->Worker());
    if (!crafter || crafter->GetZombieType() != ZombieType::Crafter) return false;
    const Ref<CraftComponent> craft = workbench->GetCraftComponent();
    const Ref<CraftElementBase> current = craft ? craft->CurrentCraftElement() : nullptr;
    // Only a craft that has not begun can be stalled for want of a delivery; a started one already
    // answers no.
    if (!current || current->IsStarted()) return false;
    const Ref<CraftDef> craftDef = As<CraftDef>(current->Def());
    if (!craftDef || craftDef->isConveyorCraft) return false;
    if (!Is<DeliveryOrder>(crafter->CrafterCurrentOrder())) return false;
    const Ref<WorldZoneData> zone = workbench->GetWorldZoneData();
    // A workbench outside any zone reports no stall, as there is no zone to search for a
    // caretaker.
    return zone && !HasCaretakerInZone(zone);
}

bool ZombieDeliveryIndication::HasCaretakerInZone(const Ref<WorldZoneData>& zone) {
    const Ref<ZombieSystemData> zombies = MainGame::GetZombieSystemData();
    if (!zone || !zombies) return false;
    for (const SGuid& zombieId : zombies->zombieOnSceneWgoIds) {
        const Ref<ZombieWgoData> zombie = zombies->GetZombie(zombieId);
        if (!zombie || zombie->GetZombieType() != ZombieType::Caretaker) continue;
        const Ref<WorldZoneData> caretakerZone = CaretakerZone(zombie);
        // Zones are matched by id, so two objects that stand for the same zone still agree.
        if (caretakerZone && caretakerZone->id == zone->id) return true;
    }
    return false;
}

std::string ZombieDeliveryIndication::GetStationIconId() {
    if (!cachedStationIconId.empty()) return cachedStationIconId;
    const Ref<GameBalance> balance = GameBalance::Current();
    const Ref<WGODef> station = balance ? balance->GetDataOrNull<WGODef>(CARETAKER_STATION_ID) : nullptr;
    Ref<BuildingDef> building;
    // The last test covers a lookup that answers true but leaves the building null.
    const bool hasBuilding = station && station->TryGetBuildingDefForWgo(building) && building;
    cachedStationIconId = hasBuilding ? building->BuildResultIcon() : std::string(PLACEHOLDER_ICON);
    return cachedStationIconId;
}

void ZombieDeliveryIndication::RedrawCrafterWorkbenchesInZone(const Ref<WorldZoneData>& zone) {
    const Ref<WorldData> world = MainGame::GetWorldData();
    if (!zone || !world) return;
    for (const SGuid memberId : zone->wgoDataList) {
        const Ref<WgoData> member = world->GetWgoData(memberId);
        if (!member || !IsWorkedByZombies(member)) continue;
        // A member without a view in the scene has no widgets to redraw and is passed over.
        if (const Ref<Wgo> view = GameScene::GetWgoViewGlobal(memberId)) view->DrawWidgets();
    }
}

}  // namespace hollowmere
