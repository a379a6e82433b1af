/*
 * Keeps two things in step on the world camera: the bloom that belongs to the current post-process
 * profile, and the free mode that hands the view to an animation. A profile change runs
 * ApplyPostProcessProfile, then CacheBloom, then UpdateBloomThreshold, so the threshold lands on
 * the new profile's bloom. PlayAnimation switches the camera brain off and starts the animator;
 * repeated calls of FreeCameraStep then watch the clip's name and call OnAnimationFinished when it
 * changes. That gives the view back to the brain before the caller's callback runs.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/post/PostProcessing.h"
#include "engine/render/rig/VirtualCamera.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/rendering/camera/MainCamera.h"
#include "game/rendering/platform/PlatformFeatures.h"

// The world camera's post-process profiles, bloom threshold and camera animations.

namespace hollowmere {

void MainCamera::ApplyPostProcessingState(bool enabled) {
    if (!postProcessVolume) postProcessVolume = GetComponent<PostProcessVolume>();
    if (postProcessVolume) postProcessVolume->SetEnabled(enabled);
    if (enabled) {
        CacheBloom();
    } else {
        // With no cached bloom, UpdateBloomThreshold does nothing until the state is enabled
        // again.
        bloom = nullptr;
    }
}

// The cached bloom belongs to the profile in use at this moment, so this must run again after each
// profile change; otherwise the threshold would be written to the old profile's bloom.
void MainCamera::CacheBloom() {
    if (!PlatformFeatures::IsPostProcessingEnabled() || !postProcessVolume) {
        bloom = nullptr;
        return;
    }
    const Ref<PostProcessProfile> profile = postProcessVolume->Profile();
    bloom = profile ? profile->Find<Bloom>() : nullptr;
    UpdateBloomThreshold();
}

void MainCamera::AddAdditionalBloomThresholdGetter(std::function<float()> getter) {
    // Empty functions are dropped because UpdateBloomThreshold calls each stored getter without a
    // check. Whatever a getter captures must live as long as it stays in the list.
    if (getter) additionalThresholdGetters.push_back(std::move(getter));
}

void MainCamera::UpdateBloomThreshold() {
    if (!PlatformFeatures::IsPostProcessingEnabled() || !bloom) return;
    // The sum starts from the base and not from the bloom's present value, so repeated calls don't
    // pile up: a base of 1.0 with getters giving 0.2 and 0.1 comes to 1.3 on each call.
    float threshold = bloomBaseThreshold;
    for (const std::function<float()>& getter : additionalThresholdGetters) threshold += getter();
    bloom->threshold = threshold;
}

void MainCamera::SetPostProcessProfile(std::string profileName) {
    if (!PlatformFeatures::IsPostProcessingEnabled()) return;
    if (profileName.empty()) {
        ResetPostProcessProfile();
        return;
    }
    const Ref<PostProcessProfile> profile = postProcessProfiles.Find(
        [&](const Ref<PostProcessProfile>& candidate) { return candidate && candidate->Name() == profileName; });
    // An unknown name leaves the current profile in place, while an empty one has already gone to
    // the default.
    if (!profile) {
        Log::Warning("Post process profile [" + profileName + "] wasn't found");
        return;
    }
    ApplyPostProcessProfile(profile);
}

void MainCamera::ResetPostProcessProfile() {
    if (PlatformFeatures::IsPostProcessingEnabled()) ApplyPostProcessProfile(defaultPostProcessProfile);
}

void MainCamera::ApplyPostProcessProfile(const Ref<PostProcessProfile>& profile) {
    if (!PlatformFeatures::IsPostProcessingEnabled() || !profile || !postProcessVolume) return;
    // CacheBloom has to follow both changes to the volume, since it looks for the bloom in
    // whatever Profile() returns by then.
    if (postProcessVolume->HasOwnProfile()) postProcessVolume->DropOwnProfile();
    postProcessVolume->sharedProfile = profile;
    CacheBloom();
    if (const Ref<EnvironmentEngine> clock = EnvironmentEngine::Existing()) clock->RefreshAppliedLightPreset();
    Log::Message("Set post process profile to: " + profile->Name());
}

Ref<Animator> MainCamera::GetAnimator() {
    if (!animator) animator = GetComponent<Animator>();
    return animator;
}

void MainCamera::PlayAnimation(std::string animationName, Callback<> onFinished) {
    Log::Message("Camera.PlayAnimation: " + animationName);
    currentAnimationName = animationName;
    // These flags must be set before SetFreeCameraMode, which runs FreeCameraStep at once. Without
    // the waiting flag that step would see the previous clip and end the new animation before it
    // began.
    waitingForEnterAnimation = true;
    isPlayingAnimation = true;
    onAnimationFinished = std::move(onFinished);
    SetFreeCameraMode(true);
    if (const Ref<Animator> cameraAnimator = GetAnimator()) {
        cameraAnimator->SetEnabled(true);
        cameraAnimator->Play(animationName);
    }
}

void MainCamera::SetFreeCameraMode(bool on) {
    Log::Message("Camera.SetFreeCameraMode: {0}", on);
    if (const Ref<CameraBrain> brain = GetComponent<CameraBrain>()) brain->SetEnabled(!on);
    isFreeCamera = on;
    if (!cameraComponent) return;
    if (on) {
        // The size is stored before the step, which overwrites it with a multiple: a stored 5 and
        // a factor of 1.2 give 6. Leaving free mode puts 5 back and resets the factor to 1 for the
        // next time.
        storedOrthographicSize = cameraComponent->orthographicSize;
        FreeCameraStep();
    } else {
        cameraComponent->orthographicSize = storedOrthographicSize;
        freeCameraSizeK = 1;
    }
}

void MainCamera::FreeCameraStep() {
    if (cameraComponent) cameraComponent->orthographicSize = freeCameraSizeK * storedOrthographicSize;
    if (!isPlayingAnimation || currentAnimationName.empty()) return;

    const Ref<Animator> cameraAnimator = GetAnimator();
    const Ref<AnimationClip> clip = cameraAnimator ? cameraAnimator->GetCurrentClip(0) : nullptr;
    const std::string clipName = clip ? clip->Name() : std::string();
    // The animator may still report the previous clip after Play, so a differing name means the
    // end only once the wanted clip has been seen. For "B" played after "A", the names A, B, B, A
    // mean wait, entered, still playing, finished. No clip counts as an empty name and so also
    // ends an entered animation.
    if (waitingForEnterAnimation) {
        if (clipName == currentAnimationName) waitingForEnterAnimation = false;
        return;
    }
    if (clipName != currentAnimationName) {
        Log::Message("Camera.Update: Animation finished: " + clipName + " != " + currentAnimationName);
        OnAnimationFinished();
    }
}

void MainCamera::OnAnimationFinished() {
    Log::Message("Camera.OnAnimationFinished");
    isPlayingAnimation = false;
    if (const Ref<Animator> cameraAnimator = GetAnimator()) cameraAnimator->SetEnabled(false);
    SetFreeCameraMode(false);
    // The callback is moved out before it is called, so that it may start another animation and
    // the callback stored by that PlayAnimation is kept.
    const Callback<> finished = std::exchange(onAnimationFinished, {});
    if (finished) finished();
}

}  // namespace hollowmere
