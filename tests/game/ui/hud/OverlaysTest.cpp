/*
 * Plays the startup, loading and save overlays and the sleep fade frame by frame and checks their
 * phases, bar values and alpha. StartWork registers an unfinished task with the loading pipeline
 * under a stage, and completing the returned source is what lets an overlay move past that stage.
 * Several expected bar values hold for an exact number of steps, so they depend on the length of a
 * step. Work left open by a test is completed before the window is torn down.
 */
#include "engine/animation/Animator.h"
#include "engine/app/App.h"
#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Slider.h"
#include "game/gameflow/LoadingPipeline.h"
#include "game/saves/SaveSystem.h"
#include "game/ui/hud/UILoadingOverlay.h"
#include "game/ui/hud/UIPreloadOverlay.h"
#include "game/ui/hud/UISaveOverlay.h"
#include "game/ui/hud/UISleepFade.h"
#include "support/game/WindowTest.h"

namespace hollowmere {
namespace {

// Every overlay plays on unscaled time, so the game's clock stands still throughout.
class OverlaysTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Time::SetTimeScale(0);
        Step();
    }

    void TearDown() override {
        // Some tests have completed their work already, so this tries to set the result instead of
        // insisting on it.
        for (const CompletionSource<>& work : pendingWork) work.TrySetResult();
        WindowTest::TearDown();
    }

    // Work that lasts until the test completes it.
    CompletionSource<> StartWork(LoadingStage stage, Callback<float()> progress = {}) {
        const CompletionSource<> work;
        // An empty callback selects the registration without progress, so the pipeline is not
        // handed a callback that cannot be called.
        if (progress) {
            LoadingPipeline::Instance()->RegisterTask(stage, work.GetTask(), std::move(progress));
        } else {
            LoadingPipeline::Instance()->RegisterTask(stage, work.GetTask());
        }
        // Copies of a source share one state: the test completes the returned copy, and TearDown
        // reaches the same work through this list.
        pendingWork.Add(work);
        return work;
    }

    // A single frame of 1.5 seconds, the kind of hitch the loading bar waits for.
    static void RunLongFrame() { App::RunFrame(1.5f, Drawing::Skipped); }

    List<CompletionSource<>> pendingWork;
};

class PreloadOverlayTest : public OverlaysTest {
protected:
    void SetUp() override {
        OverlaysTest::SetUp();
        const Ref<SceneObject> root = Instantiate(Assets::Load<SceneObject>("startup/overlay"));
        // The search includes inactive objects, so the overlay is found even before it has been
        // opened.
        overlay = root->GetComponentInChildren<UIPreloadOverlay>(Inactive::Include);
        bar = root->GetTransform()->Find("Preload/Bar")->GetComponent<Slider>();
    }

    // Opening must finish before the initial progress is shown. Afterwards the overlay is in its
    // InitialVisible phase with the bar at 0.15.
    void Open() {
        const Task<> opened = overlay->Open();
        RunUntil([&] { return opened.IsCompleted(); }, 1);
        const Task<> shown = overlay->ShowInitialProgressAndWaitFrame();
        RunUntil([&] { return shown.IsCompleted(); }, 1);
    }

    Ref<UIPreloadOverlay> overlay;
    Ref<Slider> bar;
};

