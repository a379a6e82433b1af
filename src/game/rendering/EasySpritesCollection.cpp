#include "game/rendering/EasySpritesCollection.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(EasySpritesCollection, Asset) {}

}  // namespace hollowmere
