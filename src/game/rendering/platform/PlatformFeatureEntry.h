/*
 * Defines the settings record that the platform table fills, the graphics tiers modify and the
 * feature code reads, together with the enums for its fields. The record is plain public data with
 * a few const methods that interpret it. Some enums are converted by their numbers, so the order
 * of their values matters as much as their names.
 */
#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"
#include "game/foundation/platform/Platform.h"
#include "game/gameflow/GameSettingsModes.h"

namespace hollowmere {

enum class PlatformShadowMode { Off, SoftShadows, Engine };
enum class PlatformCloudAppearance { Default, RenderTexture, Replaced };
enum class PlatformEngineShadowPreset { DesktopLike, Balanced, Performance, Low, Minimal, Off, Console };
enum class PlatformPointLightMode { Realtime, Faked };
// Medium to Minimal must keep the numbers 1 to 4 of Switch to Minimal in
// PlatformSpecificMaterialType. GetWaterMaterialType casts between them, so a value inserted in
// just one of the two enums would pick wrong materials.
enum class PlatformWaterTier { High, Medium, Light, Mobile, Minimal };
enum class PlatformRenderMode { Native, Lightweight };
// Ordered from cheapest to best, with Off first: MapHBAOQuality tests the range from Lowest to
// Highest and subtracts one.
enum class PlatformHBAOQuality { Off, Lowest, Low, Medium, High, Highest };
enum class SoftShadowQualityPreset { High, Medium, Low };
enum class PlatformTextureCompression { Disabled, ASTC_4x4, ASTC_6x6, BC7, ASTC_8x8, DXT1 };
enum class PlatformPhysicsDelta { Default, Fps30, Custom };
enum class PlatformSpecificMaterialType { Standalone, Switch, SwitchSimple, Mobile, Minimal };
// Declared without its values, which is enough for a return type and spares this header an
// include.
enum class RenderMode;

// The graphics switches of one platform.
class PlatformFeatureEntry : public Object {
public:
    static constexpr int DefaultAudioCompression = 100;

    // These defaults serve entries created on their own; the table's MakeEntry overwrites each of
    // them.
    GamePlatform platform = GamePlatform::PC;
    PlatformShadowMode shadowMode = PlatformShadowMode::SoftShadows;
    PlatformCloudAppearance cloudAppearance = PlatformCloudAppearance::Default;
    // Takes effect only while shadowMode is Engine.
    PlatformEngineShadowPreset engineShadowPreset = PlatformEngineShadowPreset::Balanced;
    PlatformPointLightMode pointLightMode = PlatformPointLightMode::Realtime;
    bool backLightEnabled = true;
    PlatformWaterTier waterTier = PlatformWaterTier::High;
    PlatformRenderMode renderMode = PlatformRenderMode::Native;
    bool worldUpscale = true;
    PlatformHBAOQuality hbaoQuality = PlatformHBAOQuality::Medium;
    bool postProcessing = true;
    SoftShadowQualityPreset softShadowQuality = SoftShadowQualityPreset::High;
    PlatformTextureCompression textureCompression = PlatformTextureCompression::Disabled;
    // Disabled falls back to `textureCompression`.
    PlatformTextureCompression textureCompressionForUnimportantTextures = PlatformTextureCompression::Disabled;
    int audioCompression = DefaultAudioCompression;  // only 1 to 99 override the default
    PlatformPhysicsDelta physicsDelta = PlatformPhysicsDelta::Default;
    // Read only while physicsDelta is Custom, and then only if above zero.
    float customPhysicsDelta = 0.02f;  // seconds

    Ref<PlatformFeatureEntry> Clone() const;
    PlatformTextureCompression ResolveTextureCompression(bool unimportant) const;
    float GetPhysicsTimestep() const;
    PlatformSpecificMaterialType GetWaterMaterialType() const;
    RenderMode GetMainCameraRenderMode() const;

private:
    REFLECTED(PlatformFeatureEntry);
};

}  // namespace hollowmere
