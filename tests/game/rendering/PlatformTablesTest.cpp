/*
 * Checks how the platform feature table, the stored graphics tier and the GPU benchmark names
 * decide the settings the game renders with. A tier turns the desktop row into a cheaper copy,
 * console rows pass through as they are, and the result is pushed onto objects already in the
 * scene. Platform kind, shadow quality and the stored tier outlive a single test, so fixtures that
 * change them carry members to restore or isolate them. The GPU tests go from a card's name to
 * points, and from points against a reference card to a tier.
 */
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/render/Light.h"
#include "engine/render/post/PostProcessing.h"
#include "game/gameflow/GameSettings.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/rendering/camera/MainCamera.h"
#include "game/rendering/platform/GpuBenchmarkDatabase.h"
#include "game/rendering/platform/GpuGraphicsTierDetector.h"
#include "game/rendering/platform/MaterialProvider.h"
#include "game/rendering/platform/PlatformFeatureConfig.h"
#include "game/rendering/platform/PlatformFeatures.h"
#include "support/SceneTest.h"
#include "support/TemporaryFolder.h"

namespace hollowmere {
namespace {

using Tier = GraphicsTier;

// Tests that pretend to be a console, or switch shadows off, hand the desktop back, or every later test would run so.
struct RestoredPlatform {
    ~RestoredPlatform() {
        Application::SetPlatformKind(kind);
        RenderSettings::shadowQuality = shadows;
    }
    // The initialisers read the globals as the fixture is built, before the test body runs, so the
    // destructor puts back what the test found and not fixed defaults.
    PlatformKind kind = Application::GetPlatformKind();
    ShadowQuality shadows = RenderSettings::shadowQuality;
};

// The stored tier lives in the settings, which must not touch the player's own.
class PlatformFeaturesTest : public testing::Test {
protected:
    TemporaryHome home;
    RestoredPlatform platform;
};

TEST(PlatformFeatures, TheDesktopAtHighIsItsOwnRowAndLowerTiersAreCheaperCopies) {
    const Ref<PlatformFeatureEntry> desktop = PlatformFeatureConfig::Get(GamePlatform::PC);
    // High hands back the table row itself, so callers must not modify what ApplyTier returns: a
    // change would reach the shared table.
    EXPECT_EQ(GraphicsTierConfig::ApplyTier(desktop, Tier::High), desktop);
    EXPECT_EQ(desktop->shadowMode, PlatformShadowMode::SoftShadows);
    EXPECT_EQ(desktop->hbaoQuality, PlatformHBAOQuality::Highest);
    EXPECT_TRUE(desktop->postProcessing && desktop->backLightEnabled);

    const Ref<PlatformFeatureEntry> lowest = GraphicsTierConfig::ApplyTier(desktop, Tier::Lowest);
    ASSERT_NE(lowest, desktop);
    EXPECT_EQ(lowest->shadowMode, PlatformShadowMode::Off);
    EXPECT_EQ(lowest->renderMode, PlatformRenderMode::Lightweight);
    EXPECT_EQ(lowest->pointLightMode, PlatformPointLightMode::Faked);
    EXPECT_FALSE(lowest->backLightEnabled);
    EXPECT_EQ(lowest->hbaoQuality, PlatformHBAOQuality::Lowest);
    EXPECT_EQ(lowest->waterTier, PlatformWaterTier::Light);
    EXPECT_EQ(lowest->cloudAppearance, PlatformCloudAppearance::Replaced);
    EXPECT_EQ(lowest->softShadowQuality, SoftShadowQualityPreset::High);

    const Ref<PlatformFeatureEntry> medium = GraphicsTierConfig::ApplyTier(desktop, Tier::Medium);
    EXPECT_EQ(medium->softShadowQuality, SoftShadowQualityPreset::Medium);
    EXPECT_EQ(medium->pointLightMode, PlatformPointLightMode::Realtime);
    EXPECT_EQ(medium->renderMode, PlatformRenderMode::Native);
    // The table itself never changes.
    EXPECT_EQ(desktop->renderMode, PlatformRenderMode::Native);
}

TEST_F(PlatformFeaturesTest, ConsolesIgnoreTheStoredTier) {
    for (const Ref<PlatformFeatureEntry>& row : PlatformFeatureConfig::Entries()) {
        if (row->platform == GamePlatform::PC) continue;
        EXPECT_EQ(GraphicsTierConfig::ApplyTier(row, Tier::Lowest), row);
    }
    Application::SetPlatformKind(PlatformKind::Switch);
    GameSettings::Instance()->graphicsTier = Tier::Lowest;
    const Ref<PlatformFeatureEntry> current = PlatformFeatures::Current();
    // The tier stored above is Lowest, which makes even the desktop lightweight, so it is this
    // identity check that proves the tier was ignored.
    EXPECT_EQ(current, PlatformFeatureConfig::Get(GamePlatform::Switch));
    EXPECT_EQ(current->renderMode, PlatformRenderMode::Lightweight);
    EXPECT_FALSE(PlatformFeatures::IsPostProcessingEnabled());
}

TEST_F(PlatformFeaturesTest, TheCurrentRowIsRebuiltOnlyWhenTheTierChanges) {
    GameSettings::Instance()->graphicsTier = Tier::Low;
    const Ref<PlatformFeatureEntry> low = PlatformFeatures::Current();
    // A second call with an unchanged tier must return the same copy. Writing another tier to the
    // settings is enough to replace it; no refresh call is made before the next Current().
    EXPECT_EQ(PlatformFeatures::Current(), low);
    EXPECT_EQ(low->cloudAppearance, PlatformCloudAppearance::Replaced);

    GameSettings::Instance()->graphicsTier = Tier::High;
    EXPECT_EQ(PlatformFeatures::Current(), PlatformFeatureConfig::Get(GamePlatform::PC));
}

TEST(PlatformFeatures, RowsAnswerTheirDerivedValues) {
    PlatformFeatureEntry entry;
    entry.physicsDelta = PlatformPhysicsDelta::Custom;
    // A custom step of zero is not used as it stands and falls back to 0.02 seconds.
    entry.customPhysicsDelta = 0;
    EXPECT_FLOAT_EQ(entry.GetPhysicsTimestep(), 0.02f);
    entry.physicsDelta = PlatformPhysicsDelta::Fps30;
    EXPECT_FLOAT_EQ(entry.GetPhysicsTimestep(), 1.0f / 30);

    EXPECT_EQ(entry.GetWaterMaterialType(), PlatformSpecificMaterialType::Standalone);
    entry.waterTier = PlatformWaterTier::Light;
    EXPECT_EQ(entry.GetWaterMaterialType(), PlatformSpecificMaterialType::SwitchSimple);

    // The argument true asks for an unimportant texture. With no compression of its own set it
    // takes the general one, BC7; once set, its own ASTC_8x8 wins.
    entry.textureCompression = PlatformTextureCompression::BC7;
    EXPECT_EQ(entry.ResolveTextureCompression(true), PlatformTextureCompression::BC7);
    entry.textureCompressionForUnimportantTextures = PlatformTextureCompression::ASTC_8x8;
    EXPECT_EQ(entry.ResolveTextureCompression(true), PlatformTextureCompression::ASTC_8x8);

    EXPECT_EQ(PlatformFeatures::MapHBAOQuality(PlatformHBAOQuality::Medium), 2);
    EXPECT_EQ(PlatformFeatures::MapHBAOQuality(PlatformHBAOQuality::Highest), 4);
    EXPECT_EQ(PlatformFeatures::ResolveEngineShadowPreset(*PlatformFeatureConfig::Get(GamePlatform::PS5)),
              PlatformEngineShadowPreset::Console);
}

TEST(PlatformFeatures, TheContentBuildSeesOnlyOverridingPlatforms) {
    const auto textures = PlatformFeatureConfig::GetTextureCompressionSettings();
    EXPECT_FALSE(textures.Contains("Standalone"));
    EXPECT_EQ(textures["Switch"], PlatformTextureCompression::ASTC_6x6);
    const auto audio = PlatformFeatureConfig::GetAudioCompressionSettings();
    EXPECT_EQ(audio["Switch2"], 60);
    EXPECT_FALSE(audio.Contains("PS5"));

    EXPECT_TRUE(MaterialProvider::ShouldKeepMaterialForBuild("standaloneMaterial"));
    EXPECT_FALSE(MaterialProvider::ShouldKeepMaterialForBuild("mobileMaterial"));
    // A name that belongs to no platform is kept: the filter drops what it knows to be another
    // platform's, and does not demand a known name.
    EXPECT_TRUE(MaterialProvider::ShouldKeepMaterialForBuild("somethingElse"));
}

class PlatformFeaturesSceneTest : public SceneTest {
protected:
    TemporaryHome home;
    RestoredPlatform platform;
};

TEST_F(PlatformFeaturesSceneTest, TheTierDecidesTheWorldCamerasAmbientOcclusion) {
    log.ExpectError("Error activating camera with type Main");
    const Ref<SceneObject> rig = Spawn(R"(
        CameraSystem: {worldCamera: World}
        children:
          World: {Camera: {}, AmbientOcclusion: {}, MainCamera: {cameraComponent: .}}
    )");
    const Ref<AmbientOcclusion> occlusion = At<AmbientOcclusion>(rig, "World");
    const struct {
        Tier tier;
        bool enabled;
        OcclusionQuality quality;
    } TIERS[] = {{Tier::High, true, OcclusionQuality::Highest},
                 {Tier::Medium, true, OcclusionQuality::Medium},
                 {Tier::Lowest, true, OcclusionQuality::Lowest}};
    for (const auto& row : TIERS) {
        GameSettings::Instance()->graphicsTier = row.tier;
        // The occlusion component was spawned before the loop, so each tier has to reach it
        // through this call.
        PlatformFeatures::ReapplyAll();
        EXPECT_EQ(occlusion->IsEnabled(), row.enabled) << EnumName(row.tier);
        EXPECT_EQ(RenderSettings::shadowQuality == ShadowQuality::Disable, row.tier == Tier::Lowest)
            << EnumName(row.tier);
        EXPECT_EQ(occlusion->quality, row.quality) << EnumName(row.tier);
    }
    // The stored tier is still Lowest from the last pass, where occlusion stayed on, so its
    // switching off below comes from the console row.
    Application::SetPlatformKind(PlatformKind::Switch);
    PlatformFeatures::ReapplyAll();
    EXPECT_FALSE(occlusion->IsEnabled());
    EXPECT_EQ(At<MainCamera>(rig, "World")->GetRenderType(), RenderMode::Lightweight);
}

TEST(GpuBenchmarkDatabase, NamesAreNormalisedBeforeTheLongestFragmentMatches) {
    // Normalising lower-cases the name, turns brackets into spaces, collapses runs of spaces and
    // trims the ends.
    EXPECT_EQ(GpuBenchmarkDatabase::Normalize("  Intel(R) UHD Graphics 620 "), "intel r uhd graphics 620");
    EXPECT_EQ(GpuBenchmarkDatabase::Normalize(""), "");

    // "RTX 3060 Ti" contains "RTX 3060" as well; the longer fragment must win, giving 360 and not
    // 295. Mystery Card matches no name and gets its points from the vendor and device numbers.
    // Points of -1 mean that neither way found the card.
    const struct {
        const char* name;
        int vendor;
        int device;
        int points;
        Tier tier;
    } CARDS[] = {
        {"NVIDIA GeForce RTX 3060 Ti", 0, 0, 360, Tier::High},
        {"NVIDIA GeForce RTX 3060", 0, 0, 295, Tier::High},
        {"NVIDIA GeForce GTX 1060 6GB", 0, 0, 160, Tier::Medium},
        {"NVIDIA GeForce GTX 1650", 0, 0, 125, Tier::Low},
        {"Intel(R) UHD Graphics 620", 0, 0, 58, Tier::Lowest},
        {"AMD Radeon RX 580 Series", 0, 0, 155, Tier::Medium},
        {"Intel(R) Iris(R) Xe Graphics", 0x8086, 0x1234, -1, Tier::High},
        {"Mystery Card", 0x10DE, 0x1B06, 335, Tier::High},
        {"", 0x10DE, 0, -1, Tier::High},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", 0, 0, 8, Tier::Lowest},
    };
    // The reference goes through the same lookup as the cards. As shares of its 295 points, 160 is
    // about 0.54 and gives Medium, 125 is about 0.42 and gives Low, and 58 is about 0.20 and gives
    // Lowest.
    const int reference =
        GpuBenchmarkDatabase::GetBenchmarkPoints(GpuGraphicsTierDetector::HIGH_REFERENCE_GPU_NAME, 0, 0);
    EXPECT_EQ(reference, 295);
    for (const auto& card : CARDS) {
        const int points = GpuBenchmarkDatabase::GetBenchmarkPoints(card.name, card.vendor, card.device);
        EXPECT_EQ(points, card.points) << card.name;
        // A card that was not found has no points to weigh, so the tier in its table row is not
        // compared.
        if (points >= 0) EXPECT_EQ(GpuGraphicsTierDetector::ResolveTier(points, reference), card.tier) << card.name;
    }
}

TEST(GpuBenchmarkDatabase, LongerFragmentsComeFirst) {
    const auto names = GpuBenchmarkDatabase::Names();
    for (size_t i = 1; i < names.size(); ++i) {
        const auto& before = names[i - 1].Match;
        const auto& after = names[i].Match;
        // In this order the first fragment found inside a name is also the longest. Equal lengths
        // go alphabetically, and the strict comparison makes a repeated fragment fail.
        EXPECT_TRUE(before.size() > after.size() || (before.size() == after.size() && before < after)) << after;
    }
}

}  // namespace
}  // namespace hollowmere
