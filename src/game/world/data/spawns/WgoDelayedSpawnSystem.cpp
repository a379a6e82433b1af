/*
 * Parks ended spawner crafts in a list until the player is far enough away, then finishes them on
 * the spawner. Add appends a record, and CustomUpdate tries the records again on each call,
 * dropping those that TrySpawn reports as done. Contains reads the same list, so a spawner counts
 * as waiting until its record is removed.
 */
#include "game/world/data/spawns/WgoDelayedSpawnSystem.h"

#include "engine/reflect/Reflect.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/definitions/ConstDef.h"
#include "game/definitions/MireConstsBalance.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {

REFLECT(SpawnDelayedObject, Object) {
    FIELD(craftElement);
    FIELD(wgoData);
    FIELD(wgoUniqueId);
}

REFLECT(WgoDelayedSpawnSystemData, Object) { FIELD(spawnDelayedObjects); }

void SpawnDelayedObject::Construct(Ref<CraftElement> endedCraft, const Ref<WgoData>& spawner) {
    craftElement = std::move(endedCraft);
    wgoUniqueId = spawner->UniqueId();
}

Ref<WgoData> SpawnDelayedObject::ResolvedWgoData() const {
    // The stored id wins. Embedded data only lends its id, so the spawner still comes from the
    // world and not from the record.
    const SGuid spawnerId = wgoUniqueId.IsEmpty() && wgoData ? wgoData->UniqueId() : wgoUniqueId;
    if (spawnerId.IsEmpty()) return {};
    return MainGame::GetWorldData()->GetWgoData(spawnerId);
}

bool SpawnDelayedObject::IsFor(const SGuid& spawnerId) const {
    // An empty stored id is ruled out first, so it cannot match an empty argument.
    return (!wgoUniqueId.IsEmpty() && wgoUniqueId == spawnerId) || (wgoData && wgoData->UniqueId() == spawnerId);
}

bool WgoDelayedSpawnSystemData::Contains(const Ref<WgoData>& wgoData) const {
    if (!wgoData) return false;
    return spawnDelayedObjects.Any([&](const auto& held) { return held && held->IsFor(wgoData->UniqueId()); });
}

Ref<WgoDelayedSpawnSystemData> WgoDelayedSpawnSystem::Data() const {
    if (data) return data;
    const Ref<GameSave> save = MainGame::Instance()->GetGameSave();
    return save ? save->wgoDelayedSpawnSystemData : nullptr;
}

float WgoDelayedSpawnSystem::MinSpawnDistance() {
    // A negative value marks the constant as not read yet; after the first read the cached
    // distance is used.
    if (minSpawnDistance < 0) minSpawnDistance = ConstDef::Get(MireConsts::ConstDefs::MIN_SPAWN_DISTANCE)->FloatValue();
    return minSpawnDistance;
}

bool WgoDelayedSpawnSystem::CanSpawn(const Ref<WgoData>& wgoData) {
    // The comparison is strict, so a spawner at exactly the minimum distance keeps waiting.
    return Vector3::Distance(wgoData->Position(), MainGame::GetPlayerData()->Position()) > MinSpawnDistance();
}

void WgoDelayedSpawnSystem::Add(const Ref<WgoData>& wgoData, const Ref<CraftElementBase>& craftElement) {
    Data()->spawnDelayedObjects.Add(New<SpawnDelayedObject>(As<CraftElement>(craftElement), wgoData));
}

bool WgoDelayedSpawnSystem::Contains(const Ref<WgoData>& wgoData) const { return Data()->Contains(wgoData); }

void WgoDelayedSpawnSystem::CustomUpdate(float) {
    const Ref<WgoDelayedSpawnSystemData> record = Data();
    if (!record) return;

    // The loop runs over a copy because finished records are removed from the live list on the
    // way. Records A, B, C are tried as C, B, A.
    List<Ref<SpawnDelayedObject>> newestFirst = record->spawnDelayedObjects.Snapshot();
    newestFirst.Reverse();
    for (const Ref<SpawnDelayedObject>& held : newestFirst) {
        if (TrySpawn(held)) record->spawnDelayedObjects.Remove(held);
    }
}

bool WgoDelayedSpawnSystem::TrySpawn(Ref<SpawnDelayedObject> spawnDelayedWgo) {
    const Ref<WgoData> spawner = spawnDelayedWgo->ResolvedWgoData();
    // With no spawner left to change, the record counts as done and is dropped.
    if (!spawner) return true;
    if (!CanSpawn(spawner)) return false;

    // The record is still listed, which keeps the spawner from holding the craft back again.
    if (const Ref<CraftElement> craft = spawnDelayedWgo->craftElement) {
        // The craft is bound to the spawner and queued there before its end is reported, so
        // OnCraftEnd receives a craft that the spawner's component already holds.
        craft->SetCraftable(spawner);
        craft->SetCount(1);
        spawner->GetCraftComponent()->AddCraftNoStart(craft);
        spawner->OnCraftEnd(craft);
    }
    return true;
}

}  // namespace hollowmere
