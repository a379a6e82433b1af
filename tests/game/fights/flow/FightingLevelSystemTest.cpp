/*
 * Checks how the level system follows the fighting levels recorded in game scenes: it listens to
 * each scene, loads a level when its record is added and drops it when the record goes. The first
 * fixture fills the system's bindings by hand to test only the unsubscribing. The second builds a
 * small world from written content, where a scene config lists the level's data but does not load
 * it with the scene. There the path runs from a record in the scene, through the system's binding,
 * to a loaded level, its world objects and its zones.
 */
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Yaml.h"
#include "game/definitions/GameBalance.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/fights/flow/FightingLevelData.h"
#include "game/fights/flow/FightingLevelSystem.h"
#include "game/gameflow/GameSceneConfig.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/zones/WorldZone.h"
#include "game/world/objects/WgoPartBakedDataCollection.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

class FightingLevelSystemTest : public SceneTest {
protected:
    // Subscribes the very delegates that it returns in the binding. The system can unsubscribe
    // them only if it holds the same ones, so a test must put the result into sceneBindings.
    FightingLevelSystem::SceneFightingLevelBindings BindingThatCounts(const Ref<GameSceneData>& scene) {
        FightingLevelSystem::SceneFightingLevelBindings binding{scene,
                                                                {Unowned, [this](Ref<FightingLevelData>) { ++heard; }},
                                                                {Unowned, [this](Ref<FightingLevelData>) { ++heard; }}};
        scene->OnFightingLevelDataAdded.Add(binding.OnAdded);
        scene->OnFightingLevelDataRemoved.Add(binding.OnRemoved);
        return binding;
    }

    const Ref<FightingLevelSystem> system = New<FightingLevelSystem>();
    int heard = 0;
};

TEST_F(FightingLevelSystemTest, LeavingTheGameStopsListeningToEveryScene) {
    const Ref<GameSceneData> yard = New<GameSceneData>();
    const Ref<GameSceneData> cellar = New<GameSceneData>();
    system->sceneBindings.Add(BindingThatCounts(yard));
    system->sceneBindings.Add(BindingThatCounts(cellar));
    // A binding without a scene and a level entry without a level must both be cleared away
    // without being used.
    system->sceneBindings.Add({});
    system->fightingLevelsById["gate"] = nullptr;

    system->UnPrepareFromGame();

    const Ref<FightingLevelData> level = New<FightingLevelData>();
    // Both events are raised on both scenes, so a forgotten subscription would lift the counter;
    // four left behind would make it 4.
    for (const Ref<GameSceneData>& scene : {yard, cellar}) {
        scene->OnFightingLevelDataAdded(level);
        scene->OnFightingLevelDataRemoved(level);
    }
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(system->sceneBindings.IsEmpty());
    EXPECT_TRUE(system->fightingLevelsById.empty());
    EXPECT_FALSE(system->isSubscribedToStageChanges);
}

// A temple scene whose config lists one fighting level, "gate", that is not loaded with the scene.
class FightingLevelLoadingTest : public SceneTest {
protected:
    void SetUp() override {
        // The catalog maps the address prefix of world zones to the zones folder, so the zone id
        // gate_yard leads to the gate_yard file written next.
        WriteContent("catalog.yaml", "prefixes: {Assets/AddressableAssets/WorldZones/: zones}");
        WriteContent("zones/gate_yard.yaml", "{BoxCollider: {size: [4, 1, 4]}, WorldZone: {id: gate_yard}}");
        WriteContent("Temple_ContentPartData.yaml", "{SceneWgoContentData: {}, SceneWgoContentPart: {}}");
        WriteContent("gateData.yaml", R"(
SceneWgoContentData:
FightingLevel:
  id: gate
  wgos: [[statue, [1, 0, 1]]]
  zones: [gate_yard]
)");
        // These definitions cover the statue and the zones that the written content refers to by
        // id.
        GameBalance::Activate(Read<Ref<GameBalance>>(
            ParseYaml("{wgoDefs: [{id: statue}], worldZoneDefs: [{id: gate_yard}, {id: yard}]}")));
        WgoPartBakedDataCollection::SetReference(New<WgoPartBakedDataCollection>());
        game = Spawn("{active: false, MainGame: {}}")->GetComponent<MainGame>();
        MainGame::SetInstance(game);
        MainGame::SetPlayerData(NewBare<PlayerData>());
        game->gameSceneConfigs = {TempleConfig()};
        game->gameSave = New<GameSave>();
        world = game->gameSave->worldData;
        // The scene records are made from the configs, so the configs must be in place first;
        // Temple() finds nothing before this.
        world->InitFromSceneConfigs(game->gameSceneConfigs);
        world->PrepareForGame();
    }

