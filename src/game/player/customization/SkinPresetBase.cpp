#include "game/player/customization/SkinPresetBase.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(SkinPresetBase, Asset) {}

int SkinPresetBase::DefineSkinIdFor(std::string_view) const {
    throw NotSupportedException("DefineSkinIdFor is not implemented for this kind of skin preset");
}

void SkinPresetBase::ApplyShaderParametersTo(const List<Ref<SpriteRenderer>>&) const {
    throw NotSupportedException("ApplyShaderParametersTo is not implemented for this kind of skin preset");
}

Ref<SkinPresetBase> SkinPresetBase::Load(std::string_view) {
    throw NotSupportedException("Load is not implemented for the skin preset base");
}

}  // namespace hollowmere
