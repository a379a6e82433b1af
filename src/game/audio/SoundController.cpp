/*
 * Drives one pooled audio source through a play: start, fades, following a target, and reset for
 * reuse. SetFadeInFadeOut fixes the fade lengths and target volume, which UpdateVolumeWhilePlaying
 * turns into a volume from the time since Play. UpdatePosition and UpdateVolumeWhilePlaying have
 * to be called repeatedly while the sound lasts.
 */
#include "game/audio/SoundController.h"

#include "engine/audio/AudioClip.h"

namespace MirelightTechnology {

namespace {

// A fade this short or shorter is skipped and the volume set directly, which also avoids dividing
// by almost nothing.
constexpr float SHORTEST_FADE = 0.01f;

}  // namespace

Ref<SoundController> SoundController::Create(std::string objectName, const Ref<Transform>& parent) {
    const Ref<SceneObject> object = New<SceneObject>(std::move(objectName), parent);
    Ref<SoundController> controller = object->AddComponent<SoundController>();
    controller->source = object->AddComponent<AudioSource>();
    return controller;
}

void SoundController::Play() {
    startTime = Time::Now();
    isPaused = false;
    source->Play();
}

void SoundController::Stop() {
    if (source) source->Stop();
    // A paused controller counts as alive, so the flag has to go for a stopped one to be seen as
    // finished.
    isPaused = false;
}

void SoundController::Pause() {
    source->Pause();
    isPaused = true;
}

void SoundController::UnPause() {
    source->UnPause();
    isPaused = false;
}

void SoundController::Reset() {
    // Comes before the clearing, so listeners can still read the id, target and handle of the play
    // that ended.
    Guarded(OnSoundPlayed);
    target = nullptr;
    soundHandler = nullptr;
    id.clear();
    fadeInTime = fadeOutTime = 0;
    GetTransform()->SetPosition(Vector3::ZERO);
}

void SoundController::SetSpatialBlend(float blend) {
    source->spatial.spatialBlend = blend;
    source->spatial.spatialBlendCurve = {};
}

void SoundController::SetFadeInFadeOut(float fadeInSeconds, float fadeOutSeconds) {
    if (!source || !source->Clip()) return;
    // A 3 second clip at pitch 1.5 lasts 2 seconds, so a requested 5 second fade becomes 1 and the
    // two fades cannot overlap.
    fadeInTime = std::min(fadeInSeconds, Duration() / 2);
    fadeOutTime = std::min(fadeOutSeconds, Duration() / 2);
    // The current volume becomes the peak of both fades, so the intended volume must be set before
    // this call.
    targetVolume = source->Volume();
}

void SoundController::UpdateVolumeWhilePlaying() {
    const float elapsed = Time::Now() - startTime;
    if (elapsed < fadeInTime) {
        source->SetVolume(fadeInTime > SHORTEST_FADE ? targetVolume * Math::Clamp01(elapsed / fadeInTime)
                                                     : targetVolume);
    } else if (fadeOutTime > SHORTEST_FADE) {
        // With a 10 second sound, a 4 second fade-out and target 0.8, second 8 gives 0.8 * 2 / 4 =
        // 0.4. Before the fade-out the clamp holds the full target.
        source->SetVolume(targetVolume * Math::Clamp01((Duration() - elapsed) / fadeOutTime));
    } else if (fadeInTime > 0) {
        // Only once, so that the handle may set the volume afterwards.
        fadeInTime = 0;
        source->SetVolume(targetVolume);
    }
}

void SoundController::UpdatePosition(const Ref<Transform>& microphone) {
    if (!target) return;
    Vector3 position = target->Position();
    if (microphone && spatial != SpatialType::sound3D) position.z = microphone->Position().z;
    // For a target at (4, 2, 7) and a microphone at (0, 1, -10), sound1D gives (4, 1, -10) and
    // sound2D gives (4, 2, -10).
    if (microphone && spatial == SpatialType::sound1D) position.y = microphone->Position().y;
    GetTransform()->SetPosition(position);
}

float SoundController::Duration() const { return source->Clip()->Length() / source->Pitch(); }

}  // namespace MirelightTechnology
