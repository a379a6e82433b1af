/*
 * Lists the atlas types' fields for reflection and finds atlas items by name, index or name hash.
 * The name and hash searches scan items for an index, which GetItemByIndex turns into a pointer,
 * or null when it is out of range.
 */
#include "game/rendering/sprites/MireAtlas.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Texture.h"
#include "game/foundation/GarbagelessStrings.h"

namespace hollowmere {

REFLECT_ENUM(AtlasTextureFormat);

REFLECT(TextureBorders) {
    FIELD(left);
    FIELD(right);
    FIELD(top);
    FIELD(bot);
}

REFLECT(MireAtlasItem) {
    FIELD(name);
    FIELD(offsetAndScale);
    FIELD(textureBorders);
}

REFLECT(MireAtlasItemParams) {
    FIELD(name);
    FIELD(offsetX);
    FIELD(offsetY);
    FIELD(extraAdvance);
}

REFLECT(MireAtlasItemReference) {
    FIELD(name);
    FIELD(atlas);
}

REFLECT(MireAtlasCommonSprites, Asset) { FIELD(objects); }

REFLECT(MireAtlas, Asset) {
    FIELD(objects);
    FIELD(commonObjects);
    FIELD(texture);
    FIELD(textureFormat);
    FIELD(filterMode);
    FIELD(exportToTextSprites);
    FIELD(textSpriteAsset);
    FIELD(autoScaleNewElements);
    FIELD(autoScaleOldElements);
    FIELD(customItemParams);
    FIELD(edgeBleed);
    FIELD(fillFromTop);
    FIELD(items);
}

int MireAtlas::GetItemIndexByName(std::string_view name) const {
    return items.FindIndex([&](const MireAtlasItem& item) { return item.name == name; });
}

const MireAtlasItem* MireAtlas::GetItemByName(std::string_view name) const {
    return GetItemByIndex(GetItemIndexByName(name));
}

// The pointer leads into items, so do not keep it across changes to that list.
const MireAtlasItem* MireAtlas::GetItemByIndex(int index) const {
    return index >= 0 && index < items.Count() ? &items[index] : nullptr;
}

// The zeroed buffer has one element more than the name has bytes: 3 for "ab".
int MireAtlas::NameHash(std::string_view name) {
    std::vector<char16_t> buffer(name.size() + 1, 0);
    GarbagelessStrings::StringToChars(name, buffer);
    return GarbagelessStrings::GetHashCode(buffer);
}

// Hashes are not stored: each tested name is hashed again. If two names share a hash, the first
// item wins.
const MireAtlasItem* MireAtlas::GetItemByItemNameHash(int hash) const {
    return GetItemByIndex(items.FindIndex([&](const MireAtlasItem& item) { return NameHash(item.name) == hash; }));
}

}  // namespace hollowmere
