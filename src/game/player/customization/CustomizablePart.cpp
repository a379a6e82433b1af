/*
 * Registers the wearable parts, their skin data and the enums these use with reflection, and loads
 * the part assets as one list by their shared label.
 */
#include "game/player/customization/CustomizablePart.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Texture.h"
#include "game/player/customization/SkinPresetPartHM2.h"

namespace hollowmere {

REFLECT_ENUM(CustomizablePartType);
REFLECT_ENUM(ColorReplaceType);

REFLECT(SkinPresetPartHM2, Object) {
    FIELD(id);
    FIELD(color);
    FIELD(hue);
    FIELD(saturation);
    FIELD(velocity);
    FIELD(palette);
    FIELD(colorReplaceType);
}

REFLECT(CustomizablePart, Asset) {
    FIELD(orderIndex);
    FIELD(type).Named("partType");  // `type` names the class of an asset file
    FIELD(skinPart);
}

List<Ref<CustomizablePart>> CustomizablePart::LoadAll() {
    // Null entries are dropped here, so callers can use each part without a check of its own.
    return Assets::LoadAll<CustomizablePart>(LABEL).FindAll([](const auto& part) { return part != nullptr; });
}

}  // namespace hollowmere
