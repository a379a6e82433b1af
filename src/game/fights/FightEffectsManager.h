#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class GroundDecalsCollection;

// The decals that a fight leaves on the ground: blood, bones and guts.
class FightEffectsManager : public Behaviour {
public:
    Weak<GroundDecalsCollection> bloodDecalsCollection;
    Weak<GroundDecalsCollection> bonesDecalsCollection;
    Weak<GroundDecalsCollection> gutsDecalsCollection;

private:
    REFLECTED(FightEffectsManager);
};

}  // namespace hollowmere
