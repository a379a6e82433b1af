/*
 * The parts that carry a game from loading to quitting are tested here: fixed-step updates,
 * weighted loading stages, shutdown, scene content and asset references. Each fixture builds on a
 * test scene whose time the test steps by hand, so step counts and timeouts can be worked out
 * exactly. The loading pipeline, the settings and the shutdown state are static or reached through
 * a single instance and outlive a test, which is why fixtures that touch them clear them in
 * TearDown.
 */
#include "engine/animation/Animator.h"
#include "engine/platform/Application.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/gameflow/AssetReferenceComponents.h"
#include "game/gameflow/GameSceneConfig.h"
#include "game/gameflow/GameSettings.h"
#include "game/gameflow/GameShutdown.h"
#include "game/gameflow/LoadingPipeline.h"
#include "game/gameflow/MainGame.h"
#include "game/gameflow/UpdateManager.h"
#include "game/player/PlayerData.h"
#include "game/world/data/content/SceneWgoContentPart.h"
#include "support/SceneTest.h"
#include "support/TemporaryFolder.h"

namespace hollowmere {
namespace {

struct StepCounter : Object, ICustomUpdatable {
    List<float> steps;
    bool failsOnce = false;

    void CustomUpdate(float deltaTime) override {
        // The flag is cleared by the exchange before the throw, so exactly one step fails. That
        // step is not recorded, and the list holds completed steps alone.
        if (std::exchange(failsOnce, false)) throw InvalidOperationException("jammed");
        steps.Add(deltaTime);
    }
};

class UpdateManagerTest : public SceneTest {
protected:
    // The manager and the counter are created by their member initialisers before SetUp runs, so
    // both exist when the update is registered.
    void SetUp() override {
        manager->AddScheduledUpdate(New<ScheduledUpdate>(Ref<ICustomUpdatable>(counter), 0.04f));
        manager->SetIsActive(true);
    }

    Ref<UpdateManager> manager = New<SceneObject>("Game")->AddComponent<UpdateManager>();
    Ref<StepCounter> counter = New<StepCounter>();
};

TEST_F(UpdateManagerTest, FasterTimeMeansMoreStepsOfTheSameLength) {
    // Two frames of 0.05 make 0.1 seconds, enough for two steps of 0.04 with 0.02 left over.
    StepFrames(2, 0.05f);
    EXPECT_EQ(counter->steps.Count(), 2);

    manager->SetIsActive(false);
    StepFrames(5, 0.05f);
    EXPECT_EQ(counter->steps.Count(), 2);

    manager->SetIsActive(true);
    // One frame of 0.02 at fifty times the speed is a full second, which is 25 steps of 0.04. The
    // speed raises their number and not their length; the 0.02 left over earlier is too little for
    // a 26th.
    manager->SetTimeSpeedMultiplier(50);
    StepFrames(1, 0.02f);
    EXPECT_EQ(counter->steps, List<float>(2 + 25, 0.04f));
}

TEST_F(UpdateManagerTest, AStepThatThrowsIsTriedAgain) {
    log.ExpectError("jammed");
    counter->failsOnce = true;
    StepFrames(1, 0.05f);
    EXPECT_TRUE(counter->steps.IsEmpty());

    // The failed step's time was not used up: 0.05 and 0.001 are still enough for a step of 0.04.
    // Had it been spent, about 0.011 would remain and nothing would run.
    StepFrames(1, 0.001f);
    EXPECT_EQ(counter->steps.Count(), 1);
}

class LoadingPipelineTest : public SceneTest {
protected:
    static constexpr LoadingStage STAGE = LoadingStage::BackgroundPreload;

    // The stage gets a finished task of weight 3 and an open one of weight 1 that reports itself
    // half done, so the total weight is 4.
    void SetUp() override {
        pipeline->RegisterTask(STAGE, Task<>(), 3);
        pipeline->RegisterTask(STAGE, slowWork.GetTask(), {Unowned, [] { return 0.5f; }}, 1);
    }

