// What a player of the seventh day waits for: the logic of a frame, saving and loading, continuing, and the yard
// drawn on a software renderer, in the first day's busy yard with three hundred zombies at work, five thousand belt
// cells carrying two thousand wares and thirty vendors besides. The game boots, so bench/run gives each benchmark a
// process of its own.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "AllocationCounter.h"
#include "FirstDayGame.h"
#include "LaunchTimeline.h"
#include "LaunchToMenu.h"
#include "SeventhDayYard.h"
#include "engine/platform/Preferences.h"
#include "engine/render/DrawStateWarmUp.h"
#include "engine/render/Shader.h"
#include "game/environment/VerticalFog.h"
#include "game/environment/WeatherComponent.h"
#include "game/environment/WeatherSystem.h"
#include "game/gameflow/GameSettings.h"
#include "game/gameflow/MainGame.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveSystem.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/UILoadingOverlay.h"
#include "game/ui/windows/menus/UIMainMenuWindow.h"
#include "game/world/data/GameSceneData.h"

namespace hollowmere {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int SETTLING_FRAMES = 600;  // until every role has set out at least once
constexpr int TIMED_FRAMES = 1'200;   // twenty seconds of play
constexpr int DRAWN_SETTLING_FRAMES = 60;
constexpr int DRAWN_FRAMES = 300;
constexpr int SAVE_REPETITIONS = 5;
constexpr int PLAYED_BEFORE_THE_MIST = 300;  // five seconds in control, the warm-up's threads at work meanwhile
constexpr int MIST_FRAMES = 60;
constexpr int MOST_FRAMES_FOR_THE_MIST_TO_SETTLE = 1200;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Goal: a median of 2 ms and a 99th percentile of 6 ms; with 90,000 more objects in unloaded scenes, at most one and
// a half times that.
void SeventhDayLogicFrame(benchmark::State& state) {
    SeventhDayYard yard(static_cast<int>(state.range(0)));
    yard.Step(SETTLING_FRAMES);
    FrameTimes frames;
    const uint64_t allocationsBefore = AllocationCount();
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        yard.Step();
        frames.Add(SecondsSince(start) * 1000);
    }
    // On every thread, so the engine's workers count too.
    state.counters["allocations_per_frame"] =
        static_cast<double>(AllocationCount() - allocationsBefore) / static_cast<double>(frames.Count());
    ReportFrames(state, frames);
    yard.Report(state);
    state.counters["resident_mb"] = ResidentMegabytes();
}
BENCHMARK(SeventhDayLogicFrame)
    ->ArgName("unloaded")
    ->Arg(0)
    ->Arg(90'000)
    ->Iterations(TIMED_FRAMES)
    ->Unit(benchmark::kMillisecond);

void SaveTheGame() {
    bool isSaved = false;
    const Callback<> onSaved{Unowned, [&isSaved] { isSaved = true; }};
    SaveSystem::Save(MainGame::Instance()->saveSlotData, MainGame::Instance()->gameSave, onSaved);
    if (!isSaved) throw InvalidOperationException("The seventh day's game was not saved");
}

// Goal: under 0.5 s, the whole save written to its slot as the game writes it.
void SeventhDaySave(benchmark::State& state) {
    SeventhDayYard yard(0);
    yard.Step(SETTLING_FRAMES);
    for (auto _ : state) SaveTheGame();
    yard.Report(state);
}
BENCHMARK(SeventhDaySave)->Iterations(SAVE_REPETITIONS)->Unit(benchmark::kMillisecond);

// Goal: under 0.5 s, the save read from its slot, with the save read before freed.
void SeventhDayLoad(benchmark::State& state) {
    SeventhDayYard yard(0);
    yard.Step(SETTLING_FRAMES);
    SaveTheGame();
    const Ref<SaveSlotData> slot = MainGame::Instance()->saveSlotData;
    for (auto _ : state) {
        Ref<GameSave> loaded;
        const Callback<void(Ref<GameSave>)> onLoaded{Unowned, [&loaded](Ref<GameSave> save) { loaded = save; }};
        SaveSystem::Load(slot, onLoaded);
        if (!loaded) throw InvalidOperationException("The seventh day's save could not be read");
        state.PauseTiming();
        loaded = nullptr;
        FreeUnreferenced();
        state.ResumeTiming();
    }
    yard.Report(state);
}
BENCHMARK(SeventhDayLoad)->Iterations(SAVE_REPETITIONS)->Unit(benchmark::kMillisecond);

// From the click on Continue, with the seventh day's game in its slot and the main menu up, to a player who can walk,
// paced and drawn; the loading overlay's fade in is taken off.
void MeasureContinue(benchmark::State& state, FirstDayGame& game) {
    bool hasStarted = false;
    const Callback<> onStarted{Unowned, [&] { hasStarted = true; }};
    MainGame::OnGameStarted.Add(onStarted);
    const double fades = MireUI::Get<UILoadingOverlay>()->WindowFadeTime();
    DrawStates::ResetFirstDraws();
    const Clock::time_point start = Clock::now();
    const double threadStart = ThreadProcessorSeconds();
    LaunchTimeline timeline(start);
    MireUI::GetWindow<UIMainMenuWindow>()->OnContinueButtonClicked();
    game.RunPacedUntil(
        [&] {
            timeline.NoteFrameEnded();
            return hasStarted && FirstDayGame::HasControl();
        },
        Drawing::On);
    state.counters["main_thread_s"] = ThreadProcessorSeconds() - threadStart;
    timeline.WriteIfAsked();
    state.counters["with_fades_s"] = SecondsSince(start);
    state.counters["fades_s"] = fades;
    state.SetIterationTime(SecondsSince(start) - fades);
    const DrawStates::FirstDraws firstDraws = DrawStates::CountedFirstDraws();
    state.counters["continue_first_draws"] = firstDraws.count;
    state.counters["continue_first_draw_s"] = firstDraws.seconds;
    MainGame::OnGameStarted.Remove(onStarted);
    state.counters["errors"] = FirstDayGame::LoggedErrors();
}

// Goal: 1 s beyond the loading overlay's fade in. Here the yard is laid and played in the same process, undrawn, and
// the menu comes back, so Continue meets every drawing state for the first time, the menu's included.
void SeventhDayContinueToControl(benchmark::State& state) {
    for (auto _ : state) {
        SeventhDayYard yard(0, true);
        yard.Step(SETTLING_FRAMES);
        SaveTheGame();
        FirstDayGame& game = yard.Game();
        game.ReturnToMenu();
        game.Step(30);
        MeasureContinue(state, game);
        yard.Report(state);
    }
}
BENCHMARK(SeventhDayContinueToControl)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

std::filesystem::path DataHome() { return std::getenv("XDG_DATA_HOME"); }

// The engine starts once in a process, and a launch must find the save on disk as a player's does: so a process of
// its own lays the seventh day's yard, saves it to its slot and leaves its data folder, preferences and all, in
// `folder`, and goes without winding the game down.
void SaveTheSeventhDayInto(const std::filesystem::path& folder) {
    const pid_t child = fork();
    if (child < 0) throw IOException("Can't start the process that saves the seventh day");
    if (child == 0) {
        int status = EXIT_FAILURE;
        try {
            SeventhDayYard yard(0);
            yard.Step(SETTLING_FRAMES);
            SaveTheGame();
            Preferences::Save();
            std::filesystem::copy(DataHome(), folder, std::filesystem::copy_options::recursive);
            status = EXIT_SUCCESS;
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "The seventh day was not saved: %s\n", failure.what());
        }
        std::_Exit(status);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS)
        throw InvalidOperationException("The seventh day's game was not saved");
}

