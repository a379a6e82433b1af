/*
 * Boots the whole game for a benchmark, drives it frame by frame to a known place, and turns what
 * was measured into benchmark counters. The constructor prepares the process (data folder, random
 * seed, date, log), and only then may Boot start the engine. After that, play advances by frames
 * of fixed length or by paced ones, until a condition on the menu, the fades or the player holds.
 * The sample and counter classes collect figures during a benchmark's loop and are reported once
 * after it. The count of logged errors is shared by the whole process.
 */
#include "FirstDayGame.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <numeric>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/gameflow/GameApp.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/GameSceneManager.h"
#include "game/gameflow/GameSettings.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/rendering/platform/PlatformFeatures.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/UILoadingOverlay.h"
#include "game/ui/windows/menus/UIMainMenuWindow.h"

namespace hollowmere {
namespace {

// Fixed, like the date set in the constructor, so that runs start from the same random state.
constexpr uint64_t SEED = 1;
constexpr std::string_view YARD_SCENE = "RuinedTemple";

std::string MakeHome() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hollowmere-bench-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so the string has to be writable and afterwards holds
    // the real path.
    if (!mkdtemp(pattern.data())) throw IOException("Can't make a data folder for the benchmark");
    return pattern;
}

// Keeps the player's own saves and settings out of reach, as the play tests do.
void UseHome(const std::string& home) {
    const std::filesystem::path root = home;
    // The final true replaces values already set in the environment. The preferences are reloaded
    // last, once the new folders are in force.
    setenv("XDG_DATA_HOME", (root / "data").c_str(), true);
    setenv("XDG_CACHE_HOME", (root / "cache").c_str(), true);
    setenv("LANGUAGE", "en_US", true);
    Preferences::Reload();
}

int loggedErrors = 0;

// The benchmarks' own lines stay readable: the game's log goes to its file, and only failures reach the console.
void OnLogEntry(const LogEntry& entry) {
    if (entry.level != LogLevel::Error && entry.level != LogLevel::Exception) return;
    ++loggedErrors;
    std::fprintf(stderr, "logged: %s\n", entry.text.c_str());
}

// Only DISPLAY is asked, so a session that leaves it unset or empty counts as having no display.
bool HasDisplay() { return !Application::EnvironmentVariable("DISPLAY").empty(); }

// Sums the time of all threads, so it can outrun the wall clock: four threads busy for 10 ms add
// 40 ms.
double ProcessProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace

FirstDayGame::FirstDayGame(bool wantsWindow) : home(MakeHome()), wantsWindow(wantsWindow) {
    UseHome(home);
    Random::SetSeed(SEED);
    DateTime::SetNow(DateTime(2030, 6, 15, 12));
    Log::SetConsoleEnabled(false);
    Log::OnEntry().Add({Unowned, OnLogEntry});
}

FirstDayGame::~FirstDayGame() {
    // The engine stops before its data folder is deleted. The error code keeps a failed deletion
    // from throwing out of the destructor.
    if (isRunning) App::Stop();
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
}

void FirstDayGame::Boot() {
    AppSettings settings = GameAppSettings();
    settings.window.headless = !(wantsWindow && HasDisplay());
    settings.audio = AudioOutput::Loopback;
    App::Start(settings);
    // Set only once Start has returned, so the destructor does not stop an engine whose start
    // threw.
    isRunning = true;
    pacer = FramePacer();
}

void FirstDayGame::Step(int frames, Drawing drawing) {
    for (int i = 0; i < frames; ++i) App::RunFrame(FRAME_SECONDS, drawing);
}

void FirstDayGame::RunUntil(const std::function<bool()>& condition, float timeoutSeconds, Drawing drawing) {
    // The limit counts frames, not real time: 30 s at 1/60 s is 1800 frames. The condition is
    // tested before each frame and once more after the last, so one that already holds costs no
    // frame.
    for (int framesLeft = Math::RoundToInt(timeoutSeconds / FRAME_SECONDS); !condition(); --framesLeft) {
        if (framesLeft <= 0) throw InvalidOperationException("The game did not get there in time");
        Step(1, drawing);
    }
}

double FirstDayGame::RunPacedUntil(const std::function<bool()>& condition, Drawing drawing, float timeoutSeconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    pacer.WaitForFrame(0);
    while (!condition()) {
        // Real seconds here, unlike RunUntil. The check falls between frames, so one long frame
        // can overrun the limit before it is noticed.
        if (elapsed() > timeoutSeconds) throw InvalidOperationException("The game did not get there in time");
        App::RunPacedFrame(pacer, drawing);
    }
    return elapsed();
}

bool FirstDayGame::IsMenuShown() {
    const Ref<UIMainMenuWindow> menu = Scenes::FindComponent<UIMainMenuWindow>();
    // The window is tested for existence before it is asked anything, and a fade still showing
    // counts as not there yet.
    return !Scenes::Find(MainGame::LOGO_SCENE) && menu && menu->IsShown() && !MireUI::Get<UIFade>()->IsFadeShowing();
}

bool FirstDayGame::HasControl() {
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    return player && player->IsControlsEnabled() && !MireUI::Get<UIFade>()->IsFadeShowing() &&
           !MireUI::Get<UILoadingOverlay>()->IsShown();
}

void FirstDayGame::BootToMenu() {
    Boot();
    RunUntil(IsMenuShown);
}

void FirstDayGame::StartNewGame() {
    bool hasStarted = false;
    const Callback<> onStarted{Unowned, [&] { hasStarted = true; }};
    // Listening begins before the click, so a start during the click itself is not missed. The
    // listener refers to a local variable and must be removed before returning.
    MainGame::OnGameStarted.Add(onStarted);
    MireUI::GetWindow<UIMainMenuWindow>()->OnStartNewGameButtonClicked();
    RunUntil([&] { return hasStarted; });
    MainGame::OnGameStarted.Remove(onStarted);
}

void FirstDayGame::ReturnToMenu() {
    MainGame::Instance()->GoToMenu({}, false, FadeFlag::All);
    RunUntil(IsMenuShown);
}

void FirstDayGame::PlacePlayerInTheYard() {
    Ref<GameScene> yard;
    for (const Ref<GameScene>& loaded : GameSceneManager::Instance()->LoadedGameScenes()) {
        if (loaded && loaded->Id() == YARD_SCENE) yard = loaded;
    }
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    // The scene id in the player's data changes only after the player has accepted the scene, so a
    // refusal leaves both position and data alone.
    if (!player->TrySetCurrentGameScene(yard, YARD_SCENE)) throw InvalidOperationException("The yard is not loaded");
    MainGame::GetPlayerData()->currentGameSceneId = YARD_SCENE;
    player->SetPosition({0, 0, 0}, true, true);
    EnvironmentEngine::Instance()->SetTimeOfDayPreset("outdoor");
    // HasControl stays false while the fade shows.
    MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::All);
}

