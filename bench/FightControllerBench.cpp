#include <benchmark/benchmark.h>

#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Yaml.h"
#include "engine/scene/SceneLoop.h"
#include "engine/scene/Template.h"
#include "game/definitions/GameBalance.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/FightingTargetsDatabase.h"
#include "game/fights/flow/FightingCapturePoint.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/fights/flow/FightingLevelData.h"
#include "game/fights/flow/FightingLevelSystem.h"
#include "game/fights/flow/FightingLine.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPartBakedDataCollection.h"

// The fight's own logic on a level of one line: the controller's frame, the capture points weighing who stands on
// them, and the way onto the level. The fighters here are targets without agents, so their own cost is left out.

namespace hollowmere {
namespace {

constexpr const char* ROWS = R"(
itemDefs: [{id: inventory}]
wgoDefs:
  - {id: zmb_biter, hp: 20, isMovable: true}
  - {id: npc_guard, hp: 20, isMovable: true}
)";

constexpr const char* LEVEL_ID = "fight_bench";
constexpr int SECTORS = 3;
constexpr float SECTOR_LENGTH = 12;
constexpr float FRAME_SECONDS = 1.0f / 60;

class BenchLevel {
public:
    explicit BenchLevel(int perSide) {
        GameBalance::Activate(Read<Ref<GameBalance>>(ParseYaml(ROWS)));
        WgoPartBakedDataCollection::SetReference(New<WgoPartBakedDataCollection>());
        keep.Add(Instantiate(Template::Parse("{active: false, MainGame: {}}")->Root()));
        MainGame::SetInstance(keep[0]->GetComponent<MainGame>());
        MainGame::SetPlayerData(NewBare<PlayerData>());
        // The keeper's stamina is his own cost, not the fight's.
        MainGame::GetPlayerData()->staminaSystem = nullptr;
        MainGame::Instance()->gameSave = New<GameSave>();
        MainGame::GetWorldData()->AddGameSceneData(Read<Ref<GameSceneData>>(ParseYaml("{id: Field}")));
        MainGame::GetWorldData()->PrepareForGame();
        controller = FightingGameController::Instance();
        BuildLevel();
        for (int index = 0; index < perSide; ++index) {
            Fighter("npc_guard", index, 0);
            Fighter("zmb_biter", index, SECTORS * SECTOR_LENGTH);
        }
    }

    // The controller and the scene outlive a run, so a run takes away what it brought: else every further run would
    // be measured over the levels and fighters of all those before it.
    ~BenchLevel() {
        controller->SetFightState(FightState::Disabled);
        controller->TargetsDatabase()->Clear();
        MainGame::Instance()->fightingLevelSystem->fightingLevelsById.erase(LEVEL_ID);
        for (const Ref<SceneObject>& object : keep) DestroyNow(object);
        keep.Clear();
        FreeUnreferenced();
    }

    Ref<FightingGameController> controller;
    Ref<FightingLevel> level;

private:
    void BuildLevel() {
        level = New<SceneObject>("Field_ContentPart")->AddComponent<FightingLevel>();
        level->id = LEVEL_ID;
        MainGame::GetWorldData()->GetGameSceneDataById("Field")->fightingLevels.Add(New<FightingLevelData>(LEVEL_ID));
        keep.Add(level->GetSceneObject());
        MainGame::Instance()->fightingLevelSystem->fightingLevelsById[LEVEL_ID] = level;
        const Ref<FightingLine> line = New<SceneObject>("Line")->AddComponent<FightingLine>();
        line->lineIdx = 0;
        level->fightingLines.Add(line);
        for (int index = 0; index < SECTORS; ++index) {
            const Ref<FightingSector> sector = New<SceneObject>("Sector")->AddComponent<FightingSector>();
            sector->sectorIdx = index;
            sector->point = Point({0, 0, SECTOR_LENGTH * static_cast<float>(index)}, sector);
            line->sectors.Add(sector);
        }
        level->baseCapturePoint = Point({0, 0, -SECTOR_LENGTH}, nullptr);
    }

    Ref<FightingCapturePoint> Point(Vector3 position, const Ref<FightingSector>& sector) {
        const Ref<SceneObject> object = New<SceneObject>("Point");
        object->GetTransform()->SetPosition(position);
        const Ref<FightingCapturePoint> point = object->AddComponent<FightingCapturePoint>();
        point->SetActiveState(true);
        point->radius = 3;
        point->Init(sector);
        keep.Add(object);
        return point;
    }

    // A row of fighters, five abreast, walking from their end of the line.
    void Fighter(std::string id, int index, float fromZ) {
        const Ref<WgoData> record = MainGame::GetWorldData()->GetGameSceneDataById("Field")->AddWgoData(
            id,
            {static_cast<float>(index % 5) - 2, 0, fromZ + (fromZ > 0 ? -1.0f : 1.0f) * static_cast<float>(index / 5)});
        const Ref<SceneObject> body = New<SceneObject>(id);
        const Ref<Wgo> view = body->AddComponent<Wgo>();
        view->SetData(record);
        view->SetIsActiveCombatant(true);
        controller->TargetsDatabase()->Register(view, 0, -1, false, false);
        keep.Add(body);
    }

    List<Ref<SceneObject>> keep;
};

void BM_FightLogicFrame(benchmark::State& state) {
    BenchLevel bench(static_cast<int>(state.range(0)) / 2);
    bench.controller->SetFightState(FightState::ActiveFight);
    for (auto _ : state) {
        Time::BeginFrame(FRAME_SECONDS);
        SceneLoop::RunFrameHooks();
    }
    state.counters["targets"] = static_cast<double>(bench.controller->TargetsDatabase()->AllTargets().Count());
}
BENCHMARK(BM_FightLogicFrame)->Arg(0)->Arg(200)->Unit(benchmark::kMicrosecond);

// Preparing the level for its pre-fight and leaving it again.
void BM_EnterFightingLevel(benchmark::State& state) {
    BenchLevel bench(0);
    for (auto _ : state) {
        bench.controller->StartPreFight(LEVEL_ID);
        bench.controller->CancelPreFight();
    }
}
BENCHMARK(BM_EnterFightingLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hollowmere
