#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"

namespace engine {
class Texture;
enum class FilterMode;
}  // namespace engine

namespace hollowmere {

// The packed textures are always 32-bit colour with alpha.
enum class AtlasTextureFormat { RGBA32 };

struct TextureBorders {
    int left = 0;
    int right = 0;
    int top = 0;
    int bot = 0;
};

struct MireAtlasItem {
    std::string name;
    Vector4 offsetAndScale;  // the item's offset and scale on the texture
    TextureBorders textureBorders;
};

// Per item: where it sits and how far text moves on after it.
struct MireAtlasItemParams {
    std::string name;
    int offsetX = 0;
    int offsetY = 0;
    int extraAdvance = 0;
};

// Pictures that several atlases share.
class MireAtlasCommonSprites : public Asset {
public:
    List<Ref<Object>> objects;

private:
    REFLECTED(MireAtlasCommonSprites);
};

// An atlas that our own tools pack; in the game it is data, looked up by name or index.
class MireAtlas : public Asset {
public:
    List<Ref<Object>> objects;
    Ref<MireAtlasCommonSprites> commonObjects;
    Ref<Texture> texture;
    AtlasTextureFormat textureFormat = AtlasTextureFormat::RGBA32;
    FilterMode filterMode{};
    bool exportToTextSprites = false;  // also give the text renderer a sprite asset of it
    Ref<Asset> textSpriteAsset;
    bool autoScaleNewElements = true;
    bool autoScaleOldElements = true;
    List<MireAtlasItemParams> customItemParams;
    int edgeBleed = 0;
    bool fillFromTop = false;
    List<MireAtlasItem> items;

    const List<MireAtlasItem>& Items() const { return items; }
    // The first item of that name, or none.
    const MireAtlasItem* GetItemByName(std::string_view name) const;
    const MireAtlasItem* GetItemByIndex(int index) const;
    // -1 when there is no item of that name.
    int GetItemIndexByName(std::string_view name) const;
    // The first item whose name has that text hash, or none.
    const MireAtlasItem* GetItemByItemNameHash(int hash) const;
    static int NameHash(std::string_view name);

private:
    REFLECTED(MireAtlas);
};

// Names one item of one atlas.
struct MireAtlasItemReference {
    std::string name;
    Ref<MireAtlas> atlas;
};

// Marks fields for the editing tools, which show them as atlas icons or table cells.
struct MireAtlasItemIconAttribute {};
struct MireAtlasTableCellAttribute {};

}  // namespace hollowmere
