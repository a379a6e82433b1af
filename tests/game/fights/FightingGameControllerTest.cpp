/*
 * Takes the fight controller through its states with one small level in the home scene: pre-fight,
 * active fight, finish, stop and cancel. Each test starts from a level object known to the level
 * system, a saved record of its stage in the home data, and a listener that collects the state
 * changes. The stage is what remains of a fight: 3 in the pre-fight, 4 while it is fought, 5 once
 * won and 2 after a loss or a cancel. Rewards are collected beside it and wait in the controller.
 * Messages the controller is bound to log are announced to the log beforehand.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Yaml.h"
#include "game/audio/AudioConfig.h"
#include "game/audio/MireAudio.h"
#include "game/definitions/FightDef.h"
#include "game/definitions/GameBalance.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/fights/flow/FightingLevelData.h"
#include "game/fights/flow/FightingLevelSystem.h"
#include "game/fights/flow/FightingLine.h"
#include "game/gameflow/GameSceneConfig.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/progression/GlobalEventsSystem.h"
#include "game/world/data/GameSceneData.h"
#include "support/game/EventListener.h"
#include "support/game/WorldDataTest.h"

namespace hollowmere {
namespace {

// Must match the id in the fight definitions below, and the names and listener keys that spell it
// out.
constexpr std::string_view LEVEL_ID = "fight_test";

class FightingGameControllerTest : public WorldDataTest {
protected:
    void SetUp() override {
        StartWorld(R"(
itemDefs: [{id: wood}, {id: stone}]
fightDefinitions: [{id: fight_test, rewards: [wood=3, stone=1]}]
)");
        // The configuration is bound before the audio scene object is instantiated.
        MireAudio::BindAudioConfig(Assets::LoadByTypeName<AudioConfig>());
        Instantiate(Assets::Load<SceneObject>("main/audio"));
        controller = FightingGameController::Instance();
        // Records each state change in order, so a test can check the path taken and not only
        // where it ended.
        controller->OnFightStateChanged.Add({Unowned, [this](FightState state) { states.Add(state); }});
        level = New<SceneObject>("Home_ContentPart")->AddComponent<FightingLevel>();
        level->id = LEVEL_ID;
        // The saved record is separate from the level object: this one carries the stage, the
        // object carries the lines.
        Home()->fightingLevels.Add(New<FightingLevelData>(std::string(LEVEL_ID)));
        line = New<SceneObject>("Line")->AddComponent<FightingLine>();
        line->lineIdx = 0;
        level->fightingLines.Add(line);
        // The level is entered by hand under its id, so the controller finds it without loading
        // anything.
        game->fightingLevelSystem->fightingLevelsById[std::string(LEVEL_ID)] = level;
        ListInHome({"Home_ContentPartData", "fight_testData"});
    }

    // This world has no keeper to walk the way home, so it has no point of the way home either: the end of a fight
    // can only tell that it found none.
    void ExpectNoWayHome(int times = 1) {
        // One message is expected for each fight that ends, so a test that ends two fights passes
        // 2.
        for (int time = 0; time < times; ++time)
            log.ExpectError("Can't teleport to RT_fightback_player_spawn, gd point not found");
    }

    // The home scene lists its content, the levels among it, as the shipped scenes do.
    void ListInHome(std::initializer_list<std::string> assetNames) {
        const Ref<GameSceneConfig> config = New<GameSceneConfig>();
        config->SetName("Home");
        for (const std::string& name : assetNames) config->assetNames.Add(name);
        // Replaces the whole list, so the home scene is the only one configured.
        game->gameSceneConfigs = {config};
    }

    // Dereferences the record without a check, so it is only for use while the home data still has
    // it.
    int SavedStage() const { return Home()->FindFightingLevelData(LEVEL_ID)->CurStageId(); }

    void Reward() { controller->AccumulateFightRewards({New<Item>("wood", 3)}); }

    Ref<FightingGameController> controller;
    Ref<FightingLevel> level;
    Ref<FightingLine> line;
    List<FightState> states;
};

TEST_F(FightingGameControllerTest, TheStateChangesOnlyByTheRoadAndPlayingAgainStopsTheRunningFightFirst) {
    ExpectNoWayHome();
    // Already the current state, so it adds nothing to the list, and neither does the second
    // StartPreFight.
    controller->SetFightState(FightState::Disabled);
    controller->StartPreFight(std::string(LEVEL_ID));
    controller->StartPreFight(std::string(LEVEL_ID));
    EXPECT_EQ(controller->CurrentLevel(), level);
    EXPECT_EQ(SavedStage(), 3);
    controller->Play();
    EXPECT_EQ(SavedStage(), 4);
    // Playing during a fight first stops it, which gives the Disabled between the two ActiveFight
    // entries and the single way-home message.
    controller->Play();

    EXPECT_EQ(states, (List<FightState>{FightState::InPreFight, FightState::ActiveFight, FightState::Disabled,
                                        FightState::ActiveFight}));
}

TEST_F(FightingGameControllerTest, AnUnknownLevelStartsNoPreFight) {
    // The scene data and the level are looked up one after the other and each miss is logged, so
    // one unknown id gives two messages.
    log.ExpectError("Can't find game scene data for fighting level: no_such_fight");
    log.ExpectError("Can't get fighting level with id: no_such_fight");
    controller->StartPreFight("no_such_fight");

    EXPECT_EQ(controller->CurrentFightState(), FightState::Disabled);
    EXPECT_FALSE(controller->CurrentLevel());
    EXPECT_TRUE(states.IsEmpty());
}

TEST_F(FightingGameControllerTest, NothingOfAStoppedFightReachesTheNextOne) {
    ExpectNoWayHome();
    controller->Play(std::string(LEVEL_ID));
    // Dirties everything a stop has to reset: the pause, the breach as a flag on the line and as
    // an entry in the controller's list, and the collected rewards.
    controller->SetPauseState(true);
    line->isLineBreached = true;
    controller->BreachedLines().Add(line);
    Reward();

    controller->Stop(false, false);

    EXPECT_EQ(controller->CurrentFightState(), FightState::Disabled);
    EXPECT_FALSE(controller->IsPaused());
    EXPECT_FALSE(line->isLineBreached);
    EXPECT_TRUE(controller->BreachedLines().IsEmpty());
    EXPECT_TRUE(controller->PendingChainedFightRewards().IsEmpty());
    EXPECT_FALSE(controller->CurrentLevel());
    EXPECT_EQ(controller->SpawnQueueLength(), 0);
}

TEST_F(FightingGameControllerTest, StoppingOrCancellingWithoutALevelTouchesNoLevel) {
    // The state is forced without Play, so a fight is active with no current level. The stop must
    // still reach Disabled without touching a level.
    controller->SetFightState(FightState::ActiveFight);
    EXPECT_NO_THROW(controller->Stop(false, true));
    EXPECT_EQ(controller->CurrentFightState(), FightState::Disabled);

    controller->SetFightState(FightState::InPreFight);
    Reward();
    EXPECT_NO_THROW(controller->CancelPreFight());
    EXPECT_EQ(controller->CurrentFightState(), FightState::Disabled);
    EXPECT_TRUE(controller->PendingChainedFightRewards().IsEmpty());
}

TEST_F(FightingGameControllerTest, ACancelledPreFightKeepsItsLevelAndDropsItsRewards) {
    ExpectNoWayHome();
    controller->StartPreFight(std::string(LEVEL_ID));
    Reward();

    controller->CancelPreFight();

    EXPECT_EQ(controller->CurrentFightState(), FightState::Disabled);
    // Unlike a stop, a cancel leaves the current level set; only the stage falls back, from 3 to
    // 2.
    EXPECT_EQ(controller->CurrentLevel(), level);
    EXPECT_EQ(SavedStage(), 2);
    EXPECT_TRUE(controller->PendingChainedFightRewards().IsEmpty());
}

TEST_F(FightingGameControllerTest, AFightFinishesOnceUntilItIsPlayedAgain) {
    ExpectNoWayHome();
    controller->Play(std::string(LEVEL_ID));
    int stops = 0;
    // Counts the stops, since the later calls must not finish the fight a second time.
    controller->SetCustomFinishCallback({Unowned, [&stops] { ++stops; }});

    // Without a result window the finish goes straight on to the stop.
    log.ExpectError("FightingGameController: the fight's result window is missing");
    controller->FinishAsLost();
    controller->FinishAsLost();
    // The end of the death animation is another way into the finish, and it too must do nothing by
    // now.
    controller->OnPlayerDeathAnimationFinished();

    EXPECT_EQ(stops, 1);
    EXPECT_EQ(SavedStage(), 2);
    EXPECT_TRUE(controller->WasFinishedOnce());
    EXPECT_EQ(controller->CurrentFightState(), FightState::Disabled);
    // Only a new fight clears the mark; the stop leaves it set.
    controller->Play(std::string(LEVEL_ID));
    EXPECT_FALSE(controller->WasFinishedOnce());
}

TEST_F(FightingGameControllerTest, AWonFightKeepsItsRewardsForTheWayHomeAndAddsThoseOfTheChainToThem) {
    ExpectNoWayHome();
    log.ExpectError("FightingGameController: the fight's result window is missing");
    controller->Play(std::string(LEVEL_ID));
    // Stands for what an earlier fight of the chain has brought in. The win adds the defined
    // wood=3 and stone=1: the wood joins the entry already there, 2 + 3 = 5, and the stone gets an
    // entry of its own.
    controller->AccumulateFightRewards({New<Item>("wood", 2)});

    controller->FinishAsWon(-1);

    EXPECT_EQ(SavedStage(), 5);
    EXPECT_EQ(controller->CurrentFightState(), FightState::Disabled);
    const List<Ref<Item>>& pending = controller->PendingChainedFightRewards();
    ASSERT_EQ(pending.Count(), 2);
    EXPECT_EQ(pending[0]->id, "wood");
    EXPECT_EQ(pending[0]->Count(), 5);
    EXPECT_EQ(pending[1]->id, "stone");
    EXPECT_EQ(pending[1]->Count(), 1);
}

// A follow-up that cannot be fought ends the victory as one without a follow-up would end.
TEST_F(FightingGameControllerTest, AWinWhoseFollowUpIsMissingEndsAsAPlainVictory) {
    // No level or definition has this id, so the lookup for the next pre-fight fails with the two
    // messages below.
    GameBalance::Me()->fightDefinitions.First()->onWinNextFightId = "fight_gone";
    log.ExpectError("Can't find game scene data for fighting level: fight_gone");
    log.ExpectError("Can't get fighting level with id: fight_gone");
    log.ExpectError("FightingGameController: the fight's result window is missing");
    ExpectNoWayHome();
    controller->Play(std::string(LEVEL_ID));

    controller->FinishAsWon(-1);

    EXPECT_EQ(SavedStage(), 5);
    EXPECT_EQ(controller->CurrentFightState(), FightState::Disabled) << "no pre-fight of the missing follow-up";
    EXPECT_EQ(controller->PendingChainedFightRewards().Count(), 2) << "the rewards wait for the way home";
}

// The home scene lists the test level and its follow-up as content that is not loaded with the scene.
TEST_F(FightingGameControllerTest, AStopTakesAwayOnlyTheLevelRecordThatTheControllerAdded) {
    // Only the first of the three names has a flag; the other two have none and so count as not
    // loaded with the scene.
    const Ref<GameSceneConfig> config = Read<Ref<GameSceneConfig>>(
        ParseYaml("{assetNames: [Home_ContentPartData, fight_testData, fight_nextData], autoLoadFlags: [true]}"));
    config->SetName("Home");
    game->gameSceneConfigs = {config};
    const Ref<FightingLevel> next = New<SceneObject>("Home_ContentPart")->AddComponent<FightingLevel>();
    next->id = "fight_next";
    // The follow-up has a level object but no record in the home data, so the record found later
    // can only have been added by the controller.
    game->fightingLevelSystem->fightingLevelsById["fight_next"] = next;
    ExpectNoWayHome(2);

    // The first level had its record from SetUp, so this call adds none; the second call adds one.
    // That difference decides which of them a stop may take away.
    controller->EnsureFightingLevelLoaded(std::string(LEVEL_ID));
    controller->EnsureFightingLevelLoaded("fight_next");
    ASSERT_TRUE(Home()->FindFightingLevelData("fight_next")) << "the follow-up's record comes for the next pre-fight";
    controller->Play(std::string(LEVEL_ID));
    controller->Stop(false, true);
    EXPECT_TRUE(Home()->FindFightingLevelData(LEVEL_ID)) << "its record was there before, and keeps its stage";
    EXPECT_TRUE(Home()->FindFightingLevelData("fight_next"));

    // The added record outlasted the stop of the other fight, and goes when its own fight is
    // stopped.
    controller->Play("fight_next");
    controller->Stop(false, false);
    EXPECT_FALSE(Home()->FindFightingLevelData("fight_next"));
}

// A chain left between its fights: the won fight is fought again once its follow-up can be fought again, and only then.
TEST_F(FightingGameControllerTest, AWonFightIsPlayableAgainOnceItsFollowUpIs) {
    GameBalance::Me()->fightDefinitions.First()->onWinNextFightId = "fight_next";
    const Ref<FightingLevelData> next = New<FightingLevelData>(std::string("fight_next"));
    Home()->fightingLevels.Add(next);
    const Ref<FightingLevelData> won = Home()->FindFightingLevelData(LEVEL_ID);
    // A won fight at 5 or 6 returns to 2 only if its follow-up is at 2. With the follow-up at 3 or
    // 4 it stays, and stages 4 and 7 are not changed even beside a follow-up at 2.
    const struct {
        int wonStage;
        int nextStage;
        int wonStageAfter;
    } cases[] = {{5, 2, 2}, {6, 2, 2}, {5, 3, 5}, {6, 4, 6}, {4, 2, 4}, {7, 2, 7}};
    for (const auto& [wonStage, nextStage, wonStageAfter] : cases) {
        // Both stages are set anew in each round, as the repair may have changed the won one in
        // the round before.
        won->SetCurStageId(wonStage);
        next->SetCurStageId(nextStage);
        FightingGameController::RepairChainedFightsLeftAtWinAfterFollowUpReset(nullptr);
        EXPECT_EQ(won->CurStageId(), wonStageAfter) << "won at " << wonStage << ", follow-up at " << nextStage;
        EXPECT_EQ(next->CurStageId(), nextStage);
    }
}

TEST_F(FightingGameControllerTest, ALineBreachedInOneFightIsBreachedAgainInTheNextOnTheSameLevel) {
    ExpectNoWayHome(2);
    // The key joins the level's id and the line's index, here 0 from SetUp.
    const Ref<EventListener> lost = New<EventListener>(GlobalEventsSystem::Event::Type::FightLineLost, "fight_test:0");
    GlobalEventsSystem::Me()->AddEvent(lost);

    controller->Play(std::string(LEVEL_ID));
    line->HandleLineBreachedByEnemies();
    // The stop clears the line's breached flag; without that the second breach would not be
    // reported and the listener would have heard only one.
    controller->Stop(false, false);
    controller->Play(std::string(LEVEL_ID));
    line->HandleLineBreachedByEnemies();
    controller->Stop(false, false);

    EXPECT_EQ(lost->heard, 2);
}

}  // namespace
}  // namespace hollowmere
