#include "game/ui/tooltips/UITooltipKeepClear.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"

namespace hollowmere {

REFLECT(UITooltipKeepClear, UIBehaviour) {
    FIELD(onlyForItsNeighbours);
    FIELD(onlyWhereThereIsRoom);
    FIELD(evenPastTheWindow);
}

// An element inside the part may still be explained over it.
bool UITooltipKeepClear::KeepsClearOf(const Ref<Transform>& element) const {
    const Ref<Transform> part = GetTransform();
    if (element->IsChildOf(part)) return false;
    return !onlyForItsNeighbours || !part->Parent() || element->IsChildOf(part->Parent());
}

}  // namespace hollowmere
