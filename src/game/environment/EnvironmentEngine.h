#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"
#include "game/Prelude.h"
#include "game/audio/AudioMixerStateController.h"
#include "game/gameflow/ICustomUpdatable.h"

namespace MirelightTechnology {
class SoundHandler;
}

namespace hollowmere {

class AmbientSoundMixer;
class EnvironmentData;
class GlobalShaderParameters;
class LightEnvironmentPreset;
class LightsSystem;
class SoundEnvironmentConfig;
class TimeOfDayPresets;

enum class TimeOfDayType { Day = 0, Night = 1 };

// The clock of the running game, and the light and ambience that follow it.
class EnvironmentEngine : public Behaviour, public ICustomUpdatable {
public:
    static constexpr int MINUTES_PER_DAY = 1440;
    static constexpr int SECONDS_PER_MINUTE = 60;
    static constexpr const char* TIME_OF_DAY_PRESETS_LABEL = "_TimeOfDayPresets";
    static constexpr const char* DungeonsTimeOfDayPresetName = "dungeons";
    static constexpr const char* ChurchTimeOfDayPresetName = "church";

    // The time of day, and whether it is only being shown.
    static inline Event<float, bool> OnTimeOfDayChangedEvent;
    // With the day count after it advanced.
    static inline Event<int> OnNewDayStarted;
    // Right after, with the day of the week, 1 to 6.
    static inline Event<int> OnNewDayStartedWithDayNumber;

    EnvironmentEngine();

    static Ref<EnvironmentEngine> Instance();
    // The same without the error, for callers that only act when a clock exists.
    static Ref<EnvironmentEngine> Existing();

    // The clock's saved record: the game save's once there is a game, else one of its own.
    Ref<EnvironmentData> Data();
    bool IsPaused() const { return isPaused; }
    void SetIsPaused(bool value);

    void SetTimeOfDay(float time);
    // Shows a time without changing the saved one, and stops the clock.
    void SetTimeOfDayFake(float time);
    // Runs the clock again from the saved time.
    void ResumeTimeOfDayFromData();
    void SetTimeOfDay_DEV(float time);
    void SetTimeOfDayTest() { SetTimeOfDay(timeOfDayTest); }
    void SetTimeOfDayFakeTest() { SetTimeOfDayFake(timeOfDayTest); }
    void ResumeTimeOfDatFromDataTest() { ResumeTimeOfDayFromData(); }

    TimeOfDayType GetTimeOfDayType() const;
    // A span of game seconds as a fraction of a gameplay day.
    float ConvertDeltaTimeToGameplayTime01(float seconds) const;
    void CustomUpdate(float deltaTime) override;

    // Loads every preset set once; later calls give the same task.
    Task<> PreloadTimeOfDayPresets();
    // Switches the active preset set once the sets are loaded.
    void SetTimeOfDayPreset(std::string name);
    Ref<TimeOfDayPresets> TimesOfDay() const { return timesOfDay; }
    void ApplyOverridePreset(const Ref<LightEnvironmentPreset>& preset, float intensity);
    // An empty name lifts the override.
    void ApplyOverridePreset(std::string_view name, float intensity);
    void RefreshAppliedLightPreset();

    void PushOverrodeAmbientSound(const Ref<Object>& requester, std::string soundId, bool crossfade);
    void ClearOverrodeAmbientSound(const Ref<Object>& requester, bool crossfade);
    const std::string& CurrentOverrodeAmbientSoundId() const { return currentOverrodeAmbientSoundId; }
    void SyncIndoorAudioSnapshot();
    AudioMixerSnapshotLayer ResolveIndoorAudioLayer() const;

    float gameplayDayInMinutes = 5;
    float timeOfDay = 0;
    bool isPaused = false;
    float timeOfDayTest = 0;

    List<Ref<LightEnvironmentPreset>> presets;
    Ref<SoundEnvironmentConfig> additionalSoundConfig;
    float overrodeAmbientSoundSwitchTime = 5;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    REFLECTED(EnvironmentEngine);

    struct OverrideRequest {
        Weak<Object> requester;
        std::string soundId;
        bool crossfade = false;
    };

    void OnFrame() override;

    Task<> LoadTimeOfDayPresets();
    Task<> SetTimeOfDayPresetAsync(std::string name);
    void SyncWeatherWithPresetSet();
    void OnTimeOfDayChanged(float time, bool hardCutSound);
    void PickBracketPresets(float time);
    void RecalcLightPresetLerp();
    void ApplyPreset(const Ref<LightEnvironmentPreset>& preset);
    void ApplyLutToWorldCamera(const Ref<LightEnvironmentPreset>& preset);
    void UpdateAmbientPair(float time, bool hardCutSound);
    void UpdateAdditionalSound(float time);
    void StopAdditionalSound();
    void ApplyTopOverrodeAmbientSound(bool fallbackCrossfade);

    static inline Weak<EnvironmentEngine> cachedInstance;

    Ref<EnvironmentData> data;

    Ref<TimeOfDayPresets> timesOfDay;
    OrderedMap<std::string, Ref<TimeOfDayPresets>> availablePresets;
    Task<> presetsPreloadTask;
    Ref<LightEnvironmentPreset> presetOverride;
    float presetOverrideIntensity = 1;
    Ref<LightEnvironmentPreset> presetTime1;
    Ref<LightEnvironmentPreset> presetTime2;
    float presetTimeLerp = 0;
    Ref<LightEnvironmentPreset> presetTimeLerped;
    Ref<LightEnvironmentPreset> presetOverrideLerped;
    float additiveBloomThreshold = 0;
    Weak<LightsSystem> lightsSystem;
    Weak<GlobalShaderParameters> globalShaderParameters;

    Ref<AmbientSoundMixer> ambientMixer;
    std::string soundId1;
    std::string soundId2;
    float soundTimeLerp = 0;
    std::string currentOverrodeAmbientSoundId;
    List<OverrideRequest> overrideRequests;
    std::string currentAdditionalSoundId;
    Ref<SoundHandler> additionalSoundHandler;
};

}  // namespace hollowmere
