#pragma once

#include "game/foundation/MireSingleton.h"

namespace hollowmere {

// Plays the sounds of the running conveyor lines from a few voices that follow clusters of nearby sources.
class ConveyorSoundSystem : public MireSingleton<ConveyorSoundSystem> {
public:
    void PauseSounds();
    void PlaySounds();

private:
    REFLECTED(ConveyorSoundSystem);
};

}  // namespace hollowmere