int FirstDayGame::LoggedErrors() { return loggedErrors; }

// Sorts a copy, so the samples keep their order. With 1200 samples, the 99th percentile has rank
// 1188 and index 1187, leaving twelve above it. With four, the median is the second, not a mean of
// the middle two. The clamp keeps a percent of 0 from giving rank 0 and an index below the start.
double FrameTimes::Percentile(double percent) const {
    if (samples.empty()) return 0;
    std::vector<double> sorted = samples;
    std::sort(sorted.begin(), sorted.end());
    const auto rank = static_cast<size_t>(std::ceil(percent / 100 * static_cast<double>(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

// The start value is 0.0 because an integer 0 would make the sum drop its fractions.
double FrameTimes::Total() const { return std::accumulate(samples.begin(), samples.end(), 0.0); }

DrawnFrameCounts::DrawnFrameCounts()
    : processorSecondsAtStart(ProcessProcessorSeconds()), mainThreadSecondsAtStart(ThreadProcessorSeconds()) {}

void DrawnFrameCounts::Add() {
    const RenderStats& stats = Graphics::Stats();
    drawCalls += stats.drawCalls;
    triangles += stats.triangles;
    visibleRenderers += stats.visibleRenderers;
    targetSwitches += stats.targetSwitches;
    renderersLookedAt += stats.renderersLookedAt;
    ++frames;
}

void DrawnFrameCounts::Report(benchmark::State& state) const {
    // At least 1, so a report without frames does not divide by zero.
    const double count = std::max(frames, 1);
    state.counters["draw_calls"] = drawCalls / count;
    state.counters["triangles"] = triangles / count;
    state.counters["visible_renderers"] = visibleRenderers / count;
    state.counters["target_switches"] = targetSwitches / count;
    state.counters["renderers_looked_at"] = renderersLookedAt / count;
    state.counters["process_cpu_ms"] = (ProcessProcessorSeconds() - processorSecondsAtStart) * 1000 / count;
    // Reads the calling thread's clock, so construction and report must happen on the same thread.
    state.counters["main_thread_ms"] = (ThreadProcessorSeconds() - mainThreadSecondsAtStart) * 1000 / count;
}

void ReportFrames(benchmark::State& state, const FrameTimes& frames) {
    state.counters["median_ms"] = frames.Median();
    state.counters["p99_ms"] = frames.Percentile(99);
    state.counters["errors"] = FirstDayGame::LoggedErrors();
}

void SaveScreenshotIfAsked(std::string_view name) {
    const char* folder = std::getenv("HOLLOWMERE_BENCH_SCREENSHOTS");
    if (!folder || !*folder) return;
    const std::vector<uint8_t> png = Graphics::CaptureScreen().EncodePng();
    // The folder must already exist, as opening a file does not create it.
    std::ofstream file(std::filesystem::path(folder) / Format("{0}.png", name), std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The number follows the six characters of the label. strtod skips the blanks and stops at
        // the unit, kB: 358400 gives 350.
        if (line.rfind("VmRSS:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024;
    }
    return 0;
}

double ThreadProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void UseGraphicsTier(GraphicsTier tier) {
    const Ref<GameSettings> settings = GameSettings::Instance();
    settings->graphicsTier = tier;
    settings->ApplyGraphicsTier(false);
    PlatformFeatures::ReapplyAll();
}

void MeasureDrawnFrames(benchmark::State& state, const std::function<void()>& drawFrame) {
    using Clock = std::chrono::steady_clock;
    FrameTimes frames;
    DrawnFrameCounts counts;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        drawFrame();
        frames.Add(std::chrono::duration<double>(Clock::now() - start).count() * 1000);
        // Outside the timed span, so gathering the counts does not lengthen the frame.
        counts.Add();
    }
    // The mean rate over time spent drawing: 300 frames in 5000 ms give 60.
    state.counters["fps"] = 1000 * static_cast<double>(frames.Count()) / frames.Total();
    ReportFrames(state, frames);
    counts.Report(state);
    state.counters["width"] = Screen::Width();
    state.counters["height"] = Screen::Height();
}

}  // namespace hollowmere
