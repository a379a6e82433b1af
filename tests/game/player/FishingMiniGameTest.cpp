/*
 * Plays whole fishing attempts frame by frame against a fish made for the purpose, and checks the
 * stage, the tension and the progress they end with. Start hooks a listener to the game that
 * appends every reported stage to a list in the fixture, and Play advances the clock and then the
 * game. Keys have to be held or released before Play, because the game reads them during the
 * frames. A frame lasts a sixtieth of a second, which is what the numbers below rest on.
 */
#include "engine/scene/SceneObject.h"
#include "game/definitions/FishingDef.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerData.h"
#include "game/player/fishing/FishingMiniGame.h"
#include "support/game/WindowTest.h"

namespace hollowmere {
namespace {

using Stage = FishingMiniGame::Stage;

// An attempt at a fish that bites at once, with the shipped tuning and the keys of the game, but without a player
// in the world: his mastery is then 0 and the visuals stay out.
class FishingMiniGameTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        const Ref<SceneObject> host = New<SceneObject>("Game");
        // Switched off before MainGame is added, so the component joins an object that is already
        // inactive.
        host->SetActive(false);
        MainGame::SetInstance(host->AddComponent<MainGame>());
        MainGame::SetPlayerData(NewBare<PlayerData>());
    }

    // Both bounds of the wait are the same number, so the wait is exact and not random. The anger
    // is text because it is parsed as an expression.
    Ref<FishingDef> Fish(std::string curveId, std::string anger = "0", float waitTime = 0) {
        const Ref<FishingDef> fish = New<FishingDef>();
        fish->fishId = "perch";
        fish->curvePresetId = std::move(curveId);
        fish->anger = New<MireExpression>(anger);
        fish->waitTimeRange = {waitTime, waitTime};
        fish->baitTime = 2;
        return fish;
    }

    Ref<FishingMiniGame> Start(const Ref<FishingDef>& fish) {
        const Ref<FishingMiniGame> game = New<FishingMiniGame>();
        game->StartNewGame(fish, {}, {}, {Unowned, [this](Stage stage) { stages.Add(stage); }});
        return game;
    }

    // The fishing component ticks the game after each frame's updates.
    void Play(const Ref<FishingMiniGame>& game, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            game->UpdateGame();
        }
    }

    List<Stage> stages;
};

TEST_F(FishingMiniGameTest, AFishWithoutItsCurveDoesNotResistAndTheLineTightensAtTheBareRate) {
    log.ExpectError("[FishingSettings]: curve with id 'no_such_curve' not found");
    const Ref<FishingMiniGame> game = Start(Fish("no_such_curve"));
    Play(game, 1);
    ASSERT_EQ(game->CurrentStage(), Stage::Biting) << "a zero wait bites in the first frame";

    HoldKey(KeyCode::E);
    Play(game, 1);
    ASSERT_EQ(game->CurrentStage(), Stage::PlayingWithFish);
    // One second of pulling. The strike itself took the frame before and adds no tension.
    Play(game, 60);
    EXPECT_EQ(game->CurrentStage(), Stage::PlayingWithFish) << "the game goes on";
    EXPECT_EQ(game->resistance, 0);
    EXPECT_EQ(game->progress, 0) << "with no mastery and no resistance the pull gains nothing";
    // 10 / (0 * 0.1 + 5) a second, over the 60 frames played after the strike.
    EXPECT_NEAR(game->tension, 2.0f, 0.01f);

    ReleaseKey(KeyCode::E);
    // One frame slackens by 80 / 60, about 1.33, which would leave some of the 2.0 gathered above;
    // two frames take off 2.67, and the value stops at 0.
    Play(game, 2);
    EXPECT_EQ(game->tension, 0) << "letting go slackens the line by 80 a second";
}

TEST_F(FishingMiniGameTest, EachWayToLoseEndsTheAttemptAndTellsTheListener) {
    struct Case {
        const char* name;
        std::string anger;
        float waitTime;
        bool strike;
    };
    for (const Case& lost : {Case{"struck too early", "0", 5, true}, Case{"missed the bite", "0", 0, false},
                             Case{"broke the line", "100", 0, true}}) {
        // The list belongs to the fixture and would otherwise still hold the Finish of the case
        // before.
        stages.Clear();
        const Ref<FishingMiniGame> game = Start(Fish("calm", lost.anger, lost.waitTime));
        // Held before the first frame. In the first case the bite is 5 seconds away, so the press
        // comes too early; in the third the fish bites at once and the press strikes it.
        if (lost.strike) HoldKey(KeyCode::E);
        // Three seconds: longer than the bait time of 2, so an unanswered bite runs out, but
        // shorter than the 5 second wait of the first case.
        Play(game, 180);
        // Released so that the next case, which may need the key up, does not start with it held.
        ReleaseKey(KeyCode::E);
        Play(game, 1);
        EXPECT_EQ(game->CurrentStage(), Stage::Finish) << lost.name;
        ASSERT_FALSE(stages.IsEmpty()) << lost.name;
        EXPECT_EQ(stages[stages.Count() - 1], Stage::Finish) << lost.name;
        // Finish by itself does not tell how the attempt went, so progress short of 100 marks it
        // as lost.
        EXPECT_LT(game->progress, 100) << lost.name;
    }
}

TEST_F(FishingMiniGameTest, CancellingTellsNobodyWhileFinishingTellsTheListenerOnce) {
    const Ref<FishingMiniGame> cancelled = Start(Fish("calm"));
    Play(cancelled, 1);
    // Ends the game without a report: the list keeps the two stages from before the call.
    cancelled->CancelGame();
    EXPECT_EQ(stages, (List<Stage>{Stage::WaitingForBite, Stage::Biting}));
    EXPECT_FALSE(cancelled->IsActive());

    stages.Clear();
    const Ref<FishingMiniGame> finished = Start(Fish("calm"));
    Play(finished, 1);
    finished->FinishGame();
    // The second call finds the game already finished and must not report Finish again.
    finished->FinishGame();
    EXPECT_EQ(stages, (List<Stage>{Stage::WaitingForBite, Stage::Biting, Stage::Finish}));
}

TEST_F(FishingMiniGameTest, ARangeWithEqualBoundsGivesTheBoundAndOthersKeepTwoDecimals) {
    EXPECT_EQ(FishingMiniGame::GetRandomFloatInRange(1.5f, 1.5f, 2), 1.5f);
    // With the bounds the wrong way round the first one is returned.
    EXPECT_EQ(FishingMiniGame::GetRandomFloatInRange(3, 1, 2), 3);
    for (int draw = 0; draw < 20; ++draw) {
        const float value = FishingMiniGame::GetRandomFloatInRange(0.1f, 0.9f, 2);
        EXPECT_GE(value, 0.1f);
        EXPECT_LE(value, 0.9f);
        // A value with two decimals is a whole number once multiplied by 100; the tolerance allows
        // for decimals that a float cannot hold exactly.
        EXPECT_NEAR(value * 100, std::round(value * 100), 1e-3f) << value;
    }
}

}  // namespace
}  // namespace hollowmere
