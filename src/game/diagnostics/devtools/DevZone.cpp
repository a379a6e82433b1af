/*
 * Fills each of the zone's two lists from the components below it on the first request, then
 * returns the stored list.
 */
#include "game/diagnostics/devtools/DevZone.h"

#include "engine/reflect/Reflect.h"
#include "game/world/data/zones/WorldZone.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT(DevZone, Behaviour) {
    FIELD(wgos);
    FIELD(worldZones);
}

namespace {

template <class T>
void GatherBelow(const DevZone& zone, List<Weak<T>>& found) {
    // A list with entries is not gathered again, so children added later stay out of it.
    if (!found.IsEmpty()) return;
    for (const Ref<T>& component : zone.GetComponentsInChildren<T>(Inactive::Include)) found.Add(component);
}

}  // namespace

const List<Weak<Wgo>>& DevZone::Wgos() {
    GatherBelow(*this, wgos);
    return wgos;
}

const List<Weak<WorldZone>>& DevZone::WorldZones() {
    GatherBelow(*this, worldZones);
    return worldZones;
}

}  // namespace hollowmere
