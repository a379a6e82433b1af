/*
 * Makes cloth, sounds and animals answer to the world around them. Cloth polls WeatherSystem every
 * frame and writes its material only when the wind has moved enough. Sounds wait to be told: each
 * enabled one sits in a shared list, and WeatherSystem calls UpdateSounds when it publishes the
 * wind. Animals ignore the wind and react to the player entering their trigger.
 */
#include "game/environment/WindFollowers.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/audio/MireAudio.h"
#include "game/definitions/MireConstsLayers.h"
#include "game/environment/WeatherSystem.h"

namespace hollowmere {

REFLECT(WindDependentObject, Behaviour) {
    FIELD(WindModificator);
    FIELD(windClothMaterial);
}

REFLECT(WindDependentSound, Behaviour) {
    FIELD(soundId);
    FIELD(maxVolume);
    FIELD(pitchRange);
    FIELD(continueFromSamePlace);
    FIELD(spatial);
}

REFLECT(FrightenedAnimalBehaviour, Behaviour) { FIELD(trigger); }

namespace {

const ShaderProperty WIND_STRENGTH = WindDependentObject::WIND_STRENGTH_PROPERTY;

}  // namespace

void WindDependentObject::OnCreate() {
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    meshRenderer = renderer;
    if (!renderer) return;
    // A material set beforehand is kept; otherwise the renderer's own one is used.
    if (!windClothMaterial) windClothMaterial = renderer->OwnMaterial();
    if (!windClothMaterial) Log::Error("[WindDependentObject]: Material is null ({0})", GetSceneObject()->Name());
}

// Waits for the first frame to look up the system, and takes its wind as the value that later
// changes are measured from.
void WindDependentObject::OnFirstFrame() {
    weatherSystem = WeatherSystem::Instance();
    if (const Ref<WeatherSystem> weather = weatherSystem) lastWindValue = weather->WindValue();
}

void WindDependentObject::OnFrame() {
    const Ref<WeatherSystem> weather = weatherSystem;
    if (!weather) return;
    const float wind = weather->WindValue();
    // Compares with the last wind acted on and not the last frame's, so a slow drift adds up until
    // it crosses the threshold.
    if (Math::Abs(wind - lastWindValue) < WIND_EPSILON) return;
    lastWindValue = wind;
    if (!windClothMaterial) return;
    windClothMaterial->SetFloat(WIND_STRENGTH, WindModificator * wind);
    if (const Ref<MeshRenderer> renderer = meshRenderer) renderer->SetSharedMaterial(windClothMaterial);
}

void WindDependentSound::UpdateSounds() {
    if (activeSounds.IsEmpty()) return;
    const float wind = GetWindIntensity();
    // The list holds weak references, so each sound is checked for being alive and enabled before
    // it is touched.
    for (const Weak<WindDependentSound>& sound : activeSounds) {
        if (const Ref<WindDependentSound> alive = sound; alive && alive->IsEnabled()) alive->ApplyWind(wind);
    }
}

float WindDependentSound::GetWindIntensity() {
    const Ref<WeatherSystem> weather = WeatherSystem::Instance();
    // Held to 0 to 1, because ApplyWind uses it as a share of the volume and the pitch range. No
    // system means no wind.
    return weather ? Math::Clamp01(weather->WindValue()) : 0;
}

void WindDependentSound::OnEnable() {
    activeSounds.Add(this);
    StartLoop();
    // Sets the new loop to the current wind at once; otherwise it would keep its starting volume
    // until the wind is next published.
    ApplyWind(GetWindIntensity());
}

void WindDependentSound::StartLoop() {
    if (soundId.empty()) return;
    soundHandler = MireAudio::PlayAtGameObject(soundId, GetTransform(), spatial, false);
    if (soundHandler && continueFromSamePlace) soundHandler->SetTime(cachedPlaybackTime);
}

// Scales the volume and blends the pitch: with a pitchRange of 0.8 to 1.2 and a maxVolume of 0.6,
// a wind of 0.5 gives pitch 1.0 and volume 0.3.
void WindDependentSound::ApplyWind(float wind) {
    if (!soundHandler || !soundHandler->IsActive()) return;
    soundHandler->SetVolume(maxVolume * wind);
    soundHandler->SetPitch(pitchRange.x + wind * (pitchRange.y - pitchRange.x));
}

void WindDependentSound::OnDisable() {
    activeSounds.Remove(this);
    if (!soundHandler) return;
    // Read before Stop, while the handler still has a position to give; StartLoop resumes from it.
    if (soundHandler->IsActive() && continueFromSamePlace) cachedPlaybackTime = soundHandler->GetTime();
    soundHandler->Stop();
    soundHandler = nullptr;
}

void FrightenedAnimalBehaviour::OnCreate() { animator = GetComponent<Animator>(); }

// Reacts once: after the trigger is set, isHidden turns later entries away. With an empty trigger
// name it stays unset, so each entry by the player logs the error again.
void FrightenedAnimalBehaviour::OnTriggerEnter(const Ref<Collider>& other) {
    if (isHidden || !other || other->GetSceneObject()->Layer() != MireConsts::Layers::PLAYER) return;
    if (trigger.empty()) {
        Log::Error("[FrightenedAnimalBehaviour]: Trigger field is empty");
        return;
    }
    if (const Ref<Animator> own = animator) own->SetTrigger(trigger);
    isHidden = true;
}

}  // namespace hollowmere