TEST_F(PreloadOverlayTest, TheBarCreepsJumpsAndRunsToFullBeforeTheFadeOut) {
    Open();
    EXPECT_EQ(overlay->Phase(), StartupProgressPhase::InitialVisible);
    EXPECT_FLOAT_EQ(bar->Value(), 0.15f);
    Screenshot("preload-overlay");
    Step(10);
    EXPECT_EQ(overlay->Phase(), StartupProgressPhase::InitialVisible) << "nothing to wait for yet";

    const CompletionSource<> mainScene = StartWork(LoadingStage::PreMainMenu);
    Step();
    EXPECT_EQ(overlay->Phase(), StartupProgressPhase::PreMainMenuCrawl);
    // The jump lifts the bar to 0.3, and ten frames of creeping add 0.02. At that rate the
    // remaining 0.28 up to the cap of 0.6 takes 140 frames, so 400 are more than enough.
    overlay->JumpToDownloadDependenciesLoaded();
    EXPECT_FLOAT_EQ(bar->Value(), 0.3f);
    Step(10);
    EXPECT_NEAR(bar->Value(), 0.32f, 1e-4f);
    Step(400);
    EXPECT_FLOAT_EQ(bar->Value(), 0.6f) << "the creep stops at its cap";
    overlay->JumpToDownloadDependenciesLoaded();
    EXPECT_FLOAT_EQ(bar->Value(), 0.6f) << "a jump never moves the bar back";

    mainScene.TrySetResult();
    // Two frames are needed: after the first the overlay is still crawling, and the second brings
    // it to the mark, as the next test shows step by step.
    Step(2);
    EXPECT_EQ(overlay->Phase(), StartupProgressPhase::MainSceneLoaded);
    EXPECT_FLOAT_EQ(bar->Value(), 0.75f);

    // The fade out starts only after this task has finished, so the bar is seen full before the
    // overlay goes.
    const Task<> completed = overlay->CompleteProgressBar();
    RunUntil([&] { return completed.IsCompleted(); }, 0.5f);
    EXPECT_FLOAT_EQ(bar->Value(), 1);
    const Task<> faded = overlay->FadeOut();
    RunUntil([&] { return faded.IsCompleted(); }, 1);
    EXPECT_FALSE(overlay->GetSceneObject()->IsActiveSelf());
    EXPECT_EQ(overlay->Phase(), StartupProgressPhase::Inactive);
}

TEST_F(PreloadOverlayTest, AFinishedStageReachesItsMarkOverTwoFramesAndTheLogoIsHandedOver) {
    Open();
    const CompletionSource<> work = StartWork(LoadingStage::PreMainMenu);
    // The work is over before the overlay has had a frame to see it running, and the crawl phase
    // is still passed through for one frame.
    work.TrySetResult();
    Step();
    EXPECT_EQ(overlay->Phase(), StartupProgressPhase::PreMainMenuCrawl);
    Step();
    EXPECT_EQ(overlay->Phase(), StartupProgressPhase::MainSceneLoaded);
    EXPECT_FLOAT_EQ(bar->Value(), 0.75f);

    const Ref<RectTransform> logo = overlay->GetActiveLogoRect();
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->GetSceneObject()->Name(), "Logo");
    overlay->HideActiveLogo();
    EXPECT_FALSE(logo->GetSceneObject()->IsActiveInHierarchy());
}

class LoadingOverlayTest : public OverlaysTest {
protected:
    void SetUp() override {
        OverlaysTest::SetUp();
        overlay = MireUI::Get<UILoadingOverlay>();
        bar = FindShownOrHidden("Bar");
    }

    Ref<Slider> FindShownOrHidden(std::string_view name) const {
        return overlay->GetTransform()->Find(name)->GetComponent<Slider>();
    }

    // Draws the overlay and runs until it covers the screen.
    void Cover(bool isCrossScene = false) {
        // The callback captures the fixture without owning it and counts its calls, so a test can
        // also check that it ran just once.
        const Callback<> onCovered{Unowned, [this] { ++coveredCalls; }};
        overlay->Draw(New<LoadingWindowData>("Cellar", onCovered, isCrossScene));
        RunUntil([&] { return coveredCalls > 0; }, 1);
    }

    Ref<UILoadingOverlay> overlay;
    Ref<Slider> bar;
    int coveredCalls = 0;
};

