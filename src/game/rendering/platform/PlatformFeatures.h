#pragma once

#include "game/Prelude.h"
#include "game/foundation/platform/Platform.h"
#include "game/gameflow/GameSettingsModes.h"
#include "game/rendering/platform/PlatformFeatureEntry.h"

namespace hollowmere {

// The graphics features in force: the running platform's row after the overrides of the chosen tier, and the steps
// that push it into the scene.
namespace PlatformFeatures {

// Rebuilt when the platform or the tier has changed since the last call.
Ref<PlatformFeatureEntry> Current();
void RebuildCurrent();
void RebuildCurrent(GamePlatform platform, GraphicsTier tier);
GraphicsTier ResolveGraphicsTier(GamePlatform platform);

bool IsPostProcessingEnabled();
bool IsHBAOEnabled();
PlatformSpecificMaterialType GetWaterMaterialType();

void ReapplyAll();
void ApplyShadowSettings();
void ApplySoftShadowQuality();
void ApplyBackLightSettings();
void ApplyRenderMode();
void ApplyHBAO();
void ApplyPostProcessing();
void RefreshPlatformDependentLightElements();
void RefreshLightFakers();
void RefreshWaterMaterials();

// The ambient-occlusion effect's quality level for a platform setting.
int MapHBAOQuality(PlatformHBAOQuality quality);
PlatformEngineShadowPreset ResolveEngineShadowPreset(const PlatformFeatureEntry& entry);
PlatformEngineShadowPreset GetPlatformDefaultEngineShadowPreset(const PlatformFeatureEntry& entry);
PlatformEngineShadowPreset GetActiveEngineShadowPreset();
bool ShouldUseSoftShadows(const PlatformFeatureEntry& entry, PlatformEngineShadowPreset preset);

}  // namespace PlatformFeatures

}  // namespace hollowmere
