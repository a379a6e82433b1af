/*
 * Works out which graphics settings apply right now and pushes them into the loaded scene.
 * Current() combines the platform's table row with the player's tier and caches the result; the
 * queries and the apply steps read it from there. ReapplyAll rebuilds that cache and then runs the
 * steps one after another, which is what a change of tier needs. Steps that depend on the lights
 * system or the camera do without it when the scene has none, so they can run at any time.
 */
#include "game/rendering/platform/PlatformFeatures.h"

#include "engine/render/Light.h"
#include "engine/render/post/PostProcessing.h"
#include "engine/scene/Scene.h"
#include "game/environment/lights/EngineShadowPresets.h"
#include "game/environment/lights/LightFaker.h"
#include "game/environment/lights/LightsSystem.h"
#include "game/environment/lights/SoftShadows.h"
#include "game/environment/lights/SwitchLightPolicy.h"
#include "game/gameflow/GameSettings.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/rendering/camera/MainCamera.h"
#include "game/rendering/platform/MaterialProvider.h"
#include "game/rendering/platform/PlatformDependentElementHM2.h"
#include "game/rendering/platform/PlatformFeatureConfig.h"

namespace hollowmere {
namespace {

// The three belong together: the platform and tier are the key under which cachedCurrent was
// built, and RebuildCurrent sets them all. On High and on consoles the cached entry is the table's
// own shared row, so it must not be written to.
Ref<PlatformFeatureEntry> cachedCurrent;
std::optional<GamePlatform> cachedPlatform;
std::optional<GraphicsTier> cachedGraphicsTier;

Ref<MainCamera> WorldCameraOfScene() {
    const Ref<CameraSystem> cameras = CameraSystem::Instance();
    return cameras ? cameras->GetMainCamera() : nullptr;
}

// A tier without shadows spares a cheap renderer the whole shadow pass, and a console takes its own engine preset.
// The desktop's soft-shadow mode keeps the sun's shadows as the scene made them.
void ApplyEngineShadows(const Ref<LightsSystem>& lights) {
    const Ref<PlatformFeatureEntry> current = PlatformFeatures::Current();
    switch (current->shadowMode) {
        case PlatformShadowMode::Off: RenderSettings::shadowQuality = ShadowQuality::Disable; break;
        case PlatformShadowMode::Engine:
            // Without a lights system the preset is applied with a null sun.
            PlatformEngineShadowPresets::Get(current->engineShadowPreset).Apply(lights ? lights->SunLight() : nullptr);
            break;
        // The quality is a global setting, so it has to be set back here. After a change from
        // Lowest, which disabled it, to High, shadows would otherwise stay off.
        case PlatformShadowMode::SoftShadows: RenderSettings::shadowQuality = ShadowQuality::All; break;
    }
}

}  // namespace

// The stored tier counts on PC alone. Before the settings exist the answer is High; once they are
// there, the next Current() sees a different tier and rebuilds by itself.
GraphicsTier PlatformFeatures::ResolveGraphicsTier(GamePlatform platform) {
    if (platform != GamePlatform::PC) return GraphicsTier::High;
    return GameSettings::IsInitialized() ? GameSettings::Instance()->graphicsTier : GraphicsTier::High;
}

Ref<PlatformFeatureEntry> PlatformFeatures::Current() {
    const GamePlatform platform = GamePlatformResolver::Current();
    const GraphicsTier tier = ResolveGraphicsTier(platform);
    // Only platform and tier are compared, so the cache can't notice any other change.
    if (cachedCurrent && cachedPlatform == platform && cachedGraphicsTier == tier) return cachedCurrent;
    RebuildCurrent(platform, tier);
    return cachedCurrent;
}

// Rebuilds even when platform and tier are the same as before.
void PlatformFeatures::RebuildCurrent() {
    const GamePlatform platform = GamePlatformResolver::Current();
    RebuildCurrent(platform, ResolveGraphicsTier(platform));
}

void PlatformFeatures::RebuildCurrent(GamePlatform platform, GraphicsTier tier) {
    cachedCurrent = GraphicsTierConfig::ApplyTier(PlatformFeatureConfig::Get(platform), tier);
    cachedPlatform = platform;
    cachedGraphicsTier = tier;
}

bool PlatformFeatures::IsPostProcessingEnabled() { return Current()->postProcessing; }

bool PlatformFeatures::IsHBAOEnabled() { return Current()->hbaoQuality != PlatformHBAOQuality::Off; }

PlatformSpecificMaterialType PlatformFeatures::GetWaterMaterialType() { return Current()->GetWaterMaterialType(); }

void PlatformFeatures::ReapplyAll() {
    // Comes first so that the steps below all work from one fresh entry.
    RebuildCurrent();
    ApplyShadowSettings();
    ApplySoftShadowQuality();
    ApplyBackLightSettings();
    ApplyRenderMode();
    ApplyHBAO();
    ApplyPostProcessing();
    RefreshPlatformDependentLightElements();
    SwitchLightPolicy::ApplyLightRTPolicy();
    RefreshLightFakers();
    RefreshWaterMaterials();
}

void PlatformFeatures::ApplyShadowSettings() {
    const Ref<LightsSystem> lights = LightsSystem::Instance();
    if (lights) lights->DisableSoftShadows();
    ApplyEngineShadows(lights);
    // Comes last, when the global shadow settings already match the new policy.
    SwitchLightPolicy::NotifyLocalLightShadowPolicyChanged();
}

void PlatformFeatures::ApplySoftShadowQuality() {
    const Ref<LightsSystem> lights = LightsSystem::Instance();
    // The quality presets matter only in soft-shadow mode; on other platforms and on the Lowest
    // tier nothing is touched.
    if (!lights || Current()->shadowMode != PlatformShadowMode::SoftShadows) return;
    const Ref<Light> sun = lights->SunLight();
    const Ref<DirectionalSoftShadows> directional = sun ? sun->GetComponent<DirectionalSoftShadows>() : nullptr;
    // Inactive children are searched too, so a component that is switched off at the moment still
    // receives the new quality.
    const Ref<LocalSoftShadows> local = lights->GetComponentInChildren<LocalSoftShadows>(Inactive::Include);
    SoftShadowQualityPresets::Get(Current()->softShadowQuality).Apply(directional, local);
}

void PlatformFeatures::ApplyBackLightSettings() {
    const Ref<LightsSystem> lights = LightsSystem::Instance();
    if (!lights) return;
    if (Current()->backLightEnabled) {
        lights->EnableBackLight();
    } else {
        lights->DisableBackLight();
    }
}

void PlatformFeatures::ApplyRenderMode() {
    if (const Ref<CameraSystem> cameras = CameraSystem::Instance()) cameras->ApplyRenderActiveState();
}

void PlatformFeatures::ApplyHBAO() {
    const Ref<MainCamera> worldCamera = WorldCameraOfScene();
    const Ref<AmbientOcclusion> occlusion = worldCamera ? worldCamera->GetComponent<AmbientOcclusion>() : nullptr;
    if (!occlusion) return;
    const PlatformHBAOQuality quality = Current()->hbaoQuality;
    occlusion->SetEnabled(quality != PlatformHBAOQuality::Off);
    // When the effect is off, its last quality is left alone.
    if (quality != PlatformHBAOQuality::Off)
        occlusion->quality = static_cast<OcclusionQuality>(MapHBAOQuality(quality));
}

void PlatformFeatures::ApplyPostProcessing() {
    if (const Ref<MainCamera> worldCamera = WorldCameraOfScene()) {
        worldCamera->ApplyPostProcessingState(IsPostProcessingEnabled());
    }
}

// Inactive elements must be included: Init deactivates the scene object of an element that is not
// wanted, and a search of active objects would never find it again to turn it back on. Elements
// with two equal flags are skipped, as the light policy can't change their result.
void PlatformFeatures::RefreshPlatformDependentLightElements() {
    for (const Ref<PlatformDependentElementHM2>& element :
         Scenes::FindComponents<PlatformDependentElementHM2>(Inactive::Include)) {
        if (element->DependsOnLightRT()) element->Init();
    }
}

void PlatformFeatures::RefreshLightFakers() {
    for (const Ref<LightFaker>& faker : Scenes::FindComponents<LightFaker>(Inactive::Include)) {
        faker->RefreshPolicyState();
    }
}

void PlatformFeatures::RefreshWaterMaterials() {
    for (const Ref<MaterialProvider>& provider : Scenes::FindComponents<MaterialProvider>(Inactive::Include)) {
        provider->ApplyMaterial();
    }
}

// The platform scale has Off at 0, so its levels sit one above those of the effect: Lowest goes
// from 1 to 0, Highest from 5 to 4. Off and unknown values give Medium, though ApplyHBAO doesn't
// ask for Off.
int PlatformFeatures::MapHBAOQuality(PlatformHBAOQuality quality) {
    const int value = static_cast<int>(quality);
    const bool isLevel = quality >= PlatformHBAOQuality::Lowest && quality <= PlatformHBAOQuality::Highest;
    return isLevel ? value - 1 : static_cast<int>(OcclusionQuality::Medium);
}

// An entry's own preset counts only in Engine mode. The PC row holds Balanced but resolves to
// DesktopLike through its soft shadows, Switch resolves to Off, and PS5 to its Console preset.
PlatformEngineShadowPreset PlatformFeatures::ResolveEngineShadowPreset(const PlatformFeatureEntry& entry) {
    switch (entry.shadowMode) {
        case PlatformShadowMode::Off: return PlatformEngineShadowPreset::Off;
        case PlatformShadowMode::Engine: return entry.engineShadowPreset;
        default: return PlatformEngineShadowPreset::DesktopLike;
    }
}

PlatformEngineShadowPreset PlatformFeatures::GetPlatformDefaultEngineShadowPreset(const PlatformFeatureEntry& entry) {
    return ResolveEngineShadowPreset(entry);
}

// Includes the tier's overrides: on PC at Lowest this is Off, while the plain PC row resolves to
// DesktopLike.
PlatformEngineShadowPreset PlatformFeatures::GetActiveEngineShadowPreset() {
    return ResolveEngineShadowPreset(*Current());
}

// Both must agree, so choosing another preset turns soft shadows down even where the entry allows
// them.
bool PlatformFeatures::ShouldUseSoftShadows(const PlatformFeatureEntry& entry, PlatformEngineShadowPreset preset) {
    return preset == PlatformEngineShadowPreset::DesktopLike && entry.shadowMode == PlatformShadowMode::SoftShadows;
}

}  // namespace hollowmere
