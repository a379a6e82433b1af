/*
 * Advances the game's clock and tells the light, sound, saved record and listeners about each
 * change. CustomUpdate turns elapsed seconds into a fraction of a day and goes through
 * SetTimeOfDay, which saves the time, refreshes light and ambience, and then raises the event.
 * When the time passes 1, the record moves to its next day before the new-day events are raised.
 * OnCreate must have made the blend targets before a preset can be blended.
 */
#include "game/environment/EnvironmentEngine.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Light.h"
#include "engine/render/post/PostProcessing.h"
#include "engine/scene/Scene.h"
#include "game/audio/AmbientSoundMixer.h"
#include "game/audio/MireAudio.h"
#include "game/environment/EnvironmentData.h"
#include "game/environment/LightEnvironmentPreset.h"
#include "game/environment/TimeOfDayPresets.h"
#include "game/environment/WeatherSystem.h"
#include "game/environment/lights/GlobalShaderParameters.h"
#include "game/environment/lights/LightsSystem.h"
#include "game/foundation/MathUtilities.h"
#include "game/gameflow/MainGame.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/rendering/camera/MainCamera.h"
#include "game/rendering/platform/PlatformFeatures.h"
#include "game/saves/GameSave.h"

namespace hollowmere {

REFLECT_ENUM(TimeOfDayType);

REFLECT(EnvironmentEngine, Behaviour) {
    FIELD(gameplayDayInMinutes);
    FIELD(timeOfDayTest);
    FIELD(presets);
    FIELD(additionalSoundConfig);
    FIELD(overrodeAmbientSoundSwitchTime);
    FIELD(lightsSystem);
    FIELD(globalShaderParameters);
}

// The clock starts with a record of its own, so Data() and OnCreate have one before a game save
// exists.
EnvironmentEngine::EnvironmentEngine() : data(New<EnvironmentData>()), ambientMixer(New<AmbientSoundMixer>()) {}

Ref<EnvironmentEngine> EnvironmentEngine::Instance() {
    const Ref<EnvironmentEngine> clock = Existing();
    if (!clock) Log::Error("Cannot find instance of {0} on current scene.", "EnvironmentEngine");
    return clock;
}

Ref<EnvironmentEngine> EnvironmentEngine::Existing() {
    // The cache is weak, so a clock that is gone leads to a new search of the scene.
    if (!cachedInstance) cachedInstance = Scenes::FindComponent<EnvironmentEngine>();
    return cachedInstance;
}

Ref<EnvironmentData> EnvironmentEngine::Data() {
    const Ref<MainGame> game = MainGame::Instance();
    // Looked up on each call, so the clock moves over to the save's record as soon as there is
    // one.
    if (game && game->GetGameSave()) data = game->GetGameSave()->environmentData;
    return data;
}

void EnvironmentEngine::SetIsPaused(bool value) {
    if (isPaused == value) return;
    Log::Message("Set EnvEng IsPaused to [{0}] ", value ? "True" : "False");
    isPaused = value;
}

void EnvironmentEngine::SetTimeOfDay(float time) {
    timeOfDay = time;
    Data()->SetTimeOfDay(time);
    OnTimeOfDayChanged(time, false);
    OnTimeOfDayChangedEvent(time, false);
}

void EnvironmentEngine::SetTimeOfDayFake(float time) {
    // Paused first, or the next CustomUpdate would go on from the shown time and write it to the
    // record.
    SetIsPaused(true);
    timeOfDay = time;
    OnTimeOfDayChanged(time, false);
    OnTimeOfDayChangedEvent(time, true);
}

void EnvironmentEngine::ResumeTimeOfDayFromData() {
    SetIsPaused(false);
    timeOfDay = Data()->TimeOfDay();
    OnTimeOfDayChanged(timeOfDay, false);
    OnTimeOfDayChangedEvent(timeOfDay, false);
}

// The game always runs, so the developer form needs no re-blend of its own.
void EnvironmentEngine::SetTimeOfDay_DEV(float time) { SetTimeOfDay(time); }

TimeOfDayType EnvironmentEngine::GetTimeOfDayType() const {
    // 0.25 itself is day and 0.75 is already night.
    return timeOfDay >= 0.25f && timeOfDay < 0.75f ? TimeOfDayType::Day : TimeOfDayType::Night;
}

float EnvironmentEngine::ConvertDeltaTimeToGameplayTime01(float seconds) const {
    // With a day of 5 minutes, 3 seconds give 3 / 300 = 0.01.
    return seconds / (gameplayDayInMinutes * SECONDS_PER_MINUTE);
}

void EnvironmentEngine::CustomUpdate(float deltaTime) {
    const Ref<EnvironmentEngine> clock = Instance();
    if (!clock || clock->IsPaused()) return;

    const Ref<EnvironmentData> record = Data();
    // The daylight pace is chosen by the time before this step and leaves the night at full speed.
    const float pace = GetTimeOfDayType() == TimeOfDayType::Day ? record->DaylightPace() : 1;
    const float dayDelta = ConvertDeltaTimeToGameplayTime01(deltaTime) * pace;
    // Kept unwrapped to detect midnight: 0.995 + 0.01 gives 1.005, so the clock shows 0.005 and a
    // new day begins.
    const float unwrapped = timeOfDay + dayDelta;
    SetTimeOfDay(MathUtilities::ClampCycleWithinRange(unwrapped, 0.0f, 1.0f));

    record->HandleTimeOfDayChanged(dayDelta);
    if (unwrapped < 1) return;

    // The day advances before the events, so listeners that read the record find the new day.
    record->AddToDay();
    OnNewDayStarted(record->Day());
    OnNewDayStartedWithDayNumber(record->CurrentDayNumber());
}

void EnvironmentEngine::OnCreate() {
    Log::Message("EnvironmentEngine.Awake()");
    presetTimeLerped = New<LightEnvironmentPreset>();
    presetOverrideLerped = New<LightEnvironmentPreset>();
    if (const Ref<CameraSystem> cameras = Scenes::FindComponent<CameraSystem>()) {
        if (const Ref<MainCamera> worldCamera = cameras->GetMainCamera()) {
            // The camera keeps this getter, so it holds the clock weakly and adds 0 once the clock
            // is gone.
            const Weak<EnvironmentEngine> self = this;
            worldCamera->AddAdditionalBloomThresholdGetter([self] {
                const Ref<EnvironmentEngine> clock = self;
                return clock ? clock->additiveBloomThreshold : 0.0f;
            });
        }
    }
    ambientMixer->SetSwitchDuration(overrodeAmbientSoundSwitchTime);
    const Ref<Transform> parent = GetTransform()->Parent();
    // A system assigned beforehand is kept; otherwise the parent's children are searched, inactive
    // ones included.
    if (!lightsSystem && parent) lightsSystem = parent->GetComponentInChildren<LightsSystem>(Inactive::Include);
    if (!globalShaderParameters && parent)
        globalShaderParameters = parent->GetComponentInChildren<GlobalShaderParameters>(Inactive::Include);
    ApplyPreset(presetTimeLerped);
    // Has no effect until a preset set is active.
    OnTimeOfDayChanged(data->TimeOfDay(), false);
}

void EnvironmentEngine::OnFrame() {
    // Runs apart from CustomUpdate, so sound fades go on while the clock is paused.
    ambientMixer->SetSwitchDuration(overrodeAmbientSoundSwitchTime);
    ambientMixer->Update(Time::DeltaTime());
}

void EnvironmentEngine::OnDestroy() {
    ambientMixer->StopAll();
    StopAdditionalSound();
    // Cleared only if it is this clock, so that another one already cached stays.
    if (cachedInstance == this) cachedInstance = nullptr;
}

}  // namespace hollowmere
