/*
 * Turns a world object into a target by giving it a DecoyComponent, a small navigation cut and an
 * entry in the targets database, and takes these away again. Both directions interrupt agents so
 * that they can choose anew: those near a decoy when it is added, those aiming at it when it is
 * removed. Custom spawners bring their enemies through SpawnEnemy, and the dummy calls are handed
 * on to FightDebugDummies.
 */
#include "engine/navigation/NavMeshCut.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/fights/FightDebugDummies.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/FightingTargetsDatabase.h"
#include "game/fights/agents/AgentAI.h"
#include "game/fights/agents/AgentsGroupBehaviourController.h"
#include "game/fights/agents/DecoyComponent.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/HPComponent.h"
#include "game/fights/agents/MobCommand.h"
#include "game/fights/agents/debug/DebugDummyAgent.h"
#include "game/fights/flow/EnemySpawnZone.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/fights/flow/FightingLine.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/movement/PathfindingPenalty.h"
#include "game/rendering/animation/AnimationComponentBase.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"

// Decoys that draw the enemies' attacks, the level's custom spawners and the developers' dummy targets.

namespace hollowmere {

namespace {

// Also part of the mark by which IsRuntimeCustomDecoyNavmeshCut knows a decoy's cut, so both
// places must use this constant.
constexpr float DECOY_CUT_RADIUS = 0.25f;
constexpr Vector3 DECOY_SECTOR_SEARCH_HALF_EXTENTS{1, 1, 1};
// Given only to an object whose maximum is zero; one with hit points of its own keeps them.
constexpr int DECOY_HIT_POINTS = 10;

// Gives null for an entity that is no Wgo or has no agent below it, so callers can pass targets of
// every kind and test the result.
Ref<FightingAgent> AgentOf(const Ref<ICombatEntity>& entity) {
    const Ref<Wgo> view = As<Wgo>(entity);
    return view ? view->GetComponentInChildren<FightingAgent>() : nullptr;
}

// The decoy's parts go on the view's main part; a view still without one carries them itself.
Ref<SceneObject> DecoyHolder(const Ref<Wgo>& wgo) {
    const Ref<WgoPart> mainPart = wgo->MainWgoPart();
    return mainPart ? mainPart->GetSceneObject() : wgo->GetSceneObject();
}

Ref<DecoyComponent> AddDecoyComponent(const Ref<Wgo>& wgo) {
    const Ref<DecoyComponent> decoy = DecoyHolder(wgo)->AddComponent<DecoyComponent>();
    decoy->Initialize(wgo);
    return decoy;
}

// Looks at inactive children too, so a switched-off decoy is used again instead of gaining a
// second component.
Ref<DecoyComponent> FindOrAddDecoyComponent(const Ref<Wgo>& wgo) {
    const Ref<DecoyComponent> found = DecoyHolder(wgo)->GetComponentInChildren<DecoyComponent>(Inactive::Include);
    return found ? found : AddDecoyComponent(wgo);
}

}  // namespace

// The first zone whose scene object bears the name is used. Without a level or a matching zone
// nothing is spawned.
void FightingGameController::ActivateCustomSpawner(std::string spawnZoneName) {
    const Ref<FightingLevel> level = currentLevel;
    if (!level) return;
    Ref<EnemySpawnZone> zone;
    for (const Weak<EnemySpawnZone>& candidate : level->customSpawnZones) {
        if (!candidate || candidate->GetSceneObject()->Name() != spawnZoneName) continue;
        zone = candidate;
        break;
    }
    if (!zone) return;
    for (const EnemyData& enemy : zone->customEnemyData) {
        for (int index = 0; index < enemy.count; ++index) {
            // A fresh list for each enemy, so the penalties that belong to one position are not
            // carried over to the next.
            List<PathfindingPenalty> penalties;
            const Vector3 position = zone->GetRandomPosFromZone(penalties);
            // The -1 stands for no line, as it does for targets outside the sectors.
            const Ref<Wgo> view = SpawnEnemy(enemy.id, position, penalties, -1);
            if (view && view->IsActiveCombatant()) OnRedrawDevZombieFightersWindow();
        }
    }
}

// An object already in the database only has its decoy component ensured; its cut, priority and
// place stay as they were. A new one gets the whole set-up. Both then have their hit points
// checked and the agents nearby interrupted.
void FightingGameController::AddWgoAsCustomDecoy(const Ref<Wgo>& wgo, bool setAsAgent, TargetAttackPriority priority) {
    if (!wgo) return;
    wgo->SetIsActiveCombatant(true);
    Ref<DecoyComponent> decoy;
    if (const Ref<TargetInfo> existing = targetsDatabase->GetTargetInfo(wgo)) {
        const Ref<Wgo> entityView = As<Wgo>(existing->Entity());
        decoy = entityView ? entityView->GetComponentInChildren<DecoyComponent>(Inactive::Include) : nullptr;
        if (!decoy) decoy = AddDecoyComponent(wgo);
    } else {
        decoy = FindOrAddDecoyComponent(wgo);
        const Ref<WgoPart> mainPart = wgo->MainWgoPart();
        const bool animated = mainPart && mainPart->GetComponentInChildren<AnimationComponentBase>(Inactive::Include);
        // Only an object with an animation component can join the base defence group; a plain one
        // is still registered as a target.
        if (setAsAgent && animated && baseDefenseAgentsController)
            baseDefenseAgentsController->AddWgoAsAgent(wgo, nullptr, true);
        int lineId = -1;
        int sectorId = -1;
        FindDecoySector(decoy->GetTransform()->Position(), lineId, sectorId);
        const Ref<NavMeshCut> cut = wgo->GetSceneObject()->AddComponent<NavMeshCut>();
        // Shape, expansion mode and radius together identify this cut at cleanup. Changing one
        // here without the matching test would leave the cut on the object after the decoy is
        // gone.
        cut->shape = CutShape::Capsule;
        cut->circleRadius = DECOY_CUT_RADIUS;
        cut->radiusExpansionMode = RadiusExpansionMode::DontExpand;
        cut->ForceUpdate();
        // Set before the registration, so the priority is in place when the target enters the
        // database.
        wgo->SetAttackPriority(static_cast<int>(priority));
        RegisterTargetNonPersistent(wgo, lineId, sectorId, true);
    }
    const Ref<HPComponent> hp = wgo->CombatEntityHpComponent();
    if (hp && hp->MaxHpValue() == 0) hp->SetCustomHpValue(DECOY_HIT_POINTS, true);
    RetargetAgentsNear(decoy->GetTransform()->Position(), decoy->enemyRetargetRange);
}

// The first sector whose volume the decoy's 2 m cube touches.
void FightingGameController::FindDecoySector(Vector3 position, int& lineId, int& sectorId) const {
    lineId = -1;
    sectorId = -1;
    // Trigger colliders are included, so sectors marked out by trigger volumes are found.
    const QueryFilter filter(QueryFilter::ALL_LAYERS, Triggers::Collide, OVERLAP_BUFFER_SIZE);
    for (const Ref<Collider>& hit : Physics::OverlapBox(position, DECOY_SECTOR_SEARCH_HALF_EXTENTS, {}, filter)) {
        const Ref<FightingSector> sector = hit->GetComponent<FightingSector>();
        if (!sector) continue;
        const Ref<FightingLine> line = sector->fightingLine;
        // A sector without a line gives line -1 but still its own index, so the two results are
        // not always both -1.
        lineId = line ? line->lineIdx : -1;
        sectorId = sector->sectorIdx;
        return;
    }
}

void FightingGameController::RetargetAgentsNear(Vector3 position, float range) {
    for (const Ref<TargetInfo>& target : targetsDatabase->AllTargets().Snapshot()) {
        const Ref<ICombatEntity> entity = target->Entity();
        // Height does not count in this distance, and an agent exactly at the range is still
        // interrupted.
        if (!entity || AgentGeometry::FlatDistance(entity->CombatEntityPosition(), position) > range) continue;
        if (const Ref<FightingAgent> agent = AgentOf(entity)) agent->StopCommandExecution(true);
    }
}

// Commands aimed at the object are stopped first, while it is still a registered target with its
// decoy parts; only then do the parts and the entry go.
void FightingGameController::RemoveWgFromCustomDecoy(const Ref<Wgo>& wgo) {
    for (const Ref<TargetInfo>& target : targetsDatabase->AllTargets().Snapshot()) {
        const Ref<FightingAgent> agent = AgentOf(target->Entity());
        const Ref<MobCommand> command = agent ? agent->CurrentCommand() : nullptr;
        if (command && wgo && command->TargetEntity() == Ref<ICombatEntity>(wgo)) agent->StopCommandExecution(true);
    }
    CleanupCustomDecoyComponents(wgo);
    UnregisterTarget(wgo);
}

// UnregisterFightTargets calls this for ordinary targets as well, so it must leave objects that
// never were decoys as they are. The decoy is sought on the main part, the cut on the view itself,
// matching where AddWgoAsCustomDecoy puts them.
void FightingGameController::CleanupCustomDecoyComponents(const Ref<Wgo>& wgo) {
    if (!wgo) return;
    if (const Ref<DecoyComponent> decoy = DecoyHolder(wgo)->GetComponentInChildren<DecoyComponent>(Inactive::Include))
        Destroy(decoy);
    const Ref<NavMeshCut> cut = wgo->GetComponent<NavMeshCut>();
    if (IsRuntimeCustomDecoyNavmeshCut(cut)) Destroy(cut);
}

bool FightingGameController::IsRuntimeCustomDecoyNavmeshCut(const Ref<NavMeshCut>& navmeshCut) {
    // Comparing floats exactly works here because the radius is assigned from the same constant
    // and not calculated.
    return navmeshCut && navmeshCut->shape == CutShape::Capsule &&
           navmeshCut->radiusExpansionMode == RadiusExpansionMode::DontExpand &&
           navmeshCut->circleRadius == DECOY_CUT_RADIUS;
}

void FightingGameController::SpawnDebugDummyAgent() { debugDummies->Spawn(); }

void FightingGameController::DestroyAllDebugDummyAgents() { ClearDebugDummyAgents(); }

// Stop uses this too, so dummies do not outlast the fight they were placed in.
void FightingGameController::ClearDebugDummyAgents() { debugDummies->Clear(); }

void FightingGameController::OnDebugDummyDestroyed(const Ref<DebugDummyAgent>& dummy) {
    debugDummies->OnDestroyed(dummy);
}

}  // namespace hollowmere
