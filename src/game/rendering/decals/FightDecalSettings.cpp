/*
 * Looks the settings up afresh on each call and falls back to one shared default object, built on
 * first use.
 */
#include "game/rendering/decals/FightDecalSettings.h"

#include "game/world/objects/GlobalResources.h"

namespace hollowmere {

Ref<FightingGlobal> FightDecalSettings::Get() {
    static const Ref<FightingGlobal> defaults = New<FightingGlobal>();
    const Ref<GlobalResources> resources = GlobalResources::AliveInstance();
    return resources && resources->fighting ? resources->fighting : defaults;
}

}  // namespace hollowmere
