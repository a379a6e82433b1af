/*
 * Adds the clocks of one running perk to its link to a PerkDef.
 */
#pragma once

#include "game/definitions/PerkDef.h"
#include "game/foundation/ObjectLinkedToDefinition.h"

namespace hollowmere {

// An active perk.
class PerkData : public ObjectLinkedToDefinition<PerkDef> {
public:
    // Time left, which counts down only if the definition's duration is above zero.
    float currentDuration = 0;
    float tickTimer = 0;
};

}  // namespace hollowmere
