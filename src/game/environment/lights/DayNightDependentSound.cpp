/*
 * Plays one sound for as long as the object lives and sets its volume from the intensity ratio
 * that a DayNightLight publishes. Enabling starts the sound the first time and resumes it
 * afterwards, disabling pauses it, and destruction stops it and drops the subscription.
 */
#include "game/environment/lights/DayNightDependentSound.h"

#include "engine/reflect/Reflect.h"
#include "game/audio/MireAudio.h"
#include "game/environment/lights/DayNightLight.h"

namespace hollowmere {

REFLECT(DayNightDependentSound, Behaviour) {
    FIELD(soundId);
    FIELD(spatial);
    FIELD(dayNightLight);
}

void DayNightDependentSound::OnCreate() {
    // A light assigned beforehand wins; otherwise one on the same object is used, and without
    // either the volume is not changed here.
    if (!dayNightLight) dayNightLight = GetComponent<DayNightLight>();
    if (const Ref<DayNightLight> light = dayNightLight)
        light->OnLightIntensityChanged.Add(this, &DayNightDependentSound::OnLightIntensityChanged);
}

void DayNightDependentSound::OnEnable() {
    if (soundHandler) {
        soundHandler->UnPause();
        return;
    }
    soundHandler = MireAudio::PlayAtGameObject(soundId, GetTransform(), spatial);
}

void DayNightDependentSound::OnDisable() {
    if (soundHandler) soundHandler->Pause();
}

void DayNightDependentSound::OnDestroy() {
    if (soundHandler) soundHandler->Stop();
    soundHandler = nullptr;
    if (const Ref<DayNightLight> light = dayNightLight)
        light->OnLightIntensityChanged.Remove(this, &DayNightDependentSound::OnLightIntensityChanged);
}

void DayNightDependentSound::OnLightIntensityChanged(float ratio) {
    if (soundHandler) soundHandler->SetVolume(Math::Abs(ratio));
}

}  // namespace hollowmere
