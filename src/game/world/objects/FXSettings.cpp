/*
 * Registers the tree timings for reflection and stretches the length of a fall with the height of
 * the tree.
 */
#include "game/world/objects/FXSettings.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(FXSettings, Asset) {
    FIELD(treeChopAnimLen);
    FIELD(treeDestroyAnimLen);
    FIELD(treeDestroyActionTime);
    FIELD(treeDestroyGndSpriteDisableTime);
    FIELD(treeDestroyDefaultHeight);
    FIELD(treeDestroyHeightK);
}

float FXSettings::GetTreeDestroyAnimLen(float height) const {
    // With the default settings a height of 4 gives 1 * ((4 - 1) * 1 + 1) = 4 seconds.
    return treeDestroyAnimLen * ((height - treeDestroyDefaultHeight) * treeDestroyHeightK + 1);
}

}  // namespace hollowmere
