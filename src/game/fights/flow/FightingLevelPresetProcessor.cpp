#include "game/fights/flow/FightingLevelPresetProcessor.h"

#include "engine/reflect/Reflect.h"
#include "game/fights/flow/FightingLevelPreset.h"

namespace hollowmere {

REFLECT(FightingLevelPresetProcessor, Behaviour) {}

}  // namespace hollowmere
