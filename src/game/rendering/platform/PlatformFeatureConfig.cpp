/*
 * Turns a constant table of platform settings into shared entry objects and answers lookups from
 * them. The rows become entries once, on first use, held both in a list for walking and in a map
 * for lookup by platform. The two compression getters walk the list and report just the platforms
 * that depart from the default. ApplyTier takes an entry from this table and returns either that
 * same object or a cheaper clone, so the shared rows stay as built as long as callers only read
 * them.
 */
#include "game/rendering/platform/PlatformFeatureConfig.h"

namespace hollowmere {
namespace {

// The rows below fill this struct by position, so a new field needs a value at the same place in
// each row and an assignment in MakeEntry. The two texture compressions are neighbours of one
// type: swapping them in a row still compiles.
struct ConsoleRow {
    GamePlatform platform;
    PlatformShadowMode shadowMode;
    PlatformCloudAppearance cloudAppearance;
    PlatformEngineShadowPreset engineShadowPreset;
    PlatformPointLightMode pointLightMode;
    bool backLightEnabled;
    PlatformWaterTier waterTier;
    PlatformRenderMode renderMode;
    PlatformHBAOQuality hbaoQuality;
    bool postProcessing;
    PlatformTextureCompression textureCompression;
    PlatformTextureCompression unimportantTextureCompression;
    int audioCompression;
    PlatformPhysicsDelta physicsDelta;
};

using Shadow = PlatformShadowMode;
using Cloud = PlatformCloudAppearance;
using EngineShadow = PlatformEngineShadowPreset;
using PointLight = PlatformPointLightMode;
using Water = PlatformWaterTier;
using Render = PlatformRenderMode;
using Hbao = PlatformHBAOQuality;
using Compression = PlatformTextureCompression;
using Physics = PlatformPhysicsDelta;

// Every platform upscales the world and uses the best soft-shadow quality.
constexpr ConsoleRow ROWS[] = {
    {GamePlatform::PC, Shadow::SoftShadows, Cloud::Default, EngineShadow::Balanced, PointLight::Realtime, true,
     Water::High, Render::Native, Hbao::Highest, true, Compression::Disabled, Compression::Disabled, 100,
     Physics::Default},
    {GamePlatform::Switch, Shadow::Off, Cloud::RenderTexture, EngineShadow::Balanced, PointLight::Faked, false,
     Water::Light, Render::Lightweight, Hbao::Off, false, Compression::ASTC_6x6, Compression::ASTC_8x8, 50,
     Physics::Fps30},
    {GamePlatform::Switch2, Shadow::Off, Cloud::RenderTexture, EngineShadow::Balanced, PointLight::Realtime, true,
     Water::Light, Render::Native, Hbao::Lowest, false, Compression::ASTC_4x4, Compression::ASTC_8x8, 60,
     Physics::Fps30},
    {GamePlatform::PS4, Shadow::Off, Cloud::RenderTexture, EngineShadow::Balanced, PointLight::Faked, false,
     Water::Light, Render::Lightweight, Hbao::Off, false, Compression::BC7, Compression::Disabled, 50, Physics::Fps30},
    {GamePlatform::PS5, Shadow::Engine, Cloud::Replaced, EngineShadow::Console, PointLight::Realtime, true, Water::High,
     Render::Native, Hbao::High, true, Compression::Disabled, Compression::Disabled, 100, Physics::Default},
    {GamePlatform::XboxOne, Shadow::Off, Cloud::RenderTexture, EngineShadow::Balanced, PointLight::Faked, true,
     Water::Light, Render::Native, Hbao::Lowest, false, Compression::BC7, Compression::Disabled, 50, Physics::Fps30},
    {GamePlatform::XboxSeries, Shadow::Engine, Cloud::Replaced, EngineShadow::Console, PointLight::Realtime, true,
     Water::High, Render::Native, Hbao::High, true, Compression::BC7, Compression::Disabled, 100, Physics::Default},
};

// Copies a row field by field and adds the settings that have no column because they are equal on
// each platform. The custom physics step of 0.02 is idle for now, since no row selects
// PlatformPhysicsDelta::Custom.
Ref<PlatformFeatureEntry> MakeEntry(const ConsoleRow& row) {
    Ref<PlatformFeatureEntry> entry = New<PlatformFeatureEntry>();
    entry->platform = row.platform;
    entry->shadowMode = row.shadowMode;
    entry->cloudAppearance = row.cloudAppearance;
    entry->engineShadowPreset = row.engineShadowPreset;
    entry->pointLightMode = row.pointLightMode;
    entry->backLightEnabled = row.backLightEnabled;
    entry->waterTier = row.waterTier;
    entry->renderMode = row.renderMode;
    entry->worldUpscale = true;
    entry->hbaoQuality = row.hbaoQuality;
    entry->postProcessing = row.postProcessing;
    entry->softShadowQuality = SoftShadowQualityPreset::High;
    entry->textureCompression = row.textureCompression;
    entry->textureCompressionForUnimportantTextures = row.unimportantTextureCompression;
    entry->audioCompression = row.audioCompression;
    entry->physicsDelta = row.physicsDelta;
    entry->customPhysicsDelta = 0.02f;
    return entry;
}

// Both containers refer to the same entry objects, so a change made through one shows in the
// other. The list keeps the order of ROWS.
struct Table {
    List<Ref<PlatformFeatureEntry>> entries;
    OrderedMap<GamePlatform, Ref<PlatformFeatureEntry>> entriesByPlatform;

