#include "game/rendering/EasySpritesCollection.h"

namespace hollowmere {

Ref<Sprite> EasySpritesCollection::GetSprite(std::string_view, std::string_view) {
    PENDING();
    return {};
}

}  // namespace hollowmere
