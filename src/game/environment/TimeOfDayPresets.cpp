/*
 * Registers the fields of the presets asset and of its timed entries for reflection, and holds no
 * other logic.
 */
#include "game/environment/TimeOfDayPresets.h"

#include "engine/reflect/Reflect.h"
#include "game/audio/AmbientSoundMixer.h"
#include "game/environment/LightEnvironmentPreset.h"

namespace hollowmere {

REFLECT(TimeAndPreset) {
    FIELD(time);
    FIELD(preset);
}

REFLECT(TimeOfDayPresets, Asset) {
    FIELD(indoorPreset);
    FIELD(applySfxFromOutdoor);
    FIELD(presets);
    FIELD(soundEnvironmentConfig);
}

}  // namespace hollowmere
