#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/rig/VirtualCamera.h"

namespace engine {

// Keeps the follow target in the middle of the view.
class FramingTransposer : public RigComponent {
public:
    Vector3 targetOffset;  // in the world
    float cameraDistance = 30;
    // Seconds to catch up, all but a hundredth, along the camera's right, up and forward axes.
    Vector3 damping;
    // Shares of the screen's width and height round its centre in which the target may move without the camera
    // following it; beyond them the camera only closes the gap to their edge. A jump always centres the target.
    float deadZoneWidth = 0;
    float deadZoneHeight = 0;

    RigStage Stage() const override { return RigStage::Body; }
    void Apply(const VirtualCamera& camera, CameraState& state, float deltaTime) override;

private:
    REFLECTED(FramingTransposer);

    // Half the dead zone in world units along the camera's right, up and forward axes.
    Vector3 DeadZoneHalfExtents(const Lens& lens) const;
};

// Puts the camera on the follow target.
class HardLockToTarget : public RigComponent {
public:
    RigStage Stage() const override { return RigStage::Body; }
    void Apply(const VirtualCamera& camera, CameraState& state, float deltaTime) override;

private:
    REFLECTED(HardLockToTarget);
};

struct NoiseLayer {
    Vector3 amplitude;  // along or about the camera's axes
    float frequency = 1;
};

class NoiseSettings : public Asset {
public:
    List<NoiseLayer> position;
    List<NoiseLayer> rotation;  // degrees

private:
    REFLECTED(NoiseSettings);
};

// Shakes the camera while it has a profile.
class CameraNoise : public RigComponent {
public:
    Ref<NoiseSettings> profile;
    float amplitudeGain = 1;
    float frequencyGain = 1;

    RigStage Stage() const override { return RigStage::Noise; }
    void Apply(const VirtualCamera& camera, CameraState& state, float deltaTime) override;

private:
    REFLECTED(CameraNoise);

    float clock = 0;
};

// Shifts the view along the camera's own axes.
class CameraOffset : public RigExtension {
public:
    Vector3 offset;
    RigStage applyAfter = RigStage::Aim;

    void AfterStage(Ref<VirtualCamera> camera, RigStage stage, CameraState& state, float deltaTime) override;

private:
    REFLECTED(CameraOffset);
};

}  // namespace engine
