#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"

namespace engine {
class SpriteRenderer;
}

namespace hollowmere {

// What a skin changer asks of a character's look. The base answers neither question: each kind of look does.
class SkinPresetBase : public Asset {
public:
    // The skin that a part code ("bdy", "hed", ...) wears: 0 hides the part, -1 keeps the base sprite.
    virtual int DefineSkinIdFor(std::string_view partCode) const;
    // Tints each renderer as the part that its object's name stands for.
    virtual void ApplyShaderParametersTo(const List<Ref<SpriteRenderer>>& renderers) const;

    static Ref<SkinPresetBase> Load(std::string_view id);

private:
    REFLECTED(SkinPresetBase);
};

}  // namespace hollowmere
