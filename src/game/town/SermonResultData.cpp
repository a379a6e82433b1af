#include "game/town/SermonResultData.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(SermonResultData, Object) {
    FIELD(sermonConfigId);
    FIELD(parishionersCount);
    FIELD(success);
    FIELD(churchQuality);
    FIELD(zezovivezQuality);
}

}  // namespace hollowmere
