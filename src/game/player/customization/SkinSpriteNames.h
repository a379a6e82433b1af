#pragma once

#include <functional>
#include <unordered_map>

#include "game/Prelude.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace hollowmere {
class SkinPresetBase;
}  // namespace hollowmere

namespace MirelightTechnology {

// How the sprites of a skinned character are named: the skin id in a fixed count of digits, an underscore, the three
// letters of the part, then the rest ("012_bdy_walk_down_01"). A skin changer shows, in place of such a sprite, the one
// of the same name with the id that the skin gives that part.
class SkinSpriteNames {
public:
    // Finds the sprite of `name` under `skinId` for the part `partCode`, or none.
    using FindSkinned = std::function<Ref<Sprite>(const std::string& name, std::string_view partCode, int skinId)>;

    explicit SkinSpriteNames(int skinDigits);

    // Whether the sprite's name carries a skin id. Each sprite is read once, until `Forget`.
    bool IsSkinnable(const Ref<Sprite>& sprite);
    void Forget() { known.clear(); }
    std::string_view PartCode(const std::string& name) const;
    std::string WithSkin(std::string name, int skinId) const;

    // What the skin shows for a skinnable source: the source itself where the skin keeps the part's art (-1), none
    // where it hides the part (0), or else what `findSkinned` finds.
    Ref<Sprite> Resolve(const Ref<Sprite>& source, const hollowmere::SkinPresetBase& skin,
                        const FindSkinned& findSkinned) const;

    // The renderers that a changer manages: a renderer whose object's name starts with a minus keeps the art it is
    // given.
    static List<Ref<SpriteRenderer>> SkinnedRenderers(List<Ref<SpriteRenderer>> renderers);

private:
    int digits;
    std::string digitsPattern;  // the id written with leading zeros
    std::unordered_map<const Sprite*, bool> known;
};

}  // namespace MirelightTechnology
