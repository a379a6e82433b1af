#include "game/progression/TalentSystemData.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(TalentData, DefinitionLink) { FIELD(studiedLevelUps); }

REFLECT(TalentSystemData, Object) {}

}  // namespace hollowmere