TEST_F(LoadingOverlayTest, TheBarStallsAtItsMiddleAndJumpsOnlyAfterTheHitch) {
    float sceneProgress = 0;
    // The callback reads the local variable by reference, so assigning to sceneProgress changes
    // what the overlay sees from the next frame on.
    StartWork(LoadingStage::GameplaySceneLoad, {Unowned, [&] { return sceneProgress; }});
    Cover();
    EXPECT_EQ(coveredCalls, 1);
    EXPECT_EQ(overlay->Phase(), SaveLoadProgressPhase::SceneAsync);
    Step(20);
    EXPECT_NEAR(bar->Value(), 0.3f, 1e-5f);

    // A scene progress of 0.4 moves the bar from 0.3 to 0.34, a tenth of the progress.
    sceneProgress = 0.4f;
    Step(20);
    EXPECT_NEAR(bar->Value(), 0.34f, 1e-5f);
    sceneProgress = 0.9f;
    Step();
    EXPECT_EQ(overlay->Phase(), SaveLoadProgressPhase::StallAtHalf);

    // A long frame counts as the hitch only after a normal frame has passed in this phase, so this
    // one changes nothing.
    RunLongFrame();
    EXPECT_EQ(overlay->Phase(), SaveLoadProgressPhase::StallAtHalf) << "a hitch before any normal frame is no hitch";
    // These normal frames let the bar settle at 0.65 and also make the next long frame count.
    Step(100);
    EXPECT_FLOAT_EQ(bar->Value(), 0.65f);
    Screenshot("loading-overlay");
    RunLongFrame();
    EXPECT_EQ(overlay->Phase(), SaveLoadProgressPhase::StallAtHalf);
    // The phase changes on the frame after the hitch, not during it, and the bar then jumps from
    // 0.65 to 0.75.
    Step();
    EXPECT_EQ(overlay->Phase(), SaveLoadProgressPhase::PostStallJump);
    EXPECT_FLOAT_EQ(bar->Value(), 0.75f);
    Step(100);
    EXPECT_FLOAT_EQ(bar->Value(), 0.85f);

    // The bar had settled at 0.85. Only this notice lets it go on to 0.9.
    overlay->NotifyAfterSceneWorkStarted();
    Step(20);
    EXPECT_FLOAT_EQ(bar->Value(), 0.9f);
}

// Drawn again while it still fades out, the overlay fades in from nothing as on its first showing.
TEST_F(LoadingOverlayTest, EachShowingFadesInFromNothing) {
    const Ref<CanvasGroup> group = overlay->GetComponent<CanvasGroup>();
    StartWork(LoadingStage::GameplaySceneLoad);
    Cover();
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    overlay->Hide();
    Step(3);
    // The alpha must still be above a half here. Otherwise a fade in that went on from the current
    // value could pass the last check as well.
    ASSERT_GT(group->Alpha(), 0.5f) << "half way out";
    overlay->Draw(New<LoadingWindowData>("Cellar", Callback<>{Unowned, [] {}}, false));
    Step();
    EXPECT_LT(group->Alpha(), 0.5f);
}

TEST_F(LoadingOverlayTest, AStageThatCompletesGoesToFullAndHideFadesOut) {
    const CompletionSource<> work = StartWork(LoadingStage::GameplaySceneLoad);
    Cover(true);
    EXPECT_FALSE(overlay->GetTransform()->Find("Release")->GetSceneObject()->IsActiveSelf())
        << "a move between scenes shows only the bar";
    EXPECT_TRUE(Graphics::IsScreenCovered()) << "its black ground is still there";
    EXPECT_EQ(Graphics::LowestShownSortingOrder(), overlay->GetComponent<Canvas>()->SortingOrder())
        << "the layers under it are hidden";
    work.TrySetResult();
    // Thirty frames are enough for the bar to run to full once the stage is done.
    Step(30);
    EXPECT_EQ(overlay->Phase(), SaveLoadProgressPhase::Complete);
    EXPECT_FLOAT_EQ(bar->Value(), 1);

    overlay->Hide();
    // IsShown turns false as soon as Hide is called, while the object stays active until the fade
    // is over. The two must not be taken for each other.
    EXPECT_FALSE(overlay->IsShown());
    Step();
    EXPECT_TRUE(overlay->GetSceneObject()->IsActiveSelf()) << "still fading out";
    EXPECT_FALSE(Graphics::IsScreenCovered()) << "the world shows through the fade out";
    // The smallest int stands for no limit: no layer can have a lower order, so none is held back.
    EXPECT_EQ(Graphics::LowestShownSortingOrder(), std::numeric_limits<int>::min());
    overlay->Hide();
    EXPECT_FALSE(overlay->GetSceneObject()->IsActiveSelf()) << "a second hide ends the fade at once";
    // Runs on to show that neither the fade out nor the second hide calls the covered callback
    // again.
    Step(60);
    EXPECT_EQ(coveredCalls, 1);
}

