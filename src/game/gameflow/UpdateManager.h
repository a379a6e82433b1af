#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/gameflow/ICustomUpdatable.h"

namespace hollowmere {

// Systems that are stepped together, in list order.
class ScheduledUpdate : public Object {
public:
    float updateInterval = 0;  // seconds of one step; 0 or less runs once a frame
    List<Ref<ICustomUpdatable>> customUpdatables;
    float accumulatedTime = 0;  // scaled seconds that no step has consumed yet

    void Construct(Ref<ICustomUpdatable> updatable, float interval);
    void Construct(List<Ref<ICustomUpdatable>> updatables, float interval);

    void CallUpdate(float deltaTime, bool applyTimeMultiplier);
    std::string ToString() const;
};

// Turns frame time into whole steps of each group. Faster time means more steps, never longer ones.
class UpdateManager : public Behaviour {
public:
    float timeMultiplier = 1;

    // While this is off, no gameplay system advances.
    bool IsActive() const { return isActive; }
    void SetIsActive(bool value) { isActive = value; }

    float TimeMultiplier() const { return timeMultiplier; }
    void SetTimeSpeedMultiplier(float value) { timeMultiplier = value; }

    void AddScheduledUpdate(const Ref<ScheduledUpdate>& scheduledUpdate);

private:
    void OnFrame() override;

    List<Ref<ScheduledUpdate>> scheduledUpdates;
    bool isActive = false;
};

}  // namespace hollowmere
