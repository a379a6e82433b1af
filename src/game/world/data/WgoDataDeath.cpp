/*
 * Carries a death through to the object's replacement or removal. HandleDeath and ForceDeath
 * announce it and lead to RunLogicsAfterDeath, either directly or through a callback that
 * SetCustomDeathMoment armed beforehand. That function fires triggers, frees dock points, drops
 * loot and pays tech points while the record is still in place; then it swaps the record for a
 * successor, removes it, or leaves it standing if the definition revives it. In a co-op game the
 * guests stop before all this, and the host does the work and tells them the outcome.
 */
#include "game/world/data/WgoDataDeath.h"

#include "game/crafting/CraftComponent.h"
#include "game/definitions/WGODef.h"
#include "game/expressions/MireExpression.h"
#include "game/fights/agents/HPComponent.h"
#include "game/items/Inventory.h"
#include "game/items/OutputItems.h"
#include "game/navigation/graphs/GlobalNavigationManager.h"
#include "game/net/MireNetwork.h"
#include "game/net/proxies/NetworkedWorld.h"
#include "game/progression/GlobalEventsSystem.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataDrops.h"
#include "game/world/data/WgoDataHelpers.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/spawns/SpawnConfiguration.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

using namespace WgoDataHelpers;

namespace {

// Without an initialised network the answer is no, so a game played alone runs its deaths itself.
bool IsCoopGuest() {
    if (!MireNetwork::IsInitialized()) return false;
    const auto network = MireNetwork::GetNetworkManager();
    return network->IsCoopGame() && !network->IsHost();
}

// Both its own, and the one it stood at.
void FreeDockPoints(WgoData& dead) {
    dead.MainWgoPartData()->TryDisableDockPoints(dead.UniqueId());

    const Ref<WgoData> dockedAt = FindWgo(dead.takenDockPointsParentSGuid);
    if (!dockedAt) return;
    dockedAt->MainWgoPartData()->TryFreeDockPoint(dockedAt->UniqueId(), dead.UniqueId());
    dead.takenDockPointsParentSGuid = SGuid::Empty();
}

// Must run before the record is replaced or removed: each item goes through the record's own
// MakeDrop, which hands it to a zombie working here if that one accepts it, and otherwise lets it
// land by the object.
void DropLoot(WgoData& dead, const WGODef& definition) {
    if (definition.deathChanceItems->HasOutputItems()) {
        const List<Ref<Item>> loot = OutputItems::MakeOutput(definition.deathChanceItems->MakePreOutput(&dead));
        for (const Ref<Item>& item : loot) dead.MakeDrop(item);
    }
    if (definition.dropInventoryOnDeath) {
        const Ref<Inventory> inventory = dead.OwnInventory();
        const List<Ref<Item>> dropped = inventory->Data()->RemoveAllItems();
        // Emptied on the container itself, which raises no events; whoever keeps an answer about it must hear.
        inventory->NotifyWatcher();
        for (const Ref<Item>& item : dropped) dead.MakeDrop(item);
    }
}

// Returns the record that stands there afterwards. With transferDataToNewWgo that is the dead
// record itself, changed over to the successor's id, so callers must not assume that the two
// differ.
Ref<WgoData> PutSuccessor(const Ref<WgoData>& dead, const WGODef& definition, const std::string& successorId) {
    if (definition.transferDataToNewWgo) {
        RunningWorld()->ChangeWgoData(dead, successorId);
        return dead;
    }

    // Copied into a list of its own before the replacement, so the successor carries on with the
    // dead object's stages without sharing their list.
    const auto stages = New<SpawnStageList>(*dead->SpawnWGOComponent()->SpawnStages());
    Ref<WgoData> successor = RunningWorld()->ReplaceWgoData(dead, successorId);
    successor->SpawnWGOComponent()->SetSpawnStages(stages);
    return successor;
}

bool TryReplace(const Ref<WgoData>& dead, const WGODef& definition) {
    // The successor is worked out per death by an expression; an empty result means there is none,
    // and the caller goes on to remove the object.
    const std::string successorId = definition.replaceToWgoOnDie->Evaluate(dead);
    if (successorId.empty()) return false;

    // Has to come before the swap, since PutSuccessor may turn this very record into the
    // successor.
    NetworkedWorld::TellGuestsRemoved(dead);
    const Ref<WgoData> successor = PutSuccessor(dead, definition, successorId);
    NetworkedWorld::TellGuestsAdded(successor);
    RunRules(definition.executeOnReplace, successor);

    const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(dead->Worker());
    if (zombie && zombie->GetZombieType() == ZombieType::Gardener) {
        zombie->GardenerStopWorkActivity(successor->UniqueId(), false);
    }
    return true;
}

}  // namespace

