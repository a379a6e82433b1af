/*
 * Registers the fields of the floating bodies and their list for reflection, and supplies the key
 * and the spline length that the drop system reads.
 */
#include "game/items/drops/RiverDropSystemData.h"

#include "engine/reflect/Reflect.h"
#include "game/items/Item.h"

namespace hollowmere {
namespace {

constexpr float SHORTEST_KNOWN_LENGTH = 0.0001F;

}  // namespace

REFLECT(RiverFloatingDropData, Object) {
    FIELD(item);
    FIELD(wgoUniqueId);
    FIELD(worldId);
    FIELD(splineIndex);
    FIELD(t);
    FIELD(splineWorldLengths);
    FIELD(flowSpeed);
    FIELD(fallSpeed);
}

REFLECT(RiverDropSystemData, Object) { FIELD(floatingDrops); }

SGuid RiverFloatingDropData::UniqueId() const { return item ? item->UniqueId() : SGuid::Empty(); }

float RiverFloatingDropData::GetCurrentSplineLength() const {
    // An index out of range or a length of 0.0001 or less gives 1, which keeps AdvanceAlongSplines
    // from dividing by zero.
    if (splineIndex < 0 || splineIndex >= splineWorldLengths.Count()) return 1;
    const float length = splineWorldLengths[splineIndex];
    return length > SHORTEST_KNOWN_LENGTH ? length : 1;
}

}  // namespace hollowmere
