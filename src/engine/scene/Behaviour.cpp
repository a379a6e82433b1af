/*
 * Turns the activity of a scene object into hook calls on its components. `FollowActivity`
 * compares the state last reported with the one that should hold now and calls hooks only for the
 * difference. `Behaviour` adds creation, routines and a place in the frame's hook queues. State is
 * written before the hook it belongs to, so that a hook may call back in.
 */
#include "engine/scene/Behaviour.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/HookQueue.h"

namespace engine {

REFLECT(Component, SceneElement) {}

namespace {

// Never destroyed: static handles still let go of their components while the program exits.
std::unordered_map<const Component*, Ref<SceneObject>>& FormerHosts() {
    static auto& hosts = *new std::unordered_map<const Component*, Ref<SceneObject>>;
    return hosts;
}

}  // namespace

Component::~Component() {
    if (keepsFormerHost) FormerHosts().erase(this);
}

void Component::KeepFormerHost() {
    if (!host) return;
    // The entry's reference keeps the object from being freed while `host` still points to it.
    FormerHosts().insert_or_assign(this, Ref<SceneObject>(host));
    keepsFormerHost = true;
}

void Component::WatchTransform() { Host().transform->watched = true; }

bool Component::ShouldBeActive() const { return !dying && host && host->activeInHierarchy; }

void Component::FollowActivity() {
    const bool active = ShouldBeActive();
    if (active == knownActive) return;
    knownActive = active;
    Guarded([&] { OnActiveChanged(active); });
}

void Component::Retire() {
    if (dying) return;
    // With this set `ShouldBeActive` answers false, so the next call reports inactivity, stops the
    // routines and runs `OnDisable` before `EndLifeCycle` comes to `OnDestroy`.
    dying = true;
    FollowActivity();
    EndLifeCycle();
}

REFLECT(Behaviour, Component) {
    FIELD(enabled);
    METHOD(SetEnabled);
    AFTER_FIELD_SET(FollowActivity);
}

void Behaviour::SetEnabled(bool value) {
    if (value == enabled) return;
    enabled = value;
    // Until `OnCreate` has returned only the flag changes; `FollowActivity` reads it after
    // creation.
    if (creation == Creation::Done) FollowActivity();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (ShouldBeActive()) return routines.Start(std::move(routine));
    Log::Error("{0} can't start a routine: its object [{1}] is inactive", TypeOf(*this).Name(), Host().Path());
    return {};
}

void Behaviour::StopRoutine(RoutineHandle routine) { routine.Stop(); }

void Behaviour::StopAllRoutines() { routines.StopAll(); }

void Behaviour::OnFrame() { HookQueue::Decline(*this, HookQueue::Hook::Frame); }

void Behaviour::OnAfterFrame() { HookQueue::Decline(*this, HookQueue::Hook::AfterFrame); }

void Behaviour::OnPhysicsStep() { HookQueue::Decline(*this, HookQueue::Hook::PhysicsStep); }

// Any hook may change anything, so each step looks afresh at what is and at what should be.
void Behaviour::FollowActivity() {
    if (creation == Creation::Pending && ShouldBeActive()) {
        // While this is `Running`, a call from inside `OnCreate` neither creates again nor begins
        // running, since `shouldRun` asks for `Done`.
        creation = Creation::Running;
        Guarded([this] { OnCreate(); });
        creation = Creation::Done;
    }
    Component::FollowActivity();
    if (!ShouldBeActive()) routines.StopAll();

    // A disabled behaviour on an active object gets `OnCreate` but not `OnEnable`; a later
    // `SetEnabled(true)` finds `Done` and begins running.
    const bool shouldRun = creation == Creation::Done && enabled && ShouldBeActive();
    if (shouldRun && !running) {
        BeginRunning();
    } else if (running && !shouldRun) {
        EndRunning();
    }
}

void Behaviour::BeginRunning() {
    running = true;
    HookQueue::Join(*this);
    Guarded([this] { OnEnable(); });
}

void Behaviour::EndRunning() {
    running = false;
    HookQueue::Leave(*this);
    Guarded([this] { OnDisable(); });
}

void Behaviour::EndLifeCycle() {
    if (creation != Creation::Pending) Guarded([this] { OnDestroy(); });
}

}  // namespace engine
