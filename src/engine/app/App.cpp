/*
 * Carries a run from start to exit: `Run` calls `Start`, then paced frames until a quit is asked
 * for, then `Stop`. Starting claims the data folder, opens the devices and the log, and loads the
 * first scene last. A file-level variable holds the claim between `Start` and `Stop`. A failed
 * start and a normal stop share two teardown steps, first the world and then the devices.
 */
#include "engine/app/App.h"

#include <cstdio>

#include "engine/app/DataFolderClaim.h"
#include "engine/app/FramePacer.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentProblems.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/input/SystemDevices.h"
#include "engine/navigation/LocalAvoidance.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Files.h"
#include "engine/platform/FreeMemory.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoop.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/UILoop.h"

namespace engine {
namespace {

std::unique_ptr<DataFolderClaim> dataFolderClaim;

void RequireContent() {
    if (!Folder::Exists(Assets::ContentFolder())) {
        throw IOException(Format("There is no content folder in {}", Application::InstallFolder()));
    }
}

void OpenDevices(const AppSettings& settings) {
    WindowSettings window = settings.window;
    if (window.title.empty()) window.title = settings.product.name;
    Window::Open(window);
    SystemDevices::Open();
    Audio::Open(settings.audio);
}

// Also runs when `Start` threw before `OpenDevices`, so each call here must bear a device that was
// never opened.
void CloseDevices() {
    SystemDevices::Close();
    Audio::Close();
    Graphics::Shutdown();
    Window::Close();
}

// An empty address skips the load but neither callback; a load that fails throws, so
// `afterFirstScene` is not reached.
void LoadFirstScene(const AppSettings& settings) {
    Guarded(settings.beforeFirstScene);
    if (!settings.firstScene.empty() && !Scenes::Load(settings.firstScene)) {
        throw IOException(Format("The scene [{}] can't be loaded", settings.firstScene));
    }
    Guarded(settings.afterFirstScene);
}

void ReleaseWorld() {
    SceneLoop::Shutdown();
    UILoop::Shutdown();
    Scheduler::DestroyEndedRoutines();
    LocalAvoidance::Forget();
    // Last, to reach what the steps above let go of.
    FreeUnreferenced();
}

}  // namespace

int App::Run(const AppSettings& settings, std::vector<std::string> arguments) {
    Application::SetArguments(std::move(arguments));
    try {
        Start(settings);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s can't start: %s\n", settings.product.name.c_str(), failure.what());
        // Unlike `Stop`, this neither calls `OnQuitting` or `OnStopped` nor saves preferences.
        ReleaseWorld();
        CloseDevices();
        // Started from the desktop, the player sees no error output: what he can mend is shown in a window.
        const auto* dataFolderProblem = dynamic_cast<const DataFolderException*>(&failure);
        if (dataFolderProblem && !settings.window.headless) {
            Window::ShowMessageBox(settings.product.name, dataFolderProblem->playerText);
        }
        return EXIT_FAILURE;
    }

    FramePacer pacer;
    while (!Application::IsQuitting()) RunPacedFrame(pacer);
    const int exitCode = Application::ExitCode();
    Stop();
    return exitCode;
}

void App::RunPacedFrame(FramePacer& pacer, Drawing drawing) {
    const int framesPerSecond = Application::TargetFrameRate();
    if (!Graphics::IsScreenCovered()) {
        RunFrame(pacer.WaitForFrame(framesPerSecond), drawing);
        return;
    }
    // A rate of 0 does not sleep but still measures the elapsed time. At a target of 60, covered
    // frames of 4 ms each are drawn about every fourth time, and the rest run as `Skipped`.
    const float elapsed = pacer.WaitForFrame(0);
    RunFrame(elapsed, pacer.TakeDrawTurn(framesPerSecond) ? drawing : Drawing::Skipped);
}

void App::Start(const AppSettings& settings) {
    FreeMemory::KeepLargeBlocksApart();
    Application::SetProduct(settings.product);
    // The faults shown to the player are the ones this run's reading meets, not any met before it started.
    ContentProblems::Forget();
    RequireContent();
    // Comes before the log file is opened in that folder, so a second copy stops here without
    // opening the first one's log.
    dataFolderClaim = DataFolderClaim::Take(settings.product);
    try {
        OpenDevices(settings);
        Log::OpenFile(Path::Combine(Application::DataFolder(), "Game.log"));
        for (const std::string& warning : dataFolderClaim->Warnings()) Log::Warning("[App] {0}", warning);
        Log::Message(Assets::DescribeContentFolder());
        Physics::LoadSettings();
        LoadFirstScene(settings);
    } catch (...) {
        // `Run` does not call `Stop` after a failed start, so the claim is given up here.
        dataFolderClaim.reset();
        throw;
    }
}

void App::Stop() {
    Guarded(Application::OnQuitting);
    ReleaseWorld();
    // Saved while the claim still keeps other copies out of the data folder.
    Guarded(Preferences::Save);
    CloseDevices();
    dataFolderClaim.reset();
    Application::ForgetQuit();
    ContentProblems::Forget();
    Guarded(Application::OnStopped);
}

}  // namespace engine
