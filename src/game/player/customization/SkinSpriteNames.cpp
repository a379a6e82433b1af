/*
 * Reads and rewrites the skin id and part code held in sprite names, and picks what a skin shows
 * for a sprite. Callers test a sprite with IsSkinnable first, because PartCode, WithSkin and
 * Resolve cut the name by position without checking it. Resolve leaves the search for the
 * replacement to the caller's function.
 */
#include "game/player/customization/SkinSpriteNames.h"

#include <cctype>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/customization/SkinPresetBase.h"

namespace MirelightTechnology {
namespace {

constexpr size_t PART_CODE_LENGTH = 3;

}  // namespace

SkinSpriteNames::SkinSpriteNames(int skinDigits)
    : digits(skinDigits), digitsPattern("{:D" + std::to_string(skinDigits) + "}") {}

// With 3 digits a name needs at least 8 characters, so "012_bdy" is refused and "012_bdy_walk"
// passes; the underscores are not checked.
bool SkinSpriteNames::IsSkinnable(const Ref<Sprite>& sprite) {
    if (const auto found = known.find(sprite.Get()); found != known.end()) return found->second;
    const std::string& name = sprite->Name();
    bool skinnable = name.size() > static_cast<size_t>(digits) + 1 + PART_CODE_LENGTH;
    for (int index = 0; skinnable && index < digits; index++) {
        skinnable = std::isdigit(static_cast<unsigned char>(name[index])) != 0;
    }
    known.emplace(sprite.Get(), skinnable);
    return skinnable;
}

// The view points into `name` and must not outlive it.
std::string_view SkinSpriteNames::PartCode(const std::string& name) const {
    return std::string_view(name).substr(digits + 1, PART_CODE_LENGTH);
}

// Skin 7 with 3 digits turns "012_bdy_walk" into "007_bdy_walk".
std::string SkinSpriteNames::WithSkin(std::string name, int skinId) const {
    const std::string id = Format(digitsPattern, skinId);
    name.replace(0, digits, id, 0, digits);
    return name;
}

Ref<Sprite> SkinSpriteNames::Resolve(const Ref<Sprite>& source, const hollowmere::SkinPresetBase& skin,
                                     const FindSkinned& findSkinned) const {
    const std::string& name = source->Name();
    const std::string_view partCode = PartCode(name);
    const int skinId = skin.DefineSkinIdFor(partCode);
    if (skinId == -1) return source;
    if (skinId == 0) return {};
    return findSkinned(name, partCode, skinId);
}

List<Ref<SpriteRenderer>> SkinSpriteNames::SkinnedRenderers(List<Ref<SpriteRenderer>> renderers) {
    // Going from the end keeps the indices still to be visited valid after a removal; null
    // renderers are dropped too.
    for (int index = renderers.Count() - 1; index >= 0; index--) {
        if (!renderers[index] || renderers[index]->GetSceneObject()->Name().starts_with("-")) renderers.RemoveAt(index);
    }
    return renderers;
}

}  // namespace MirelightTechnology