    void TearDown() override {
        // Unprepared while the game instance is still set, so the system lets go of the scenes
        // before the world behind them is given up.
        system->UnPrepareFromGame();
        MainGame::SetInstance(nullptr);
        SceneTest::TearDown();
    }

    // The three lists go together by position: the scene's own part has the flag true, and
    // gateData has false and so waits until its level is asked for.
    static Ref<GameSceneConfig> TempleConfig() {
        auto config = Read<Ref<GameSceneConfig>>(ParseYaml(R"(
contentDataRefs: [Temple_ContentPartData, gateData]
assetNames: [Temple_ContentPartData, gateData]
autoLoadFlags: [true, false]
)"));
        // The name serves as the scene's id, by which Temple() looks up its record.
        config->SetName("Temple");
        return config;
    }

    Ref<GameSceneData> Temple() const { return world->GetGameSceneDataById("Temple"); }

    Ref<MainGame> game;
    Ref<WorldData> world;
    const Ref<FightingLevelSystem> system = New<FightingLevelSystem>();
};

TEST_F(FightingLevelLoadingTest, ALevelAddedWhileTheGameRunsIsLoadedWithItsZoneAndGoesWithItsRecord) {
    // Prepared twice on purpose: a second binding to the same scene would make one added record
    // load its level twice.
    system->PrepareForGame();
    system->PrepareForGame();
    ASSERT_EQ(system->sceneBindings.Count(), 1) << "preparing again binds each scene once";
    EXPECT_FALSE(system->GetFightingLevel("gate"));
    EXPECT_FALSE(system->GetFightingLevel(""));

    // Adding the record raises the scene's event, and the system loads the level within this call,
    // so no frames are stepped before the checks. The statue count of 1 also shows that the
    // content was joined just once.
    Temple()->AddFightingLevelData("gate");

    const Ref<FightingLevel> gate = system->GetFightingLevel("gate");
    ASSERT_TRUE(gate) << "loaded once, by the one binding";
    EXPECT_EQ(world->GetWgoDataList("statue")->Count(), 1) << "its content joined the scene record";
    ASSERT_EQ(system->spawnedWorldZones.Count(), 1);
    const Ref<WorldZone> zone = system->GetWorldZoneById("gate_yard");
    ASSERT_TRUE(zone);
    EXPECT_EQ(zone->GetTransform()->Parent(), gate->GetTransform()) << "under the level's own part";

    Temple()->RemoveFightingLevelData("gate");
    // Frames pass before the checks, so that removal of the scene objects can complete.
    StepFrames();

    EXPECT_FALSE(system->GetFightingLevel("gate"));
    EXPECT_TRUE(system->spawnedWorldZones.IsEmpty());
    EXPECT_FALSE(system->GetWorldZoneById("gate_yard"));
    EXPECT_EQ(world->GetWgoDataList("statue")->Count(), 0);
}

TEST_F(FightingLevelLoadingTest, PreparingLoadsTheRecordedLevelsAndSkipsASceneWithoutItsConfig) {
    // Recorded before the system listens, so no event can announce this level; preparing has to
    // find it in the scene's data.
    Temple()->AddFightingLevelData("gate");
    world->gameSceneDataList.Add(New<GameSceneData>());
    world->gameSceneDataList.Last()->id = "Nowhere";
    log.ExpectError("Can't find game scene config with id: Nowhere");

    system->PrepareForGame();

    EXPECT_TRUE(system->GetFightingLevel("gate"));
    // The scene without a config is still bound. Only the loading of its levels is skipped, and
    // the error does not keep the other scene from being handled.
    EXPECT_EQ(system->sceneBindings.Count(), 2);
    // A level that is already loaded counts as success.
    EXPECT_TRUE(system->TryEnsureFightingLevelLoaded("gate"));
    EXPECT_FALSE(system->TryEnsureFightingLevelLoaded(""));
}

}  // namespace
}  // namespace hollowmere
