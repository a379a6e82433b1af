/*
 * Takes a record through its life: filled from its definition, prepared for the game, changed to
 * another id, released and removed. SetDataFromDefinition builds the inventories and hit points,
 * and PrepareForGame binds them to their handlers, scripts and order placer. DeInit undoes the
 * bindings of the record so that it can be prepared again, while OnRemove also withdraws it from
 * the town, navigation and orders. ChangeId builds the data anew and has to carry over the stored
 * items and bind the new hit points.
 */
#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/components/ConveyorCellStationComponent.h"
#include "game/crafting/AutoCrafterOrderPlacer.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/GardenBedNavigation.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/PorterStationDef.h"
#include "game/definitions/WGODef.h"
#include "game/expressions/MireExpression.h"
#include "game/fights/agents/HPAction.h"
#include "game/fights/agents/HPComponent.h"
#include "game/items/Inventory.h"
#include "game/items/NeedItemData.h"
#include "game/navigation/graphs/GlobalNavigationManager.h"
#include "game/navigation/movement/MovementComponent.h"
#include "game/progression/GlobalEventsSystem.h"
#include "game/saves/GameSave.h"
#include "game/scripting/WgoDataScriptsManager.h"
#include "game/town/NPCLifeSimulatorData.h"
#include "game/town/TownSystem.h"
#include "game/world/data/WgoCustomDeathSystem.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataDeath.h"
#include "game/world/data/WgoDataEvents.h"
#include "game/world/data/WgoDataHelpers.h"
#include "game/world/data/WgoDataWorkbench.h"
#include "game/world/data/WgoDelayedEventsSystem.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/zombies/ZombieSkinHelper.h"