// While this is armed, HandleDeath only announces the death, and the rest waits for
// TriggerCustomDeathMoment. Clearing the flag lets RunLogicsAfterDeath run again for a record
// whose earlier moment was already spent.
void WgoData::SetCustomDeathMoment() {
    customDeathCallback = {this, [this] { WgoDeath::RunLogicsAfterDeath(*this); }};
    customDeathWasTriggered = false;
}

void WgoData::TriggerCustomDeathMoment() {
    if (!HasCustomDeathMoment()) {
        Log::Warning("No set custom death moment, but you trying call it. Do nothing.");
        return;
    }

    // Disarmed first: the death takes the view away, and a view that goes triggers the moment too.
    const Callback<> moment = std::exchange(customDeathCallback, nullptr);
    moment();
    // Set only after the moment has run: RunLogicsAfterDeath returns at once when it finds this
    // flag, so setting it earlier would swallow the death itself.
    customDeathWasTriggered = true;
}

namespace WgoDeath {

void HandleDeath(WgoData& wgoData) {
    wgoData.OnOccuredDeath();
    if (!wgoData.HasCustomDeathMoment()) RunLogicsAfterDeath(wgoData);
}

void ForceDeath(WgoData& wgoData) {
    wgoData.OnOccuredDeath();
    if (wgoData.HasCustomDeathMoment()) {
        wgoData.TriggerCustomDeathMoment();
    } else {
        RunLogicsAfterDeath(wgoData);
    }
}

void HandleRevive(WgoData& wgoData) { wgoData.HpComponent()->RestoreFullHp(); }

void RunLogicsAfterDeath(WgoData& wgoData) {
    // The second check keeps a death whose custom moment has already run from dropping its loot
    // and firing its triggers twice.
    if (IsCoopGuest() || wgoData.CustomDeathWasTriggered()) return;
    const Ref<WGODef> definition = wgoData.Definition();

    GlobalEventsSystem::FireTrigger(GlobalEventsSystem::Event::Type::WgoDead, wgoData.id);
    GlobalEventsSystem::FireTrigger(GlobalEventsSystem::Event::Type::WgoCustomTagDead, wgoData.CustomTag());
    FreeDockPoints(wgoData);
    DropLoot(wgoData, *definition);
    RunRules(definition->executeOnDeath, &wgoData);
    if (definition->inspirationOnDeath->HasExpression()) definition->inspirationOnDeath->EvaluateBool(&wgoData);

    const bool keepsCraft = definition->interactionType == WGODef::InteractionType::WellUpgrade;
    const Ref<CraftComponent> craft = wgoData.CraftComponentIfMade();
    // A craft under way ends with its object, except on a WellUpgrade object, where it is left
    // running.
    if (craft && craft->IsStarted() && !keepsCraft) craft->Cancel();
    WgoDrops::DoTechPointsReward(wgoData, definition->techRed, definition->techGreen, definition->techBlue);

    // A reviving object skips both replacement and removal, yet its navigation cuts are still
    // released below.
    if (!definition->reviveOnDie) {
        if (TryReplace(&wgoData, *definition)) return;
        NetworkedWorld::TellGuestsRemoved(&wgoData);
        RunningWorld()->RemoveWgoDataFromGameScene(Ref<WgoData>(&wgoData), true);
    }
    // A member of a zone took its cuts along when it left the zone; only what is still held is released here.
    const Ref<GlobalNavigationManager> navigation = GlobalNavigationManager::Instance();
    if (navigation && navigation->HoldsAnyUnit(wgoData.UniqueId())) navigation->RemoveCutUnit(wgoData.UniqueId());
    wgoData.StopCustomNavMeshCutTracking();
}

}  // namespace WgoDeath
}  // namespace hollowmere
