#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/app/FramePacer.h"
#include "game/Prelude.h"

namespace benchmark {
class State;
}

namespace hollowmere {

enum class GraphicsTier;

// The shipped game on the shipped content, in a data folder of its own, for benchmarks that time what a player
// waits for. The engine starts once in a process, so each of these benchmarks runs in a process of its own
// (bench/run does that).
class FirstDayGame {
public:
    static constexpr float FRAME_SECONDS = 1.0f / 60;

    // With a display at hand the game opens a real window, as a player's does; without one it draws offscreen.
    explicit FirstDayGame(bool wantsWindow = true);
    FirstDayGame(const FirstDayGame&) = delete;
    FirstDayGame& operator=(const FirstDayGame&) = delete;
    ~FirstDayGame();

    void Boot();

    // One frame of fixed length, as fast as it goes.
    void Step(int frames = 1, Drawing drawing = Drawing::Skipped);
    // Frames of fixed length until the condition holds; throws past the timeout in play seconds.
    void RunUntil(const std::function<bool()>& condition, float timeoutSeconds = 30,
                  Drawing drawing = Drawing::Skipped);
    // Frames paced as the program paces them, until the condition holds; gives the real seconds that took.
    double RunPacedUntil(const std::function<bool()>& condition, Drawing drawing, float timeoutSeconds = 60);

    void BootToMenu();
    void StartNewGame();
    void ReturnToMenu();
    // Moves the player out of the cellar into the yard at home, under daylight, with the screen lifted.
    static void PlacePlayerInTheYard();

    static bool IsMenuShown();
    static bool HasControl();
    // Errors and exceptions logged since the game was made.
    static int LoggedErrors();

private:
    std::string home;
    bool wantsWindow;
    bool isRunning = false;
    FramePacer pacer;
};

// Frame times of one run, in milliseconds.
class FrameTimes {
public:
    void Add(double milliseconds) { samples.push_back(milliseconds); }
    size_t Count() const { return samples.size(); }
    double Median() const { return Percentile(50); }
    // The nearest-rank percentile.
    double Percentile(double percent) const;
    double Total() const;

private:
    std::vector<double> samples;
};

// What the renderer was given in each drawn frame, as the mean over the frames: draw calls, triangles, the renderers
// in the cameras' sight and the switches from one target to another. Also what every thread of the process, the
// software renderer's among them, ran on the processor per frame from its making to its report, which a busy machine
// stretches far less than the wall clock.
class DrawnFrameCounts {
public:
    DrawnFrameCounts();
    // After each drawn frame.
    void Add();
    void Report(benchmark::State& state) const;

private:
    double drawCalls = 0, triangles = 0, visibleRenderers = 0, targetSwitches = 0, renderersLookedAt = 0;
    int frames = 0;
    double processorSecondsAtStart = 0;
    double mainThreadSecondsAtStart = 0;
};

// Reports the median and 99th percentile of the frames, and the errors logged.
void ReportFrames(benchmark::State& state, const FrameTimes& frames);

// With HOLLOWMERE_BENCH_SCREENSHOTS naming a folder, writes what the screen shows there as NAME.png, so that the
// pictures of two programs can be compared pixel for pixel.
void SaveScreenshotIfAsked(std::string_view name);

// What the process holds in memory now, in megabytes.
double ResidentMegabytes();

// Sets the graphics tier as the settings window does, with the platform features that follow it.
void UseGraphicsTier(GraphicsTier tier);

// Times `drawFrame` once for each turn of the benchmark's loop, and reports the frames a second, the frame times, what
// the renderer was given and the screen's size.
void MeasureDrawnFrames(benchmark::State& state, const std::function<void()>& drawFrame);

// What the calling thread has run on the processor, which a busy machine stretches far less than the wall clock.
double ThreadProcessorSeconds();

}  // namespace hollowmere
