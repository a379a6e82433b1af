#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class AudioMixerStateController;

enum class WeatherSystemPauseFlag { None = 0, TimeOfDay = 1, Cinematics = 2 };

// Runs the weather, and holds the mixer's layers.
class WeatherSystem : public Behaviour {
public:
    static Ref<WeatherSystem> Instance();

    float windValue = 0;  // the wind blowing now
    Ref<AudioMixerStateController> GetAudioMixerStateController();
    void RestoreFSMStateFromData();
    void ClearWeather();
    // Paused while any request is set.
    void SetPauseState(WeatherSystemPauseFlag flag, bool isPaused);
    void ApplySoundParameters(bool playSound, bool applyIndoorMod);
    // A step of the clock, as a fraction of a day.
    void OnGameTimeChanged(float dayDelta);
};

}  // namespace hollowmere
