#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Routine.h"

namespace engine {

// A component with a life cycle. An exception in a hook is logged and ends only that hook.
class Behaviour : public Component {
public:
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);

    // True between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return running; }

    // Runs the routine to its first wait. It goes on while the behaviour is disabled, and ends when the object is
    // deactivated or destroyed. On an inactive object an error is logged and nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle routine);
    void StopAllRoutines();

protected:
    // Once, inside the call that first makes the object active, even when the behaviour is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first per-frame hook.
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}
    // After `OnDisable`, and only if `OnCreate` ran.
    virtual void OnDestroy() {}

    // Per-frame hooks of a lower order run earlier; those of one order run in the order of enabling.
    virtual int FrameOrder() const { return 0; }

private:
    REFLECTED(Behaviour);
    friend class HookQueue;

    // Override these freely. They are private here because the defaults must not be called by an override: they take
    // the behaviour off the frame's lists, which is how a behaviour without them comes to cost nothing.
    virtual void OnFrame();
    virtual void OnAfterFrame();
    virtual void OnPhysicsStep();

    void FollowActivity() final;
    void EndLifeCycle() final;
    bool TakesNotifications() const final { return running; }
    void BeginRunning();
    void EndRunning();

    enum class Creation : uint8_t { Pending, Running, Done };

    bool enabled = true;
    Creation creation = Creation::Pending;
    bool running = false;
    // A bit for each hook whose default ran, which takes the behaviour off that hook's queue for good.
    uint8_t declinedHooks = 0;
    // Where the behaviour stands in the queue of each hook; -1 for none.
    std::array<int32_t, 4> queuePlaces{-1, -1, -1, -1};
    RoutineSet routines;
};

}  // namespace engine
