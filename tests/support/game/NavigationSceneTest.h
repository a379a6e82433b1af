/*
 * Builds a small world in which path finding and movement can run without the full game. SetUp
 * writes the scene-to-graph table, loads the balance, registers a mesh and a point graph with the
 * pathfinder, then creates the game with two scenes and the navigation objects, and scans the
 * floor last. A test places a walker with MakeWalker, gives its mover a path and lets Walk drive
 * the frames. The walker records what the mover reports back, so the test can check it afterwards.
 */
#pragma once

#include "engine/navigation/NavMeshGraph.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/Pathfinder.h"
#include "engine/scene/SceneObject.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/navigation/graphs/GDPointGraph.h"
#include "game/navigation/graphs/GdPointsData.h"
#include "game/navigation/graphs/GlobalNavigationManager.h"
#include "game/navigation/graphs/GraphHelper.h"
#include "game/navigation/movement/IMovable.h"
#include "game/navigation/movement/MovementComponent.h"
#include "game/navigation/movement/MovementSystem.h"
#include "game/navigation/movement/MovementSystemData.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/WgoPartBakedDataCollection.h"
#include "support/game/BalanceTest.h"

namespace hollowmere {

// Something that walks, and what it was told.
class TestWalker : public Object, public IMovable {
public:
    Vector3 position;
    Vector2 direction{0, -1};
    // Holds "start" and "complete" in the order they came; transitions and teleports go to their
    // own lists and leave no entry here.
    List<std::string> calls;
    List<std::pair<std::string, std::string>> transitions;
    List<std::pair<Vector3, Vector3>> teleports;
    // Overwritten by each completion, so after several paths it tells only about the last one.
    MovementComponent::CompletionState lastCompletion = MovementComponent::CompletionState::None;

    Vector3 MovablePosition() const override { return position; }
    void SetMovablePosition(Vector3 value) override { position = value; }
    Vector3 MovablePositionWithoutDirectionChange() const override { return position; }
    // Does the same as the plain setter, since this walker never derives its direction from a
    // move; the direction changes only through SetMovableDirection.
    void SetMovablePositionWithoutDirectionChange(Vector3 value) override { position = value; }
    Vector2 MovableDirection() const override { return direction; }
    void SetMovableDirection(Vector2 value) override { direction = value; }
    std::string MovableObjectId() const override { return "walker"; }
    void OnTransitionReached(std::string from, std::string to) override { transitions.Add({from, to}); }
    void OnPathStart() override { calls.Add("start"); }
    void OnPathComplete(Ref<MovementComponent> component) override {
        calls.Add("complete");
        // Copied during the callback, so a test still sees how that path ended after the mover has
        // gone on to something else.
        lastCompletion = component->Completion();
    }
    void OnTeleportToTransitPoint(Vector3 from, Vector3 to) override { teleports.Add({from, to}); }
};

// A running game with the main scene's navigation: a navigation mesh over a floor of 40 by 40 round the origin in the
// ruined temple's slot, the GD point graph, the graph helper and the navigation manager with its units.
class NavigationSceneTest : public BalanceTest {
protected:
    // Has to equal the index given for both scenes in the SceneGraphsData that SetUp writes, as
    // the scenes name their mesh by that number. The temple and the crypt therefore share this one
    // mesh.
    static constexpr int MESH_SLOT = 11;
    static constexpr int GD_SLOT = 2;

