/*
 * Keeps the state of a glide, a shake and the follow settings for one virtual camera. Callers use
 * a controller directly, or go through the static SetFollowTarget functions, which pass the call
 * to the live one. Scene objects and components are held weakly, so each use checks for null or
 * relies on InitializeIfNeeded having run. The two static switches are shared by all controllers,
 * and a mode change seen by one of them sets the switches for the rest.
 */
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tasks/Routine.h"
#include "game/Prelude.h"
#include "game/rendering/camera/CameraSystem.h"

namespace engine {
class Collider;
class CameraNoise;
class CameraOffset;
class FramingTransposer;
class HardLockToTarget;
class NoiseSettings;
class VirtualCamera;
}  // namespace engine

namespace hollowmere {

enum class CameraNoiseType { Shake };
enum class RenderMode;

struct NoiseProfile {
    CameraNoiseType type = CameraNoiseType::Shake;
    Ref<NoiseSettings> profile;
};

// The game's handle on one virtual camera: follow, glide, hold a point, shake, shift.
class CameraController : public Behaviour {
public:
    // TrackingDolly lasts from SetTarget until the glide ends or an instant switch replaces it;
    // only in this state does AdvanceGlide do anything.
    enum class State { Default, TrackingDolly };

    static constexpr int INACTIVE_VIRTUAL_CAM_PRIORITY = 0;
    static constexpr int ACTIVE_VIRTUAL_CAM_PRIORITY = 10;

    // Publish the part of the camera position below one art pixel in "_CameraSubOffset".
    static inline bool subpixelPosition = true;
    // Rounded positions keep screen-pixel precision instead of art-pixel precision.
    static inline bool canMoveBySubpixel = false;

    CameraType GetCameraType() const { return cameraType; }
    Ref<VirtualCamera> GetVirtualCamera() const { return virtualCamera; }
    Ref<Transform> Target() const { return actualTarget; }
    // Zero when the virtual camera or its offset component is missing.
    Vector3 CameraSpaceOffset() const;

    // A duration of zero switches at once and calls back before returning.
    void SetTarget(const Ref<Transform>& target, float duration, Callback<> onCompleted = {});
    void SetTargetInstant(const Ref<Transform>& target);
    void SetPosition(Vector3 position, float duration, Callback<> onCompleted = {});
    static void SetFollowTarget(const Ref<Transform>& target, float duration, Callback<> onCompleted = {});
    static void SetFollowTargetInstant(const Ref<Transform>& target);
    void UpdateTargetPosInstant();

    void SetActive(bool active);
    void SetCameraSpaceOffset(Vector3 offset);
    void ResetCameraSpaceOffset();
    bool TrySet3DConfinerBounds(const Ref<Collider>& collider);
    void ShakeCamera(CameraNoiseType type, float duration, float fadeDuration, float amplitude,
                     Callback<> onCompleted = {});
    // With the noise profile that is already set.
    void ShakeCamera(float duration, float fadeDuration, float amplitude, Callback<> onCompleted = {});

    static Vector3 GetRoundedCameraPosition(Vector3 position, int pixelSize, bool writeOffsetToShader);
    static IntVector2 GetUpscaleScroll(Vector3 delta);

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    REFLECTED(CameraController);

    void InitializeIfNeeded();
    void RestoreDefaultParameters();
    void AdvanceGlide();
    void OnRenderModeChanged(RenderMode mode);
    void ApplyFollowBody(RenderMode mode);
    Routine ShakeSequence(float duration, float fadeDuration, float amplitude);
    Routine EaseAmplitude(float from, float to, float fadeDuration);
    void SetAmplitudeGain(float gain);
    Ref<NoiseSettings> FindNoiseProfile(CameraNoiseType type) const;
    void FinishShake();

    CameraType cameraType = CameraType::Main;
    Weak<VirtualCamera> virtualCamera;
    // Searched in order by type, so the first of two entries with the same type wins.
    List<NoiseProfile> noiseProfiles;
    // Null until InitializeIfNeeded creates it; public calls that use it must run that first.
    Weak<Transform> dollyTarget;
    Weak<Transform> fakeFollowTarget;
    // Emptied before it is called, so it fires at most once per glide.
    Callback<> onTargetFollowCompleted;
    Callback<> noiseCallback;
    Weak<CameraNoise> noise;
    RoutineHandle noiseRoutine;
    Weak<FramingTransposer> framingTransposer;
    Weak<HardLockToTarget> hardLockToTarget;
    Weak<CameraOffset> cameraSpaceOffset;
    // The damping found on the transposer before any mode changed it; valid only once the flag
    // below is set.
    Vector3 defaultFramingDamping;
    bool defaultFramingDampingCached = false;
    // The target the camera ends up on. During a glide the virtual camera follows the dolly
    // instead, so the two differ.
    Weak<Transform> actualTarget;
    Weak<CameraSystem> cameraSystem;
    bool initialized = false;
    // Seconds of the current glide so far, without paused time.
    float currentTime = 0;
    float followTargetTime = 0;
    Vector3 followStartPosition;
    bool isFollowingFakeTransform = false;
    State currentState = State::Default;
};

}  // namespace hollowmere
