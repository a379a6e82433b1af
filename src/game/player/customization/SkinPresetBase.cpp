/*
 * Turns an id such as "abc" into the path "Skins/abc.asset" and loads it; an empty id skips the
 * load but ends in the same error.
 */
#include "game/player/customization/SkinPresetBase.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(SkinPresetBase, Asset) {}

Ref<SkinPresetBase> SkinPresetBase::Load(std::string_view id) {
    const Ref<SkinPresetBase> preset =
        id.empty() ? nullptr : Assets::Load<SkinPresetBase>(Format("Skins/{}.asset", id));
    if (!preset) Log::Error(Format("Couldn't load skin preset = {}", id));
    return preset;
}

}  // namespace hollowmere
