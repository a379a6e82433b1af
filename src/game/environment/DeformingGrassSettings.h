#pragma once

#include "game/foundation/MireSingletonSO.h"

namespace hollowmere {

// How grass is drawn everywhere.
class DeformingGrassSettings : public MireSingletonSO<DeformingGrassSettings> {
public:
    bool grassShadow = true;  // grass casts shadows from both sides
    // The size of one grass picture, for the tools that build grass.
    int grassTextureWidth = 16;
    int grassTextureHeight = 64;

    // After `grassShadow` changed.
    void ApplyShadowSettings();

private:
    REFLECTED(DeformingGrassSettings);
};

}  // namespace hollowmere
