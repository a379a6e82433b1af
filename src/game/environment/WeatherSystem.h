#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class AudioMixerStateController;

// Runs the weather, and holds the mixer's layers.
class WeatherSystem : public Behaviour {
public:
    static Ref<WeatherSystem> Instance();
    Ref<AudioMixerStateController> GetAudioMixerStateController();
    void RestoreFSMStateFromData();
    void ClearWeather();
};

}  // namespace hollowmere
