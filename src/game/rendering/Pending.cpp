#include "game/rendering/EasySpritesCollection.h"

namespace hollowmere {

bool EasySpritesCollection::HasSprite(std::string_view) {
    PENDING();
    return {};
}

Ref<Sprite> EasySpritesCollection::GetSprite(std::string_view, std::string_view) {
    PENDING();
    return {};
}

}  // namespace hollowmere
