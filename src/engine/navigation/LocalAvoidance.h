#pragma once

namespace engine {

class AvoidanceAgent;

// Steps every enabled `AvoidanceAgent`. It needs neither graphs nor a pathfinder.
namespace LocalAvoidance {

// 30 unless changed. There is at most one step in a frame, since agents move only once in each.
int StepsPerSecond();
void SetStepsPerSecond(int rate);

// The main loop calls this through `Navigation`.
void Update(float deltaTime);

// Agents do this themselves when they are enabled and disabled.
void Add(Ref<AvoidanceAgent> agent);
void Remove(Ref<AvoidanceAgent> agent);

// A run that stops leaves the next one no agents, the usual rate and no part of a step: its first steps then fall on
// the same frames as a launch's, whatever frames the run before it had.
void Forget();

}  // namespace LocalAvoidance

}  // namespace engine
