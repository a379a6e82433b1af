/*
 * Chooses the virtual camera in charge and hands its result to the real one. Enabled virtual
 * cameras stand in a queue, from which the brain takes the top one after each frame. That one
 * starts a new `CameraState` and takes it through the four stages. The brain then applies the
 * corrected pose and the lens, and raises `OnCameraUpdated`, even when there is no virtual camera.
 */
#include "engine/render/rig/VirtualCamera.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

List<Weak<VirtualCamera>> queue;  // among equal priorities the last one wins

}  // namespace

REFLECT_ENUM(RigStage);

REFLECT(Lens) {
    FIELD(orthographicSize);
    FIELD(nearClipPlane);
    FIELD(farClipPlane);
}

REFLECT(RigComponent, Behaviour) {}

REFLECT(RigExtension, Behaviour) {}

REFLECT(VirtualCamera, Behaviour) {
    FIELD(priority);
    FIELD(follow);
    FIELD(lens);
}

REFLECT(CameraBrain, Behaviour) {}

Ref<VirtualCamera> VirtualCamera::Top() {
    Ref<VirtualCamera> top;
    for (const Weak<VirtualCamera>& camera : queue) {
        if (camera && (!top || camera->priority >= top->priority)) top = camera;
    }
    return top;
}

void VirtualCamera::MoveToTopOfPrioritySubqueue() {
    // Only a camera that was in the queue is added again, so a disabled one cannot get in this
    // way.
    if (queue.Remove(this)) queue.Add(this);
}

void VirtualCamera::OnEnable() {
    queue.Add(this);
    InvalidatePreviousState();
}

void VirtualCamera::OnDisable() { queue.Remove(this); }

void VirtualCamera::UpdateState(float deltaTime) {
    if (!previousStateIsValid) deltaTime = -1;
    const Ref<Transform> transform = GetTransform();
    // The transform still has the raw position of the last update, and damping eases from there.
    state = {.rawPosition = transform->Position(), .rawOrientation = transform->Rotation(), .lens = lens};
    for (const RigStage stage : {RigStage::Body, RigStage::Aim, RigStage::Noise, RigStage::Finalize}) {
        RunStage(stage, deltaTime);
    }
    // The corrections are left out, or each frame's shake would be added to the start of the next.
    transform->SetPosition(state.rawPosition);
    previousStateIsValid = true;
}

void VirtualCamera::RunStage(RigStage stage, float deltaTime) {
    const Ref<RigComponent> worker = GetComponents<RigComponent>().Find(
        [stage](const Ref<RigComponent>& component) { return component->IsEnabled() && component->Stage() == stage; });
    if (worker) worker->Apply(*this, state, deltaTime);
    for (const Ref<RigExtension>& extension : GetComponents<RigExtension>()) {
        // An extension that fails does not keep the others or the later stages from running.
        if (extension->IsEnabled()) Guarded([&] { extension->AfterStage(this, stage, state, deltaTime); });
    }
}

void CameraBrain::OnAfterFrame() { UpdateCamera(Time::DeltaTime()); }

void CameraBrain::UpdateCamera(float deltaTime) {
    const Ref<VirtualCamera> top = VirtualCamera::Top();
    // A camera that was not live may have an old position, so it jumps to its target instead of
    // easing from there.
    if (top && top != live) top->InvalidatePreviousState();
    live = top;

    if (const Ref<Camera> camera = GetComponent<Camera>(); camera && top) {
        // Has to come before the update, which copies the lens into the state, where the dead
        // zone's width is worked out from the aspect.
        top->lens.aspect = camera->Aspect();
        top->UpdateState(deltaTime);
        const CameraState& state = top->State();
        GetTransform()->SetPositionAndRotation(state.CorrectedPosition(), state.CorrectedOrientation());
        camera->orthographicSize = state.lens.orthographicSize;
        camera->nearClipPlane = state.lens.nearClipPlane;
        camera->farClipPlane = state.lens.farClipPlane;
    }
    OnCameraUpdated(this);
}

}  // namespace engine