    Table() {
        for (const ConsoleRow& row : ROWS) entries.Add(MakeEntry(row));
        for (const Ref<PlatformFeatureEntry>& entry : entries) entriesByPlatform.Set(entry->platform, entry);
    }
};

// A function-local static is built at the first call and just once, which avoids depending on the
// order in which globals are initialised.
const Table& TheTable() {
    static const Table table;
    return table;
}

// Both ends mean no override: 100 is the default quality and 0 or less is no usable one. The
// Switch row's 50 counts, the PC row's 100 does not.
bool OverridesAudioCompression(int quality) { return quality >= 1 && quality <= 99; }

}  // namespace

const List<Ref<PlatformFeatureEntry>>& PlatformFeatureConfig::Entries() { return TheTable().entries; }

Ref<PlatformFeatureEntry> PlatformFeatureConfig::Get(GamePlatform platform) {
    Ref<PlatformFeatureEntry> entry;
    if (TheTable().entriesByPlatform.TryGet(platform, entry)) return entry;
    Log::Warning("[PlatformFeatureConfig] Missing entry for {0}, using PC defaults.", platform);
    // The fallback needs a PC row, so that row must stay in ROWS.
    return TheTable().entriesByPlatform[GamePlatform::PC];
}

OrderedMap<std::string, PlatformTextureCompression> PlatformFeatureConfig::GetTextureCompressionSettings() {
    OrderedMap<std::string, PlatformTextureCompression> settings;
    for (const Ref<PlatformFeatureEntry>& entry : Entries()) {
        // Platforms without compression are left out instead of being listed as Disabled: PC and
        // PS5 get no setting, Switch gets ASTC_6x6. The format for unimportant textures is not
        // part of this result.
        if (entry->textureCompression == PlatformTextureCompression::Disabled) continue;
        settings.Set(GamePlatformResolver::ToTextureImporterPlatformName(entry->platform), entry->textureCompression);
    }
    return settings;
}

OrderedMap<std::string, int> PlatformFeatureConfig::GetAudioCompressionSettings() {
    OrderedMap<std::string, int> settings;
    for (const Ref<PlatformFeatureEntry>& entry : Entries()) {
        // With the present rows Switch, Switch2, PS4 and XboxOne pass, with 50, 60, 50 and 50; the
        // three platforms at 100 are skipped.
        if (!OverridesAudioCompression(entry->audioCompression)) continue;
        settings.Set(GamePlatformResolver::ToTextureImporterPlatformName(entry->platform), entry->audioCompression);
    }
    return settings;
}

// A null base gives null. Callers can't assume that the result is theirs to change, as it may be
// the table's own row.
Ref<PlatformFeatureEntry> GraphicsTierConfig::ApplyTier(const Ref<PlatformFeatureEntry>& baseEntry, GraphicsTier tier) {
    if (!baseEntry) return {};
    // Consoles have one look whatever the stored tier says.
    if (tier == GraphicsTier::High || baseEntry->platform != GamePlatform::PC) return baseEntry;

    // The clone must come before any write. Changing the base would alter the shared PC row, and a
    // later switch back to High would return the lowered settings.
    Ref<PlatformFeatureEntry> entry = baseEntry->Clone();
    // Each case starts from the full desktop row, not from the tier above it, so a setting that a
    // case leaves out keeps its desktop value. Lowest, for instance, leaves softShadowQuality at
    // High, which has no effect because it also turns shadowMode Off.
    switch (tier) {
        case GraphicsTier::Medium:
            entry->backLightEnabled = false;
            entry->hbaoQuality = PlatformHBAOQuality::Medium;
            // Equal to the present desktop row; stating it keeps full water on Medium even if that
            // row changes.
            entry->waterTier = PlatformWaterTier::High;
            entry->softShadowQuality = SoftShadowQualityPreset::Medium;
            break;
        case GraphicsTier::Low:
            entry->backLightEnabled = false;
            entry->pointLightMode = PlatformPointLightMode::Faked;
            entry->hbaoQuality = PlatformHBAOQuality::Lowest;
            entry->waterTier = PlatformWaterTier::Light;
            entry->softShadowQuality = SoftShadowQualityPreset::Low;
            entry->cloudAppearance = PlatformCloudAppearance::Replaced;
            break;
        case GraphicsTier::Lowest:
            entry->backLightEnabled = false;
            entry->pointLightMode = PlatformPointLightMode::Faked;
            entry->hbaoQuality = PlatformHBAOQuality::Lowest;
            entry->waterTier = PlatformWaterTier::Light;
            entry->cloudAppearance = PlatformCloudAppearance::Replaced;
            // Only this tier leaves native rendering and gives up shadows altogether.
            entry->renderMode = PlatformRenderMode::Lightweight;
            entry->shadowMode = PlatformShadowMode::Off;
            break;
        default: break;
    }
    return entry;
}

}  // namespace hollowmere
