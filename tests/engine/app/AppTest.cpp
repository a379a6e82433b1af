#include <gtest/gtest-spi.h>

#include <filesystem>

#include "engine/app/App.h"
#include "engine/app/FramePacer.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentProblems.h"
#include "engine/input/Input.h"
#include "engine/navigation/AvoidanceAgent.h"
#include "engine/navigation/LocalAvoidance.h"
#include "engine/platform/FileLock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Window.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Waits.h"
#include "support/PlayTest.h"
#include "support/TemporaryListener.h"

namespace engine {
namespace {

using Calls = std::vector<std::string>;

Calls calls;

class FrameWitness : public Behaviour {
    REFLECTED(FrameWitness);

    void OnCreate() override { calls.push_back("create"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnAfterFrame() override { Note("after frame"); }
    void OnDestroy() override { calls.push_back("destroy"); }

    void OnFirstFrame() override { StartRoutine(Watch()); }

    void OnFrame() override {
        Note("frame");
        if (Input::WasPressed(KeyCode::Delete)) Destroy(this);
    }

    Routine Watch() {
        while (!Input::WasPressed(KeyCode::Delete)) co_await NextFrame();
        Note("routine");
        co_await EndOfFrame();
        Note("end of frame");
    }

    static void Note(std::string call) {
        if (Input::IsHeld(KeyCode::Delete)) calls.push_back(std::move(call));
    }
};

REFLECT(FrameWitness, Behaviour) {}

class AppTest : public PlayTest {
protected:
    AppTest() {
        home.Write("content/catalog.yaml", "{}");
        home.Write("content/First.yaml", "children: {Witness: {FrameWitness: {}}}");
        Assets::SetContentFolder(home.PathOf("content"));
    }

    void TearDown() override {
        PlayTest::TearDown();
        calls.clear();
    }

    AppSettings settings = {.product = {.name = "Game"}, .window = {.headless = true}, .firstScene = "First"};
};

TEST_F(AppTest, AFrameRunsInItsOrderAndEveryStepSeesTheInput) {
    Boot(settings);
    Step(2);
    calls.clear();

    HoldKey(KeyCode::Delete);

    EXPECT_EQ(calls, (Calls{"physics", "frame", "routine", "after frame", "end of frame", "destroy"}));
}

TEST_F(AppTest, ARunGoesFromTheFirstHookToSavedPreferences) {
    settings.beforeFirstScene = {Unowned, [] { calls.push_back("before"); }};
    settings.afterFirstScene = {Unowned, [] {
                                    calls.push_back("after");
                                    Application::Quit(7);
                                }};
    const TemporaryListener noteQuitting(Application::OnQuitting, [] {
        calls.push_back("quitting");
        Preferences::SetInt("runs", 1);
    });

    EXPECT_EQ(App::Run(settings, {"game", "--flag"}), 7);

    EXPECT_EQ(calls, (Calls{"before", "create", "after", "quitting", "destroy"}));
    EXPECT_TRUE(Application::HasArgument("--flag"));
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("runs"), 1);
}

// The faults shown to the player are those that the run's own reading met: none from before it, none for the next.
TEST_F(AppTest, ARunShowsOnlyTheContentFaultsItMetItself) {
    ContentProblems::Report("met before the run");
    Boot(settings);
    EXPECT_EQ(ContentProblems::Count(), 0);
    ContentProblems::Report("met in the run");
    Shutdown();
    EXPECT_EQ(ContentProblems::Count(), 0);
}

// The avoidance steps fewer times a second than there are frames; a run's first step comes on the frame it would
// after a launch, whatever part of a step the run before it ended in, and at the usual rate.
TEST_F(AppTest, ARunsAvoidanceStepsFallOnTheFramesOfALaunch) {
    const auto framesToTheFirstStep = [&] {
        Boot(settings);
        const Ref<AvoidanceAgent> walker = New<SceneObject>("Walker")->AddComponent<AvoidanceAgent>();
        walker->SetTarget({5, 0, 0}, 1, 1);
        int frames = 0;
        for (; walker->Velocity() == Vector3() && frames < 10; ++frames) Step();
        return frames;
    };
    const int afterALaunch = framesToTheFirstStep();
    ASSERT_LT(afterALaunch, 10) << "the walker never stepped";
    Step();
    LocalAvoidance::SetStepsPerSecond(5);
    Shutdown();
    EXPECT_EQ(LocalAvoidance::StepsPerSecond(), 30);
    EXPECT_EQ(framesToTheFirstStep(), afterALaunch);
}

TEST_F(AppTest, WithoutContentItSaysSoAndFails) {
    Assets::SetContentFolder(home.PathOf("nowhere"));

    testing::internal::CaptureStderr();
    EXPECT_EQ(App::Run(settings, {}), EXIT_FAILURE);
    const std::string output = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(output.starts_with("Game can't start: There is no content folder")) << output;
    EXPECT_EQ(std::ranges::count(output, '\n'), 1);
}

// A second copy of the game on the same data folder says so and stops before it opens a window or the log.
TEST_F(AppTest, ASecondCopyOnTheSameDataFolderSaysItIsRunningAndStops) {
    Application::SetProduct(settings.product);
    Folder::Create(Application::DataFolder());
    const std::string log = Path::Combine(Application::DataFolder(), "Game.log");
    File::WriteText(log, "the first copy's log");
    std::unique_ptr<FileLock> firstCopy = FileLock::TryTake(Path::Combine(Application::DataFolder(), "Game.lock"));
    ASSERT_TRUE(firstCopy);

    AppSettings secondCopy = settings;
    secondCopy.afterFirstScene = {Unowned, [] { Application::Quit(); }};  // a copy that did start ends at once

    testing::internal::CaptureStderr();
    EXPECT_EQ(App::Run(secondCopy, {}), EXIT_FAILURE);
    const std::string output = testing::internal::GetCapturedStderr();

    EXPECT_EQ(output, "Game can't start: Game is already running\n");
    EXPECT_EQ(File::ReadText(log), "the first copy's log");
    EXPECT_FALSE(Window::IsOpen());

    firstCopy.reset();
    EXPECT_NO_THROW(Boot(settings)) << "once the first copy has gone, the game starts";
}

// A lock file that no lock can be taken on does not keep the game from a folder it can safely use: the folder itself
// holds the lock, nothing is made where a link leads, the log says what to delete, and a second copy is still stopped.
TEST_F(AppTest, ALockFileNoLockCanBeTakenOnStillLetsOneCopyPlay) {
    Application::SetProduct(settings.product);
    const std::string lock = Path::Combine(Application::DataFolder(), "Game.lock");
    const std::string elsewhere = home.Write("elsewhere/notes.txt", "the player's");
    struct Case {
        const char* name;
        std::function<void()> plant;
    };
    const Case cases[] = {
        {"a folder", [&] { Folder::Create(lock); }},
        {"a link to a file elsewhere", [&] { std::filesystem::create_symlink(elsewhere, lock); }},
        {"a dangling link", [&] { std::filesystem::create_symlink(home.PathOf("elsewhere/gone.txt"), lock); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Folder::Create(Application::DataFolder());
        std::filesystem::remove_all(lock);
        test.plant();

        Boot(settings);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Deleting " + lock + " ends this warning"));
        AppSettings secondCopy = settings;
        secondCopy.afterFirstScene = {Unowned, [] { Application::Quit(); }};
        testing::internal::CaptureStderr();
        EXPECT_EQ(App::Run(secondCopy, {}), EXIT_FAILURE);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "Game can't start: Game is already running\n");
        Shutdown();

        EXPECT_EQ(File::ReadText(elsewhere), "the player's");
        EXPECT_FALSE(File::Exists(home.PathOf("elsewhere/gone.txt")));
    }
}

// A data folder the game cannot make stops it with a reason the player can act on, and no window of the game.
TEST_F(AppTest, ADataFolderThatCannotBeMadeSaysWhyAndStops) {
    Application::SetProduct(settings.product);
    const std::filesystem::path folder = std::filesystem::path(Application::DataFolder()).lexically_normal();
    const std::string dataFolder = folder.has_filename() ? folder.string() : folder.parent_path().string();
    std::filesystem::remove_all(dataFolder);
    Folder::Create(Path::FolderOf(dataFolder));
    File::WriteText(dataFolder, "a file where the folder should be");

    testing::internal::CaptureStderr();
    EXPECT_EQ(App::Run(settings, {}), EXIT_FAILURE);
    const std::string output = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(output.starts_with("Game can't start: Game cannot write to its data folder")) << output;
    EXPECT_FALSE(Window::IsOpen());
}

TEST_F(AppTest, WaitingInVainEndsTheTest) {
    Boot(settings);
    EXPECT_THROW(RunUntil([] { return false; }, 0.1f), InvalidOperationException);
}

TEST(LogWatcherTest, FailsOnASurpriseAndOnAnErrorThatNeverCame) {
    const auto logAnError = [] {
        LogWatcher log;
        Log::Error("surprise");
    };
    EXPECT_NONFATAL_FAILURE(logAnError(), "surprise");
    EXPECT_NONFATAL_FAILURE(LogWatcher().ExpectError("promised"), "promised");
}

// Only the lower bound: a busy machine may always be slower.
TEST(FramePacerTest, FramesDoNotComeFasterThanTheCap) {
    FramePacer pacer;
    float seconds = 0;
    for (int i = 0; i < 10; ++i) seconds += pacer.WaitForFrame(200);
    EXPECT_GE(seconds, 0.0499f);
}

// Frames that do not wait are drawn at most at the rate, however fast they come; only the upper bound is sure.
TEST(FramePacerTest, FramesThatDoNotWaitAreDrawnNoOftenerThanTheRate) {
    FramePacer pacer;
    const FramePacer::Clock::time_point start = FramePacer::Clock::now();
    int draws = 0;
    for (int i = 0; i < 20'000; ++i) {
        pacer.WaitForFrame(0);
        if (pacer.TakeDrawTurn(100)) ++draws;
    }
    const double seconds = std::chrono::duration<double>(FramePacer::Clock::now() - start).count();
    EXPECT_GE(draws, 1) << "the first frame is drawn";
    EXPECT_LE(draws, 1 + static_cast<int>(seconds * 100) + 1);
    EXPECT_TRUE(pacer.TakeDrawTurn(0)) << "without a rate every frame is drawn";
    EXPECT_TRUE(pacer.TakeDrawTurn(0));
}

}  // namespace
}  // namespace engine
