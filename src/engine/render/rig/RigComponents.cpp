/*
 * Works out how a virtual camera follows its target, shakes and shifts. Each component changes the
 * `CameraState` that the stages before it have left. The body components set the raw position,
 * while noise and offset add only to the corrections, so a shake does not leak into the next
 * frame's damping.
 */
#include "engine/render/rig/RigComponents.h"

#include "engine/reflect/Reflect.h"

namespace engine {
namespace {

// The share of a gap that is closed in one step.
float CatchUp(float damping, float deltaTime) {
    // With a damping of 1, a step of 0.5 leaves 0.01 ^ 0.5 = 0.1 of the gap, and two such steps
    // leave 0.01, just as one step of 1 does. The pace therefore does not depend on the frame
    // rate.
    constexpr float LEFT_AFTER_DAMPING = 0.01f;
    return damping <= 0 || deltaTime < 0 ? 1 : 1 - Math::Pow(LEFT_AFTER_DAMPING, deltaTime / damping);
}

// Wanders smoothly between -1 and 1, with a new goal at every whole time.
float Wander(float time, int channel) {
    const int step = Math::FloorToInt(time);
    // The seed comes from step and channel, so a goal is found again without being stored.
    // Channels have to stay below 64, or they repeat those of the next step.
    const auto goal = [channel](int index) { return RandomGenerator(index * 64 + channel).Range(-1.0f, 1.0f); };
    return Math::SmoothStep(goal(step), goal(step + 1), time - step);
}

Vector3 Sum(const List<NoiseLayer>& layers, float time, int firstChannel) {
    Vector3 total;
    int channel = firstChannel;
    for (const NoiseLayer& layer : layers) {
        for (int axis = 0; axis < 3; ++axis)
            total[axis] += layer.amplitude[axis] * Wander(time * layer.frequency, channel++);
    }
    return total;
}

}  // namespace

REFLECT(FramingTransposer, RigComponent) {
    FIELD(targetOffset);
    FIELD(cameraDistance);
    FIELD(damping);
    FIELD(deadZoneWidth);
    FIELD(deadZoneHeight);
}

REFLECT(HardLockToTarget, RigComponent) {}

REFLECT(NoiseLayer) {
    FIELD(amplitude);
    FIELD(frequency);
}

REFLECT(NoiseSettings, Asset) {
    FIELD(position);
    FIELD(rotation);
}

REFLECT(CameraNoise, RigComponent) {
    FIELD(profile);
    FIELD(amplitudeGain);
    FIELD(frequencyGain);
}

REFLECT(CameraOffset, RigExtension) {
    FIELD(offset);
    FIELD(applyAfter);
}

void FramingTransposer::Apply(const VirtualCamera& camera, CameraState& state, float deltaTime) {
    if (!camera.follow) return;
    const Vector3 goal =
        camera.follow->Position() + targetOffset + state.rawOrientation * Vector3::BACK * cameraDistance;
    Vector3 remaining = state.rawOrientation.Inverse() * (goal - state.rawPosition);
    const Vector3 slack = deltaTime < 0 ? Vector3() : DeadZoneHalfExtents(state.lens);
    for (int axis = 0; axis < 3; ++axis) {
        // Only the part beyond the dead zone is closed. A gap of 5 with a slack of 2 has 3
        // outside; closing 0.9 of that leaves 2.3.
        const float outside = Math::Sign(remaining[axis]) * std::max(Math::Abs(remaining[axis]) - slack[axis], 0.0f);
        remaining[axis] -= outside * CatchUp(damping[axis], deltaTime);
    }
    state.rawPosition = goal - state.rawOrientation * remaining;
}

Vector3 FramingTransposer::DeadZoneHalfExtents(const Lens& lens) const {
    const float halfHeight = lens.orthographicSize;
    const float halfWidth = halfHeight * lens.aspect;
    return {halfWidth * deadZoneWidth, halfHeight * deadZoneHeight, 0};
}

void HardLockToTarget::Apply(const VirtualCamera& camera, CameraState& state, float deltaTime) {
    if (camera.follow) state.rawPosition = camera.follow->Position();
}

void CameraNoise::Apply(const VirtualCamera& camera, CameraState& state, float deltaTime) {
    if (!profile) return;
    // A jump has a negative `deltaTime` and must not turn the clock back.
    clock += std::max(deltaTime, 0.0f) * frequencyGain;
    // Each layer takes three channels, so ten position layers use 0 to 29 and stay clear of the
    // rotation's, which start at 32.
    state.positionCorrection += state.CorrectedOrientation() * Sum(profile->position, clock, 0) * amplitudeGain;
    state.orientationCorrection *= Quaternion::Euler(Sum(profile->rotation, clock, 32) * amplitudeGain);
}

void CameraOffset::AfterStage(Ref<VirtualCamera> camera, RigStage stage, CameraState& state, float deltaTime) {
    // This is called after each stage, and the check keeps the offset from being added more than
    // once in an update.
    if (stage == applyAfter) state.positionCorrection += state.rawOrientation * offset;
}

}  // namespace engine
