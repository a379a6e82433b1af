/*
 * Registers the merge tool's components for reflection; two of them destroy themselves in
 * OnCreate, so nothing should hold on to them after that.
 */
#include "game/world/objects/Object3DOptimized.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(Object3DOptimized, Behaviour) {
    FIELD(optimizedChildren);
    FIELD(disabledSourceObjects);
    FIELD(disabledComponents);
}

REFLECT(Object3DOptimizeExclude, Behaviour) {}

REFLECT(WsoOptimizedHierarchyTool, Behaviour) {}

void Object3DOptimized::OnCreate() { Destroy(this); }

void Object3DOptimizeExclude::OnCreate() { Destroy(this); }

}  // namespace hollowmere
