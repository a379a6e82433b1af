/*
 * Runs the weather from the clock to the screen. OnGameTimeChanged counts the phase and rolls the
 * state machine on, while SetWeatherState enters a named state directly; both end by saving the
 * state's name and offering the change to the god rays. OnFrame steps the fades of the registered
 * components, applies the shared parameters and tells guests of changes. The saved record mirrors
 * the state, the pauses and the sound switches, and RestoreFSMStateFromData plays it back after a
 * load.
 */
#include "game/environment/WeatherSystem.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Random.h"
#include "engine/graphs/StateMachine.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/Scene.h"
#include "game/audio/AudioMixerStateController.h"
#include "game/audio/MireAudio.h"
#include "game/environment/CPDirectShadowsBlur.h"
#include "game/environment/ControllableParameters.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/environment/FSMWeatherState.h"
#include "game/environment/VerticalFog.h"
#include "game/environment/WeatherComponent.h"
#include "game/environment/WeatherData.h"
#include "game/environment/WindFollowers.h"
#include "game/foundation/platform/MirePlatformDependentElement.h"
#include "game/gameflow/MainGame.h"
#include "game/net/proxies/NetworkedWorld.h"
#include "game/rendering/camera/CameraController.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/rendering/effects/WorldParticleController.h"
#include "game/saves/GameSave.h"
#include "game/world/objects/GlobalResources.h"

