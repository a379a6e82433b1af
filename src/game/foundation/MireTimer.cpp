/*
 * Runs delayed callbacks from one service that outlives the scenes. `AddTimer` takes an idle
 * record, arms it and puts it among the active ones; `OnFrame` steps those with the scaled time,
 * and a record that has completed or was stopped goes back to the idle ones on a following step.
 */
#include "game/foundation/MireTimer.h"

#include "engine/reflect/Reflect.h"
#include "game/foundation/PersistentService.h"

namespace MirelightTechnology {
namespace {

Weak<MireTimer> instance;

}  // namespace

REFLECT(MireTimer, Behaviour) {}

void Timer::Init(float seconds, Callback<> completion, Callback<void(float)> update) {
    Refresh();
    // The end is a fixed moment: 2 seconds asked for at time 10 gives 12.
    endTime = Time::Now() + seconds;
    onUpdate = std::move(update);
    Arm(std::move(completion));
}

void Timer::Update(float currentTime, float deltaTime) {
    // The first step after arming only clears the mark, so `onUpdate` is skipped in it as well,
    // and a timer of 0 seconds completes on the second step.
    if (std::exchange(justStarted, false)) return;
    Guarded([&] { onUpdate(deltaTime); });
    // `isActive` is read after `onUpdate`, which may have stopped this very timer.
    if (isActive && currentTime >= endTime) OnComplete();
}

void Timer::Stop() {
    isActive = false;
    onComplete = nullptr;
    onUpdate = nullptr;
}

void Timer::Refresh() {
    Disarm();
    endTime = 0;
}

Ref<MireTimer> MireTimer::Instance() {
    if (!instance) instance = CreatePersistentService<MireTimer>("MireTimer");
    return instance;
}

int MireTimer::AddTimer(float seconds, Callback<> onComplete, Callback<void(float)> onUpdate) {
    if (!onComplete) {
        Log::Error("Trying to add timer without complete action");
        return Timer::NO_ID;
    }
    const Ref<Timer> timer = GetTimer();
    timer->Init(seconds, std::move(onComplete), std::move(onUpdate));
    Instance()->timers.AddActive(timer);
    return timer->id;
}

// Stopping does not make the service: it is often called while the scenes are torn down.
bool MireTimer::Stop(int id) { return instance && instance->timers.Stop(id); }

void MireTimer::StopAll() {
    if (instance) instance->timers.StopAll();
}

void MireTimer::ForceCompleteAll() {
    if (instance) instance->timers.CompleteAll();
}

Ref<Timer> MireTimer::GetTimer() { return As<Timer>(Instance()->timers.TakeIdle()); }

void MireTimer::OnFrame() {
    const float now = Time::Now();
    const float deltaTime = Time::DeltaTime();
    timers.Step([=](WaitRecord& timer) { static_cast<Timer&>(timer).Update(now, deltaTime); });
}

}  // namespace MirelightTechnology
