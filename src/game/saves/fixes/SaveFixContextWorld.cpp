/*
 * Changes objects in a loaded save and keeps the records that refer to them in step. wgoByUid
 * finds an object and its scene by unique id, so adding and removing also update that index.
 * Removal first cuts the object out of conveyor links, zone orders, NPC groups and workbench
 * extensions, and then drops the record itself. A move takes the object out of its scene's zones,
 * sets the position and assigns a zone again. Adding, moving and removing need a scene that has
 * its cache; without it they report an error and change nothing.
 */
#include <algorithm>
#include <climits>

#include "game/conveyors/ConveyorSystemData.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/components/ConveyorComponent.h"
#include "game/conveyors/components/ConveyorSplitterComponent.h"
#include "game/conveyors/components/ConveyorWorkbenchComponent.h"
#include "game/saves/GameSave.h"
#include "game/saves/fixes/SaveFixContext.h"
#include "game/town/NPCLifeSimulatorData.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataCache.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"

// Adding, moving and removing objects of the save so that the records of other systems that point at them stay whole.

namespace hollowmere {

namespace {

// Removes every entry that is this very component, from the end.
template <class Element>
void RemoveFromConveyorCache(List<Ref<Element>>& cache, const Ref<ConveyorComponent>& component) {
    // The element types may differ from ConveyorComponent, so both sides are compared as Object
    // pointers, which tests identity and not content. Going backwards keeps the indexes still to
    // visit valid after RemoveAt.
    for (int i = cache.Count() - 1; i >= 0; --i) {
        if (static_cast<const Object*>(cache[i].Get()) == static_cast<const Object*>(component.Get())) {
            cache.RemoveAt(i);
        }
    }
}

void DropComponent(ConveyorSystemData& conveyors, int index) {
    // Held in its own Ref, because the list entry is gone by the time the four caches are
    // searched. For a null entry the search matches null and clears empty cache entries too.
    Ref<ConveyorComponent> component = conveyors.conveyorComponents[index];
    conveyors.conveyorComponents.RemoveAt(index);
    RemoveFromConveyorCache(conveyors.graphStartElements, component);
    RemoveFromConveyorCache(conveyors.graphEndElements, component);
    RemoveFromConveyorCache(conveyors.workbenchElements, component);
    RemoveFromConveyorCache(conveyors.splitterElements, component);
}

}  // namespace

void SaveFixContext::AddWgoData(const Ref<GameSceneData>& sceneData, const Ref<WgoData>& wgoData) {
    if (!sceneData || !wgoData) return;
    if (!sceneData->HasCache()) {
        LogError("AddWgoData: scene [" + sceneData->id + "] has no cache, run after PrepareForGame");
        return;
    }
    wgoData->SetWorldId(sceneData->id);
    sceneData->AddWgoData(wgoData, false);
    // Indexed at once, so that later steps can find, move or remove the new object by id.
    wgoByUid[wgoData->UniqueId()] = WgoIndexEntry{sceneData, wgoData};
}

bool SaveFixContext::RemoveWgoData(SGuid uniqueId) {
    auto found = wgoByUid.find(uniqueId);
    if (found == wgoByUid.end()) return false;
    const WgoIndexEntry entry = found->second;
    if (!entry.sceneData->HasCache()) {
        LogError("RemoveWgoData: scene [" + entry.sceneData->id + "] has no cache, run after PrepareForGame");
        return false;
    }
    // The links are cut while the record still stands in its scene and in wgoByUid.
    RemoveConveyorSystemLinks(entry.wgoData);
    PrepareDataLayerForRemove(entry.sceneData, entry.wgoData);
    entry.sceneData->RemoveWgoData(entry.wgoData, true);
    wgoByUid.erase(uniqueId);
    return true;
}

bool SaveFixContext::MoveWgo(SGuid uniqueId, Vector3 newPosition) {
    auto found = wgoByUid.find(uniqueId);
    if (found == wgoByUid.end()) return false;
    const WgoIndexEntry entry = found->second;
    if (!entry.sceneData->HasCache()) {
        LogError("MoveWgo: scene [" + entry.sceneData->id + "] has no cache, run after PrepareForGame");
        return false;
    }
    // The object leaves its zones before the position changes, and the new zone is chosen with the
    // new position already set.
    RemoveFromWorldZonesLive(entry.sceneData, entry.wgoData);
    entry.wgoData->SetPosition(newPosition);
    AssignWorldZoneLive(entry.sceneData, entry.wgoData);
    return true;
}

void SaveFixContext::RetagWgo(const Ref<WgoData>& wgoData, std::string customTag) {
    const Ref<WorldData>& world = gameSave->worldData;
    // The record leaves the world's cache with its old tag and comes back with the new one. A
    // record that the cache did not hold is not added to it.
    const bool wasCached = world && world->HasCache() && world->Cache()->RemoveWgoDataFromCache(wgoData);
    wgoData->SetCustomTag(std::move(customTag));
    if (wasCached) world->Cache()->AddWgoDataToCache(wgoData);
}

void SaveFixContext::RemoveConveyorSystemLinks(const Ref<WgoData>& wgoData) {
    const Ref<ConveyorSystemData>& conveyors = gameSave->conveyorSystemData;
    if (!conveyors) return;
    const SGuid removedId = wgoData->UniqueId();
    // Runs backwards because DropComponent removes entry i. Components of the removed object and
    // null entries go; the others lose it as a parent, and an owner that is an indexed conveyor
    // loses its id from the hard connections.
    for (int i = conveyors->conveyorComponents.Count() - 1; i >= 0; --i) {
        Ref<ConveyorComponent> component = conveyors->conveyorComponents[i];
        if (!component || component->wgoDataUniqueId == removedId) {
            DropComponent(*conveyors, i);
            continue;
        }
        component->RemoveParentLink(removedId);
        auto owner = wgoByUid.find(component->wgoDataUniqueId);
        if (owner == wgoByUid.end()) continue;
        if (Ref<ConveyorWgoData> conveyor = As<ConveyorWgoData>(owner->second.wgoData)) {
            RemoveUid(conveyor->HardConnectedWGOs(), removedId);
        }
    }
}

void SaveFixContext::PrepareDataLayerForRemove(const Ref<GameSceneData>& sceneData, const Ref<WgoData>& wgoData) {
    RemoveOrdersTargetingWgo(sceneData, wgoData->UniqueId());
    RemoveFromAllNpcLifeSimGroups(wgoData);
    UnlinkRemainingWorkbenchExtensions(wgoData);
}

void SaveFixContext::RemoveOrdersTargetingWgo(const Ref<GameSceneData>& sceneData, SGuid uniqueId) {
    for (const Ref<WorldZoneData>& zone : sceneData->worldZones) {
        if (zone) zone->RemoveOrdersByTarget(uniqueId);
    }
}

void SaveFixContext::RemoveFromAllNpcLifeSimGroups(const Ref<WgoData>& wgoData) {
    const Ref<NPCLifeSimulatorData>& life = gameSave->npcLifeSimulatorData;
    if (!life) return;
    for (const Ref<NPCGroupPointOfInterestData>& group : life->groupPointsOfInterestData) {
        if (group) group->RemoveWgoFromGroup(wgoData);
    }
}

void SaveFixContext::UnlinkRemainingWorkbenchExtensions(const Ref<WgoData>& wgoData) {
    // Works on a snapshot, so the loop does not depend on the list staying unchanged while links
    // are cut. Extensions missing from the index are skipped.
    for (const SGuid& extensionId : wgoData->AttachedWorkbenchExtensions().Snapshot()) {
        auto extension = wgoByUid.find(extensionId);
        if (extension != wgoByUid.end()) extension->second.wgoData->RemoveWorkbenchParent(wgoData->UniqueId());
    }
}

void SaveFixContext::RemoveFromWorldZonesLive(const Ref<GameSceneData>& sceneData, const Ref<WgoData>& wgoData) {
    for (const Ref<WorldZoneData>& zone : sceneData->worldZones) {
        if (zone) zone->RemoveWgoData(wgoData);
    }
}

void SaveFixContext::AssignWorldZoneLive(const Ref<GameSceneData>& sceneData, const Ref<WgoData>& wgoData) {
    // The first zone that accepts the object ends the search; if none accepts, the object is left
    // without a new zone.
    for (const Ref<WorldZoneData>& zone : GetZonesByDescendingPriority(sceneData)) {
        if (zone && zone->TryAddWgoData(wgoData)) return;
    }
}

List<Ref<WorldZoneData>> SaveFixContext::GetZonesByDescendingPriority(const Ref<GameSceneData>& sceneData) {
    std::vector<Ref<WorldZoneData>> zones;
    for (const Ref<WorldZoneData>& zone : sceneData->worldZones) zones.push_back(zone);
    // Null zones get the lowest value and sort to the end: priorities 5, null, 10 come out as 10,
    // 5, null. A copy is sorted, so the scene's own list keeps its order.
    auto priority = [](const Ref<WorldZoneData>& zone) { return zone ? zone->processingPriority : INT_MIN; };
    std::sort(zones.begin(), zones.end(),
              [&](const Ref<WorldZoneData>& a, const Ref<WorldZoneData>& b) { return priority(a) > priority(b); });
    List<Ref<WorldZoneData>> sorted;
    for (const Ref<WorldZoneData>& zone : zones) sorted.Add(zone);
    return sorted;
}

}  // namespace hollowmere