namespace hollowmere {

using namespace WgoDataHelpers;

namespace {

constexpr int START_AT_FULL_HP = -1;

Ref<Inventory> MakeInventory(const WGODef& definition) {
    const bool isCrowNest = definition.interactionType == WGODef::InteractionType::CrowNest;
    // A crow nest gets an inventory of its own even with a size of 0, since it is given the
    // property to expand below.
    if (!isCrowNest && definition.inventorySize < 1) return Inventory::GetEmpty();

    Ref<Inventory> inventory =
        Inventory::Create(definition.inventorySize, definition.isFuelContainer, definition.inventoryWhiteList,
                          definition.inventoryBlackList, definition.id);
    if (isCrowNest) {
        inventory->Data()->AddProperty(New<AutoExpandSerializedItemProperty>());
        inventory->Data()->AddProperty(New<TakeOnlySerializedItemProperty>());
    }
    for (const Ref<NeedItemData>& startItem : definition.startItems) {
        inventory->AddItemToInventory(New<Item>(startItem->id, startItem->GetCount()));
    }
    return inventory;
}

Ref<HPComponent> MakeHitPoints(const WGODef& definition) {
    // With 50 hit points, a start value of -1 gives 50, while a start value of 0 really starts at
    // 0.
    const int start = definition.startHpValue == START_AT_FULL_HP ? definition.hp : definition.startHpValue;
    return New<HPComponent>(definition.hp, start);
}

// What does not fit is lost.
void MoveEntries(const Inventory& from, Inventory& to) {
    // Walks a snapshot, so changes made to the list while items are being added do not disturb the
    // loop.
    for (const Ref<Item>& entry : from.Data()->GetInventory().Snapshot()) to.AddItemToInventory(entry);
}

// Needs a running game, since the save and its town are used at once. A negative change lowers the
// quality.
void ChangeTownQuality(int change) {
    const Ref<TownSystem> town = RunningSave()->townSystem;
    town->SetQuality(town->Quality() + change);
}

Ref<NPCGroupPointOfInterestData> FindVillageGroup(const std::string& groupId) {
    const Ref<NPCLifeSimulatorData> village = VillageLife();
    return village ? village->GetGroupById(groupId) : nullptr;
}

// LeaveTown takes back the quality and the group membership given here, so a change to either
// belongs in both methods.
void JoinTown(WgoData& wgoData, const WGODef& definition) {
    if (definition.townQuality > 0) ChangeTownQuality(definition.townQuality);

    if (!definition.npcLifeSimGroup.empty()) {
        if (const auto group = FindVillageGroup(definition.npcLifeSimGroup)) {
            group->AddWgoToGroup(&wgoData);
        } else {
            // A missing group is logged and the rest goes on, so the home below is still set.
            Log::Error("Can't add wgo to npc life sim group:[{}]", definition.npcLifeSimGroup);
        }
    }
    if (!definition.npcLifeSimHome.empty()) wgoData.GetGameResStr().Set("npc_life_sim_home", definition.npcLifeSimHome);
}

void LeaveTown(WgoData& wgoData, const WGODef& definition) {
    if (definition.townQuality > 0) ChangeTownQuality(-definition.townQuality);

    if (definition.npcLifeSimGroup.empty()) return;
    if (const auto group = FindVillageGroup(definition.npcLifeSimGroup)) {
        group->RemoveWgoFromGroup(&wgoData);
    } else {
        Log::Error("Can't remove wgo from npc life sim group:[{}]", definition.npcLifeSimGroup);
    }
}

// A porter station has one switch for each item that it can carry.
void SetPorterSwitches(WgoData& station) {
    const auto porterStation = GameBalance::Me()->GetDataOrNull<PorterStationDef>(station.id);
    if (!porterStation) return;
    // A count of 3 gives 1 and a count of 0 gives 0: the count in the definition decides just
    // whether the switch starts on.
    for (const Ref<NeedItemData>& item : porterStation->items)
        station.SetGameRes(item->id, item->GetCount() > 0 ? 1 : 0);
}

bool IsTownPalette(const Ref<WGODef>& definition) {
    return definition && definition->interactionType == WGODef::InteractionType::TownPalette;
}

// Zone orders are found through the zone of the target, so this has to run while the target still
// has one. The conveyor part does not depend on a zone.
void WithdrawOrders(const Ref<WgoData>& target) {
    if (const Ref<WorldZoneData> zone = target->GetWorldZoneData()) {
        // The two tests are independent: a target that passes both has both kinds of orders
        // removed.
        if (IsBedId(target->id)) zone->RemoveGardenOrdersByTarget(target->UniqueId(), target->WorkerId());
        if (AutoCrafterOrderPlacer::IsOperatedByZombie(target)) zone->RemoveOrdersByTarget(target->UniqueId());
    }

    const Ref<ConveyorWgoData> conveyor = As<ConveyorWgoData>(target);
    if (!conveyor) return;
    if (const auto stationCell = As<ConveyorCellStationComponent>(conveyor->GetConveyorComponent())) {
        stationCell->RemoveConveyorPickupOrders();
    }
}

// A threshold is registered as "tag:hit points".
bool IsThresholdReached(std::string_view key, std::string_view tag, const HPComponent& hitPoints) {
    const size_t colon = key.find(':');
    // The first colon ends the tag, so a tag that itself contains a colon never matches.
    if (colon == std::string_view::npos || key.substr(0, colon) != tag) return false;

    int threshold = 0;
    if (!WgoData::TryParseIntInPlace(key, static_cast<int>(colon) + 1, threshold)) return false;
    // True just for the change that crosses the threshold. With "boss:50", a fall from 60 to 45
    // matches, as 45 <= 50 < 60; a further fall to 40 does not, as 50 is not below the previous
    // 45. Healing above 50 and falling again matches once more.
    return hitPoints.Hp() <= threshold && threshold < hitPoints.PrevHp();
}

void FireReachedThresholds(std::string_view tag, const HPComponent& hitPoints) {
    constexpr auto THRESHOLD = GlobalEventsSystem::Event::Type::WgoCustomTagHpValueReached;

    OrderedMap<std::string, Ref<GlobalEventsSystem::Event>> registered;
    if (!GlobalEventsSystem::GetEvents(THRESHOLD, registered)) return;

    // The keys are chosen before the first trigger fires, so a trigger that changes the hit points
    // has no effect on which others fire.
    const List<std::string> reached =
        registered.Keys().FindAll([&](const std::string& key) { return IsThresholdReached(key, tag, hitPoints); });
    for (const std::string& key : reached) GlobalEventsSystem::FireTrigger(THRESHOLD, key);
}

// A zone takes the cuts of its members away as they leave it; an object that stands in none takes away its own.
void ReleaseForcedHoleOutsideZones(const WgoData& wgoData) {
    const Ref<WGODef> definition = wgoData.Definition();
    if (!wgoData.worldZoneDataId.empty() || !definition ||
        definition->forceSetNavigationHoleType != WGODef::ForceSetNavigationHoleType::SpawnHoleForce)
        return;
    const Ref<GlobalNavigationManager> navigation = GlobalNavigationManager::Instance();
    const SGuid holder = wgoData.UniqueId();
    if (navigation && (navigation->HasCutUnit(holder) || navigation->HasGraphSceneUpdateUnit(holder))) {
        navigation->RemoveCutUnit(holder);
    }
}

}  // namespace

// Puts new inventory and hit point objects in place of the current ones. A caller that needs the
// old contents or has handlers on them must deal with that, as ChangeId does. Without a definition
// nothing changes.
void WgoData::SetDataFromDefinition() {
    const Ref<WGODef> definition = Definition();
    if (!definition) return;

    inventory = MakeInventory(*definition);
    // With a size of 0 the craft inventory that the record already has stays in place.
    if (definition->craftInventorySize > 0)
        craftInventory = Inventory::GetCraftInventory(definition->craftInventorySize);
    hpComponent = MakeHitPoints(*definition);
    SetupForcedNavigationHoleIfNeeded();

    if (!definition->zombieRollDataId.empty()) {
        ZombieSkinHelper::RollAndApplyZombieSkinToWgoData(this, definition->zombieRollDataId);
    }
    JoinTown(*this, *definition);
    if (definition->interactionType == WGODef::InteractionType::PorterStation) SetPorterSwitches(*this);
}

// A second call does nothing until DeInit has cleared the flag, which keeps the handlers from
// being added twice.
void WgoData::PrepareForGame() {
    if (isInitialized) return;

    for (const Ref<WgoPartData>& part : AllWgoPartsData()) part->PrepareForGame();
    // Set before the components are handled, because MadeOnFirstUse binds a new component just
    // when the record counts as initialized. Otherwise the craft component made below would stay
    // unbound.
    isInitialized = true;
    direction->ValueChanged.Add(this, Method<&WgoData::HandleDirectionChanged>);
    if (movementComponent) movementComponent->Init(this);
    if (craftComponent) {
        craftComponent->Init(this);
    } else if (AutoCraftTickDuration() != 0) {
        // The tick that its definition gives is saved with the part, so a station that crafts on its own makes it now.
        GetCraftComponent();
    }
    StartOrderPlacer();

    const Ref<WGODef> definition = Definition();
    // The record stays initialized here, with its direction, components and order placer bound,
    // but gets no hit point handlers and no script.
    if (!definition) {
        Log::Error("Definition is null [{}]", id);
        return;
    }

    SyncStoredInventoryFilters();
    // The save may be missing, in which case no custom death is armed.
    if (const Ref<GameSave> save = RunningSave()) save->wgoCustomDeathSystemData->ArmIfPending(this);
    BindHitPoints();
    // This event belongs to TownSystem and not to the record, so the handler remains until DeInit
    // removes it.
    if (IsTownPalette(definition))
        TownSystem::OnClearTownPalettes.Add(this, Method<&WgoData::HandleOnClearTownPalettes>);
    if (!definition->attachedScript.empty()) WgoDataScriptsManager::CreateScript(this, definition->attachedScript);
}

void WgoData::DeInit() {
    direction->ValueChanged.Remove(this, Method<&WgoData::HandleDirectionChanged>);
    hpComponent->OnHpChanged.Remove(this, Method<&WgoData::HandleHpChanged>);
    // Removed without asking for the interaction type, because ChangeId may have given the record
    // another definition since the handler was added.
    TownSystem::OnClearTownPalettes.Remove(this, Method<&WgoData::HandleOnClearTownPalettes>);
    StopOrderPlacer();
    if (movementComponent) movementComponent->DeInit();
    isInitialized = false;
}

// With clearCraftComponent false, the craft component and the extensions in full cover soft slots
// are left as they are; everything else is still withdrawn.
void WgoData::OnRemove(bool clearCraftComponent) {
    const Ref<WGODef> definition = Definition();
    // Asked once before anything is taken apart, so that the unlinking and the later refresh act
    // on the same answer.
    const bool isGardenPlot = GardenBedNavigation::IsGardenPlot(this);

    // Raised before the steps below, so that code they call can tell that the record is on its way
    // out.
    isRemovingFromData = true;
    StopCustomNavMeshCutTracking();
    ReleaseForcedHoleOutsideZones(*this);
    for (const SGuid& parentId : workbenchParents) {
        // A parent that is no longer in the world is skipped.
        if (const Ref<WgoData> parent = FindWgo(parentId)) parent->RemoveWorkbenchExtension(uniqueId);
    }
    if (clearCraftComponent) WgoWorkbench::RemoveFullCoverSoftSlotExtensions(*this);

    if (definition) LeaveTown(*this, *definition);
    // Asking to stop walking would make a movement component for a record that is being removed,
    // if it had none.
    LeavePointOfInterest(*this, /*stopWalking=*/false);
    if (isGardenPlot) GardenBedNavigation::UnlinkApproachPoints(this);
    // An empty list takes the record's points out of the world's registry.
    RewriteGdPointsData({});

    if (definition && !definition->attachedScript.empty()) WgoDataScriptsManager::DestroyScript(this);
    WgoEvents::StopCountingDelayedEvents(*this);
    if (clearCraftComponent && craftComponent) craftComponent->Clear();
    WithdrawOrders(this);

    // Comes after the unlinking above, so that the refresh no longer meets this plot's approach
    // points.
    if (isGardenPlot) GardenBedNavigation::RefreshAround(this, this);
    OnRemoveFromData();
}

// Turns the record into another object while it keeps its unique id and its stored items. The old
// inventories are held here because SetDataFromDefinition replaces them.
void WgoData::ChangeId(std::string newId) {
    id = std::move(newId);
    const Ref<Inventory> oldInventory = inventory;
    const Ref<Inventory> oldCraftInventory = craftInventory;
    // Has to come before the data is rebuilt: afterwards hpComponent is the new object and the old
    // one can no longer be reached to remove the handler.
    hpComponent->OnHpChanged.Remove(this, Method<&WgoData::HandleHpChanged>);
    SetDataFromDefinition();

    const Ref<WGODef> definition = Definition();
    if (definition && !definition->attachedScript.empty()) {
        // The running script was made for the previous id, so it is destroyed before the new one
        // is created.
        if (WgoDataScriptsManager::HasScript(this)) WgoDataScriptsManager::DestroyScript(this);
        WgoDataScriptsManager::CreateScript(this, definition->attachedScript);
    }
    // The inventory is still the same object when the new id has no definition. Moving its entries
    // would then add them to the inventory they already lie in.
    if (inventory != oldInventory) MoveEntries(*oldInventory, *inventory);
    if (oldCraftInventory && craftInventory != oldCraftInventory) MoveEntries(*oldCraftInventory, *OwnCraftInventory());
    // The hit points are a new object by now, without the death callbacks or the handler.
    BindHitPoints();

    if (GardenBedNavigation::IsGardenPlot(this)) GardenBedNavigation::UnlinkApproachPoints(this);
    RewriteGdPointsData({});
    gdPointsRegistered = false;
    wasSpawnedAtLeastOnce = false;
    // The new main part keeps the rotation of the old one; without an old part any rotation will
    // do.
    ReCreateMainWgoPartData(mainWgoPartData ? mainWgoPartData->rotationIndex : WgoPartData::ANY_ROTATION);

    if (craftComponent) craftComponent->ResetCraftsFromBalanceCache();
    // The new id may not be worked by a zombie. Stopping first drops the old placer, and
    // StartOrderPlacer then makes one just where it is needed.
    StopOrderPlacer();
    StartOrderPlacer();
}

// Brings the filters of a stored inventory in line with the current definition. The definition
// must exist; PrepareForGame checks that before the call.
void WgoData::SyncStoredInventoryFilters() {
    if (!inventory || !inventory->Data()) return;

    const Ref<WGODef> definition = Definition();
    // Both results are stored before they are tested, since joining the calls with || would skip
    // the black list whenever the white list had changed.
    const bool whiteListChanged = inventory->SyncWhiteList(definition->inventoryWhiteList);
    const bool blackListChanged = inventory->SyncBlackList(definition->inventoryBlackList);
    if (whiteListChanged || blackListChanged) {
        Log::Message("Updated inventory filters on [{0}] [{1}] from balance", id, uniqueId);
    }
}

void WgoData::HandleDirectionChanged(Vector2 facing) { OnDirectionChanged(facing); }

void WgoData::BindHitPoints() {
    const Ref<WGODef> definition = Definition();
    if (definition && definition->reviveOnDie) {
        // With reviveOnDie the component takes two callbacks, first the one for reviving and then
        // the one for death; otherwise it takes death alone.
        hpComponent->Init({this, [this] { WgoDeath::HandleRevive(*this); }},
                          {this, [this] { WgoDeath::HandleDeath(*this); }});
    } else {
        hpComponent->Init({this, [this] { WgoDeath::HandleDeath(*this); }});
    }

    // A record that has changed its definition may be prepared again.
    hpComponent->OnHpChanged.Remove(this, Method<&WgoData::HandleHpChanged>);
    hpComponent->OnHpChanged.Add(this, Method<&WgoData::HandleHpChanged>);
}

void WgoData::StartOrderPlacer() {
    if (!AutoCrafterOrderPlacer::IsOperatedByZombie(this)) return;
    // An existing placer is kept and bound again, so repeated calls do not leave a second one
    // behind.
    if (!autoCrafterOrderPlacer) autoCrafterOrderPlacer = New<AutoCrafterOrderPlacer>();
    autoCrafterOrderPlacer->Init(this);
}

void WgoData::StopOrderPlacer() {
    if (autoCrafterOrderPlacer) autoCrafterOrderPlacer->DeInit();
    autoCrafterOrderPlacer = nullptr;
}

void WgoData::HandleHpChanged(Ref<HPComponent> component) {
    FireReachedThresholds(customTag, *component);

    const Ref<WGODef> definition = Definition();
    const Ref<HPAction> action = definition ? definition->hpAction : nullptr;
    // Needs the exact value: a fall from 12 to 8 passes over an action set at 10, while a
    // registered threshold of 10 fires on the same fall.
    if (action && action->isValidAction && component->Hp() == action->hp) action->EvaluateExpression(this);
}

// Reads the digits from startIndex to the end without copying the text. A sign, a space or an
// empty rest gives false. After a failure the value may hold the digits read so far: "12x" leaves
// 12. The number has to fit into an int.
bool WgoData::TryParseIntInPlace(std::string_view text, int startIndex, int& value) {
    value = 0;
    if (startIndex < 0 || startIndex >= std::ssize(text)) return false;

    for (const char digit : text.substr(startIndex)) {
        if (digit < '0' || digit > '9') return false;
        // For "120" the value goes 1, 12, 120.
        value = value * 10 + (digit - '0');
    }
    return true;
}

// Sells all goods on this palette. The money goes into a total in TownSystem, to which each
// palette that handles the event adds its share.
void WgoData::HandleOnClearTownPalettes() {
    const Ref<Inventory> goods = GetInventory();
    for (const Ref<Item>& entry : goods->Data()->GetInventory()) {
        const Ref<ItemDef> itemDef = entry->Definition();
        // Three items with a base price of 5 add 15. The rules below run once for the entry, not
        // once for each of the three.
        TownSystem::moneyForPalettes += itemDef->basePrice * entry->Count();
        for (const Ref<MireExpression>& rule : itemDef->expressionsOnSell) rule->Evaluate(entry);
    }
    // Cleared after the loop, because the rules still need the entries and the loop walks the list
    // itself.
    goods->Clear();
}

}  // namespace hollowmere
