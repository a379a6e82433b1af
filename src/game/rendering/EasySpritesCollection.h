#pragma once

#include "game/foundation/MireSingletonSO.h"

namespace engine {
class Sprite;
}

namespace hollowmere {

class EasySpritesCollection : public MireSingletonSO<EasySpritesCollection> {
public:
    // The fallback's sprite when the name is unknown.
    Ref<Sprite> GetSprite(std::string_view spriteName, std::string_view fallbackName = {});
    bool HasSprite(std::string_view spriteName);
};

}  // namespace hollowmere
