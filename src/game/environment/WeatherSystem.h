/*
 * Declares the one object that the clock, saves, scripts and network go through to change the
 * weather. Its running state falls into three groups: the named components with the wind, the
 * marks that follow a change of state, and the lists behind the god rays. After a load
 * RestoreFSMStateFromData brings the saved record back, and ClearWeather returns the components,
 * the pauses and the mixer to rest.
 */
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/foundation/MultiFlag.h"

namespace engine {
class StateMachine;
}

namespace hollowmere {

class AudioMixerStateController;
class WeatherComponent;
class WeatherData;

// These are the requests of the pause flag set; only TimeOfDay and Cinematics have a place in the
// saved record.
enum class WeatherSystemPauseFlag { None = 0, TimeOfDay = 1, Cinematics = 2 };

// Rolls the weather every quarter day, fades the weathers, blows the wind and shows god rays when rain stops. It also
// holds the mixer's layers.
class WeatherSystem : public Behaviour {
public:
    static constexpr const char* CLEAN_WEATHER_NAME = "CleanWeather";
    static constexpr int MAX_GOD_RAYS = 5;
    // This and the range and count beside it are only the defaults of the fields below, which the
    // spawning code reads instead.
    static constexpr float GOD_RAYS_LIFE_TIME = 10;
    static constexpr float MAX_RANGE_FROM_ACTIVATION_POINT = 10;
    static constexpr float GOD_RAY_SPAWN_INTERVAL_MIN = 0.2f;
    static constexpr float GOD_RAY_SPAWN_INTERVAL_MAX = 0.8f;

    static Ref<WeatherSystem> Instance();
    // The game's record; none outside a game.
    static Ref<hollowmere::WeatherData> WeatherData();

    void SetWeatherState(std::string_view stateName, bool force);
    void ResetWeatherState();
    void SetWeatherComponent(std::string_view componentName, bool isActive);
    // Paused while any request is set.
    void SetPauseState(WeatherSystemPauseFlag flag, bool isPaused);
    bool IsWeatherPaused() const { return isWeatherPaused; }
    void ApplySoundParameters(bool playSound, bool applyIndoorMod);
    Ref<AudioMixerStateController> GetAudioMixerStateController();
    float WindValue() const { return windValue; }
    void SetWindValue(float value);
    std::string CurrentStateName() const;
    Ref<WeatherComponent> FindComponent(std::string_view name) const;
    const OrderedMap<std::string, Ref<WeatherComponent>>& Components() const { return components; }

    void RestoreFSMStateFromData();
    void ClearWeather();
    // A step of the clock, as a fraction of a day.
    void OnGameTimeChanged(float dayDelta);
    void RegisterComponent(const Ref<WeatherComponent>& component);

    // Seconds for a fade from 0 to 1. StepFade divides by it, so it must stay above 0.
    float fadeTime = 4;
    // A share of a day: 0.25 gives four phases a day.
    float phaseLength = 0.25f;
    float windGrassMultiplier = 1;
    // Weak, so each use takes a reference and checks it for null. OnCreate looks for a machine
    // among the children if none is set.
    Weak<StateMachine> fsmOwner;
    Ref<SceneObject> godRaysTemplate;
    // The start of the window counts as inside and the end as outside.
    float godRaysTimeMin = 0.25f;
    float godRaysTimeMax = 0.65f;
    float godRaysLifeTime = GOD_RAYS_LIFE_TIME;
    float godRaysRange = MAX_RANGE_FROM_ACTIVATION_POINT;
    int godRaysCount = MAX_GOD_RAYS;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    REFLECTED(WeatherSystem);

    void OnFrame() override;
    void RollNextWeatherState();
    void UpdateDelayedStateBookkeeping();
    void TellGuestsOfChangedWeather();
    void OnPauseChanged(bool paused);
    void PublishWind();
    void SyncMixerLayers();

    void TryStartGodRays(const std::string& fromState, const std::string& toState);
    Routine SpawnGodRays(int count);
    void SpawnGodRay();
    Vector3 GodRaysCentre() const;
    void UpdateGodRays(float deltaTime);
    void ReleaseGodRay(int index);
    void StopGodRays();

    static inline Weak<WeatherSystem> instance;

    // Keyed by object name; the first to register under a name keeps it.
    OrderedMap<std::string, Ref<WeatherComponent>> components;
    float windValue = 0;
    // Set by a roll, then handed on to needUpdateState one frame later; the two are never both
    // set.
    bool stateWasChanged = false;
    bool needUpdateState = false;
    Ref<AudioMixerStateController> audioMixerStateController;
    MultiFlagOR<WeatherSystemPauseFlag> pauseMultiFlagDisabledState;
    bool isWeatherPaused = false;
    // The weather last handed to the god rays, kept as the "from" side of the next rolled change.
    std::string lastWeatherStateName;
    std::string stateToldToGuests;  // in a hosted game, the weather that its guests have been sent last

    // This list and the two after it run in parallel: one index is one ray in all three, so
    // entries are added and removed together.
    List<Ref<SceneObject>> activeGodRays;
    List<float> activeGodRaysLifeTimes;
    List<Vector3> activeGodRaysOffsets;
    // Rays that have run out, switched off and kept for the next spawn.
    List<Ref<SceneObject>> cachedGodRays;
    RoutineHandle godRaysSpawnRoutine;
};

}  // namespace hollowmere
