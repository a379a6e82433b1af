#include "engine/platform/Application.h"
#include "game/gameflow/GameSceneConfig.h"
#include "game/gameflow/GameShutdown.h"
#include "game/gameflow/LoadingPipeline.h"
#include "game/gameflow/UpdateManager.h"
#include "game/world/data/content/SceneWgoContentPart.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

struct StepCounter : Object, ICustomUpdatable {
    List<float> steps;
    bool failsOnce = false;

    void CustomUpdate(float deltaTime) override {
        if (std::exchange(failsOnce, false)) throw InvalidOperationException("jammed");
        steps.Add(deltaTime);
    }
};

class UpdateManagerTest : public SceneTest {
protected:
    void SetUp() override {
        manager->AddScheduledUpdate(New<ScheduledUpdate>(Ref<ICustomUpdatable>(counter), 0.04f));
        manager->SetIsActive(true);
    }

    Ref<UpdateManager> manager = New<SceneObject>("Game")->AddComponent<UpdateManager>();
    Ref<StepCounter> counter = New<StepCounter>();
};

TEST_F(UpdateManagerTest, FasterTimeMeansMoreStepsOfTheSameLength) {
    StepFrames(2, 0.05f);
    EXPECT_EQ(counter->steps.Count(), 2);

    manager->SetIsActive(false);
    StepFrames(5, 0.05f);
    EXPECT_EQ(counter->steps.Count(), 2);

    manager->SetIsActive(true);
    manager->SetTimeSpeedMultiplier(50);
    StepFrames(1, 0.02f);
    EXPECT_EQ(counter->steps, List<float>(2 + 25, 0.04f));
}

TEST_F(UpdateManagerTest, AStepThatThrowsIsTriedAgain) {
    log.ExpectError("jammed");
    counter->failsOnce = true;
    StepFrames(1, 0.05f);
    EXPECT_TRUE(counter->steps.IsEmpty());

    StepFrames(1, 0.001f);
    EXPECT_EQ(counter->steps.Count(), 1);
}

class LoadingPipelineTest : public SceneTest {
protected:
    static constexpr LoadingStage STAGE = LoadingStage::BackgroundPreload;

    void SetUp() override {
        pipeline->RegisterTask(STAGE, Task<>(), 3);
        pipeline->RegisterTask(STAGE, slowWork.GetTask(), {Unowned, [] { return 0.5f; }}, 1);
    }

    Ref<LoadingPipeline> pipeline = LoadingPipeline::Instance();
    CompletionSource<> slowWork;
};

TEST_F(LoadingPipelineTest, WeighsProgressAndPassesFailuresOn) {
    const Task<> wait = pipeline->AwaitStage(STAGE);
    EXPECT_FLOAT_EQ(pipeline->GetStageProgress(STAGE), 0.125f);
    StepFrames();
    EXPECT_FLOAT_EQ(pipeline->GetStageProgress(STAGE), 0.875f);

    log.ExpectError("no disk");
    slowWork.TrySetException(std::make_exception_ptr(IOException("no disk")));
    EXPECT_TRUE(pipeline->IsStageComplete(STAGE));
    EXPECT_THROW(wait.Result(), IOException);
}

TEST_F(LoadingPipelineTest, AShutdownEndsTheWaitAtOnce) {
    const Task<> wait = pipeline->AwaitStage(STAGE);
    GameShutdown::Request();
    EXPECT_EQ(wait.Status(), TaskStatus::Canceled);
}

using GameShutdownTest = SceneTest;

TEST_F(GameShutdownTest, ABlockedQuitIsForcedInTheEnd) {
    Time::SetRealClock(Time::UnscaledTimeAsDouble);
    GameShutdown::InstallHooks();
    GameShutdown::SetQuitBlocker({Unowned, [] { return true; }});

    Application::Quit();
    StepSeconds(GameShutdown::QUIT_DEFER_TIMEOUT_SECONDS - 1);
    EXPECT_FALSE(Application::IsQuitting());
    StepSeconds(2);
    EXPECT_TRUE(Application::IsQuitting());
}

using GameSceneConfigTest = SceneTest;

TEST_F(GameSceneConfigTest, APartWithoutItsMarkerNeverLoads) {
    WriteContent("good.yaml", "SceneWgoContentData:\nSceneWgoContentPart:\n");
    WriteContent("bare.yaml", "SceneWgoContentPart:\n");
    const Ref<GameSceneConfig> config = New<GameSceneConfig>();
    config->contentDataRefs = {AssetReference("good"), AssetReference("bare")};
    config->assetNames = {"GoodData", "BareData"};

    Ref<SceneWgoContentData> first;
    Ref<SceneWgoContentData> second;
    EXPECT_FALSE(config->TryLoadSceneDataContentByName("Bare", first));
    EXPECT_FALSE(config->TryLoadSceneDataContentByName("Bare", second));
    EXPECT_TRUE(config->TryLoadSceneDataContentByName("Good", first));
    EXPECT_TRUE(config->TryLoadSceneDataContentByName("Good", second));
    EXPECT_EQ(first, second);
    EXPECT_TRUE(config->TryUnloadSceneDataContent("Good"));
    EXPECT_FALSE(config->IsSceneContentDataLoaded("Good"));
}

}  // namespace
}  // namespace hollowmere
