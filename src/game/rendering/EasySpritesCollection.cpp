#include "game/rendering/EasySpritesCollection.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"

namespace hollowmere {

REFLECT(EasySpritesCollection, Asset) {}

// Every sprite of the content is known by its bare name, so the lookup needs no atlas of its own.
Ref<Sprite> EasySpritesCollection::GetSprite(std::string_view spriteName, std::string_view fallbackName) {
    if (!spriteName.empty() && Sprite::Exists(spriteName)) return Sprite::Find(spriteName);
    if (!fallbackName.empty() && Sprite::Exists(fallbackName)) return Sprite::Find(fallbackName);
    return {};
}

bool EasySpritesCollection::HasSprite(std::string_view spriteName) {
    return !spriteName.empty() && Sprite::Exists(spriteName);
}

}  // namespace hollowmere
