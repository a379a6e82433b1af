/*
 * Gives each of the three pools a size config type of its own; passing itself to MireSingletonSO
 * keeps each singleton distinct.
 */
#pragma once

#include "game/foundation/MireSingletonSO.h"

namespace hollowmere {

class BakedChunkableObjectPoolInitialSizesConfig : public MireSingletonSO<BakedChunkableObjectPoolInitialSizesConfig> {
};

class ConstructorPartPoolInitialSizesConfig : public MireSingletonSO<ConstructorPartPoolInitialSizesConfig> {};

class WgoPartPoolInitialSizesConfig : public MireSingletonSO<WgoPartPoolInitialSizesConfig> {};

}  // namespace hollowmere
