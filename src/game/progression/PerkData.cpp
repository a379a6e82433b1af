/*
 * Reflects a perk's two running clocks, with DefinitionLink as the base.
 */
#include "game/progression/PerkData.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(PerkData, DefinitionLink) {
    FIELD(currentDuration);
    FIELD(tickTimer);
}

}  // namespace hollowmere