// The data folder that a player who saved on the seventh day leaves, kept in the temp folder while a benchmark runs.
class SavedSeventhDay {
public:
    SavedSeventhDay() : folder(std::filesystem::temp_directory_path() / Format("hollowmere-day7-{0}", getpid())) {
        SaveTheSeventhDayInto(folder);
    }
    ~SavedSeventhDay() { std::filesystem::remove_all(folder); }
    SavedSeventhDay(const SavedSeventhDay&) = delete;
    SavedSeventhDay& operator=(const SavedSeventhDay&) = delete;

    // Lays a copy where the next launch looks for the player's data, as the player's disk holds it.
    void PutInPlace() const {
        std::filesystem::copy(folder, DataHome(), std::filesystem::copy_options::recursive);
        Preferences::Reload();
    }

    // Launches the game on that copy, drawn and paced as a player's is, until the menu answers.
    void LaunchToTheMenu(FirstDayGame& game) const {
        PutInPlace();
        game.Boot();
        game.RunPacedUntil(FirstDayGame::IsMenuShown, Drawing::On);
    }

private:
    std::filesystem::path folder;
};

double MegabytesIn(const std::filesystem::path& folder) {
    uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    return static_cast<double>(bytes) / (1024 * 1024);
}

// Goal: 1 s beyond the authored fades, as on the first day, with the seventh day's game in its slot, which the menu
// reads to offer Continue. Drawn, with the start-up warm-up as shipped.
void SeventhDayLaunchToMenu(benchmark::State& state) {
    const SavedSeventhDay saved;
    for (auto _ : state) {
        FirstDayGame game;
        saved.PutInPlace();
        state.counters["data_mb"] = MegabytesIn(DataHome());
        MeasureLaunchToMenu(state, game, Drawing::On, [&] { game.Boot(); });
        state.counters["continue_offered"] = SaveSystem::GetLastSaveSlot() ? 1 : 0;
    }
}
BENCHMARK(SeventhDayLaunchToMenu)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Goal: the same 1 s, on a player's way there: the program launched with the seventh day's game in its slot, drawn
// and paced to the menu as a player's is, start-up warm-up and all, and Continue clicked as soon as the menu answers.
void SeventhDayContinueToControlAfterLaunch(benchmark::State& state) {
    const SavedSeventhDay saved;
    for (auto _ : state) {
        FirstDayGame game;
        saved.LaunchToTheMenu(game);
        state.counters["warm_up_left"] = DrawStateWarmUp::Remaining();
        state.counters["built_ahead"] = DrawStateWarmUp::BuiltAhead();
        MeasureContinue(state, game);
        // What a player who continues the seventh day holds, drawn, as the yard comes under his control.
        state.counters["resident_mb"] = ResidentMegabytes();
        state.counters["objects"] = BusyYard::Yard()->wgoDataList.Count();
        state.counters["drops"] = BusyYard::Yard()->droppedItems.Count();
    }
}
BENCHMARK(SeventhDayContinueToControlAfterLaunch)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

