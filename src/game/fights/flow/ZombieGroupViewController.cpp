/*
 * Spawns, places and removes the zombies of the base defence group and drives that group each
 * frame. A zombie consists of a world record, a view in the scene and an agent in the group;
 * spawning makes them in that order, and removal has to deal with all three. The group is looked
 * up through the fight controller on every call instead of being stored, and the methods that need
 * it do nothing when there is none. Two development switches make the agents chase the player or
 * let themselves be pushed.
 */
#include "game/fights/flow/ZombieGroupViewController.h"

#include <cmath>

#include "engine/reflect/Reflect.h"
#include "game/definitions/MireConstsNavigation.h"
#include "game/fights/FightLeftovers.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/agents/AgentsGroupBehaviourController.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/commands/GoToDestinationModifier.h"
#include "game/fights/agents/commands/MobCommandGoTo.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerPhysicalBody.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"

namespace hollowmere {

REFLECT(ZombieGroupViewController, Behaviour) { FIELD(zombieWgoId); }

namespace {

constexpr float CHASE_DESTINATION_OFFSET = 0.5f;
// Compared with a squared speed, which saves a square root; it stands for a speed of 0.1.
constexpr float PUSHED_VELOCITY_SQUARED = 0.01f;

// The agent may sit on the view itself or on its main part, so both are tried. The view must not
// be null.
Ref<FightingAgent> AgentOf(const Ref<Wgo>& view) {
    Ref<FightingAgent> agent = view->GetComponent<FightingAgent>();
    if (!agent && view->MainWgoPart()) agent = view->MainWgoPart()->GetComponent<FightingAgent>();
    return agent;
}

void RemoveRecord(SGuid id) {
    if (const Ref<WorldData> world = MainGame::GetWorldData()) world->RemoveWgoDataFromGameScene(id);
}

}  // namespace

Ref<GameScene> ZombieGroupViewController::GetGameScene() const {
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    return player ? player->CurrentGameScene() : nullptr;
}

Ref<FightingGameController> ZombieGroupViewController::FgController() const {
    return FightingGameController::Instance();
}

Ref<AgentsGroupBehaviourController> ZombieGroupViewController::AgentsController() const {
    const Ref<FightingGameController> controller = FightingGameController::Registered();
    return controller ? controller->BaseDefenseAgentsController() : nullptr;
}

// Adds the record and its view to the player's current scene only; the zombie joins the group when
// the returned view is passed to Init. The result is null when there is no scene or no record.
Ref<Wgo> ZombieGroupViewController::SpawnZombie(const Ref<WgoData>& record) {
    const Ref<GameScene> scene = GetGameScene();
    return scene && record ? scene->AddWgoData(record, false) : nullptr;
}

void ZombieGroupViewController::Init(const Ref<Wgo>& zombie, const List<PathfindingPenalty>& penalties) {
    if (const Ref<AgentsGroupBehaviourController> group = AgentsController()) {
        group->AddWgoAsAgent(zombie, &penalties, true);
    }
}

void ZombieGroupViewController::DespawnZombie(const Ref<Wgo>& zombie) {
    if (!zombie) return;
    if (const Ref<FightingAgent> agent = AgentOf(zombie)) {
        agent->ClearCommand();
        // The agent is removed from the group it reports as its parent, which need not be the one
        // AgentsController returns.
        if (const Ref<AgentsGroupBehaviourController> group = agent->ParentController()) group->RemoveAgent(agent);
    }
    // The record goes as well as the view; destroying only the scene object would leave the zombie
    // in the world data.
    if (const Ref<WgoData> record = zombie->Data()) RemoveRecord(record->UniqueId());
    Destroy(zombie->GetSceneObject());
}

void ZombieGroupViewController::DespawnAllZombies() {
    const Ref<AgentsGroupBehaviourController> group = AgentsController();
    if (!group) return;
    // The records are removed while the agents still lead to them, and the group is emptied only
    // afterwards. The snapshot keeps the loop steady if removing a record changes the group.
    for (const Weak<FightingAgent>& agent : group->Agents().Snapshot()) {
        const Ref<WgoData> record = agent && agent->GetWgo() ? agent->GetWgo()->Data() : nullptr;
        if (record) RemoveRecord(record->UniqueId());
    }
    group->RemoveAllAgents();
}

void ZombieGroupViewController::DespawnZombies(int amount) {
    const Ref<AgentsGroupBehaviourController> group = AgentsController();
    if (amount < 1 || !group) return;
    const int count = group->AgentsCount();
    // Zombies are taken from the end of the list, so a removal does not shift the indices still to
    // come. With 10 agents, an amount of 3 visits 9, 8 and 7; an amount of 20 is cut to 10 and
    // ends at 0.
    for (int index = count - 1; index >= count - std::min(amount, count); --index) {
        const Ref<FightingAgent> agent = group->Agents()[index];
        const Ref<WgoData> record = agent && agent->GetWgo() ? agent->GetWgo()->Data() : nullptr;
        if (!record) {
            // Without a record there is no id to remove the agent by, so its index is used.
            group->RemoveAgent(index);
            continue;
        }
        const SGuid id = record->UniqueId();
        // The id and the view are both taken before anything is removed, because they are reached
        // through the agent and its record.
        const Ref<Wgo> view = agent->GetWgo();
        RemoveRecord(id);
        group->RemoveAgent(id);
        if (view) Destroy(view->GetSceneObject());
    }
}

// A square grid with the origin at its right-hand front corner: columns go towards -x, rows towards +z.
Vector3 ZombieGroupViewController::GridPosition(Vector3 origin, int index, int count) {
    // The side is the smallest square that holds the count: 10 zombies give 4, so index 6 lands in
    // row 1, column 2, two spacings towards -x and one towards +z. The lower limit of 1 prevents a
    // division by zero when the count is 0.
    const int side = std::max(1, Math::ToInt(std::ceil(std::sqrt(static_cast<double>(count)))));
    const int row = index / side;
    const int column = index % side;
    return {origin.x - static_cast<float>(column) * GRID_SPACING, origin.y,
            origin.z + static_cast<float>(row) * GRID_SPACING};
}

Vector3 ZombieGroupViewController::GridOrigin(Vector3 gridRightDownPos) const {
    const Ref<GameScene> scene = GetGameScene();
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    // Only the development test scene places the grid in front of the player and ignores the
    // position passed in; elsewhere, or without a player, that position is used unchanged.
    if (!scene || !player || scene->Id() != DEV_ZOMBIE_FIGHTERS_TEST_SCENE) return gridRightDownPos;
    const Vector3 position = player->GetTransform()->Position();
    const Vector2 facing = player->MovableDirection();
    // The facing is a vector on the ground plane, so its y component goes to the world's z.
    return {position.x + facing.x * PLAYER_SPAWN_OFFSET, position.y, position.z + facing.y * PLAYER_SPAWN_OFFSET};
}

void ZombieGroupViewController::SpawnZombiesOnGrid(int amount, Vector3 gridRightDownPos) {
    const Ref<GameScene> scene = GetGameScene();
    const Ref<AgentsGroupBehaviourController> group = AgentsController();
    if (!scene || !group || amount < 1) return;
    const Vector3 origin = GridOrigin(gridRightDownPos);
    for (int index = 0; index < amount; ++index) {
        const Ref<WgoData> record = New<WgoData>(zombieWgoId, GridPosition(origin, index, amount), scene->Id());
        // Marked before the record enters the scene, so that it is never there without the mark.
        FightLeftovers::MarkAsFightTemporary(record);
        const Ref<Wgo> view = scene->AddWgoData(record, false);
        const Ref<FightingAgent> agent = view ? group->AddWgoAsAgent(view, nullptr, true) : nullptr;
        if (agent) {
            // Limits the new agent's pathfinding to these two navigation graphs.
            agent->SetGraphMask(
                {MireConsts::Navigation::Graph::RuinedTemple, MireConsts::Navigation::Graph::Fighting_Recast});
        }
    }
}

void ZombieGroupViewController::PlaceAllToStartOnGrid(Vector3 gridRightDownPos) {
    const Ref<AgentsGroupBehaviourController> group = AgentsController();
    if (!group || group->AgentsCount() == 0) return;
    const Vector3 origin = GridOrigin(gridRightDownPos);
    const List<Weak<FightingAgent>> agents = group->Agents().Snapshot();
    for (int index = 0; index < agents.Count(); ++index) {
        // Index and count both come from the snapshot, so an agent that is gone leaves its cell
        // empty and the others keep theirs. With 5 entries the grid is 3 wide, and index 3 starts
        // the second row.
        if (agents[index]) agents[index]->SetPosition(GridPosition(origin, index, agents.Count()), true, true);
    }
}

void ZombieGroupViewController::OnFrame() {
    if (MainGame::IsGamePaused()) return;
    if (const Ref<AgentsGroupBehaviourController> group = AgentsController()) group->CustomUpdate(Time::DeltaTime());
    // The development behaviours run after the group's own update, so they act on the state it
    // left in this frame. While the game is paused, neither runs.
    if (devChasePlayerEnabled || devPushableByPlayerEnabled) ApplyDevBehaviours();
}

void ZombieGroupViewController::ApplyDevBehaviours() {
    const Ref<AgentsGroupBehaviourController> group = AgentsController();
    if (!group) return;
    for (const Weak<FightingAgent>& agent : group->Agents().Snapshot()) {
        if (!agent) continue;
        if (devChasePlayerEnabled) ChasePlayer(agent);
        // Handled after the chase, so the check in MakePushable already sees a command given in
        // this frame.
        if (devPushableByPlayerEnabled) MakePushable(agent);
    }
}

void ZombieGroupViewController::ChasePlayer(const Ref<FightingAgent>& agent) {
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    const Ref<PlayerPhysicalBody> body = player ? player->PhysicalBody() : nullptr;
    if (!body) return;
    const Ref<MobCommand> current = agent->CurrentCommand();
    const Ref<ICombatEntity> target = Ref<ICombatEntity>(body);
    // An agent already on its way to the player keeps its command; without this test each frame
    // would stop it and issue a new one, and the walk would keep starting over.
    if (agent->IsExecutingCommand() && Is<MobCommandGoTo>(current) && current->TargetEntity() == target) return;
    agent->StopCommandExecution(false);
    const Ref<MobCommandGoTo> chase = New<MobCommandGoTo>(New<CombatEntityDestinationModifier>());
    chase->WithCustomTargetDestinationOffset(CHASE_DESTINATION_OFFSET);
    agent->SetCommand(MobCommand::ToTarget(chase, target));
}

void ZombieGroupViewController::MakePushable(const Ref<FightingAgent>& agent) {
    agent->IsAnchoredAtDockPoint = false;
    // An agent that moves under a command is left alone. At a speed of 0.3 the square is 0.09 and
    // the method returns; at 0.05 it is 0.0025, so the agent counts as standing and is unlocked,
    // as is one without a command.
    if (agent->IsExecutingCommand() && agent->RVO_Velocity().SqrMagnitude() >= PUSHED_VELOCITY_SQUARED) return;
    agent->SetRVO_Locked(false);
}

}  // namespace hollowmere
