/*
 * Steps each registered group from the frame callback, either once with the frame's own time or in
 * fixed steps paid for out of an accumulator. The multiplier enters once on both paths: inside
 * CallUpdate for groups without an interval, and in the accumulated time for the others.
 */
#include "game/gameflow/UpdateManager.h"

#include "engine/reflect/Reflect.h"
#include "game/gameflow/MainGame.h"

namespace hollowmere {

REFLECT(UpdateManager, Behaviour) {}

void ScheduledUpdate::Construct(Ref<ICustomUpdatable> updatable, float interval) {
    Construct(List<Ref<ICustomUpdatable>>{updatable}, interval);
}

void ScheduledUpdate::Construct(List<Ref<ICustomUpdatable>> updatables, float interval) {
    customUpdatables = std::move(updatables);
    updateInterval = interval;
}

void ScheduledUpdate::CallUpdate(float deltaTime, bool applyTimeMultiplier) {
    if (applyTimeMultiplier) deltaTime *= MainGame::GetUpdateManager()->timeMultiplier;
    for (const Ref<ICustomUpdatable>& updatable : customUpdatables.Items()) updatable->CustomUpdate(deltaTime);
}

std::string ScheduledUpdate::ToString() const {
    return Format("{0} systems every {1} s", customUpdatables.Count(), updateInterval);
}

void UpdateManager::AddScheduledUpdate(const Ref<ScheduledUpdate>& scheduledUpdate) {
    if (!scheduledUpdates.AddUnique(scheduledUpdate)) {
        Log::Warning("Already added scheduled update: {0}", scheduledUpdate->ToString());
    }
}

void UpdateManager::OnFrame() {
    if (!isActive) return;

    const float scaledFrameTime = timeMultiplier * Time::DeltaTime();
    for (const Ref<ScheduledUpdate>& group : scheduledUpdates) {
        if (group->updateInterval <= 0) {
            group->CallUpdate(Time::DeltaTime(), true);
            continue;
        }
        // With an interval of 0.1 s and nothing saved up, a frame of 0.05 s at a multiplier of 5
        // adds 0.25, so two steps of 0.1 run and 0.05 stays for the next frame.
        group->accumulatedTime += scaledFrameTime;
        while (group->accumulatedTime >= group->updateInterval) {
            group->CallUpdate(group->updateInterval, false);
            // Only now, so that a step that threw is tried again in the next frame.
            group->accumulatedTime -= group->updateInterval;
        }
    }
}

}  // namespace hollowmere