bool IsMistShown() { return Shader::Globals().IsKeywordEnabled(VerticalFog::KEYWORD); }

double MillisecondsOfADrawnFrame(FirstDayGame& game) {
    const Clock::time_point start = Clock::now();
    game.Step(1, Drawing::On);
    return SecondsSince(start) * 1000;
}

bool IsTheWeatherSettled() {
    for (const auto& [name, weather] : WeatherSystem::Instance()->Components()) {
        if (weather && weather->Animating() != WeatherComponent::AnimationType::None) return false;
    }
    return true;
}

// The frames from the weather's turn until the mist has faded in whole: the worst of them, the one that first draws
// the mist, and what the real frames' first draws cost meanwhile. The fog waits a few frames into its fade for the
// warm-up to draw its states, so the frame where it first shows no longer holds the whole cost of its coming.
void MeasureTheTurnToMist(benchmark::State& state, FirstDayGame& game) {
    DrawStates::ResetFirstDraws();
    WeatherSystem::Instance()->SetWeatherState("Mist", true);
    FrameTimes turn;
    int framesToTheMist = 0;
    double firstMistMilliseconds = 0;
    while (framesToTheMist == 0 || !IsTheWeatherSettled()) {
        if (turn.Count() >= MOST_FRAMES_FOR_THE_MIST_TO_SETTLE)
            throw InvalidOperationException("The mist did not settle");
        const double milliseconds = MillisecondsOfADrawnFrame(game);
        turn.Add(milliseconds);
        if (framesToTheMist > 0 || !IsMistShown()) continue;
        framesToTheMist = static_cast<int>(turn.Count());
        firstMistMilliseconds = milliseconds;
    }
    const DrawStates::FirstDraws firstDraws = DrawStates::CountedFirstDraws();
    state.SetIterationTime(turn.Percentile(100) / 1000);
    state.counters["turn_worst_ms"] = turn.Percentile(100);
    state.counters["turn_median_ms"] = turn.Median();
    state.counters["turn_frames"] = static_cast<double>(turn.Count());
    state.counters["first_mist_ms"] = firstMistMilliseconds;
    state.counters["frames_to_the_mist"] = framesToTheMist;
    state.counters["mist_first_draws"] = firstDraws.count;
    state.counters["mist_first_draw_ms"] = firstDraws.seconds * 1000;
}

