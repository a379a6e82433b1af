#include "game/streaming/chunks/ChunkBoundsPair.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(ChunkBoundsPair) {
    FIELD(withShadows);
    FIELD(withoutShadows);
}

}  // namespace hollowmere
