#pragma once

#include <functional>

// The clocks, in seconds. All but the real one stand still during a frame; the main loop advances them.
namespace engine::Time {

// Scaled time. Inside a physics step these give the step's length and time.
float DeltaTime();
float Now();
double NowAsDouble();

// Frame time that ignores the time scale.
float UnscaledDeltaTime();
float UnscaledTime();
double UnscaledTimeAsDouble();

// The length of a physics step, 0.02 at first, and the scaled time of the latest one.
float FixedDeltaTime();
// How far scaled time has gone from the latest step towards the next, from 0 to 1.
float PhysicsStepShare();

// The time since the program started, read at the moment of the call. Any thread may ask.
float RealtimeSinceStartup();
double RealtimeAsDouble();

// The real seconds since the frame began, by the same clock.
double SecondsIntoFrame();

// The number of frames begun.
int FrameCount();

// A change counts from the next frame. At 0 scaled time stands still and no physics step runs.
float TimeScale();
void SetTimeScale(float scale);

// For the main loop:
//     Time::BeginFrame(elapsed);
//     while (Time::NextPhysicsStep()) StepPhysics();
void BeginFrame(float unscaledDeltaTime);
bool NextPhysicsStep();

// Puts every clock back to zero, with the first step length, scale and cap, and the system's real clock, as a new
// run begins. The frame count goes on, so that a frame noted in one run never matches a frame of the next.
void Reset();

// Replaces the real clock, which also drives an injected date: SetRealClock(Time::UnscaledTimeAsDouble) ties it to the
// frames of a test. An empty function restores the system's clock.
void SetRealClock(std::function<double()> secondsSinceStartup);
// Whether the real clock is the system's, not one put in its place.
bool IsRealClockTheSystems();

}  // namespace engine::Time
