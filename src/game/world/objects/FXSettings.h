#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"

namespace hollowmere {

// How long trees shake and fall, in seconds.
class FXSettings : public Asset {
public:
    float treeChopAnimLen = 1;
    float treeDestroyAnimLen = 1;                  // of a tree of the default height
    float treeDestroyActionTime = 0.8f;            // from the start of the fall to its action
    float treeDestroyGndSpriteDisableTime = 0.3f;  // from the start of the fall until the ground sprites go
    float treeDestroyDefaultHeight = 1;
    float treeDestroyHeightK = 1;  // how much a taller tree lengthens its fall

    float GetTreeDestroyAnimLen(float height) const;

private:
    REFLECTED(FXSettings);
};

}  // namespace hollowmere