    void SetUp() override {
        WriteContent("AStarGraphs/SceneGraphsData.yaml", R"(
type: SceneGraphsData
graphsIdsData:
  - {sceneName: RuinedTemple, worldId: temple, recastGraphs: [{name: RuinedTemple, index: 11}]}
  - {sceneName: Crypt, worldId: crypt, recastGraphs: [{name: RuinedTemple, index: 11}]}
)");
        UseBalance(BalanceRows());
        WgoPartBakedDataCollection::SetReference(New<WgoPartBakedDataCollection>());
        pathfinder = New<SceneObject>("Pathfinder")->AddComponent<Pathfinder>();
        mesh = New<NavMeshGraph>();
        mesh->bounds = Bounds(Vector3::ZERO, {40, 8, 40});
        pathfinder->AddGraph(mesh, MESH_SLOT);
        pointGraph = New<GDPointGraph>();
        pathfinder->AddGraph(pointGraph, GD_SLOT);

        game = Spawn("{active: false, MainGame: {}}")->GetComponent<MainGame>();
        MainGame::SetInstance(game);
        MainGame::SetPlayerData(NewBare<PlayerData>());
        // The save comes before the first call of World(), which reaches the world data through
        // it.
        game->gameSave = New<GameSave>();
        World()->AddGameSceneData(Read<Ref<GameSceneData>>(ParseYaml("{id: temple}")));
        World()->AddGameSceneData(Read<Ref<GameSceneData>>(ParseYaml("{id: crypt}")));
        // Runs once both scenes are in the world data, so a scene that a test adds later has not
        // gone through this preparation.
        World()->PrepareForGame();

        // The manager's four templates are paths to the children spawned with it, so a renamed
        // child needs its path changed too.
        const Ref<SceneObject> navigation = Spawn(R"(
GraphHelper: {}
GlobalNavigationManager:
  cutUnitTemplate: Units/Cut
  customCutUnitTemplate: Units/CustomCut
  graphUpdateUnitTemplate: Units/Update
  pathCalculationUnitTemplate: Units/Path
children:
  Units:
    children:
      Cut: {GraphCutUnit: {}}
      CustomCut: {GraphCustomNavMeshCutUnit: {}}
      Update: {GraphUpdateSceneUnit: {}}
      Path: {PathCalculationUnit: {}}
)");
        helper = navigation->GetComponent<GraphHelper>();
        manager = navigation->GetComponent<GlobalNavigationManager>();
        // Comes last, with the mesh already in its slot and the helper and manager in place, so
        // that each test starts on a scanned floor.
        ScanFloor();
    }

    // SetUp reads the rows through this virtual call, so a derived fixture can replace them before
    // the world is built.
    virtual const char* BalanceRows() const { return "itemDefs: [{id: empty}, {id: inventory}]"; }

    void Navigate() override { Navigation::Update(Time::DeltaTime()); }

    void ScanFloor() {
        // The box is 0.1 high and centred at -0.05, so its top lies at height 0; 40 wide round the
        // origin, it reaches from -20 to 20 along x and z, as the mesh bounds do.
        mesh->extraBoxes = {{.center = {0, -0.05f, 0}, .size = {40, 0.1f, 40}}};
        mesh->Scan();
        // The floor is there for this one scan. A test that scans the mesh itself has to add the
        // box again or call ScanFloor.
        mesh->extraBoxes.Clear();
    }

    Ref<WorldData> World() const { return game->gameSave->worldData; }
    Ref<GameSceneData> Scene(std::string_view id) const { return World()->GetGameSceneDataById(id); }
    List<Ref<MovementComponent>> Walkers() const { return game->gameSave->movementSystemData->movingObjects; }

    // A walker with its mover, standing at the position.
    std::pair<Ref<TestWalker>, Ref<MovementComponent>> MakeWalker(Vector3 at) {
        const Ref<TestWalker> walker = New<TestWalker>();
        walker->position = at;
        const Ref<MovementComponent> mover = New<MovementComponent>();
        mover->Init(walker);
        return {walker, mover};
    }

    // Frames with the movement system, until the mover stops walking or the time is up.
    void Walk(const Ref<MovementComponent>& mover, float maxSeconds = 60) {
        // Time is counted in fixed frame steps, not read from a clock. When it runs out the loop
        // just ends without failing the test, so the caller has to check the mover's status or
        // completion. A mover that never started returns after the first frame.
        for (float time = 0; time < maxSeconds; time += FRAME_SECONDS) {
            StepFrames();
            game->movementSystem->CustomUpdate(FRAME_SECONDS);
            if (mover->GetStatus() == MovementComponent::Status::None) return;
        }
    }

    // A waypoint of a scene configuration, linked to the next ones by their instance ids.
    Ref<GDPointData> AddWaypoint(std::string id, int instanceId, Vector3 position, std::string sceneId,
                                 List<int> next = {}) {
        const Ref<GDPointData> point =
            New<GDPointData>(std::move(id), "", instanceId, position, Direction::Down, std::move(sceneId), true, true);
        // Links are plain ids, so a waypoint can name one that is created after it.
        point->SetNextNodeInstanceIds(std::move(next));
        World()->gdPointsData->AddScenePoint(point);
        return point;
    }

    Ref<Pathfinder> pathfinder;
    Ref<NavMeshGraph> mesh;
    Ref<GDPointGraph> pointGraph;
    Ref<MainGame> game;
    Ref<GraphHelper> helper;
    Ref<GlobalNavigationManager> manager;
};

}  // namespace hollowmere