class SaveOverlayTest : public OverlaysTest {
protected:
    void SetUp() override {
        OverlaysTest::SetUp();
        overlay = MireUI::Get<UISaveOverlay>();
    }

    // Returns the seconds from the end of the write until the overlay counts as hidden. They are
    // measured in unscaled time, because the game's clock is stopped here and would give 0.
    float SecondsShownAfterAWriteOf(float writeSeconds, bool instant = false) {
        SaveSystem::TriggerOnSaveStartEvent(instant);
        RunFor(writeSeconds);
        SaveSystem::OnSaveWriteEnded();
        const float writeEnd = Time::UnscaledTime();
        RunUntil([&] { return !overlay->IsShown(); }, 5);
        return Time::UnscaledTime() - writeEnd;
    }

    Ref<UISaveOverlay> overlay;
};

TEST_F(SaveOverlayTest, TheSignStaysUpForAtLeastItsTimeAndThenFades) {
    // The sign stays for at least 1.5 seconds and fades for 0.25. After a write of 0.2 seconds 1.3
    // are left to wait; a write of 3 seconds has used up the minimum, so only the fade remains.
    EXPECT_NEAR(SecondsShownAfterAWriteOf(0.2f), 1.3f + 0.25f, 0.05f);
    EXPECT_NEAR(SecondsShownAfterAWriteOf(3), 0.25f, 0.05f);
}

TEST_F(SaveOverlayTest, AnInstantStartShowsAtFullAlphaAndASecondStartChangesNothing) {
    // No frame runs before the alpha is checked, so an instant start has to take effect within the
    // call.
    SaveSystem::TriggerOnSaveStartEvent(true);
    const Ref<CanvasGroup> group = overlay->GetComponent<CanvasGroup>();
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    Screenshot("save-overlay");
    RunFor(1);
    SaveSystem::OnSaveWriteEnded();
    // This start comes while the sign is still up from the first write. One of its 1.5 seconds has
    // passed, so 0.5 and the fade of 0.25 remain, within the limit of 1 second below.
    SaveSystem::TriggerOnSaveStartEvent(false);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    RunUntil([&] { return !overlay->IsShown(); }, 1);
    // Waits a little longer to see that the second start does not bring the sign back.
    RunFor(0.5f);
    EXPECT_FALSE(overlay->IsShown()) << "the second write is not shown";
}

TEST_F(OverlaysTest, TheSleepFadeShowsTheChosenBedOnlyForABed) {
    const Ref<UISleepFade> fade = MireUI::Get<UISleepFade>();
    const Ref<SceneObject> bed = fade->GetTransform()->Find("Bed")->GetSceneObject();
    bool faded = false;
    // With the last argument true the fade is immediate: the callback has run by the time the call
    // returns.
    fade->FadeIn({Unowned, [&] { faded = true; }}, FadeFlag::Common, true, SleepAnimType::StrawBed, true);
    EXPECT_TRUE(faded);
    EXPECT_TRUE(bed->IsActiveSelf());
    // The chosen bed reaches the animator as the integer 1.
    EXPECT_EQ(fade->GetTransform()->Find("Bed/Picture")->GetComponent<Animator>()->GetInteger("SleepAnimType"), 1);
    Step();
    Screenshot("sleep-fade");

    fade->FadeOut({}, true);
    EXPECT_FALSE(bed->IsActiveSelf());
    EXPECT_FALSE(fade->IsFadeShowing());

    // The screen is faded but the bed stays hidden. An empty callback is accepted here and in the
    // fade out above.
    fade->FadeIn({}, FadeFlag::Common, false, SleepAnimType::None, true);
    EXPECT_FALSE(bed->IsActiveSelf());
    EXPECT_TRUE(fade->IsFadeShowing());
}

}  // namespace
}  // namespace hollowmere
