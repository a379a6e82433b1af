/*
 * Registers the surface types for reflection and looks up the step sound configured for a surface.
 */
#include "game/audio/Surfaces.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT_ENUM(SurfaceType);

REFLECT(SurfaceColliderComponent, Behaviour) {
    FIELD(depth);
    FIELD(surfaceType);
}

REFLECT(StepSoundPair) {
    FIELD(surfaceType);
    FIELD(soundId);
}

REFLECT(SurfaceStepSoundSettings, Asset) {
    FIELD(delayChance);
    FIELD(maxDelayTime);
    FIELD(minDelayTime);
    FIELD(soundPairs);
}

std::string SurfaceStepSoundSettings::GetStepSoundIdForSurfaceType(SurfaceType surfaceType) const {
    for (const StepSoundPair& pair : soundPairs) {
        // The first matching pair wins, so a later duplicate for the same surface has no effect.
        if (pair.surfaceType == surfaceType) return pair.soundId;
    }
    Log::Error("Can't find sound for surface type:[{0}]", surfaceType);
    return {};
}

}  // namespace hollowmere
