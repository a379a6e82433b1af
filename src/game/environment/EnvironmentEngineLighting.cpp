/*
 * Loads the preset sets, picks the two presets around the current time and writes their blend to
 * the lights, shader parameters and camera. A time change goes through PickBracketPresets,
 * RecalcLightPresetLerp and ApplyPreset, while an override change starts at the second of these.
 * PreloadTimeOfDayPresets must have been called before a set can be switched, because the switch
 * looks only among loaded sets.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Light.h"
#include "engine/render/post/PostProcessing.h"
#include "game/environment/EnvironmentData.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/environment/LightEnvironmentPreset.h"
#include "game/environment/TimeOfDayPresets.h"
#include "game/environment/WeatherSystem.h"
#include "game/environment/lights/GlobalShaderParameters.h"
#include "game/environment/lights/LightsSystem.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/rendering/camera/MainCamera.h"
#include "game/rendering/platform/PlatformFeatureEntry.h"
#include "game/rendering/platform/PlatformFeatures.h"

// The half of the clock that turns the time of day into light: preset sets, their blend and the override preset.

namespace hollowmere {

Task<> EnvironmentEngine::PreloadTimeOfDayPresets() {
    // The task is kept, so callers share one load and can wait for it even after it has finished.
    if (!presetsPreloadTask.IsValid()) presetsPreloadTask = LoadTimeOfDayPresets();
    return presetsPreloadTask;
}

Task<> EnvironmentEngine::LoadTimeOfDayPresets() {
    AssetHandle handle = Assets::LoadAllAsync<TimeOfDayPresets>(TIME_OF_DAY_PRESETS_LABEL);
    co_await handle.WhenDone();
    if (!handle.Succeeded()) {
        Log::Error("Could not load the time of day presets: {0}", handle.Error());
        co_return;
    }
    const List<Ref<TimeOfDayPresets>> loaded = handle.ResultList<TimeOfDayPresets>();
    // Keyed by the name that SetTimeOfDayPreset is later asked for. After a failed load the map
    // stays empty and each switch ends in its error.
    for (const Ref<TimeOfDayPresets>& set : loaded) availablePresets.Set(set->Name(), set);
    Log::Message("Loaded {0} presets.", loaded.Count());
}

void EnvironmentEngine::SetTimeOfDayPreset(std::string name) { SetTimeOfDayPresetAsync(std::move(name)); }

// The name is taken by value because the coroutine still needs it after waiting.
Task<> EnvironmentEngine::SetTimeOfDayPresetAsync(std::string name) {
    // The clock may be destroyed during the wait, so it is checked through a weak reference before
    // any member is touched again.
    const Weak<EnvironmentEngine> self = this;
    if (presetsPreloadTask.IsValid()) co_await presetsPreloadTask;
    if (!self) co_return;

    if (timesOfDay && timesOfDay->Name() == name) {
        Log::Message("Preset [{0}] was already loaded", name);
        // The set is unchanged, but the mixer's indoor layer is still brought back in line with
        // it.
        SyncIndoorAudioSnapshot();
        co_return;
    }
    const Ref<TimeOfDayPresets>* found = availablePresets.Find(name);
    if (!found) {
        Log::Error("Preset [{0}] wasn't found", name);
        co_return;
    }
    Log::Message("SetTimeOfDayPreset: [{0}]", name);
    // Must come before the calls below, which all read the active set.
    timesOfDay = *found;
    Data()->timeOfDayPresetName = name;
    RecalcLightPresetLerp();
    // Sound is cut hard here, unlike in a normal time step, so the old set's ambience does not
    // fade into the new place.
    OnTimeOfDayChanged(Data()->TimeOfDay(), true);
    SyncWeatherWithPresetSet();
    SyncIndoorAudioSnapshot();
}

void EnvironmentEngine::SyncWeatherWithPresetSet() {
    const Ref<WeatherSystem> weather = WeatherSystem::Instance();
    if (!weather) {
        Log::Warning("SetTimeOfDayPresetAsync: WeatherSystem.Instance is missing, skipping weather sync.");
        return;
    }
    const bool indoor = timesOfDay->indoorPreset;
    weather->SetPauseState(WeatherSystemPauseFlag::TimeOfDay, indoor);
    // The first value is true outdoors, and indoors only if the set asks for the outdoor effects.
    weather->ApplySoundParameters(!indoor || timesOfDay->applySfxFromOutdoor, indoor);
}

void EnvironmentEngine::ApplyOverridePreset(const Ref<LightEnvironmentPreset>& preset, float intensity) {
    presetOverride = preset;
    presetOverrideIntensity = intensity;
    RecalcLightPresetLerp();
}

void EnvironmentEngine::ApplyOverridePreset(std::string_view name, float intensity) {
    if (name.empty()) {
        ApplyOverridePreset(Ref<LightEnvironmentPreset>(), 0);
        return;
    }
    const Ref<LightEnvironmentPreset> preset = presets.Find(
        [name](const Ref<LightEnvironmentPreset>& candidate) { return candidate && candidate->Name() == name; });
    if (!preset) {
        Log::Error("Light environment preset [{0}] wasn't found", name);
        // An unknown name leaves the present override in place; only an empty name lifts it.
        return;
    }
    ApplyOverridePreset(preset, intensity);
}

void EnvironmentEngine::RefreshAppliedLightPreset() { RecalcLightPresetLerp(); }

void EnvironmentEngine::OnTimeOfDayChanged(float time, bool hardCutSound) {
    if (!timesOfDay) return;
    PickBracketPresets(time);
    RecalcLightPresetLerp();
    UpdateAmbientPair(time, hardCutSound);
    UpdateAdditionalSound(time);
}

void EnvironmentEngine::PickBracketPresets(float time) {
    // If the time lies before the first entry, both stay null and RecalcLightPresetLerp keeps the
    // last time blend.
    presetTime1 = nullptr;
    presetTime2 = nullptr;
    const List<TimeAndPreset>& entries = timesOfDay->presets;
    for (int index = 0; index < entries.Count(); index++) {
        const TimeAndPreset& entry = entries[index];
        // An exact hit needs no neighbour, so a last entry at 1.0 is accepted without the error
        // below.
        if (entry.time == time) {
            presetTime1 = entry.preset;
            presetTime2 = entry.preset;
            presetTimeLerp = 0;
            return;
        }
        // The entries are expected in rising order of time, since the neighbour in the list is
        // taken as the end of the span.
        if (entry.time > time) continue;

        presetTime1 = entry.preset;
        if (index + 1 >= entries.Count()) {
            Log::Error("Error picking a time of day preset. Probably, last preset time is less then 1.0");
            presetTime2 = presetTime1;
            presetTimeLerp = 0;
            return;
        }
        const TimeAndPreset& next = entries[index + 1];
        if (next.time >= time) {
            presetTime2 = next.preset;
            // Here entry.time < time <= next.time, so the divisor is above zero. Entries at 0.25
            // and 0.75 give (0.5 - 0.25) / 0.5 = 0.5 at time 0.5.
            presetTimeLerp = (time - entry.time) / (next.time - entry.time);
            return;
        }
    }
}

void EnvironmentEngine::RecalcLightPresetLerp() {
    if (presetTime1 && presetTime2)
        LightEnvironmentPreset::Lerp(*presetTimeLerped, *presetTime1, *presetTime2, presetTimeLerp);
    if (!presetOverride) {
        ApplyPreset(presetTimeLerped);
        return;
    }
    // The override is laid over the time blend in a separate target, so the time blend stays
    // intact and can be shown again when the override is lifted.
    LightEnvironmentPreset::Lerp(*presetOverrideLerped, *presetTimeLerped, *presetOverride, presetOverrideIntensity);
    ApplyPreset(presetOverrideLerped);
}

void EnvironmentEngine::ApplyPreset(const Ref<LightEnvironmentPreset>& preset) {
    if (!preset) return;
    // Each receiver is optional and skipped when missing, so a scene without lights still gets the
    // shader values and ambient colour.
    if (const Ref<LightsSystem> lights = lightsSystem) {
        if (const Ref<Light> sun = lights->SunLight()) {
            sun->color = preset->sunLightColor;
            sun->intensity = preset->sunLightIntensity;
            sun->shadowStrength = preset->sunLightShadowStrength;
            sun->GetTransform()->SetRotation(Quaternion::Euler(preset->sunLightRotation));
        }
        if (const Ref<Light> back = lights->BackLight()) {
            back->color = preset->backLightColor;
            back->intensity = preset->backLightIntensity;
        }
    }
    if (const Ref<GlobalShaderParameters> parameters = globalShaderParameters) {
        parameters->backlightColor = preset->gspBacklightColor;
        parameters->lightMaxBurn = preset->gspMaxLightBurn;
        parameters->sunLight = preset->sunLightAmount;
        parameters->ApplyShaderParameters();
    }
    RenderSettings::ambientLight = preset->ambientLightColor;
    // Set before the camera is updated, because the getter registered in OnCreate hands this value
    // to the bloom threshold.
    additiveBloomThreshold = preset->additiveBloomThreshold;
    if (PlatformFeatures::Current()->postProcessing) ApplyLutToWorldCamera(preset);
}

void EnvironmentEngine::ApplyLutToWorldCamera(const Ref<LightEnvironmentPreset>& preset) {
    const Ref<CameraSystem> cameras = CameraSystem::Instance();
    const Ref<MainCamera> worldCamera = cameras ? cameras->GetMainCamera() : nullptr;
    if (!worldCamera) return;
    const Ref<PostProcessVolume> volume = worldCamera->GetPostProcessVolume();
    const Ref<PostProcessProfile> profile = volume ? volume->ProfileInUse() : nullptr;
    if (const Ref<ColorGrading> grading = profile ? profile->Find<ColorGrading>() : nullptr)
        grading->lut = preset->LutTexture();
    // Reached even when there is no profile or colour grading, as the threshold does not depend on
    // them.
    worldCamera->UpdateBloomThreshold();
}

}  // namespace hollowmere