namespace hollowmere {

REFLECT(WeatherSystem, Behaviour) {
    FIELD(fadeTime);
    FIELD(phaseLength);
    FIELD(windGrassMultiplier);
    FIELD(fsmOwner);
    FIELD(godRaysTemplate);
    FIELD(godRaysTimeMin);
    FIELD(godRaysTimeMax);
    FIELD(godRaysLifeTime);
    FIELD(godRaysRange);
    FIELD(godRaysCount);
}

namespace {

const ShaderProperty WIND_VALUE = "_WindValue";
const ShaderProperty idWindAmp = "_WindAmplitude";
const ShaderProperty idWindConstant = "_WindConstant";
const ShaderProperty idWindGustAmp = "_WindGustAmp";

// Longer steps come from a stalled frame, and would roll several weathers at once.
constexpr float MAX_DAY_DELTA = 0.5f;

// At wind 0.5 and multiplier 1 the amplitude is 0.5 * 0.15 + 0.025 = 0.1, the constant 0.1 and the
// gust 0.25. At wind 0 the amplitude keeps 0.025, so the material still sways a little.
void PublishWindTo(const Ref<Material>& material, float wind, float multiplier) {
    if (!material) return;
    material->SetFloat(idWindAmp, wind * multiplier * 0.15f + 0.025f);
    material->SetFloat(idWindConstant, multiplier * wind * 0.2f);
    material->SetFloat(idWindGustAmp, multiplier * wind * 0.5f);
}

}  // namespace

Ref<WeatherSystem> WeatherSystem::Instance() {
    // The search includes inactive objects because a weather pause switches this object off.
    if (!instance) instance = Scenes::FindComponent<WeatherSystem>(Inactive::Include);
    return instance;
}

// Inside the class the plain name WeatherData means this function, so the type is written with its
// namespace. Callers must check for null.
Ref<hollowmere::WeatherData> WeatherSystem::WeatherData() {
    const Ref<MainGame> game = MainGame::Instance();
    const Ref<GameSave> save = game ? game->GetGameSave() : nullptr;
    return save ? save->weatherData : nullptr;
}

void WeatherSystem::OnCreate() {
    // A second system leaves the first in place and sets nothing up.
    if (instance && instance != this) return;
    instance = this;
    audioMixerStateController = AudioMixerStateController::Unavailable();
    if (!fsmOwner) fsmOwner = GetComponentInChildren<StateMachine>(Inactive::Include);
    // Inactive weathers are included so that they can be found by name and faded in before they
    // have ever been switched on.
    for (const Ref<WeatherComponent>& component : GetComponentsInChildren<WeatherComponent>(Inactive::Include))
        RegisterComponent(component);
    for (const Ref<MirePlatformDependentElement>& element :
         GetComponentsInChildren<MirePlatformDependentElement>(Inactive::Include))
        element->Init();
    pauseMultiFlagDisabledState.Init({this, &WeatherSystem::OnPauseChanged}, false);
    PublishWind();
}

void WeatherSystem::OnDisable() { StopGodRays(); }

void WeatherSystem::OnDestroy() {
    // A duplicate that is destroyed must not clear the pointer to the system in use.
    if (instance == this) instance = nullptr;
}

// The first component under a name wins, and registering one twice changes nothing. The key is the
// name held at this moment.
void WeatherSystem::RegisterComponent(const Ref<WeatherComponent>& component) {
    if (!components.Contains(component->Name())) components.Add(component->Name(), component);
}

Ref<WeatherComponent> WeatherSystem::FindComponent(std::string_view name) const {
    const Ref<WeatherComponent>* found = components.Find(name);
    return found ? *found : nullptr;
}

std::string WeatherSystem::CurrentStateName() const {
    const Ref<StateMachine> machine = fsmOwner;
    return machine ? machine->CurrentStateName() : "";
}

// Gives at most one roll per call and carries the remainder over. With a phase of 0.25, a count of
// 0.24 and a step of 0.02 make 0.26, so 0.01 stays and the weather rolls. Negative steps and those
// above the limit aren't counted at all.
void WeatherSystem::OnGameTimeChanged(float dayDelta) {
    if (dayDelta < 0 || dayDelta > MAX_DAY_DELTA) return;
    const Ref<hollowmere::WeatherData> data = WeatherData();
    if (!data) return;
    data->currentPhaseLen += dayDelta;
    if (data->currentPhaseLen < phaseLength) return;
    data->currentPhaseLen -= phaseLength;
    RollNextWeatherState();
}

void WeatherSystem::RollNextWeatherState() {
    const Ref<hollowmere::WeatherData> data = WeatherData();
    // The phase has already been shortened by the caller, so the clock keeps its rhythm under a
    // forced weather and nothing piles up for when the force ends.
    if (data && data->hasForceState) return;
    // A guest's sky is the host's: it takes the host's weather instead of rolling its own.
    if (NetworkedWorld::IsGuest()) return;
    const Ref<StateMachine> machine = fsmOwner;
    const Ref<FSMWeatherState> state = machine ? As<FSMWeatherState>(machine->CurrentState()) : nullptr;
    if (!state) {
        Log::Message("Current weather state is null.");
        return;
    }
    state->Finish();
    state->ProcessTransition();
    // Starts the two-step wait in UpdateDelayedStateBookkeeping. Clearing the second flag restarts
    // the wait if an earlier roll was still in it.
    stateWasChanged = true;
    needUpdateState = false;
}

// Unlike a roll, this saves the name and tries the god rays at once. An unknown name changes
// nothing.
void WeatherSystem::SetWeatherState(std::string_view stateName, bool force) {
    const Ref<StateMachine> machine = fsmOwner;
    const Ref<MachineState> state = machine ? machine->FindState(stateName) : nullptr;
    if (!state) {
        Log::Warning("Warning: instance name:[{0}] Can't find a weather state with name: {1}", Name(), stateName);
        return;
    }
    // Read before EnterState, since the god rays need the weather being left as well as the new
    // one.
    const std::string previous = machine->CurrentStateName();
    machine->EnterState(state);
    Log::Message("Set weather state to: {0}, force: {1}", stateName, force);
    if (const Ref<hollowmere::WeatherData> data = WeatherData()) {
        data->stateName = std::string(stateName);
        // A call without force leaves an earlier force standing; only ResetWeatherState lifts it
        // here.
        if (force) data->hasForceState = true;
    }
    TryStartGodRays(previous, std::string(stateName));
    lastWeatherStateName = std::string(stateName);
}

void WeatherSystem::ResetWeatherState() {
    SetWeatherState(CLEAN_WEATHER_NAME, false);
    if (const Ref<hollowmere::WeatherData> data = WeatherData()) data->hasForceState = false;
}

// Works beside the state machine: it fades one component by name and keeps that name in the
// record, once at most, so a restore can fade it in again. Without a record the fade still
// happens.
void WeatherSystem::SetWeatherComponent(std::string_view componentName, bool isActive) {
    const Ref<WeatherComponent> component = FindComponent(componentName);
    if (!component) {
        Log::Warning("Can't find weather component with name: {0}", componentName);
        return;
    }
    const Ref<hollowmere::WeatherData> data = WeatherData();
    const std::string name(componentName);
    if (isActive) {
        component->FadeIn();
        if (data && !data->enabledWeatherComponents.Contains(name)) data->enabledWeatherComponents.Add(name);
    } else {
        component->FadeOutIfActive();
        if (data) data->enabledWeatherComponents.Remove(name);
    }
    Log::Message("Set weather component: {0}, active: {1}", componentName, isActive);
}

// Each flag is recorded in its own field, so that a restore can set the two requests again one by
// one.
void WeatherSystem::SetPauseState(WeatherSystemPauseFlag flag, bool isPaused) {
    pauseMultiFlagDisabledState.UpdateFlag(flag, isPaused);
    const Ref<hollowmere::WeatherData> data = WeatherData();
    if (!data) return;
    if (flag == WeatherSystemPauseFlag::TimeOfDay) data->isWeatherPausedByTimeOfDay = isPaused;
    if (flag == WeatherSystemPauseFlag::Cinematics) data->isWeatherPausedByCinematics = isPaused;
}

// The pause is marked first, so TryStartGodRays refuses from here on. Switching the object off
// also reaches OnDisable, where a second StopGodRays finds nothing left to do.
void WeatherSystem::OnPauseChanged(bool paused) {
    isWeatherPaused = paused;
    if (paused) StopGodRays();
    if (const Ref<VerticalFog> fog = GetComponentInChildren<VerticalFog>(Inactive::Include)) {
        fog->fogEnabled = !paused;
        fog->ApplyFogParameters();
    }
    GetSceneObject()->SetActive(!paused);
}

// Only records the switches; the mixer hears of them at the next SyncMixerLayers.
void WeatherSystem::ApplySoundParameters(bool playSound, bool applyIndoorMod) {
    const Ref<hollowmere::WeatherData> data = WeatherData();
    if (!data) return;
    data->isSoundEnabled = playSound;
    data->isIndoorSfxEnabled = applyIndoorMod;
}

Ref<AudioMixerStateController> WeatherSystem::GetAudioMixerStateController() {
    SyncMixerLayers();
    return audioMixerStateController;
}

// Brings the mixer's layers in line with the record. Until a mixer can be had, the shared
// Unavailable controller takes the calls, and each sync tries again to replace it.
void WeatherSystem::SyncMixerLayers() {
    Ref<AudioMixer> mixer;
    if (audioMixerStateController == AudioMixerStateController::Unavailable() && MireAudio::TryGetAudioMixer(mixer))
        audioMixerStateController = New<AudioMixerStateController>(mixer);
    if (!audioMixerStateController) audioMixerStateController = AudioMixerStateController::Unavailable();
    const Ref<hollowmere::WeatherData> data = WeatherData();
    if (!data) return;
    // With a clock in the scene, its choice of indoor layer wins; the saved switch is used only
    // without one.
    if (const Ref<EnvironmentEngine> clock = Scenes::FindComponent<EnvironmentEngine>()) {
        audioMixerStateController->SetIndoorVariant(clock->ResolveIndoorAudioLayer());
    } else {
        audioMixerStateController->SetLayerActive(AudioMixerSnapshotLayer::Indoor, data->isSoundEnabled);
    }
    audioMixerStateController->SetLayerActive(AudioMixerSnapshotLayer::Cinematics, data->isWeatherPausedByCinematics);
}

void WeatherSystem::SetWindValue(float value) {
    windValue = value;
    PublishWind();
}

// Pushes the wind to everything that doesn't poll for it: the shader global, two shared materials,
// the particles and the wind sounds. It must run after each change of windValue.
void WeatherSystem::PublishWind() {
    Shader::Globals().SetFloat(WIND_VALUE, windValue);
    if (const Ref<GlobalResources> resources = GlobalResources::AliveInstance()) {
        PublishWindTo(resources->matObject3DDeforming, windValue, windGrassMultiplier);
        PublishWindTo(resources->matDeformingGrass, windValue, windGrassMultiplier);
    }
    WorldParticleController::UpdateParameters();
    WindDependentSound::UpdateSounds();
}

// Plays the record back after a load. The weathers and the state come before the pauses, because a
// pause switches the whole object off, and the mixer comes last so that it sees the restored
// switches.
void WeatherSystem::RestoreFSMStateFromData() {
    const Ref<hollowmere::WeatherData> data = WeatherData();
    if (!data) return;
    // A record without a state, as in a new game, starts with clean weather.
    if (data->stateName.empty()) data->stateName = CLEAN_WEATHER_NAME;
    for (const std::string& name : data->enabledWeatherComponents) {
        if (const Ref<WeatherComponent> component = FindComponent(name)) component->FadeIn();
    }
    SetWeatherState(data->stateName, false);
    SetPauseState(WeatherSystemPauseFlag::TimeOfDay, data->isWeatherPausedByTimeOfDay);
    SetPauseState(WeatherSystemPauseFlag::Cinematics, data->isWeatherPausedByCinematics);
    ApplySoundParameters(data->isSoundEnabled, data->isIndoorSfxEnabled);
    SyncMixerLayers();
}

void WeatherSystem::ClearWeather() {
    StopGodRays();
    lastWeatherStateName.clear();
    // Forgotten so that the next hosted game sends its weather even if it has the same name.
    stateToldToGuests.clear();
    if (const Ref<hollowmere::WeatherData> data = WeatherData()) {
        data->isWeatherPausedByTimeOfDay = false;
        data->isWeatherPausedByCinematics = false;
    }
    pauseMultiFlagDisabledState.Reset(false);
    // Called directly, so the object and the fog come back on whether or not Reset reports a
    // change.
    OnPauseChanged(false);
    for (const auto& [name, component] : components) {
        if (component) component->ClearState();
    }
    audioMixerStateController->ResetToDefault();
}

void WeatherSystem::OnFrame() {
    if (MainGame::IsGamePaused()) return;
    const float deltaTime = Time::DeltaTime();
    // The fades step first, so the Apply calls below run after the fading weathers have passed on
    // this frame's intensity.
    for (const auto& [name, component] : components) {
        if (component) component->StepFade(deltaTime, fadeTime);
    }
    CPWindValue::ApplyParameters();
    if (const Ref<VerticalFog> fog = VerticalFog::GlobalInstance()) fog->GlobalFogUpdate();
    CPDirectShadowsBlur::ApplyParameters();
    CPCloudsDensity::ApplyParameters();
    UpdateDelayedStateBookkeeping();
    TellGuestsOfChangedWeather();
    UpdateGodRays(deltaTime);
}

// The first frame of a hosted game tells the guests the weather it starts with, and each change after it.
void WeatherSystem::TellGuestsOfChangedWeather() {
    if (!NetworkedWorld::IsHostingGuests() || !WeatherData()) {
        stateToldToGuests.clear();
        return;
    }
    // Read from the machine and not from the record, so guests needn't wait for the delayed
    // bookkeeping after a roll.
    const std::string current = CurrentStateName();
    if (current.empty() || current == stateToldToGuests) return;
    stateToldToGuests = current;
    NetworkedWorld::TellGuestsWeather(current);
}

// Finishes a roll over two frames: the first only moves the mark from stateWasChanged to
// needUpdateState, and the second reads the machine's name, saves it and tries the god rays. The
// name is thus read at least a full frame after the transition was asked for.
void WeatherSystem::UpdateDelayedStateBookkeeping() {
    if (needUpdateState) {
        needUpdateState = false;
        const std::string name = CurrentStateName();
        if (const Ref<hollowmere::WeatherData> data = WeatherData()) data->stateName = name;
        Log::Message("New weather state: {0}", name);
        TryStartGodRays(lastWeatherStateName, name);
        lastWeatherStateName = name;
    } else if (stateWasChanged) {
        stateWasChanged = false;
        needUpdateState = true;
    }
}

}  // namespace hollowmere
