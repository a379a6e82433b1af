/*
 * Registers the platform enums and the entry's fields for reflection, and turns the stored
 * settings into values that other systems use: a texture format, a physics step, a water material
 * and a camera mode. The conversions only read the entry, and each has a fallback for values it
 * doesn't handle.
 */
#include "game/rendering/platform/PlatformFeatureEntry.h"

#include "engine/reflect/Reflect.h"
#include "game/rendering/camera/MainCamera.h"

namespace hollowmere {

REFLECT_ENUM(PlatformShadowMode);
REFLECT_ENUM(PlatformCloudAppearance);
REFLECT_ENUM(PlatformEngineShadowPreset);
REFLECT_ENUM(PlatformPointLightMode);
REFLECT_ENUM(PlatformWaterTier);
REFLECT_ENUM(PlatformRenderMode);
REFLECT_ENUM(PlatformHBAOQuality);
REFLECT_ENUM(SoftShadowQualityPreset);
REFLECT_ENUM(PlatformTextureCompression);
REFLECT_ENUM(PlatformPhysicsDelta);
REFLECT_ENUM(PlatformSpecificMaterialType);

REFLECT(PlatformFeatureEntry, Object) {
    FIELD(platform);
    FIELD(shadowMode);
    FIELD(cloudAppearance);
    FIELD(engineShadowPreset);
    FIELD(pointLightMode);
    FIELD(backLightEnabled);
    FIELD(waterTier);
    FIELD(renderMode);
    FIELD(worldUpscale);
    FIELD(hbaoQuality);
    FIELD(postProcessing);
    FIELD(softShadowQuality);
    FIELD(textureCompression);
    FIELD(textureCompressionForUnimportantTextures);
    FIELD(audioCompression);
    FIELD(physicsDelta);
    FIELD(customPhysicsDelta);
}

// Goes through the copy constructor, so a newly added field is cloned without a change here.
Ref<PlatformFeatureEntry> PlatformFeatureEntry::Clone() const { return New<PlatformFeatureEntry>(*this); }

// Unimportant textures on Switch get ASTC_8x8, but on PS4 their own setting is Disabled and they
// share BC7 with the rest.
PlatformTextureCompression PlatformFeatureEntry::ResolveTextureCompression(bool unimportant) const {
    if (unimportant && textureCompressionForUnimportantTextures != PlatformTextureCompression::Disabled) {
        return textureCompressionForUnimportantTextures;
    }
    return textureCompression;
}

float PlatformFeatureEntry::GetPhysicsTimestep() const {
    constexpr float DEFAULT_STEP = 0.02f;
    switch (physicsDelta) {
        case PlatformPhysicsDelta::Fps30: return 1.0f / 30;
        // A zero or negative custom step would be no valid timestep, so it falls back to 0.02
        // seconds, or 50 steps a second.
        case PlatformPhysicsDelta::Custom: return customPhysicsDelta > 0 ? customPhysicsDelta : DEFAULT_STEP;
        default: return DEFAULT_STEP;
    }
}

PlatformSpecificMaterialType PlatformFeatureEntry::GetWaterMaterialType() const {
    // The lower tiers share their numbers with the material variants.
    const int tier = static_cast<int>(waterTier);
    // Light is 2 and so becomes SwitchSimple, also 2. High is 0 and takes the return below, as
    // does any number outside the enum.
    if (tier >= 1 && tier <= 4) return static_cast<PlatformSpecificMaterialType>(tier);
    return PlatformSpecificMaterialType::Standalone;
}

RenderMode PlatformFeatureEntry::GetMainCameraRenderMode() const {
    return renderMode == PlatformRenderMode::Lightweight ? RenderMode::Lightweight : RenderMode::Native;
}

}  // namespace hollowmere
