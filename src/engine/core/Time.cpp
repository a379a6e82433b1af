/*
 * Keeps the scaled, unscaled and fixed clocks that game code reads. BeginFrame advances the first
 * two, then NextPhysicsStep moves the fixed clock towards scaled time, one step per call. While it
 * returns true, DeltaTime and Now read the fixed clock instead of the scaled one. Real time is
 * read on demand, from the system or an injected function.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>

#include "engine/core/math/Math.h"

namespace engine::Time {

namespace {

// Totals are doubles, because a float loses the length of a frame after some days of play.
struct Clock {
    double now = 0;
    float delta = 0;

    void Advance(float seconds) {
        delta = seconds;
        now += seconds;
    }
};

constexpr float FIRST_PHYSICS_STEP = 0.02f;
constexpr float FIRST_MAXIMUM_DELTA_TIME = 1.0f / 3;

Clock scaled;
Clock unscaled;
Clock fixed{.delta = FIRST_PHYSICS_STEP};
bool inPhysicsStep = false;
int frameCount = 0;
double frameBeganAt = 0;  // by the real clock
float timeScale = 1;
float maximumDeltaTime = FIRST_MAXIMUM_DELTA_TIME;

double SystemSecondsSinceStartup() {
    // Initialized by the first call and kept, so later readings count from there.
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The first reading starts the clock.
[[maybe_unused]] const double startup = SystemSecondsSinceStartup();

std::function<double()>& InjectedRealClock() {
    // Created on first use, so it is ready even for a call made during static initialization.
    static std::function<double()> clock;
    return clock;
}

const Clock& Current() { return inPhysicsStep ? fixed : scaled; }

}  // namespace

float DeltaTime() { return Current().delta; }
float Now() { return static_cast<float>(NowAsDouble()); }
double NowAsDouble() { return Current().now; }

float UnscaledDeltaTime() { return unscaled.delta; }
float UnscaledTime() { return static_cast<float>(unscaled.now); }
double UnscaledTimeAsDouble() { return unscaled.now; }

float FixedDeltaTime() { return fixed.delta; }
// With steps of 0.02, scaled time 0.05 and the last step at 0.04, the share is 0.5.
float PhysicsStepShare() { return Math::Clamp01(static_cast<float>(scaled.now - fixed.now) / fixed.delta); }

float RealtimeSinceStartup() { return static_cast<float>(RealtimeAsDouble()); }
double RealtimeAsDouble() { return InjectedRealClock() ? InjectedRealClock()() : SystemSecondsSinceStartup(); }
double SecondsIntoFrame() { return std::max(RealtimeAsDouble() - frameBeganAt, 0.0); }

void SetRealClock(std::function<double()> secondsSinceStartup) {
    InjectedRealClock() = std::move(secondsSinceStartup);
    frameBeganAt = RealtimeAsDouble();  // the frame under way is read by the new clock from now on
}

bool IsRealClockTheSystems() { return !InjectedRealClock(); }

void Reset() {
    scaled = {};
    unscaled = {};
    fixed = {.delta = FIRST_PHYSICS_STEP};
    inPhysicsStep = false;
    timeScale = 1;
    maximumDeltaTime = FIRST_MAXIMUM_DELTA_TIME;
    InjectedRealClock() = nullptr;
    // Read after the injected clock is dropped, so that the frame start is in system time.
    frameBeganAt = RealtimeAsDouble();
}

int FrameCount() { return frameCount; }

float TimeScale() { return timeScale; }
void SetTimeScale(float scale) { timeScale = Math::Max(scale, 0.0f); }

void BeginFrame(float unscaledDeltaTime) {
    ++frameCount;
    frameBeganAt = RealtimeAsDouble();
    inPhysicsStep = false;
    unscaled.Advance(Math::Max(unscaledDeltaTime, 0.0f));
    // The cap applies before the scale: a frame of 0.5 at scale 2 advances scaled time by 2/3,
    // while unscaled time gets the full 0.5.
    scaled.Advance(Math::Min(unscaled.delta, maximumDeltaTime) * timeScale);
}

bool NextPhysicsStep() {
    // A frame that brings scaled time to 0.05 runs steps at 0.02 and 0.04; the remaining 0.01
    // carries over. The call that returns false also switches DeltaTime and Now back to scaled
    // time, so loop until then.
    inPhysicsStep = fixed.now + fixed.delta <= scaled.now;
    if (inPhysicsStep) fixed.Advance(fixed.delta);
    return inPhysicsStep;
}

}  // namespace engine::Time
