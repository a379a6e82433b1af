/*
 * Turns fade requests into the visible and audible strength of one weather. FadeIn and FadeOut
 * only set a target; StepFade, which WeatherSystem calls on each unpaused frame, moves the
 * intensity there and passes it to ApplyIntensity, which feeds the parameters, the sound and the
 * closing script. Enabling and disabling put the parameters on and off but leave the intensity
 * alone, so it survives a pause.
 */
#include "game/environment/WeatherComponent.h"

#include "engine/graphs/FlowGraph.h"
#include "engine/reflect/Reflect.h"
#include "game/audio/MireAudio.h"
#include "game/audio/SoundHandler.h"
#include "game/environment/WeatherSystem.h"
#include "game/scripting/GameScriptUtility.h"

namespace hollowmere {

REFLECT(ControllableParameter, Object) {}

REFLECT(ControllableParameterList) { FIELD(parameters); }

REFLECT_ENUM(WeatherComponent::AnimationType);

REFLECT(WeatherComponent, Behaviour) {
    FIELD(sound);
    FIELD(hasOnEnableFS);
    FIELD(onEnableFS);
    FIELD(hasOnDisableFS);
    FIELD(onDisableFS);
    FIELD(parameters);
}

namespace {

constexpr float SILENT = 0.00001f;

}  // namespace

void ControllableParameterList::Init() {
    for (const Ref<ControllableParameter>& parameter : parameters) parameter->Init();
}

void ControllableParameterList::UpdateParameters(float value, const Ref<WeatherComponent>& weatherComponent) {
    for (const Ref<ControllableParameter>& parameter : parameters) parameter->UpdateParameter(value, weatherComponent);
}

void ControllableParameterList::OnDisable() {
    for (const Ref<ControllableParameter>& parameter : parameters) parameter->OnDisable();
}

void WeatherComponent::OnCreate() {
    parameters.Init();
    // WeatherSystem may have registered this weather already; a name that is taken is ignored, so
    // either may come first.
    if (const Ref<WeatherSystem> weather = GetComponentInParent<WeatherSystem>(Inactive::Include))
        weather->RegisterComponent(this);
}

// Back from a pause, as on leaving a room, a weather that was on puts its effects on again.
void WeatherComponent::OnEnable() {
    if (intensity > 0) parameters.UpdateParameters(intensity, this);
}

void WeatherComponent::OnDisable() { parameters.OnDisable(); }

void WeatherComponent::FadeIn() {
    GetSceneObject()->SetActive(true);
    animating = AnimationType::FadeIn;
    targetIntensity = 1;
    if (hasOnEnableFS && onEnableFS) GameScriptUtility::RunGlobalScript(onEnableFS);
}

void WeatherComponent::FadeOut() {
    GetSceneObject()->SetActive(true);
    animating = AnimationType::FadeOut;
    targetIntensity = 0;
}

// FadeOut at intensity 0 would still take one step, snap back to 0 and run the closing script, so
// weathers that are off are passed over.
void WeatherComponent::FadeOutIfActive() {
    if (intensity > 0) FadeOut();
}

void WeatherComponent::FadeInAndFadeOutOthers() {
    if (const Ref<WeatherSystem> weather = WeatherSystem::Instance()) {
        for (const auto& [name, other] : weather->Components()) {
            if (other && other != this) other->FadeOutIfActive();
        }
    }
    FadeIn();
}

void WeatherComponent::ClearState() {
    intensity = 0;
    targetIntensity = 0;
    animating = AnimationType::None;
    if (soundHandler) soundHandler->Stop();
    // Dropped before ApplyIntensity, so UpdateSound finds no handler to pause and the next fade in
    // starts a new sound.
    soundHandler = nullptr;
    ApplyIntensity();
}

// The step is a share of a full fade: with a fadeTime of 4, a frame of 0.02 seconds moves the
// intensity by 0.005. fadeTime must be above 0.
void WeatherComponent::StepFade(float deltaTime, float fadeTime) {
    if (animating == AnimationType::None) return;
    const float step = deltaTime / fadeTime;
    const bool rising = targetIntensity >= intensity;
    intensity += rising ? step : -step;
    // Snaps an overshoot, such as 0.998 + 0.005, to exactly 1 or 0; the test for 0 in
    // ApplyIntensity relies on this.
    if (rising ? intensity >= targetIntensity : intensity <= targetIntensity) {
        intensity = targetIntensity;
        animating = AnimationType::None;
    }
    ApplyIntensity();
}

void WeatherComponent::ApplyIntensity() {
    parameters.UpdateParameters(intensity, this);
    UpdateSound();
    if (hasOnDisableFS && onDisableFS && intensity == 0) GameScriptUtility::RunGlobalScript(onDisableFS);
}

void WeatherComponent::UpdateSound() {
    if (sound.empty()) return;
    // Pausing keeps the handler, so a later rise resumes the same sound.
    if (Math::Abs(intensity) <= SILENT) {
        if (soundHandler) soundHandler->Pause();
        return;
    }
    if (!soundHandler) soundHandler = MireAudio::Play(sound, false);
    if (!soundHandler) return;
    if (soundHandler->IsPaused()) soundHandler->UnPause();
    soundHandler->SetVolume(intensity);
}

}  // namespace hollowmere
