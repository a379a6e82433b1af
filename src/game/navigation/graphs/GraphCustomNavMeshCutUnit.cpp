/*
 * Turns the cut entries baked for the current state of a world object's parts into scene objects
 * under this unit, and takes them down again. UpdateParameters places the unit and then rebuilds:
 * old instances go, entries are gathered from the main part and then the additional ones, and each
 * is spawned and told about its object. The yes-or-no queries use the same lookup and filter as
 * the gathering, so their answer agrees with what a rebuild would try to spawn. Release empties
 * the unit and drops its holder.
 */
#include "game/navigation/graphs/GraphCustomNavMeshCutUnit.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/gameflow/GameShutdown.h"
#include "game/navigation/graphs/ICustomNavMeshCut.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"

namespace hollowmere {

REFLECT(GraphCustomNavMeshCutUnit, Behaviour) {}

namespace {

using CutEntry = WgoPartBakedData::CustomNavMeshCutPrefabEntryBakedData;

// A null part, missing baked data and an empty baked id all give an empty list, so callers need no
// checks of their own. The state hash selects the entries, so the result can differ after the part
// changes state.
List<Ref<CutEntry>> BakedEntriesOf(const Ref<WgoPartData>& part) {
    const Ref<WgoPartBakedData> baked = part ? part->BakedData() : nullptr;
    List<Ref<CutEntry>> entries;
    if (!baked || baked->id.empty()) return entries;
    baked->TryGetCustomNavMeshCutPrefabs(part->GetStateHash(), entries);
    return entries;
}

// Spawn dereferences both the entry and its prefabRef without checking, so whatever reaches it
// must have passed this test.
bool HasUsableTemplate(const Ref<CutEntry>& entry) { return entry && entry->prefabRef; }

// Drops mirroring but keeps the size: (-1, 2, 1) becomes (1, 2, 1).
Vector3 Absolute(Vector3 scale) { return {Math::Abs(scale.x), Math::Abs(scale.y), Math::Abs(scale.z)}; }

}  // namespace

bool GraphCustomNavMeshCutUnit::PartHasCustomNavMeshCuts(const Ref<WgoPartData>& part) {
    return BakedEntriesOf(part).Any(HasUsableTemplate);
}

// Walks the lists of all states instead of looking up the current one. With a template only under
// another state, this returns true while PartHasCustomNavMeshCuts returns false.
bool GraphCustomNavMeshCutUnit::PartMayHaveCustomNavMeshCuts(const Ref<WgoPartData>& part) {
    const Ref<WgoPartBakedData> baked = part ? part->BakedData() : nullptr;
    if (!baked || baked->id.empty()) return false;
    const OrderedMap<int, WgoPartBakedData::CutEntryList>& byState = baked->VariationCustomNavMeshCutPrefabsDict();
    for (int i = 0; i < byState.Count(); ++i) {
        if (byState.ValueAt(i).Any(HasUsableTemplate)) return true;
    }
    return false;
}

bool GraphCustomNavMeshCutUnit::HasBakedCustomNavMeshCuts(const Ref<WgoData>& wgoData) {
    if (!wgoData) return false;
    if (PartHasCustomNavMeshCuts(wgoData->MainWgoPartData())) return true;
    return wgoData->AdditionalWgoPartsData().Any(PartHasCustomNavMeshCuts);
}

// Appends without clearing, which lets one list gather several parts. The part is stored beside
// its entry because the spawn notification has to name it.
void GraphCustomNavMeshCutUnit::CollectPartEntries(const Ref<WgoPartData>& part, List<SpawnEntry>& entries) {
    for (const Ref<CutEntry>& entry : BakedEntriesOf(part)) {
        if (HasUsableTemplate(entry)) entries.Add({part, entry});
    }
}

bool GraphCustomNavMeshCutUnit::TryCollectSpawnEntries(const Ref<WgoData>& wgoData, List<SpawnEntry>& entries) {
    // Emptied before the null check, so a false result also means an empty list and entries from
    // an earlier call cannot linger.
    entries = {};
    if (!wgoData) return false;
    CollectPartEntries(wgoData->MainWgoPartData(), entries);
    for (const Ref<WgoPartData>& part : wgoData->AdditionalWgoPartsData()) CollectPartEntries(part, entries);
    return !entries.IsEmpty();
}

void GraphCustomNavMeshCutUnit::NotifySpawned(const Ref<SceneObject>& instance, const Ref<WgoData>& wgoData,
                                              const Ref<WgoPartData>& part) {
    // Inactive children are included, so a listener on a switched-off child is notified too.
    for (const Ref<Behaviour>& component : instance->GetComponentsInChildren<Behaviour>(Inactive::Include)) {
        if (const auto cut = dynamic_cast<ICustomNavMeshCut*>(component.Get()))
            cut->OnCustomNavMeshCutSpawn(wgoData, part);
    }
}

// The unit is placed before anything spawns, so listeners notified during the rebuild already see
// the final world position.
void GraphCustomNavMeshCutUnit::UpdateParameters(Vector3 center, Vector3 scale, const Ref<WgoData>& wgoData) {
    UpdateTransform(center, scale);
    RebuildInstances(wgoData);
}

void GraphCustomNavMeshCutUnit::UpdateTransform(Vector3 center, Vector3 scale) {
    GetTransform()->SetPosition(center);
    GetTransform()->SetLocalScale(scale);
}

void GraphCustomNavMeshCutUnit::RebuildInstances(const Ref<WgoData>& wgoData) {
    // Runs before the null check: passing null removes the present shapes and leaves the unit
    // empty.
    CleanupSpawnedInstances();
    if (!wgoData) return;

    List<SpawnEntry> entries;
    if (!TryCollectSpawnEntries(wgoData, entries)) {
        const Ref<WgoPartData> main = wgoData->MainWgoPartData();
        Log::Warning("No custom navmesh cuts to spawn for [{0}] holder [{1}] part [{2}] state [{3}]", wgoData->id,
                     holder, main ? main->id : std::string(), main ? main->GetStateHash() : 0);
        return;
    }
    for (const SpawnEntry& entry : entries) Spawn(entry, wgoData);
}

void GraphCustomNavMeshCutUnit::Spawn(const SpawnEntry& entry, const Ref<WgoData>& wgoData) {
    const Ref<CutEntry>& baked = entry.bakedEntry;
    const Ref<SceneObject> instance = Instantiate(baked->prefabRef->Root(), GetTransform());
    if (!instance) {
        Log::Warning("Custom navmesh cut [{0}] of [{1}] holder [{2}] could not be spawned", baked->prefabRef->Name(),
                     wgoData->id, holder);
        return;
    }
    if (!instance->IsActiveSelf()) instance->SetActive(true);
    // The baked pose is relative to the unit. With a unit scale of (2, 1, 1), a local position of
    // (1, 0, 0) ends up 2 away from the centre along the unit's x axis.
    instance->GetTransform()->SetLocalPosition(baked->localPosition);
    instance->GetTransform()->SetLocalRotation(baked->localRotation);
    instance->GetTransform()->SetLocalScale(Absolute(baked->localScale));
    // Comes after activation and posing, so listeners can read the final transform. The instance
    // is not listed yet, so SpawnedCount leaves it out during this call.
    NotifySpawned(instance, wgoData, entry.wgoPartData);
    spawnedInstances.Add(instance);
    Log::Message("Spawned custom navmesh cut [{0}] for [{1}] holder [{2}] at [{3}]", instance->Name(), wgoData->id,
                 holder, baked->localPosition);
}

void GraphCustomNavMeshCutUnit::CleanupSpawnedInstances() {
    // While the game quits the scene takes everything down by itself.
    if (!GameShutdown::IsQuitting()) {
        for (int i = spawnedInstances.Count() - 1; i >= 0; --i) {
            const Ref<SceneObject> instance = spawnedInstances[i].Get();
            // The list holds weak references, and an instance may already have been destroyed
            // elsewhere.
            if (!instance) continue;
            // Off at once, so that a rebuild in the same frame does not cut twice.
            instance->SetActive(false);
            Destroy(instance);
        }
    }
    // Cleared even while quitting, so SpawnedCount is 0 after each cleanup.
    spawnedInstances.Clear();
}

// The transform keeps its last values; the next UpdateParameters overwrites them.
void GraphCustomNavMeshCutUnit::Release() {
    CleanupSpawnedInstances();
    holder = SGuid::Empty();
}

}  // namespace hollowmere
