/*
 * Prepares a fight level, switches its parts on and off, and finds places to spawn enemies. Init
 * numbers the lines and sectors, files each line's spawn zones under the line's index and has the
 * navigation graph built the first time. GetAvailablePositionForSpawning and SetSpawnerActive read
 * that table of zones, so Init has to fill it before they can find a zone. The graph covers the
 * joined bounds of the level's box colliders.
 */
#include "game/fights/flow/FightingLevel.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "game/definitions/MireConstsFighting.h"
#include "game/environment/ZombieFog.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/MercenaryPayments.h"
#include "game/fights/MilitaryBaseData.h"
#include "game/fights/flow/AgentsGroupFlagController.h"
#include "game/fights/flow/AlliesSpawn.h"
#include "game/fights/flow/EnemySpawnZone.h"
#include "game/fights/flow/FightingCapturePoint.h"
#include "game/fights/flow/FightingLevelPreset.h"
#include "game/fights/flow/FightingLine.h"
#include "game/fights/flow/FightingStage.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/navigation/graphs/GdPointsData.h"
#include "game/navigation/graphs/GlobalNavigationManager.h"
#include "game/streaming/chunks/BakedChunkableObjectComponentData.h"
#include "game/streaming/chunks/ChunkableObjectComponent.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/zones/WorldZoneShapes.h"

