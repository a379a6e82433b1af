/*
 * Links a fighting level to the fight controller, the military base and the world data, which are
 * looked up anew on each call and may be missing. StartLevel begins the fight and listens for the
 * capture of the base point, whose fall to the wild zombies loses the fight; StopLevel undoes this
 * in reverse. OnPlay and OnStop form a second pair, which adds capture points to the overlay and
 * takes them off again. The squad methods fill and empty the level's ally spawns.
 */
#include "engine/core/math/Math.h"
#include "game/definitions/MireConstsFighting.h"
#include "game/environment/ZombieFog.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/MercenaryPayments.h"
#include "game/fights/MilitaryBaseData.h"
#include "game/fights/agents/AgentAI.h"
#include "game/fights/flow/AlliesSpawn.h"
#include "game/fights/flow/FightingCapturePoint.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/fights/flow/FightingLine.h"
#include "game/fights/flow/FightingStage.h"
#include "game/fights/flow/FlagStandComponent.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/navigation/graphs/GdPointsData.h"
#include "game/ui/hud/fights/UIFightingOverlay.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"

// What the level does for the fight around it: its squads, flag stands, the overlay's points, its checks and its own
// way into a fight.

namespace hollowmere {

namespace {

using TeamType = MireConsts::Fighting::TeamType;

// ClearFlagStands empties the value held under this key in a world object's record.
constexpr std::string_view FLAG_STAND_KEY = "flag_stand_sguid";

Ref<FightingGameController> Controller() { return FightingGameController::Registered(); }

}  // namespace

// Pairs the chosen fighter containers with the level's ally spawns in list order. A container
// unknown to the world takes no seat: with A, an unknown one and C chosen, A gets spawn 0 and C
// gets spawn 1. Containers beyond the last spawn are left out.
void FightingLevel::SpawnAllies() {
    const Ref<MilitaryBaseData> base = FightingGameController::MilitaryBase();
    const Ref<WorldData> world = MainGame::GetWorldData();
    if (!base || !world) return;
    const List<Weak<AlliesSpawn>>& spawns = AlliesSpawns();
    int seat = 0;
    for (const SGuid& containerId : base->fighterContainersSelectedForFight) {
        const Ref<WgoData> container = world->GetWgoData(containerId);
        if (!container) continue;
        if (seat >= spawns.Count()) break;
        if (const Ref<AlliesSpawn> spawn = spawns[seat]) spawn->SpawnFromContainer(container);
        // The seat advances even when its spawn no longer exists, so that container is not moved
        // on to the next spawn.
        ++seat;
    }
}

// A spawn's clearing empties the barracks' list of fighters away, so the mercenaries go home first, whatever squad
// they were chosen as.
void FightingLevel::DeSpawnAllies() {
    const List<Weak<AlliesSpawn>> spawns = AlliesSpawns().Snapshot();
    // The first pass clears the mercenary spawns and the second the rest; merging the passes would
    // lose that order.
    for (const bool mercenaries : {true, false}) {
        for (const Weak<AlliesSpawn>& spawn : spawns) {
            if (spawn && spawn->IsMercenarySpawn() == mercenaries) spawn->Clear();
        }
    }
}

// Works in two sweeps: first the level's stage objects that have a view, where the stored flag
// value is emptied too, then the stands known to the controller. A stand may be met in both, so
// detaching has to bear being repeated.
void FightingLevel::ClearFlagStands() {
    for (const FightinStageWorldObject& entry : stageWorldObjects) {
        if (entry.type != FightinStageWorldObject::ObjType::Wgo) continue;
        const Ref<Wgo> view = GameScene::GetWgoViewGlobal(entry.uniqueId);
        if (!view) continue;
        if (const Ref<FlagStandComponent> stand = view->GetComponentInChildren<FlagStandComponent>(Inactive::Include))
            stand->DetachFlag(false);
        if (const Ref<WgoData> record = view->Data()) record->GetGameResStr().Set(std::string(FLAG_STAND_KEY), {});
    }
    const Ref<FightingGameController> controller = Controller();
    if (!controller) return;
    for (const Weak<FlagStandComponent>& stand : controller->FlagStandComponents().Snapshot())
        if (stand) stand->DetachFlag(false);
}

// Among the points that accept the position as their ally flag stand, picks the nearest by squared
// flat distance; null if none accepts it. On a tie the earlier point stays: squared distances of
// 9, 4 and 4 choose the second.
Ref<FightingCapturePoint> FightingLevel::FindCapturePointForFlagStand(Vector3 worldPosition) const {
    Ref<FightingCapturePoint> nearest;
    float nearestDistance = 0;
    for (const Weak<FightingLine>& line : fightingLines) {
        if (!line) continue;
        for (const Weak<FightingSector>& sector : line->sectors) {
            const Ref<FightingCapturePoint> point = sector ? Ref<FightingCapturePoint>(sector->point) : nullptr;
            if (!point || !point->MatchesAllyFlagStandPosition(worldPosition)) continue;
            const float distance = AgentGeometry::FlatDistanceSqr(point->GetTransform()->Position(), worldPosition);
            // `nearest` is tested first because `nearestDistance` starts at 0, which no distance
            // could beat.
            if (nearest && distance >= nearestDistance) continue;
            nearest = point;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void FightingLevel::OnPlay() {
    const Ref<FightingGameController> controller = Controller();
    const Ref<UIFightingOverlayData> overlay = controller ? controller->GetUIFightingOverlayData() : nullptr;
    if (!overlay) return;
    for (const Weak<FightingLine>& line : fightingLines) {
        if (!line) continue;
        for (const Weak<FightingSector>& sector : line->sectors) {
            const Ref<FightingCapturePoint> point = sector ? Ref<FightingCapturePoint>(sector->point) : nullptr;
            // Sector points show only while the player's team owns them at this moment; the base
            // point below is added whoever owns it.
            if (point && point->OwnedByTeam() == TeamType::Player) overlay->TrackCapturePoint(point);
        }
    }
    if (const Ref<FightingCapturePoint> base = baseCapturePoint) overlay->TrackCapturePoint(base);
}

void FightingLevel::OnStop() {
    const Ref<FightingGameController> controller = Controller();
    const Ref<UIFightingOverlayData> overlay = controller ? controller->GetUIFightingOverlayData() : nullptr;
    if (!overlay) return;
    for (const Weak<FightingLine>& line : fightingLines) {
        if (!line) continue;
        // Ownership is not asked here, because a point tracked at the start may have changed hands
        // during the fight.
        for (const Weak<FightingSector>& sector : line->sectors)
            if (sector && sector->point) overlay->UntrackCapturePoint(Ref<FightingCapturePoint>(sector->point));
    }
    if (const Ref<FightingCapturePoint> base = baseCapturePoint) overlay->UntrackCapturePoint(base);
}

// Checks the zone, then the ally spawns, then the level's point, and stops at the first failure,
// so one call logs at most one error.
bool FightingLevel::IsValid() const {
    const Ref<WorldData> world = MainGame::GetWorldData();
    if (levelWorldZoneId.empty() || !world || !world->GetWorldZoneDataById(levelWorldZoneId)) {
        Log::Error("WorldZoneId is not set for fighting level: " + id);
        return false;
    }
    const Ref<MilitaryBaseData> base = FightingGameController::MilitaryBase();
    // One spawn is needed per fighter container of the base, chosen or not, plus one if
    // mercenaries can come: three containers and mercenaries need four. Without a base none are
    // needed.
    int needed = base ? base->fighterContainers.Count() : 0;
    if (base && MercenaryPayments::CanBringToFight(base->IsMercenaryPayed(), id)) ++needed;
    if (alliesSpawns.Count() < needed) {
        Log::Error("AlliesSpawns count is not set for fighting level: " + id);
        return false;
    }
    if (levelGdPointId.empty() || !GetLevelGdPointData()) {
        Log::Error("GdPointId is not set for fighting level: " + id);
        return false;
    }
    return true;
}

// Null stands for an empty id and for missing world or point data alike; IsValid treats them all
// as an unset point.
Ref<GDPointData> FightingLevel::GetLevelGdPointData() const {
    if (levelGdPointId.empty()) return nullptr;
    const Ref<WorldData> world = MainGame::GetWorldData();
    if (!world || !world->gdPointsData) return nullptr;
    return world->gdPointsData->GetGDPointDataById(levelGdPointId);
}

void FightingLevel::StartLevel() {
    if (const Ref<FightingGameController> controller = Controller()) controller->Play(id);
    // Added after Play, so captures raised while the controller starts up do not reach a handler
    // added here. StopLevel must remove it with the same object and method.
    if (const Ref<FightingCapturePoint> base = baseCapturePoint)
        base->OnCapturedByTeam.Add({this, &FightingLevel::HandleCaptureBy});
    ResetFogs();
}

void FightingLevel::StopLevel() {
    // Removed before the controller stops, so a change of ownership raised while stopping cannot
    // finish the fight as lost.
    if (const Ref<FightingCapturePoint> base = baseCapturePoint)
        base->OnCapturedByTeam.Remove(this, &FightingLevel::HandleCaptureBy);
    if (const Ref<FightingGameController> controller = Controller()) controller->Stop(false, false);
}

void FightingLevel::HandleCaptureBy(Ref<FightingCapturePoint> capturePoint) {
    // The event reports captures by any team; the player taking the base point back ends nothing.
    if (!capturePoint || capturePoint->OwnedByTeam() != TeamType::WildZombie) return;
    if (const Ref<FightingGameController> controller = Controller()) controller->FinishAsLost();
}

void FightingLevel::AddZombieFog(const Ref<ZombieFog>& fog) {
    if (fog) zombieFogs.Add(fog);
}

void FightingLevel::RemoveZombieFog(const Ref<ZombieFog>& fog) { zombieFogs.Remove(fog); }

void FightingLevel::ResetFogs() {
    // Walks a copy, so a fog that adds or removes itself while being reset does not disturb the
    // loop.
    for (const Weak<ZombieFog>& fog : zombieFogs.Snapshot())
        if (fog) fog->ResetActiveState();
}

}  // namespace hollowmere
