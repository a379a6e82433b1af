/*
 * Finds the sibling world object on first use and caches it weakly, searching again if that
 * reference has expired.
 */
#include "game/world/data/spawns/SpawnComponent.h"

#include "engine/reflect/Reflect.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"

namespace hollowmere {

REFLECT(SpawnComponent, Behaviour) {}

Ref<Wgo> SpawnComponent::GetWgo() {
    if (!wgo) wgo = GetComponent<Wgo>();
    return wgo;
}

}  // namespace hollowmere
