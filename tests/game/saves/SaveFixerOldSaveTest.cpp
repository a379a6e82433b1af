#include <gmock/gmock.h>

#include "engine/reflect/Serializer.h"
#include "game/gameflow/GameInfo.h"
#include "game/gameflow/GameSceneConfig.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveFixer.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/WgoPartBakedDataCollection.h"
#include "support/game/BalanceTest.h"

namespace hollowmere {
namespace {

constexpr std::string_view BALANCE = R"(
itemDefs: [{id: empty}, {id: inventory}]
wgoDefs: [{id: bench}, {id: grave}, {id: oak, wgoGroup: trees}]
)";

// A game as release 1.010 saved it, written out field by field: a home with an oak that stands a little off and a
// grave that later releases took away, and a player whose food buff an older release let fall below zero.
constexpr std::string_view SAVE_OF_1010 = R"(
gameSaveVersion: "1.010"
worldData:
  gameSceneDataList:
    - id: Home
      wgoDataList:
        - {id: oak, position: [1, 0, 1], uniqueId: 7d1e2f30-4a5b-4c6d-8e7f-a0b1c2d3e4f5}
        - {id: grave, position: [2, 0, 2], uniqueId: 0f0e0d0c-0b0a-4908-8706-050403020100}
)";

// What the release after it changed at home: a bench added from the authored content, the oak moved and the grave
// gone.
constexpr std::string_view FIX_OF_1011 = R"(
type: SaveFixData
operations:
  - type: AddWgoFromContentOperation
    debugLabel: home bench
    contentDataRef: world/Home_ContentPartMainData
    wgoUniqueId: 5b7c1d9e-0a1b-4c2d-8e3f-112233445566
  - {type: MoveWgoOperation, wgoId: oak, wgoUniqueId: 7d1e2f30-4a5b-4c6d-8e7f-a0b1c2d3e4f5, newPosition: [4, 0, 4]}
  - {type: RemoveWgoOperation, debugWgoIds: [grave], wgoUniqueIds: [0f0e0d0c-0b0a-4908-8706-050403020100]}
)";

constexpr std::string_view HOME_CONTENT = R"(
SceneWgoContentData:
SceneWgoContentPart:
  wgos:
    - {id: bench, position: [6, 0, 6], uniqueId: 5b7c1d9e-0a1b-4c2d-8e3f-112233445566}
)";

class SaveFixerOldSaveTest : public BalanceTest {
protected:
    void SetUp() override {
        WriteContent("catalog.yaml", "search: [templates, config]\nlabels:\n  SaveFixerAssets: [config/save_fixes]\n");
        WriteContent("templates/world/Home_ContentPartMainData.yaml", HOME_CONTENT);
        WriteContent("config/save_fixes/1.011.yaml", FIX_OF_1011);
        UseBalance(BALANCE);
        WgoPartBakedDataCollection::SetReference(New<WgoPartBakedDataCollection>());
        gameInfoBefore = GameInfo::Instance();
        GameInfo::SetReference(Read<Ref<GameInfo>>(ParseYaml("{version: '1.012.2'}")));

        game = Spawn("{active: false, MainGame: {}}")->GetComponent<MainGame>();
        MainGame::SetInstance(game);
        game->gameSceneConfigs = {HomeConfig()};
        Continue(WrittenAndRead(Read<Ref<GameSave>>(ParseYaml(SAVE_OF_1010))));
    }

    void TearDown() override {
        GameInfo::SetReference(gameInfoBefore);
        BalanceTest::TearDown();
    }

    // As a save slot holds it and reading the slot gives it back.
    static Ref<GameSave> WrittenAndRead(const Ref<GameSave>& save) {
        Ref<GameSave> read = DeserializeGraph<GameSave>(SerializeGraph(save));
        read->OnAfterSerialize();
        return read;
    }

    static Ref<GameSceneConfig> HomeConfig() {
        const Ref<GameSceneConfig> home = New<GameSceneConfig>();
        home->SetName("Home");
        home->contentDataRefs.Add(AssetReference("world/Home_ContentPartMainData"));
        home->assetNames.Add("Home_ContentPartMainData");
        return home;
    }

    // As the game start does: the save is prepared, upgraded, and stamped when the upgrade went through.
    bool Continue(Ref<GameSave> save) {
        game->gameSave = std::move(save);
        MainGame::SetPlayerData(game->gameSave->playerData);
        game->gameSave->worldData->PrepareForGame();
        const bool upgraded = SaveFixer::Apply(game->gameSave, game->gameSceneConfigs);
        if (upgraded) game->gameSave->SetGameSaveVer(GameInfo::Instance()->Version());
        return upgraded;
    }

    Ref<GameSceneData> Home() const { return game->gameSave->worldData->GetGameSceneDataById("Home"); }
    List<std::string> IdsAtHome() const {
        return Home()->wgoDataList.Map([](const Ref<WgoData>& wgo) { return wgo->id; });
    }

    Weak<MainGame> game;
    Ref<GameInfo> gameInfoBefore;
};

TEST_F(SaveFixerOldSaveTest, ASaveOfRelease1010PassesEveryRepairThenAddsMovesAndRemovesAndOnceStampedNeedsNothingMore) {
    EXPECT_FALSE(log.Contains("tech_town_building_1"));  // the repairs of releases before 1.010 stay out
    // This home is the whole world: there is no temple for the study table, and no script host for the flow events.
    log.ExpectError("[SaveFixer] Cannot restore [survey_wgo] on scene [RuinedTemple]");
    log.ExpectError("[WorldData]: incorrect game scene id was provided [RuinedTemple]");
    log.ExpectError("Cannot find instance GlobalScriptsManager On Scene.");
    EXPECT_TRUE(log.Contains("[SaveFixer] No panic reduction machine. Stored cap raise 10"));
    EXPECT_TRUE(log.Contains("[SaveFixer] Applying code fixes to save [1.010] → [1.012.2]"));
    EXPECT_TRUE(log.Contains("[SaveFixer] Applying 1 fix asset(s) to save [1.010] → [1.012.2]"));
    EXPECT_EQ(game->gameSave->GameSaveVer(), "1.012.2");
    EXPECT_THAT(IdsAtHome(), testing::ElementsAre("oak", "bench"));
    EXPECT_EQ(Home()->wgoDataList[0]->Position(), (Vector3{4, 0, 4}));
    EXPECT_EQ(Home()->wgoDataList[1]->Position(), (Vector3{6, 0, 6}));

    EXPECT_TRUE(Continue(WrittenAndRead(game->gameSave)));
    EXPECT_TRUE(log.Contains("[SaveFixer] No fixes to apply. Save version [1.012.2] client [1.012.2]"));
    EXPECT_THAT(IdsAtHome(), testing::ElementsAre("oak", "bench"));
}

}  // namespace
}  // namespace hollowmere
