#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"

namespace hollowmere {

class LightEnvironmentPreset;
class SoundEnvironmentConfig;

struct TimeAndPreset {
    float time = 0;
    Ref<LightEnvironmentPreset> preset;
};

// The light presets of one kind of place through the day, and its ambient sounds. The asset's name is the set's.
class TimeOfDayPresets : public Asset {
public:
    // Weather stops and the indoor sound applies.
    bool indoorPreset = false;
    // Indoors, but the weather is still heard.
    bool applySfxFromOutdoor = false;
    // In rising order of time, from 0 to 1.
    List<TimeAndPreset> presets;
    Ref<SoundEnvironmentConfig> soundEnvironmentConfig;

private:
    REFLECTED(TimeOfDayPresets);
};

}  // namespace hollowmere
