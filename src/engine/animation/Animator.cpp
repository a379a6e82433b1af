/*
 * Plays a controller on one object, with an `AnimatorRun` for the state and a `Pose` for what it
 * writes, both made when `Run` first needs them. A driver can take over the updates: a getter then
 * calls `Settle` so that the driver catches up first, and a change calls `TakeBack`, which settles
 * and then dismisses the driver. A new method that reads or changes the state has to begin with
 * one of the two, or it works on stale values.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorRun.h"
#include "engine/animation/Pose.h"
#include "engine/animation/UpdateList.h"
#include "engine/core/ScopeGuard.h"
#include "engine/reflect/Reflect.h"

namespace engine {
namespace {

AnimatorRun::Layer* LayerOf(AnimatorRun* run, int index) { return run ? run->FindLayer(index) : nullptr; }

}  // namespace

REFLECT(Animator, Behaviour) {
    FIELD(controller);
    FIELD(speed);
    FIELD(unscaledTime);
    FIELD(keepStateOnDisable);
    METHOD(SetTriggerByName);
    METHOD(PlayByName);
}

Animator::Animator() = default;

Animator::~Animator() = default;

void Animator::SetController(const Ref<AnimatorController>& value) {
    if (value == controller) return;
    TakeBack();
    // Dropped while the old controller is still set, as the run's indices of states and parameters
    // belong to that one.
    DropRun();
    controller = value;
}

void Animator::SetSpeed(float value) {
    // Settles first, so the time up to now is played at the old speed; the two setters below keep
    // the same order.
    TakeBack();
    speed = value;
}

void Animator::SetUsesUnscaledTime(bool value) {
    TakeBack();
    unscaledTime = value;
}

void Animator::SetKeepStateOnDisable(bool value) {
    TakeBack();
    keepStateOnDisable = value;
}

void Animator::Hold(AnimatorDriver& by) {
    driver = &by;
    held = true;
}

// A watching driver is not asked to catch up, since `held` stays false; it merely learns through
// `OnReleased` of the first change from outside.
void Animator::Watch(AnimatorDriver& by) {
    Release();
    driver = &by;
}

void Animator::Release() {
    if (!driver) return;
    // Settles through `driver`, so it has to come before that is cleared. Unlike in `TakeBack`,
    // nothing tells the driver.
    Settle();
    driver = nullptr;
    held = false;
    if (IsActiveAndEnabled()) UpdateList<Animator>::Join(*this);
}

bool Animator::HasPendingPlay() const {
    // Reads `run` itself, since `Run` could make one just to find nothing pending.
    AnimatorRun* const current = run.Get();
    if (!current) return false;
    for (int layer = 0; layer < LayerCount(); ++layer) {
        if (current->FindLayer(layer)->request) return true;
    }
    return false;
}

// The driver may play and update the animator while it brings it up to date; nothing it does then asks again.
void Animator::Settle() const {
    if (!held || driverActing) return;
    driverActing = true;
    const ScopeGuard guard([this] { driverActing = false; });
    driver->BringUpToDate(const_cast<Animator&>(*this));
}

void Animator::TakeBack() {
    if (!driver || driverActing) return;
    Settle();
    // Cleared before `OnReleased`, so that a change made from there finds no driver and does not
    // release it twice.
    AnimatorDriver* const previous = std::exchange(driver, nullptr);
    held = false;
    if (IsActiveAndEnabled()) UpdateList<Animator>::Join(*this);
    previous->OnReleased(*this);
}

List<AnimatorParameter> Animator::Parameters() const {
    return controller ? controller->Parameters() : List<AnimatorParameter>();
}

float Animator::GetFloat(AnimatorName name) const { return static_cast<float>(GetParameter(name)); }

int Animator::GetInteger(AnimatorName name) const { return Math::ToInt(GetParameter(name)); }

bool Animator::GetBool(AnimatorName name) const { return GetParameter(name) != 0; }

void Animator::SetFloat(AnimatorName name, float value) { SetParameter(name, value); }

void Animator::SetInteger(AnimatorName name, int value) { SetParameter(name, value); }

void Animator::SetBool(AnimatorName name, bool value) { SetParameter(name, value); }

void Animator::SetTrigger(AnimatorName name) { SetParameter(name, 1); }

void Animator::ResetTrigger(AnimatorName name) { SetParameter(name, 0); }

// A double carries each `int` exactly and flags as 0 or 1. An unknown name or a missing run reads
// as 0.
double Animator::GetParameter(AnimatorName name) const {
    Settle();
    const AnimatorRun* current = Run();
    const int index = current ? controller->Data()->FindParameter(name.hash) : NO_INDEX;
    return index == NO_INDEX ? 0 : current->GetParameter(index);
}

void Animator::SetParameter(AnimatorName name, double value) {
    TakeBack();
    AnimatorRun* current = Run();
    const int index = current ? controller->Data()->FindParameter(name.hash) : NO_INDEX;
    if (index != NO_INDEX) current->SetParameter(index, value);
}

int Animator::LayerCount() const { return controller ? static_cast<int>(controller->Data()->layers.size()) : 0; }

float Animator::GetLayerWeight(int layer) const {
    Settle();
    const AnimatorRun::Layer* found = LayerOf(Run(), layer);
    return found ? found->weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    TakeBack();
    AnimatorRun::Layer* found = LayerOf(Run(), layer);
    if (found && layer > 0) found->weight = Math::Clamp01(weight);
}

void Animator::Play(AnimatorName state, int layer, std::optional<float> normalizedTime) {
    if (layer != ANY_LAYER) {
        RequestState(layer, state, normalizedTime);
        return;
    }
    for (int index = 0; index < LayerCount(); ++index) {
        if (RequestState(index, state, normalizedTime)) return;
    }
}

// False where the layer has no such state.
bool Animator::RequestState(int layer, AnimatorName state, std::optional<float> normalizedTime) {
    // Without a controller the count is 0, so this test also guards the access below.
    if (layer < 0 || layer >= LayerCount()) return false;
    const int index = controller->Data()->layers[layer].FindState(state.hash);
    if (index == NO_INDEX) return false;
    // Taken back after the state is found, so a name that fits no layer leaves the driver in
    // charge.
    TakeBack();
    if (AnimatorRun::Layer* found = LayerOf(Run(), layer)) found->request = {{index, normalizedTime}};
    return true;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    Settle();
    const AnimatorRun::Layer* found = LayerOf(Run(), layer);
    return found ? found->Current().Info() : AnimatorStateInfo();
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
    return IsInTransition(layer) ? LayerOf(Run(), layer)->playing.Info() : AnimatorStateInfo();
}

bool Animator::IsInTransition(int layer) const {
    Settle();
    const AnimatorRun::Layer* found = LayerOf(Run(), layer);
    return found && found->IsFading();
}

Ref<AnimationClip> Animator::GetCurrentClip(int layer) const {
    Settle();
    const AnimatorRun::Layer* found = LayerOf(Run(), layer);
    return found ? found->Current().clip : nullptr;
}

List<Ref<StateBehaviour>> Animator::AllBehaviours() const {
    Settle();
    const AnimatorRun* current = Run();
    return current ? current->Behaviours() : List<Ref<StateBehaviour>>();
}

void Animator::Update(float seconds) {
    TakeBack();
    Advance(seconds);
}

void Animator::Advance(float seconds) {
    AnimatorRun* current = Run();
    // An inactive object stands still, except while its driver catches up on time from before it
    // was deactivated.
    if (current && (Host().IsActiveInHierarchy() || driverActing)) current->Update(seconds * speed);
}

void Animator::Rebind() {
    TakeBack();
    DropRun();
    // Taken out before it writes, so anything the writes set off finds no old pose here, while the
    // local reference keeps it alive. The next run makes a new one.
    if (const Ref<Pose> previous = std::exchange(pose, nullptr)) previous->WriteDefaults();
}

void Animator::WriteDefaultValues() {
    TakeBack();
    if (pose) pose->WriteDefaults();
}

// A yard of thousands of animators would otherwise wait on memory for every animator, its pose and what that writes.
void Animator::UpdateAll(float deltaTime, float unscaledDeltaTime) {
    ++updatesBegun;
    UpdateList<Animator>::ForEach(
        [=](Animator& animator) { animator.Advance(animator.unscaledTime ? unscaledDeltaTime : deltaTime); },
        [](const Animator& animator, int stage) { animator.Prefetch(stage); }, PREFETCH_STAGES);
}

void Animator::Prefetch(int stage) const {
    if (stage == 0) {
        __builtin_prefetch(this);
        __builtin_prefetch(&pose);
    } else if (stage == 1) {
        // Each stage follows pointers that an earlier one has asked for, so reading them need not
        // wait as long; from stage 2 on the pose counts its own stages from 0.
        PrefetchHost();
        __builtin_prefetch(run.Get());
        __builtin_prefetch(pose.Get());
    } else if (const Pose* shown = pose.Get()) {
        shown->Prefetch(stage - 2);
    }
}

void Animator::OnEnable() {
    if (!held) UpdateList<Animator>::Join(*this);
}

void Animator::OnActiveChanged(bool active) {
    // Comes before the run is dropped, as the driver still needs it to catch up.
    if (!active) TakeBack();
    // The state is kept if the object went inactive with `keepStateOnDisable` set; disabling the
    // component alone on an active object drops it either way.
    if (!active && (!keepStateOnDisable || Host().IsActiveInHierarchy())) DropRun();
}

// Null where there is nothing to keep a state in. The object may be active before this component has heard of it, so
// that a neighbour can set parameters from its own `OnCreate`.
AnimatorRun* Animator::Run() const {
    if (!controller || IsDestroyed()) return nullptr;
    // A driver brings a held animator up to date as its object is deactivated, before the run is let go.
    if (!Host().IsActiveInHierarchy()) return keepStateOnDisable || driverActing ? run.Get() : nullptr;
    if (!run) {
        // The pose outlives its runs: after `SetController` the next run gets the same one, and
        // `WriteDefaultValues` still has one to work with in between.
        if (!pose) pose = New<Pose>();
        run = New<AnimatorRun>(const_cast<Animator&>(*this), pose);
    }
    return run.Get();
}

void Animator::DropRun() {
    if (run) run->Stop();
    run = nullptr;
}

}  // namespace engine
