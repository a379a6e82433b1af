/*
 * Gives a renderer the material meant for the current platform. GetMaterialType names the type,
 * the multi-material asset maps it to one of its materials, and the result is set on the renderer
 * in the first frame. The same type decides, by field name, which materials a build keeps, so the
 * two choices agree.
 */
#include "game/rendering/platform/MaterialProvider.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Renderer.h"
#include "game/rendering/platform/PlatformFeatures.h"

namespace hollowmere {

REFLECT(MultiMaterial, Asset) {}

REFLECT(PlatformSpecificMultiMaterial, MultiMaterial) {
    FIELD(standaloneMaterial);
    FIELD(switchMaterial);
    FIELD(switchMaterialSimple);
    FIELD(mobileMaterial);
    FIELD(minimalMaterial);
}

REFLECT(MaterialProvider, Behaviour) {
    FIELD(multiMaterial);
    FIELD(targetRenderer);
}

Ref<Material> PlatformSpecificMultiMaterial::GetMaterial(PlatformSpecificMaterialType type) const {
    switch (type) {
        case PlatformSpecificMaterialType::Switch: return switchMaterial;
        case PlatformSpecificMaterialType::SwitchSimple: return switchMaterialSimple;
        case PlatformSpecificMaterialType::Mobile: return mobileMaterial;
        case PlatformSpecificMaterialType::Minimal: return minimalMaterial;
        // Standalone has no case of its own and comes here with any unlisted value. A field left
        // unset is returned as it is; no other material takes its place.
        default: return standaloneMaterial;
    }
}

void MaterialProvider::OnCreate() {
    if (!targetRenderer) targetRenderer = GetComponent<Renderer>();
}

// Relies on OnCreate having looked for the renderer, since ApplyMaterial does nothing without one.
void MaterialProvider::OnFirstFrame() { ApplyMaterial(); }

void MaterialProvider::ApplyMaterial() {
    if (!targetRenderer || !multiMaterial) return;
    targetRenderer->SetSharedMaterial(ResolveMaterial());
}

// Uses multiMaterial without a test, so callers check it first, as ApplyMaterial does.
Ref<Material> MaterialProvider::ResolveMaterial() const { return multiMaterial->GetMaterial(GetMaterialType()); }

PlatformSpecificMaterialType MaterialProvider::GetMaterialType() { return PlatformFeatures::GetWaterMaterialType(); }

bool MaterialProvider::ShouldKeepMaterialForBuild(std::string_view fieldName) {
    PlatformSpecificMaterialType type;
    // A field outside the table belongs to no platform and is kept. When the current type is
    // Switch, switchMaterial is kept and mobileMaterial is not.
    if (!TryGetMaterialTypeFromFieldName(fieldName, type)) return true;
    return type == GetMaterialType();
}

bool MaterialProvider::TryGetMaterialTypeFromFieldName(std::string_view fieldName, PlatformSpecificMaterialType& type) {
    // These names must match the reflected fields of PlatformSpecificMultiMaterial; a field
    // renamed only there would be kept on every platform.
    static const std::pair<std::string_view, PlatformSpecificMaterialType> FIELDS[] = {
        {"standaloneMaterial", PlatformSpecificMaterialType::Standalone},
        {"switchMaterial", PlatformSpecificMaterialType::Switch},
        {"switchMaterialSimple", PlatformSpecificMaterialType::SwitchSimple},
        {"mobileMaterial", PlatformSpecificMaterialType::Mobile},
        {"minimalMaterial", PlatformSpecificMaterialType::Minimal},
    };
    for (const auto& [name, fieldType] : FIELDS) {
        // Whole names are compared, because "switchMaterial" is also the beginning of
        // "switchMaterialSimple".
        if (name != fieldName) continue;
        type = fieldType;
        return true;
    }
    return false;
}

}  // namespace hollowmere
