#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {

class VirtualCamera;

enum class RigStage { Body, Aim, Noise, Finalize };

struct Lens {
    float orthographicSize = 3.6f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 100;
    float aspect = 16.0f / 9;  // follows the brain's camera
};

// Where a virtual camera wants the real one. Corrections start from nothing at each update and are not damped.
struct CameraState {
    Vector3 rawPosition;
    Quaternion rawOrientation;
    Vector3 positionCorrection;
    Quaternion orientationCorrection;
    Lens lens;

    Vector3 CorrectedPosition() const { return rawPosition + positionCorrection; }
    Quaternion CorrectedOrientation() const { return rawOrientation * orientationCorrection; }
};

// In all of these a negative `deltaTime` means that the camera jumps: there is no earlier state to ease from.

// A component beside a virtual camera that does the work of one stage. The first enabled one of a stage is used.
class RigComponent : public Behaviour {
public:
    virtual RigStage Stage() const = 0;
    virtual void Apply(const VirtualCamera& camera, CameraState& state, float deltaTime) = 0;

private:
    REFLECTED(RigComponent);
};

// A component beside a virtual camera that may correct its state after every stage.
class RigExtension : public Behaviour {
public:
    virtual void AfterStage(Ref<VirtualCamera> camera, RigStage stage, CameraState& state, float deltaTime) = 0;

private:
    REFLECTED(RigExtension);
};

// A shot that the brain may choose. Its object moves to the raw position, and its rotation is the shot's.
class VirtualCamera : public Behaviour {
public:
    int priority = 10;
    Weak<Transform> follow;
    Lens lens;

    // The enabled camera of the highest priority; among equals, the one enabled or moved to the top last.
    static Ref<VirtualCamera> Top();
    void MoveToTopOfPrioritySubqueue();

    const CameraState& State() const { return state; }
    void UpdateState(float deltaTime);
    // Jumps to the target now.
    void UpdateInstantly() { UpdateState(-1); }
    // Makes the next update a jump.
    void InvalidatePreviousState() { previousStateIsValid = false; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    REFLECTED(VirtualCamera);

    void RunStage(RigStage stage, float deltaTime);

    CameraState state;
    bool previousStateIsValid = false;
};

// While enabled, gives the camera beside it the pose and lens of the top virtual camera, after every other
// `OnAfterFrame`. A change of camera is a cut.
class CameraBrain : public Behaviour {
public:
    // Raised after each update, once the camera has moved.
    static inline Event<Ref<CameraBrain>> OnCameraUpdated;

    void UpdateCamera(float deltaTime);

protected:
    int FrameOrder() const override { return 1000; }
    void OnAfterFrame() override;

private:
    REFLECTED(CameraBrain);

    Weak<VirtualCamera> live;
};

}  // namespace engine
