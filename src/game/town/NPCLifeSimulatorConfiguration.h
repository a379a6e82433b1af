#pragma once

#include "game/foundation/MireSingletonSO.h"

namespace hollowmere {

class NPCLifeSimulatorConfiguration : public MireSingletonSO<NPCLifeSimulatorConfiguration> {};

}  // namespace hollowmere