// Goal: no hitch, no frame from the turn to the settled mist longer than the clear ones around it. A player launches
// with the seventh day's game in its slot, the start-up warm-up as shipped, continues as soon as the menu answers,
// steps out into the yard and plays on drawn, until the first mist of the day comes. Its time is the worst frame of the
// turn, to be read beside the worst of as many clear frames.
void SeventhDayFirstMist(benchmark::State& state) {
    const SavedSeventhDay saved;
    for (auto _ : state) {
        FirstDayGame game;
        saved.LaunchToTheMenu(game);
        MireUI::GetWindow<UIMainMenuWindow>()->OnContinueButtonClicked();
        game.RunPacedUntil(FirstDayGame::HasControl, Drawing::On);
        // The save leaves the keeper indoors, where no weather comes.
        FirstDayGame::PlacePlayerInTheYard();
        FrameTimes clear;
        for (int frame = 0; frame < PLAYED_BEFORE_THE_MIST; ++frame) clear.Add(MillisecondsOfADrawnFrame(game));
        if (IsMistShown()) throw InvalidOperationException("The yard was misty before the mist came");
        state.counters["warm_up_finished"] = DrawStateWarmUp::IsFinished() ? 1 : 0;
        MeasureTheTurnToMist(state, game);

        FrameTimes misty;
        for (int frame = 0; frame < MIST_FRAMES; ++frame) misty.Add(MillisecondsOfADrawnFrame(game));
        SaveScreenshotIfAsked("seventh_day_settled_mist");
        state.counters["clear_median_ms"] = clear.Median();
        state.counters["clear_worst_ms"] = clear.Percentile(100);
        state.counters["misty_median_ms"] = misty.Median();
        state.counters["misty_worst_ms"] = misty.Percentile(100);
        state.counters["tier"] = static_cast<int>(GameSettings::Instance()->graphicsTier);
        state.counters["resident_mb"] = ResidentMegabytes();
        state.counters["errors"] = FirstDayGame::LoggedErrors();
    }
}
BENCHMARK(SeventhDayFirstMist)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Goal: 60 frames a second at Lowest and 30 at High, at 1280x720; and at most 400 MB resident.
void SeventhDayYardDrawn(benchmark::State& state, GraphicsTier tier) {
    SeventhDayYard yard(0, true);
    UseGraphicsTier(tier);
    yard.Step(SETTLING_FRAMES);
    yard.Step(DRAWN_SETTLING_FRAMES, Drawing::On);
    SaveScreenshotIfAsked(Format("seventh_day_yard_{0}", tier));

    MeasureDrawnFrames(state, [&] { yard.Step(1, Drawing::On); });
    yard.Report(state);
    state.counters["resident_mb"] = ResidentMegabytes();
}
BENCHMARK_CAPTURE(SeventhDayYardDrawn, Lowest, GraphicsTier::Lowest)
    ->Iterations(DRAWN_FRAMES)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SeventhDayYardDrawn, High, GraphicsTier::High)
    ->Iterations(DRAWN_FRAMES)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hollowmere
