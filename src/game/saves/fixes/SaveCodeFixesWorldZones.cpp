#include "game/player/PlayerData.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveCodeFixes_Helper.h"
#include "game/saves/fixes/SaveFixContext.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/zombies/ZombieWgoData.h"

// A zone that a release renamed keeps its record under the old name in an older save: the scene would find no
// template for it, and whatever asks for the zone by its new name would find nothing. These repairs carry the record,
// with its members, quality and orders, over to the new name.

namespace hollowmere::SaveCodeFixes_Helper {

namespace {

constexpr std::string_view ZONE_RES_PREFIX = "wz_";

// Placed objects and stored zombies alike name their zone by id.
int RenameMembersZone(SaveFixContext& ctx, std::string_view sceneId, std::string_view oldId, const std::string& newId) {
    int renamed = 0;
    const auto rename = [&](const Ref<WgoData>& wgo) {
        if (wgo->WorldId() != sceneId || wgo->worldZoneDataId != oldId) return;
        wgo->worldZoneDataId = newId;
        ++renamed;
    };
    for (const Ref<WgoData>& wgo : AllWgos(ctx.GameSave())) rename(wgo);
    ZombieWalk zombies = EnumerateZombies(ctx);
    while (const Ref<ZombieWgoData> zombie = zombies.Next()) rename(zombie);
    return renamed;
}

// A save in which both records exist keeps the one under the new name, and the old one's members join it.
void MergeIntoExistingZone(SaveFixContext& ctx, const Ref<GameSceneData>& scene, const Ref<WorldZoneData>& old,
                           const Ref<WorldZoneData>& existing) {
    const List<Ref<WgoData>> members = old->FindMembers();
    scene->RemoveWorldZoneData(old);
    existing->TryAddEachWgoData(members);
    existing->maxReachedQuality = std::max(existing->maxReachedQuality, old->maxReachedQuality);
    ctx.Log(Format("World zone [{0}] merged into [{1}] on scene [{2}] with {3} member(s)", old->id, existing->id,
                   scene->id, members.Count()));
}

void RenameInScene(SaveFixContext& ctx, const Ref<GameSceneData>& scene, std::string_view oldId,
                   const std::string& newId) {
    const Ref<WorldZoneData> old = scene->GetWorldZoneDataById(oldId);
    if (!old) return;
    if (const Ref<WorldZoneData> existing = scene->GetWorldZoneDataById(newId)) {
        MergeIntoExistingZone(ctx, scene, old, existing);
        return;
    }
    old->SetId(newId);
    const int members = RenameMembersZone(ctx, scene->id, oldId, newId);
    ctx.Log(Format("World zone [{0}] renamed to [{1}] on scene [{2}] with {3} member(s)", oldId, newId, scene->id,
                   members));
}

void RenameVisitedZone(SaveFixContext& ctx, std::string_view oldId, const std::string& newId) {
    const Ref<KnowledgeSystem> knowledge = ctx.GameSave()->knowledgeSystem;
    if (!knowledge || !knowledge->visitedWorldZones.Contains(std::string(oldId))) return;
    knowledge->visitedWorldZones.Remove(std::string(oldId));
    knowledge->visitedWorldZones.AddUnique(newId);
}

// The player keeps a copy of each zone's quality as it was last read; the new name's copy is read afresh.
void ForgetStoredZoneQuality(SaveFixContext& ctx, std::string_view oldId) {
    const Ref<PlayerData>& player = ctx.GameSave()->playerData;
    if (player) player->RemoveStoredRes(std::string(ZONE_RES_PREFIX) + std::string(oldId));
}

}  // namespace

void RenameWorldZone(SaveFixContext& ctx, std::string_view oldId, std::string_view newId) {
    const Ref<WorldData> world = ctx.GameSave()->worldData;
    if (!world) return;
    const std::string newName(newId);
    for (const Ref<GameSceneData>& scene : world->gameSceneDataList) {
        if (scene) RenameInScene(ctx, scene, oldId, newName);
    }
    RenameVisitedZone(ctx, oldId, newName);
    ForgetStoredZoneQuality(ctx, oldId);
}

}  // namespace hollowmere::SaveCodeFixes_Helper
