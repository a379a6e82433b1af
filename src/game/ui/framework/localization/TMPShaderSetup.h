/*
 * Gives the shader setup asset its type, built on `MireSingletonSO`.
 */
#pragma once

#include "game/foundation/MireSingletonSO.h"

namespace MirelightTechnology {

class TMPShaderSetup : public MireSingletonSO<TMPShaderSetup> {};

}  // namespace MirelightTechnology