    void TearDown() override {
        SceneTest::TearDown();
        // The pipeline is shared through its Instance, so stages left in it would be seen by the
        // next test.
        pipeline->ClearAllStages();
        GameShutdown::ResetStatics();
    }

    Ref<LoadingPipeline> pipeline = LoadingPipeline::Instance();
    CompletionSource<> slowWork;
};

TEST_F(LoadingPipelineTest, WeighsProgressAndPassesFailuresOn) {
    const Task<> wait = pipeline->AwaitStage(STAGE);
    // Before a frame has passed, the finished task is not yet counted: 0.5 * 1 / 4 = 0.125. One
    // frame later its weight joins in: (3 + 0.5) / 4 = 0.875.
    EXPECT_FLOAT_EQ(pipeline->GetStageProgress(STAGE), 0.125f);
    StepFrames();
    EXPECT_FLOAT_EQ(pipeline->GetStageProgress(STAGE), 0.875f);

    log.ExpectError("no disk");
    slowWork.TrySetException(std::make_exception_ptr(IOException("no disk")));
    // A failed task still ends its stage, so nobody waits forever; whoever awaited the stage gets
    // the exception from the result.
    EXPECT_TRUE(pipeline->IsStageComplete(STAGE));
    EXPECT_THROW(wait.Result(), IOException);
}

TEST_F(LoadingPipelineTest, AShutdownEndsTheWaitAtOnce) {
    const Task<> wait = pipeline->AwaitStage(STAGE);
    // The slow work has not finished and no frame is stepped in between, so the wait has to be
    // cancelled within the request itself.
    GameShutdown::Request();
    EXPECT_EQ(wait.Status(), TaskStatus::Canceled);
}

// The work of a run that stopped was cancelled with it, and the settings are read again by the next, as at a launch;
// its keeper is no longer the running one, so that the next run's menu finds none before its own game starts.
TEST_F(LoadingPipelineTest, ARunThatStopsLeavesNeitherItsWorkNorItsSettingsNorItsKeeperBehind) {
    const TemporaryHome home;
    GameSettings::Instance()->musicVolume = 5;
    MainGame::SetPlayerData(NewBare<PlayerData>());
    Application::OnStopped();
    EXPECT_FALSE(pipeline->HasStage(STAGE));
    // This has to be asked before the next line, because Instance() creates the settings again.
    EXPECT_FALSE(GameSettings::IsInitialized());
    EXPECT_NE(GameSettings::Instance()->musicVolume, 5);
    EXPECT_FALSE(MainGame::GetPlayerData());
}

class GameShutdownTest : public SceneTest {
protected:
    void TearDown() override {
        SceneTest::TearDown();
        GameShutdown::SetQuitBlocker({});
        GameShutdown::ResetStatics();
        // A quit that went through would otherwise still be in force for the test that follows.
        Application::ForgetQuit();
    }
};

TEST_F(GameShutdownTest, ABlockedQuitIsForcedInTheEnd) {
    // The timeout is measured on the real clock. Pointing that at the scene's unscaled time lets
    // StepSeconds move it without any waiting.
    Time::SetRealClock(Time::UnscaledTimeAsDouble);
    GameShutdown::InstallHooks();
    GameShutdown::SetQuitBlocker({Unowned, [] { return true; }});

    Application::Quit();
    // The blocker says yes every time, so only the timeout can end the wait. One second short of
    // it the game still runs; two more seconds carry it one second past.
    StepSeconds(GameShutdown::QUIT_DEFER_TIMEOUT_SECONDS - 1);
    EXPECT_FALSE(Application::IsQuitting());
    StepSeconds(2);
    EXPECT_TRUE(Application::IsQuitting());
}

using GameSceneConfigTest = SceneTest;

TEST_F(GameSceneConfigTest, APartWithoutItsMarkerNeverLoads) {
    // The good prefab holds both the marker and the part, the bare one the part alone.
    WriteContent("good.yaml", "SceneWgoContentData:\nSceneWgoContentPart:\n");
    WriteContent("bare.yaml", "SceneWgoContentPart:\n");
    const Ref<GameSceneConfig> config = New<GameSceneConfig>();
    config->contentDataRefs = {AssetReference("good"), AssetReference("bare")};
    // Names and references are matched by place in the two lists. The names carry the ending
    // "Data", while callers ask for "Good" or "Bare" without it.
    config->assetNames = {"GoodData", "BareData"};

    Ref<SceneWgoContentData> first;
    Ref<SceneWgoContentData> second;
    EXPECT_FALSE(config->TryLoadSceneDataContentByName("Bare", first));
    // The second attempt shows that a failed load is not kept and then mistaken for a loaded one.
    EXPECT_FALSE(config->TryLoadSceneDataContentByName("Bare", second));
    EXPECT_TRUE(config->TryLoadSceneDataContentByName("Good", first));
    EXPECT_TRUE(config->TryLoadSceneDataContentByName("Good", second));
    EXPECT_EQ(first, second);
    EXPECT_TRUE(config->TryUnloadSceneDataContent("Good"));
    EXPECT_FALSE(config->IsSceneContentDataLoaded("Good"));
}

using AssetReferenceTest = SceneTest;

TEST_F(AssetReferenceTest, TheSpriteIsLoadedWhileEnabledAndGivenBackWhenDisabled) {
    const Ref<SceneObject> holder =
        Spawn("SpriteRenderer: {}\nAssetReferenceSpriteRenderer: {assetReference: fx_sparkle_04}");
    const Ref<SpriteRenderer> renderer = holder->GetComponent<SpriteRenderer>();
    const Ref<Sprite> sparkle = Assets::Load<Sprite>("fx_sparkle_04");
    // Without this check two empty references would compare equal, and a sprite that failed to
    // load would pass.
    ASSERT_TRUE(sparkle);
    EXPECT_EQ(renderer->sprite, sparkle);

    holder->SetActive(false);
    EXPECT_FALSE(renderer->sprite);
    holder->SetActive(true);
    EXPECT_EQ(renderer->sprite, sparkle);
}

// A sound where a sprite or an animation is wanted exists but cannot be loaded as one.
TEST_F(AssetReferenceTest, AnAssetThatCannotBeLoadedIsLoggedWithItsKeyAndLeavesTheTargetEmpty) {
    // Loading starts while the objects are being spawned, so the errors have to be announced
    // beforehand.
    log.ExpectError("Failed to load sprite from AssetReference 'gui_hover'");
    log.ExpectError("Failed to load animator controller from AssetReference 'gui_hover'");
    const Ref<SceneObject> image = Spawn("Image: {}\nAssetReferenceImage: {assetReference: gui_hover}");
    // The renderer begins with a sprite, so finding it empty afterwards proves that the failed
    // load cleared it.
    const Ref<SceneObject> animated = Spawn(
        "SpriteRenderer: {sprite: fx_sparkle_04}\n"
        "Animator: {}\n"
        "AssetReferenceAnimator: {controllerReference: gui_hover}");

    EXPECT_FALSE(image->GetComponent<Image>()->GetSprite());
    EXPECT_TRUE(image->IsActiveSelf());
    EXPECT_FALSE(animated->GetComponent<Animator>()->Controller());
    EXPECT_FALSE(animated->GetComponent<SpriteRenderer>()->sprite) << "the animator's last picture goes too";
}

TEST_F(AssetReferenceTest, WithoutAReferenceNothingIsLoaded) {
    // An empty reference is not a failed load: the sprite that was already set stays.
    const Ref<SceneObject> holder = Spawn("SpriteRenderer: {sprite: fx_sparkle_04}\nAssetReferenceSpriteRenderer: {}");
    EXPECT_TRUE(holder->GetComponent<SpriteRenderer>()->sprite);
}

}  // namespace
}  // namespace hollowmere
