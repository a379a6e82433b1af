/*
 * Builds a complete small fight and times it in two ways: whole frames with decisions spread over
 * time, and a single pass in which all agents choose a command. `BenchFight` sets up the game, the
 * mesh, two opposing groups and a flag for the allies, then adds the fighters in pairs. `Frame`
 * drives groups and navigation by hand instead of running an app loop, and the destructor takes
 * the field down again.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "FirstDayGame.h"
#include "engine/navigation/NavMeshGraph.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/Pathfinder.h"
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Yaml.h"
#include "engine/scene/Template.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/MireConstsFighting.h"
#include "game/definitions/MireConstsNavigation.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/FightingTargetsDatabase.h"
#include "game/fights/agents/AgentsGroupBehaviourController.h"
#include "game/fights/agents/AttackComponent.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/ai/AllyDefaultAI.h"
#include "game/fights/agents/ai/EnemyDefaultAI.h"
#include "game/fights/flow/AgentsGroupFlagController.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPartBakedDataCollection.h"

// A field of fighters, half a side each, on a flat fighting mesh: the groups' ticks with their choices of target.

namespace hollowmere {
namespace {

// A fighter's id needs a row under both `fighterDefs` and `wgoDefs`, while the flag has just the
// latter.
constexpr const char* ROWS = R"(
itemDefs: [{id: inventory}]
fighterDefs:
  - {id: zmb_biter, hp: 20, atkDamage: 3, atkRange: 1, atkPause: 1, mvtSpeed: 1.5, mvtAcceleration: 4}
  - {id: npc_guard, hp: 20, atkDamage: 2, atkRange: 1, atkPause: 1, mvtSpeed: 1.2, mvtAcceleration: 4}
wgoDefs:
  - {id: zmb_biter, hp: 20, isMovable: true}
  - {id: npc_guard, hp: 20, isMovable: true}
  - {id: squad_flag}
)";

class BenchFight {
public:
    // The order matters: the balance and the game instance come first, then the save and the scene
    // `Field`, which `Flag` and `Add` look up by id. The main game object must be the first one
    // kept, since `keep[0]` is read right after.
    explicit BenchFight(int perSide) {
        GameBalance::Activate(Read<Ref<GameBalance>>(ParseYaml(ROWS)));
        WgoPartBakedDataCollection::SetReference(New<WgoPartBakedDataCollection>());
        keep.Add(Instantiate(Template::Parse("{active: false, MainGame: {}}")->Root()));
        MainGame::SetInstance(keep[0]->GetComponent<MainGame>());
        MainGame::SetPlayerData(NewBare<PlayerData>());
        MainGame::Instance()->gameSave = New<GameSave>();
        MainGame::GetWorldData()->AddGameSceneData(Read<Ref<GameSceneData>>(ParseYaml("{id: Field}")));
        MainGame::GetWorldData()->PrepareForGame();
        BuildMesh();

        // The team passed here is the one that the group attacks, not its own.
        enemies = Group("Enemies", MireConsts::Fighting::TeamType::Player);
        allies = Group("Allies", MireConsts::Fighting::TeamType::WildZombie);
        const Ref<EnemyDefaultAI> enemyAI = New<EnemyDefaultAI>();
        const Ref<AllyDefaultAI> allyAI = New<AllyDefaultAI>();
        allyAI->followDistance = 30;
        // `Flag` hands `allies` to the controller, so it must come after that group is made.
        const Ref<AgentsGroupFlagController> flag = Flag();
        // Ranks are 20 wide, with the front ranks 24 apart. Fighter 45 has x = 45 % 20 - 10 = -5
        // and z = 2, so the enemy stands at z = 14 and the ally at z = -14. At 500 a side the last
        // rank is at 36, still on the ground, which ends at 40.
        for (int i = 0; i < perSide; ++i) {
            const float x = static_cast<float>(i % 20) - 10;
            const float z = static_cast<float>(i / 20);
            Add(enemies, "zmb_biter", {x, 0, 12 + z}, enemyAI, nullptr);
            Add(allies, "npc_guard", {x, 0, -12 - z}, allyAI, flag);
        }
    }

    // Each run builds its own field: the fighters of an earlier run would otherwise stay in the scene and in the
    // targets database, and every later run would choose among all of them.
    ~BenchFight() {
        FightingGameController::Instance()->TargetsDatabase()->Clear();
        // Newest first: the bodies go before the flag, the groups and the pathfinder, and the main
        // game goes last.
        for (int index = keep.Count() - 1; index >= 0; --index) DestroyNow(keep[index]);
    }

    // A copy would hold the same objects in `keep` and destroy them a second time.
    BenchFight(const BenchFight&) = delete;
    BenchFight& operator=(const BenchFight&) = delete;

    // One frame of the fight; every agent whose turn it is this frame drops its command and decides anew, as the
    // stop conditions of the walks do once a second at phases spread over the second.
    void Frame(int frame) {
        for (const Ref<AgentsGroupBehaviourController>& group : {enemies, allies}) {
            const List<Weak<FightingAgent>>& members = group->Agents();
            // In frame 125 the phase is 5, so members 5, 65, 125 and so on are stopped. Over 60
            // frames in a row each index comes up once, whatever the size of the group.
            for (int i = frame % FRAMES_PER_DECISION; i < members.Count(); i += FRAMES_PER_DECISION) {
                // The list holds weak references, so a member that is gone is passed over.
                if (const Ref<FightingAgent> agent = members[i]) agent->StopCommandExecution(true);
            }
            group->CustomUpdate(FRAME_SECONDS);
        }
        // Runs once a frame, after both groups have had their tick.
        Navigation::Update(FRAME_SECONDS);
    }

    // Every agent decides in the same frame, as after a capture retargets the whole line.
    void DecideAll() {
        // The commands are made and dropped: nothing here carries them out or advances navigation,
        // so this times the choice alone.
        for (const Ref<AgentsGroupBehaviourController>& group : {enemies, allies}) {
            for (const Weak<FightingAgent>& member : group->Agents())
                benchmark::DoNotOptimize(group->GetNewCommand(member));
        }
    }

private:
    static constexpr int FRAMES_PER_DECISION = 60;
    static constexpr float FRAME_SECONDS = 1.0f / 60;

    // The ground is a box centred at -0.05 and 0.1 thick, which puts its top at height 0, where
    // the fighters stand. Bounds and box have to be set before `Scan`.
    void BuildMesh() {
        const Ref<SceneObject> host = New<SceneObject>("Pathfinder");
        keep.Add(host);
        const Ref<Pathfinder> pathfinder = host->AddComponent<Pathfinder>();
        const Ref<NavMeshGraph> mesh = New<NavMeshGraph>();
        mesh->bounds = Bounds(Vector3::ZERO, {80, 8, 80});
        pathfinder->AddGraph(mesh, static_cast<int>(MireConsts::Navigation::Graph::Fighting_Recast));
        mesh->extraBoxes = {{.center = {0, -0.05f, 0}, .size = {80, 0.1f, 80}}};
        mesh->Scan();
    }

    Ref<AgentsGroupBehaviourController> Group(std::string name, MireConsts::Fighting::TeamType target) {
        const Ref<SceneObject> host = New<SceneObject>(std::move(name));
        keep.Add(host);
        const Ref<AgentsGroupBehaviourController> group = host->AddComponent<AgentsGroupBehaviourController>();
        group->SetTargetTeam(target);
        return group;
    }

    // The flag's record stands at z = -12, in the allies' front rank. The view needs that record
    // before it is given to the controller.
    Ref<AgentsGroupFlagController> Flag() {
        const Ref<SceneObject> host = New<SceneObject>("Flag");
        keep.Add(host);
        const Ref<Wgo> view = host->AddComponent<Wgo>();
        view->SetData(MainGame::GetWorldData()->GetGameSceneDataById("Field")->AddWgoData("squad_flag", {0, 0, -12}));
        const Ref<AgentsGroupFlagController> flag = host->AddComponent<AgentsGroupFlagController>();
        flag->SetFlagWgo(view);
        flag->agentsController = allies;
        return flag;
    }

    // Builds a fighter from the record upwards: the view gets its data, the attack component goes
    // on a child object, and then the agent is initialised with the view and its group. `flag` is
    // null for the enemies. Joining the group and registering as a target are separate steps: the
    // first gets the agent its ticks, the second enters its view in the targets database.
    void Add(const Ref<AgentsGroupBehaviourController>& group, std::string id, Vector3 position, const Ref<AgentAI>& ai,
             const Ref<AgentsGroupFlagController>& flag) {
        const Ref<WgoData> record = MainGame::GetWorldData()->GetGameSceneDataById("Field")->AddWgoData(id, position);
        const Ref<SceneObject> body = New<SceneObject>(id);
        keep.Add(body);
        const Ref<Wgo> view = body->AddComponent<Wgo>();
        view->SetData(record);
        view->SetIsActiveCombatant(true);
        const Ref<SceneObject> attacks = New<SceneObject>("Attacks");
        attacks->GetTransform()->SetParent(body->GetTransform());
        attacks->AddComponent<AttackComponent>();
        const Ref<FightingAgent> agent = body->AddComponent<FightingAgent>();
        agent->Init(view, group);
        agent->SetPosition(position, true, true);
        agent->SetAgentAI(ai);
        agent->FlagController = flag;
        group->AddAgent(agent);
        FightingGameController::Instance()->TargetsDatabase()->Register(view, -1, -1, false, false);
    }

    // Holds the objects in order of creation, which the destructor relies on.
    List<Ref<SceneObject>> keep;
    Ref<AgentsGroupBehaviourController> enemies;
    Ref<AgentsGroupBehaviourController> allies;
};

// The argument counts one side, so 100 means 200 agents. The 60 warm-up frames let each agent's
// turn to decide pass once before timing, and `frame` runs on from there so that the phases keep
// their order. Frames are also timed singly, because the median and the 99th percentile can't be
// had from the benchmark's mean.
void BM_FightFrame(benchmark::State& state) {
    BenchFight fight(static_cast<int>(state.range(0)));
    int frame = 0;
    for (int warmUp = 0; warmUp < 60; ++warmUp) fight.Frame(frame++);
    FrameTimes frames;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        fight.Frame(frame++);
        frames.Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["agents"] = static_cast<double>(2 * state.range(0));
    state.counters["median_ms"] = frames.Median();
    state.counters["p99_ms"] = frames.Percentile(99);
}
// Goal: 200 agents at a median of 2 ms and a 99th percentile of 5 ms a frame; 1,000 agents at most six times that.
BENCHMARK(BM_FightFrame)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

// No frame is run here, so the choices are made from the starting ranks, with no warm-up.
void BM_FightEveryoneDecides(benchmark::State& state) {
    BenchFight fight(static_cast<int>(state.range(0)));
    for (auto _ : state) fight.DecideAll();
    state.counters["agents"] = static_cast<double>(2 * state.range(0));
}
BENCHMARK(BM_FightEveryoneDecides)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hollowmere