namespace hollowmere {

REFLECT(SerializedStageTemplateRef) {
    FIELD(fightingStageTemplateRef);
    FIELD(stageMask);
}

REFLECT_ENUM(FightinStageWorldObject::ObjType);

REFLECT(FightinStageWorldObject) {
    FIELD(uniqueId);
    FIELD(type);
    FIELD(stageMask);
}

REFLECT(FightingStageWorldZone) {
    FIELD(worldZoneId);
    FIELD(stageMask);
}

// The table of spawn zones by line is not among these fields, because Init fills it at run time.
REFLECT(FightingLevel, SceneWgoContentPart) {
    FIELD(id);
    FIELD(fightingLevelPreset);
    FIELD(fightingLines);
    FIELD(navigationGraph);
    FIELD(zoneDefineColliders);
    FIELD(borderObjects);
    FIELD(levelGdPointId);
    FIELD(levelWorldZoneId);
    FIELD(fightbackGdPointId);
    FIELD(fightbackAfterWinGdPointId);
    FIELD(isInsideIndoor);
    FIELD(isInsideDungeon);
    FIELD(alliesSpawns);
    FIELD(customSpawnZones);
    FIELD(baseCapturePoint);
    FIELD(hideCapturePoint);
    FIELD(stageTemplatesRefs);
    FIELD(nonTemplateStages);
    FIELD(stageWorldObjects);
    FIELD(stageWorldZones);
    FIELD(bakedData);
    FIELD(disabledBakingContext);
}

namespace {

using TeamType = MireConsts::Fighting::TeamType;

// Looks at the zone's own switch, the one SetSpawnerActive sets, so a hidden parent makes no
// difference.
bool IsSwitchedOn(const Weak<EnemySpawnZone>& zone) { return zone && zone->GetSceneObject()->IsActiveSelf(); }

}  // namespace

Ref<FightingCapturePoint> FightingLevel::BaseCapturePoint() const { return baseCapturePoint; }

const List<Weak<AlliesSpawn>>& FightingLevel::AlliesSpawns() {
    // An authored list is taken as it stands and not added to. If the search finds nothing, the
    // list stays empty and the next call searches again.
    if (alliesSpawns.IsEmpty()) {
        for (const Ref<AlliesSpawn>& spawn : GetSceneObject()->GetComponentsInChildren<AlliesSpawn>())
            alliesSpawns.Add(spawn);
    }
    return alliesSpawns;
}

std::string FightingLevel::EnvironmentPreset() const {
    // Indoor wins when both flags are set.
    if (isInsideIndoor) return "indoor";
    return isInsideDungeon ? "dungeons" : "outdoor";
}

Bounds FightingLevel::LevelBounds() const {
    // The first volume sets the box by itself. Growing a default Bounds instead would also take in
    // that default's own centre. The default is returned only when there is no volume at all.
    std::optional<Bounds> bounds;
    for (const Weak<BoxCollider>& volume : zoneDefineColliders) {
        if (!volume) continue;
        if (bounds)
            bounds->Encapsulate(volume->GetBounds());
        else
            bounds = volume->GetBounds();
    }
    return bounds.value_or(Bounds());
}

Ref<FightingLine> FightingLevel::GetFightingLine(int lineIndex) const {
    if (lineIndex < 0 || lineIndex >= fightingLines.Count()) return nullptr;
    return fightingLines[lineIndex];
}

bool FightingLevel::GetAvailablePositionForSpawning(int lineIndex, Vector3& position,
                                                    List<PathfindingPenalty>& penalties) {
    // Both outputs are cleared first, so a failed call leaves no penalties or position from an
    // earlier one.
    penalties = {};
    position = Vector3::ZERO;
    if (lineIndex < 0 || lineIndex >= spawnZones.Count()) return false;
    const List<Weak<EnemySpawnZone>>* zones = spawnZones.Find(lineIndex);
    if (!zones) return false;
    // Filtering comes before the draw, so a zone that is switched off cannot be picked, and a line
    // whose zones are all off gives false.
    const List<Weak<EnemySpawnZone>> active = zones->FindAll(IsSwitchedOn);
    if (active.IsEmpty()) return false;
    const Ref<EnemySpawnZone> zone = active[Random::Range(0, active.Count())];
    position = zone->GetRandomPosFromZone(penalties);
    return true;
}

void FightingLevel::SetSpawnerActive(int lineId, std::string spawnZoneName, bool isActive) {
    const List<Weak<EnemySpawnZone>>* zones = spawnZones.Find(lineId);
    // An unknown line ends quietly here, while a known line without the named zone reaches the
    // warning below.
    if (!zones) return;
    for (const Weak<EnemySpawnZone>& zone : *zones) {
        if (!zone || zone->id != spawnZoneName) continue;
        zone->GetSceneObject()->SetActive(isActive);
        // Only the first zone with this name is switched, so names need to be unique within a
        // line.
        return;
    }
    Log::Warning(Format("SpawnZone with id {0} on line {1} not found!", spawnZoneName, lineId));
}

Routine FightingLevel::Init() {
    if (const Ref<FightingCapturePoint> base = baseCapturePoint) {
        base->Init(nullptr);
        // This has to follow any SetActiveState call to last, since that call puts the authored
        // owner back.
        base->SetOwnedByTeam(TeamType::Player);
    }
    for (int lineIndex = 0; lineIndex < fightingLines.Count(); ++lineIndex) {
        const Ref<FightingLine> line = fightingLines[lineIndex];
        if (!line) continue;
        // The index is the place in the list, and empty entries are skipped but still counted, so
        // it matches what GetFightingLine expects.
        line->lineIdx = lineIndex;
        for (int sectorIndex = 0; sectorIndex < line->sectors.Count(); ++sectorIndex)
            if (const Ref<FightingSector> sector = line->sectors[sectorIndex]) sector->sectorIdx = sectorIndex;
        // A line registered by an earlier Init keeps its entry, so repeated calls renumber the
        // lines without filing their zones twice.
        if (pointByLineDict.Contains(line)) continue;
        if (!spawnZones.Contains(lineIndex)) spawnZones.Set(lineIndex, line->spawnZones);
        // The count already includes the list just added, so three lines registered in turn get 0,
        // 1 and 2.
        pointByLineDict.Set(line, spawnZones.Count() - 1);
    }
    if (graphWasInitialized) co_return;
    // Set before the wait, so a second Init during the build does not start another one. That
    // second call returns without waiting for the graph.
    graphWasInitialized = true;
    co_await InitGraphAsync();
}

void FightingLevel::InitLines() {
    for (const Weak<FightingLine>& line : fightingLines.Snapshot())
        if (line) line->Init();
}

void FightingLevel::SetActive(bool isActive) {
    ResetFogs();
    for (const Weak<FightingLine>& line : fightingLines.Snapshot())
        if (line) line->SetActive(isActive);
    // The call is made for a base point that stays hidden too, which still resets its hold and
    // owner to the authored ones.
    if (const Ref<FightingCapturePoint> base = baseCapturePoint) base->SetActiveState(isActive && !hideCapturePoint);
}

void FightingLevel::SetBorderObjectsActive(bool active) {
    for (const Weak<SceneObject>& border : borderObjects)
        if (border) border->SetActive(active);
}

void FightingLevel::SetEnabledFlagControllers(bool enabled) {
    // Going through AlliesSpawns() instead of the field makes sure that the spawns have been
    // gathered.
    for (const Weak<AlliesSpawn>& spawn : AlliesSpawns().Snapshot()) {
        const Ref<AgentsGroupFlagController> flag = spawn ? spawn->FlagController() : nullptr;
        if (flag) flag->SetEnabled(enabled);
    }
}

// The graph flag stays set, so a later Init of this level does not build the graph again.
void FightingLevel::Deactivate() {
    if (const Ref<FightingCapturePoint> base = baseCapturePoint) {
        base->DeInit();
        base->SetActiveState(false);
    }
    for (const Weak<FightingLine>& line : fightingLines.Snapshot())
        if (line) line->Deinit();
}

void FightingLevel::InitGraph() {
    // Collider bounds come from the physics engine, which may not have seen recent moves of the
    // level yet. Without this step the graph could be laid over the old place.
    SyncMovedCollidersToPhysics();
    const Bounds bounds = LevelBounds();
    const Ref<GlobalNavigationManager> navigation = GlobalNavigationManager::Instance();
    if (!navigation) return;
    const Vector3 size = bounds.Size();
    // The flat size and the height go in separately: bounds of 60 by 10 by 40 are passed as {60,
    // 40} and 10.
    navigation->InitRecastGraph(navigationGraph, bounds.center, {size.x, size.z}, true, size.y, {});
}

// Does the same work as InitGraph but lets the caller wait for the build, which is why Init uses
// it. Without a navigation manager it ends at once.
Routine FightingLevel::InitGraphAsync() {
    SyncMovedCollidersToPhysics();
    const Bounds bounds = LevelBounds();
    const Ref<GlobalNavigationManager> navigation = GlobalNavigationManager::Instance();
    if (!navigation) co_return;
    const Vector3 size = bounds.Size();
    co_await navigation->InitRecastGraphAsync(navigationGraph, bounds.center, {size.x, size.z}, true, size.y, {});
}

void FightingLevel::SyncMovedCollidersToPhysics() { Physics::SyncTransforms(); }

}  // namespace hollowmere
