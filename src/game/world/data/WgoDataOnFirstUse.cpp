#include "engine/reflect/SavedAsNew.h"
#include "game/crafting/CraftComponent.h"
#include "game/fights/agents/HPComponent.h"
#include "game/gameflow/GameScene.h"
#include "game/items/Inventory.h"
#include "game/navigation/graphs/GdPointsData.h"
#include "game/navigation/movement/MovementComponent.h"
#include "game/progression/PerkData.h"
#include "game/town/TownBuildingWgoComponent.h"
#include "game/town/TownClusterRepairWgoComponent.h"
#include "game/world/data/InteractionEvent.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/spawns/SpawnConfiguration.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

// A part made after the record was prepared for the game is bound to it as the others were then.
template <class Part>
Ref<Part> WgoData::MadeOnFirstUse(Ref<Part>& part) const {
    if (part) return part;
    part = NewBare<Part>();
    if constexpr (requires(WgoData& self) { part->Init(&self); }) {
        if (isInitialized) part->Init(const_cast<WgoData*>(this));
    }
    return part;
}

namespace {

// The view made for this very record, if it has one.
Ref<Wgo> ViewMadeForRecord(const WgoData& record) {
    Ref<Wgo> view = GameScene::GetWgoViewGlobal(record.UniqueId());
    if (view && view->Data() == &record) return view;
    return {};
}

}  // namespace

Ref<MovementComponent> WgoData::GetMovementComponent() const {
    if (movementComponent) return movementComponent;
    MadeOnFirstUse(movementComponent);
    // The record is what its mover moves, view or no view: a villager whose scene was unloaded is sent walking all
    // the same, and his record walks there alone. Preparing the record binds it again, which changes nothing.
    if (!isInitialized) movementComponent->Init(const_cast<WgoData*>(this));
    if (const Ref<Wgo> view = ViewMadeForRecord(*this)) view->BindMovementComponentMadeLater();
    return movementComponent;
}

Ref<CraftComponent> WgoData::GetCraftComponent() const {
    if (craftComponent) return craftComponent;
    MadeOnFirstUse(craftComponent);
    if (watcher) watcher->OnWatchedCraftComponentMade();
    if (const Ref<Wgo> view = ViewMadeForRecord(*this)) view->BindCraftComponentMadeLater();
    return craftComponent;
}

Ref<SpawnWgoComponent> WgoData::SpawnWGOComponent() const { return MadeOnFirstUse(spawnWGOComponent); }

Ref<TownBuildingWgoComponent> WgoData::GetTownBuildingWgoComponent() const {
    return MadeOnFirstUse(townBuildingWgoComponent);
}

Ref<TownClusterRepairWgoComponent> WgoData::GetTownClusterRepairWgoComponent() const {
    return MadeOnFirstUse(townClusterRepairWgoComponent);
}

Ref<Inventory> WgoData::OwnCraftInventory() const { return MadeOnFirstUse(craftInventory); }

namespace {

// What a record that has not made its values, events or perks reads in their place.
template <class Value>
const Value& MadeOrEmpty(const Ref<SharedValue<Value>>& value) {
    static const Value empty;
    return value ? *value : empty;
}

template <class Element>
const List<Element>& MadeOrEmpty(const Ref<SharedList<Element>>& list) {
    static const List<Element> empty;
    return list ? *list : empty;
}

}  // namespace

const GameRes WgoData::NO_GAME_RES;

GameRes& WgoData::GetGameRes() const { return *MadeOnFirstUse(gameRes); }

GameResStr& WgoData::GetGameResStr() const { return *MadeOnFirstUse(gameResStr); }

const GameResStr& WgoData::GameResStrIfMade() const { return MadeOrEmpty(gameResStr); }

List<Ref<InteractionEvent>>& WgoData::Events() const { return *MadeOnFirstUse(events); }

const List<Ref<InteractionEvent>>& WgoData::EventsIfMade() const { return MadeOrEmpty(events); }

List<Ref<PerkData>>& WgoData::ActivePerks() const { return *MadeOnFirstUse(activePerks); }

const List<Ref<PerkData>>& WgoData::ActivePerksIfMade() const { return MadeOrEmpty(activePerks); }

namespace {

template <class Part>
void ForgetIfUnchanged(Ref<Part>& part) {
    if (part && HoldsOnlyWhatANewOneHolds(*part)) part = nullptr;
}

}  // namespace

void WgoData::ForgetUnchangedParts() {
    ForgetIfUnchanged(movementComponent);
    ForgetIfUnchanged(craftComponent);
    ForgetIfUnchanged(spawnWGOComponent);
    ForgetIfUnchanged(townBuildingWgoComponent);
    ForgetIfUnchanged(townClusterRepairWgoComponent);
    ForgetIfUnchanged(craftInventory);
    ForgetIfUnchanged(gameRes);
    ForgetIfUnchanged(gameResStr);
    ForgetIfUnchanged(events);
    ForgetIfUnchanged(activePerks);
}

// The values, events and perks are shared even where the other has not made them yet, so that what either sets
// later the other sees.
void WgoData::ShareStateOf(const WgoData& other) {
    direction = other.direction;
    inventory = other.inventory;
    craftInventory = other.craftInventory;
    gameRes = other.MadeOnFirstUse(other.gameRes);
    gameResStr = other.MadeOnFirstUse(other.gameResStr);
    events = other.MadeOnFirstUse(other.events);
    movementComponent = other.movementComponent;
    craftComponent = other.craftComponent;
    hpComponent = other.hpComponent;
    spawnWGOComponent = other.spawnWGOComponent;
    townBuildingWgoComponent = other.townBuildingWgoComponent;
    townClusterRepairWgoComponent = other.townClusterRepairWgoComponent;
    gdPointsData = other.gdPointsData;
    activePerks = other.MadeOnFirstUse(other.activePerks);
}

}  // namespace hollowmere
