#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"

namespace engine {
class SpriteRenderer;
}

namespace hollowmere {

// What a skin changer asks of a character's look. Each kind of look answers both questions its own way.
class SkinPresetBase : public Asset {
public:
    // The skin that a part code ("bdy", "hed", ...) wears: 0 hides the part, -1 keeps the base sprite.
    virtual int DefineSkinIdFor(std::string_view partCode) const = 0;
    // Tints each renderer as the part that its object's name stands for.
    virtual void ApplyShaderParametersTo(const List<Ref<SpriteRenderer>>& renderers) const = 0;

    // A look of any kind from the skins folder; none, with an error, when there is no such look.
    static Ref<SkinPresetBase> Load(std::string_view id);

private:
    REFLECTED(SkinPresetBase);
};

}  // namespace hollowmere
