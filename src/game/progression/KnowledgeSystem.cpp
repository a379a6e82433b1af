#include "game/progression/KnowledgeSystem.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(KnowledgeSystem, Object) {
    FIELD(unlockedTechs);
    FIELD(unlockedBuildings);
    FIELD(lockedBuildings);
}

}  // namespace hollowmere
