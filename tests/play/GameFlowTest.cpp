/*
 * Runs whole games through the fixture and checks what must hold around them: starting, pausing,
 * saving, continuing, reloading a scene, failing to load and quitting midway. MainGame holds the
 * current save and world data, GameSceneManager brings scenes in and out, and the tests compare
 * the world's records with the Wgo views standing in the scenes. Loads take many frames, so the
 * tests either run for a while or wait for a condition before they look. The quitting tests
 * instead stop a transition after a given number of frames.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "game/audio/MireAudio.h"
#include "game/environment/EnvironmentData.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/GameSceneManager.h"
#include "game/gameflow/MainGame.h"
#include "game/gameflow/UpdateManager.h"
#include "game/player/PlayerData.h"
#include "game/progression/GlobalEventsSystem.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveSlotData.h"
#include "game/saves/SaveSystem.h"
#include "game/ui/framework/FadeFlag.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/UILoadingOverlay.h"
#include "game/ui/windows/menus/UIMainMenuWindow.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/EventListener.h"
#include "support/game/GamePlayTest.h"
#include "support/game/SaveAsOnWaking.h"

namespace hollowmere {
namespace {

const std::string ENTRY_SCENE = "RuinedTemple";

class GameFlowTest : public GamePlayTest {
protected:
    static List<std::string> LoadedSceneIds() { return GameSceneManager::Instance()->LoadedGameSceneIds(); }
    static Ref<GameSceneData> SceneData(std::string_view id) {
        return MainGame::GetWorldData()->GetGameSceneDataById(id);
    }

    // The count and the lookup work together. With records A, B and C, views A, A and B have the
    // right count but fail the lookup of C, while A, A, B and C pass every lookup but fail the
    // count. The scene must be loaded, and only views under its first root object are counted.
    static void ExpectOneViewForEachObject(std::string_view sceneId) {
        const List<Ref<WgoData>> records = SceneData(sceneId)->wgoDataList;
        const Ref<SceneObject> root = Scenes::Find(sceneId)->RootObjects().First();
        EXPECT_EQ(root->GetComponentsInChildren<Wgo>(Inactive::Include).Count(), records.Count());
        for (const Ref<WgoData>& record : records)
            EXPECT_TRUE(GameScene::GetWgoViewGlobal(record->UniqueId())) << record->id;
    }
};

TEST_F(GameFlowTest, ANewGameLoadsThreeScenesAndRunsTheSystems) {
    StartNewGame();
    RunFor(3);

    EXPECT_EQ(LoadedSceneIds(), (List<std::string>{ENTRY_SCENE, "NorthRuinedTemple", "Prison"}));
    EXPECT_EQ(MainGame::Instance()->GetGameState(), GameState::InGame);
    EXPECT_EQ(MainGame::Instance()->gameSave->GameSaveVer(), "1.012.6");
    EXPECT_TRUE(MainGame::GetUpdateManager()->IsActive());
    EXPECT_FALSE(MireUI::Get<UILoadingOverlay>()->IsShown());
    // With no records, zero views would match and the comparison below would prove nothing.
    ASSERT_FALSE(SceneData(ENTRY_SCENE)->wgoDataList.IsEmpty());
    ExpectOneViewForEachObject(ENTRY_SCENE);
}

TEST_F(GameFlowTest, AModalWindowPausesTheSystemsAndTheClock) {
    StartNewGame();
    const Ref<UIMainMenuWindow> window = MireUI::GetWindow<UIMainMenuWindow>();
    const Ref<EnvironmentData> clock = MainGame::Instance()->gameSave->environmentData;

    window->Open(nullptr);
    // No frame passes between opening the window and this reading, so the clock can be compared
    // for exact equality after a second of pause.
    const float whenOpened = clock->TimeOfDay();
    RunFor(1);
    EXPECT_TRUE(MainGame::IsGamePaused());
    EXPECT_FALSE(MainGame::GetUpdateManager()->IsActive());
    EXPECT_EQ(clock->TimeOfDay(), whenOpened);

    window->Close();
    RunFor(1);
    EXPECT_FALSE(MainGame::IsGamePaused());
    EXPECT_TRUE(MainGame::GetUpdateManager()->IsActive());
    EXPECT_GT(clock->TimeOfDay(), whenOpened);
}

TEST_F(GameFlowTest, AModalWindowMufflesTheWorldUntilItCloses) {
    StartNewGame();
    const Ref<UIMainMenuWindow> window = MireUI::GetWindow<UIMainMenuWindow>();
    float filterLevel = 0;

    window->Open(nullptr);
    RunFor(0.2f);
    // The assertion on the read matters: filterLevel starts at 0, the very value expected, so a
    // failed read would otherwise pass. After closing, a failed read would leave 0 and miss the
    // expected -80 by itself.
    ASSERT_TRUE(MireAudio::GetAudioMixer()->GetFloat("inworld_sfx_filter", filterLevel));
    EXPECT_EQ(filterLevel, 0);

    window->Close();
    RunFor(0.2f);
    MireAudio::GetAudioMixer()->GetFloat("inworld_sfx_filter", filterLevel);
    EXPECT_EQ(filterLevel, -80);
}

TEST_F(GameFlowTest, AGameWrittenToASlotContinuesFromIt) {
    StartNewGame();
    MainGame::GetPlayerData()->SetRes("money", 321);
    // The id is kept, not the record, because the continued game is built from the loaded save and
    // has to be searched for the same object.
    const SGuid objectId = SceneData(ENTRY_SCENE)->wgoDataList.First()->UniqueId();
    SaveAsOnWaking(MainGame::Instance()->saveSlotData, MainGame::Instance()->gameSave);
    ReturnToMenu();

    const Ref<SaveSlotData> slot = SaveSystem::GetLastSaveSlot();
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->gameSaveVersion, "1.012.6");
    Ref<GameSave> loaded;
    SaveSystem::Load(slot, {Unowned, [&](Ref<GameSave> save) { loaded = save; }});
    // No frame is stepped after Load, so the callback must have delivered the save before the call
    // returned.
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->SaveVersion(), GameSaveVersion::Parse("1.012.6"));
    // Continuing from the save just read, not from the one still held by MainGame, is what makes
    // the money and object checks speak for the stored data.
    ContinueGame(slot, loaded);
    RunFor(3);

    EXPECT_EQ(MainGame::GetPlayerData()->GetRes("money"), 321);
    EXPECT_TRUE(MainGame::GetWorldData()->GetWgoData(objectId));
    ExpectOneViewForEachObject(ENTRY_SCENE);
}

// Nothing at the start of a game or of its continuation is amiss on the shipped content, so nothing warns.
TEST_F(GameFlowTest, ANewGameItsSaveAndItsContinuationWriteNoWarning) {
    StartNewGame();
    RunFor(3);
    SaveAsOnWaking(MainGame::Instance()->saveSlotData, MainGame::Instance()->gameSave);
    ReturnToMenu();
    ContinueGame(MainGame::Instance()->saveSlotData, MainGame::Instance()->gameSave);
    RunFor(3);

    for (const LogEntry& entry : log.Entries()) {
        EXPECT_NE(entry.level, LogLevel::Warning) << entry.text;
    }
}

TEST_F(GameFlowTest, ContinuingTwiceShowsTheWorldOnceEachTime) {
    StartNewGame();
    Ref<EventListener> afterSleep;
    // Each continued game has a record of its own, so the counter joins it as soon as it has started.
    const Callback<> listen{Unowned, [&] { MainGame::Instance()->gameSave->globalEventsSystem->AddEvent(afterSleep); }};
    MainGame::OnGameStarted.Add(listen);
    // The callback refers to locals of this test, so it must leave the static event before they
    // go. The guard is declared after them and therefore runs first.
    const ScopeGuard stopListening([&] { MainGame::OnGameStarted.Remove(listen); });

    for (int round = 0; round < 2; ++round) {
        ReturnToMenu();
        EXPECT_TRUE(Scenes::FindComponents<Wgo>(Inactive::Include).IsEmpty());

        // The listener has to exist before the game starts, since the callback adds whatever
        // afterSleep holds at that moment. A new one each round keeps the expected count at 1; a
        // shared one would reach 2 in the second round.
        afterSleep = New<EventListener>(GlobalEventsSystem::Event::Type::AfterSleep);
        ContinueGame(MainGame::Instance()->saveSlotData, MainGame::Instance()->gameSave);
        RunFor(1);
        // A new game's keeper stands in the cellar, so the cellar comes up beside the yard, each of them once.
        EXPECT_EQ(LoadedSceneIds(), (List<std::string>{ENTRY_SCENE, "Prison"}));
        ExpectOneViewForEachObject(ENTRY_SCENE);
        EXPECT_EQ(afterSleep->heard, 1) << "round " << round;
    }
}

TEST_F(GameFlowTest, AFailedStartEndsInAMenuFromWhichTheNextOneWorks) {
    BootToMenu();
    const Ref<MainGame> game = MainGame::Instance();
    // Taking the configurations away makes the start fail, and keeping them lets the same MainGame
    // be repaired for the second attempt.
    const auto configs = std::exchange(game->gameSceneConfigs, {});
    log.ExpectError("Not found game scene with id: RuinedTemple");
    // Without scenes there is nowhere to put the crows' nest either.
    log.ExpectError("[CrowNest] GD point [crow_nest_point] was not found");
    // Nor any of the places the villagers walk to.
    log.ExpectError("no linked gd point");
    // Nor the barracks with the mercenaries' tent.
    log.ExpectError("Military Base Data: can not find mercenary fighter container");
    // The menu must be closed first, or the wait for it below would end at once on the menu that
    // was already there.
    MireUI::GetWindow<UIMainMenuWindow>()->Close();

    game->StartNewGame();
    RunUntil(IsMainMenuShown);
    EXPECT_FALSE(MireUI::Get<UILoadingOverlay>()->IsShown());
    EXPECT_TRUE(LoadedSceneIds().IsEmpty());

    game->gameSceneConfigs = configs;
    const Ref<GameSave> save = New<GameSave>();
    save->SetupNewGameSave();
    ContinueGame(game->saveSlotData, save);
    // Taken for a new game, it would wait behind a black screen for the opening script.
    RunUntil([] { return !MireUI::Get<UIFade>()->IsFadeShowing(); }, 2);
}

TEST_F(GameFlowTest, AMissingSceneIsNotListedAsLoaded) {
    BootToMenu();
    log.ExpectError("Nowhere");
    bool wasCalledBack = false;

    // The callback and the task forms are both tried on the same missing scene, and a second id
    // shows that another request fails on its own. A callback is a sign of success, so it must
    // stay silent, while the tasks must end as faulted and not stay pending.
    GameSceneManager::Instance()->LoadScene("Nowhere", {Unowned, [&] { wasCalledBack = true; }});
    const Task<> secondLoad = GameSceneManager::Instance()->LoadSceneAsync("Nowhere");
    const Task<> otherLoad = GameSceneManager::Instance()->LoadSceneAsync("NowhereElse");
    Step(3);

    EXPECT_TRUE(LoadedSceneIds().IsEmpty());
    EXPECT_FALSE(wasCalledBack);
    EXPECT_EQ(secondLoad.Status(), TaskStatus::Faulted);
    EXPECT_EQ(otherLoad.Status(), TaskStatus::Faulted);
}

TEST_F(GameFlowTest, AReloadWaitsForTheUnloadAndCatchesUpWithChangesMadeMeanwhile) {
    StartNewGame();
    const Ref<GameSceneData> prison = SceneData("Prison");
    // This extra record serves as a marker: its view tells how far the unload and the reload have
    // come.
    const Ref<WgoData> removed = prison->AddWgoData("workbench", prison->offset);
    bool isLoaded = false;

    GameSceneManager::Instance()->UnloadScene("Prison");
    // Asked for in the same frame as the unload, so the load meets a scene that is still on its
    // way out.
    GameSceneManager::Instance()->LoadScene("Prison", {Unowned, [&] { isLoaded = true; }});
    RunUntil([&] { return !GameScene::GetWgoViewGlobal(removed->UniqueId()); });
    // Waiting for the view to vanish first is what gives its return a meaning; alone, this wait
    // could be satisfied by the old view.
    RunUntil([&] { return static_cast<bool>(GameScene::GetWgoViewGlobal(removed->UniqueId())); });
    // One record goes and another comes after the reload has begun making views. The finished
    // scene must have dropped the workbench and gained the furnace, which the final count and
    // lookups confirm.
    prison->RemoveWgoData(removed);
    prison->AddWgoData("furnace", prison->offset);
    RunUntil([&] { return isLoaded; });

    EXPECT_FALSE(GameScene::GetWgoViewGlobal(removed->UniqueId()));
    ExpectOneViewForEachObject("Prison");
}

class QuitDuringGameStartTest : public GamePlayTest, public testing::WithParamInterface<int> {};

TEST_P(QuitDuringGameStartTest, EndsWithoutAnError) {
    BootToMenu();
    MainGame::Instance()->StartNewGame();
    // With 0 the quit comes before the test has stepped a single frame of the start; larger values
    // let it get further.
    Step(GetParam());

    Application::Quit();
    Step();

    EXPECT_TRUE(Application::IsQuitting());
}

// Each value becomes a test of its own, numbered by position: the suffix /3 stands for 9 frames,
// not 3.
INSTANTIATE_TEST_SUITE_P(Frames, QuitDuringGameStartTest, testing::Values(0, 2, 4, 9, 20));

// The parameter counts the frames into the load.
class QuitDuringContinueTest : public GamePlayTest, public testing::WithParamInterface<int> {};

TEST_P(QuitDuringContinueTest, EndsWithoutAnError) {
    StartNewGame();
    ReturnToMenu();
    MireUI::GetWindow<UIMainMenuWindow>()->Close();
    // MainGame is called directly, so the frames of the load are counted by the Step below alone.
    MainGame::Instance()->ContinueGame(MainGame::Instance()->saveSlotData, MainGame::Instance()->gameSave);
    Step(GetParam());

    Application::Quit();
    Step();

    EXPECT_TRUE(Application::IsQuitting());
}

INSTANTIATE_TEST_SUITE_P(Frames, QuitDuringContinueTest, testing::Values(0, 2, 4, 9, 20));

// Values are bound to a test class, so a class of its own gives this transition its own list of
// frames.
class QuitDuringReturnToMenuTest : public GamePlayTest, public testing::WithParamInterface<int> {};

TEST_P(QuitDuringReturnToMenuTest, EndsWithoutAnError) {
    StartNewGame();
    MainGame::Instance()->GoToMenu({}, false, FadeFlag::All);
    Step(GetParam());

    Application::Quit();
    Step();

    EXPECT_TRUE(Application::IsQuitting());
}

INSTANTIATE_TEST_SUITE_P(Frames, QuitDuringReturnToMenuTest, testing::Values(0, 2, 4, 9));

}  // namespace
}  // namespace hollowmere
