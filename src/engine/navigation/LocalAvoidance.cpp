/*
 * Collects frame time until a step is due, then runs one AvoidanceStep over the registered agents.
 * The agents, the rate and the collected time are shared state that lasts until Forget resets it.
 */
#include "engine/navigation/LocalAvoidance.h"

#include "engine/navigation/detail/AvoidanceStep.h"

namespace engine::LocalAvoidance {
namespace {

constexpr int USUAL_STEPS_PER_SECOND = 30;

List<Weak<AvoidanceAgent>> agents;
int stepsPerSecond = USUAL_STEPS_PER_SECOND;
float sinceLastStep = 0;

}  // namespace

int StepsPerSecond() { return stepsPerSecond; }

void SetStepsPerSecond(int rate) { stepsPerSecond = Math::Max(rate, 1); }

void Update(float deltaTime) {
    // Without some slack, two frames at 60 Hz would often just miss a step at 30 Hz.
    constexpr float SLACK = 0.9f;
    sinceLastStep += deltaTime;
    if (sinceLastStep * stepsPerSecond < SLACK) return;
    // The step gets all the time collected and nothing is carried over, so a long frame makes one
    // long step.
    const float elapsed = std::exchange(sinceLastStep, 0);
    if (!agents.IsEmpty()) detail::AvoidanceStep(agents, elapsed).Run();
}

void Add(Ref<AvoidanceAgent> agent) { agents.AddUnique(agent); }

void Remove(Ref<AvoidanceAgent> agent) { agents.Remove(agent); }

void Forget() {
    agents.Clear();
    stepsPerSecond = USUAL_STEPS_PER_SECOND;
    sinceLastStep = 0;
}

}  // namespace engine::LocalAvoidance
