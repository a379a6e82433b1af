#include "game/crafting/CraftElement.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(CraftElementBase, Object) {
    FIELD(count);
    FIELD(craftId);
    FIELD(succeededProgressTicks);
    FIELD(craftInput);
    FIELD(customItems);
    FIELD(preToWgoOnStartItems);
    FIELD(preToWgoOnFinishItems);
    FIELD(preOutputItems);
}
REFLECT(CraftElement, CraftElementBase) {}

REFLECT(CraftElementSurvey, CraftElementBase) {}
REFLECT(CraftElementMix, CraftElementBase) {}
REFLECT(CraftElementSermon, CraftElementBase) {}

}  // namespace hollowmere
