/*
 * Checks the debug switches that hide crows and waterfall particles, and the name tests that pick
 * the objects they act on. Small scenes are spawned from text, a static switch is turned off
 * around the step that should react to it, and the active flags of the objects are read
 * afterwards.
 */
#include "game/fights/FightPerfDebug.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

using FightPerfDebugTest = SceneTest;

TEST_F(FightPerfDebugTest, TheNameTestsIgnoreCaseAndTellCrowGroupsFromLongerWords) {
    // The name must begin with the word, which rules out "Old crows", and no further letter may
    // follow it, which rules out "Crowsnest"; a space or a bracket may.
    const std::pair<std::string_view, bool> crows[] = {
        {"Crows", true},      {"CROWS 2", true},    {"crows(Clone)", true},
        {"Crowsnest", false}, {"Old crows", false}, {"", false},
    };
    for (const auto& [name, expected] : crows) EXPECT_EQ(FightPerfDebug::IsCrowGroupName(name), expected) << name;
    EXPECT_TRUE(FightPerfDebug::IsSpectatorStageName("Stage_HypeMen_Left"));
    EXPECT_FALSE(FightPerfDebug::IsSpectatorStageName(""));
    EXPECT_TRUE(FightPerfDebug::IsDecalBandEnabled(static_cast<DecalLayerBand>(7)));
}

TEST_F(FightPerfDebugTest, AnObjectIsUnderAWaterfallWhenAnyOfItsParentsIsNamedSo) {
    const Ref<SceneObject> root = Spawn("{children: {Rocks: {children: {Spray: {}}}}}");
    // Spray sits two levels below the root, so the search has to climb past its direct parent.
    // Renaming the root later changes the answer, so the name is read at each call.
    root->SetName("BIG_WATERFALL_01");
    EXPECT_TRUE(FightPerfDebug::IsUnderWaterfall(At<SceneObject>(root, "Rocks/Spray")->GetTransform()));
    root->SetName("Cliff");
    EXPECT_FALSE(FightPerfDebug::IsUnderWaterfall(At<SceneObject>(root, "Rocks/Spray")->GetTransform()));
}

TEST_F(FightPerfDebugTest, AWaterfallMadeWhileItsParticlesAreOffHidesThemAndOtherObjectsKeepTheirs) {
    // The switch must be off before Spawn, since the hiding happens as the waterfall is made. It
    // goes back on before the checks, which also shows that this alone doesn't bring the particles
    // back.
    FightPerfDebug::WaterfallParticlesEnabled = false;
    const Ref<SceneObject> root = Spawn(
        "{children: {Big_Waterfall: {Object3D: {}, children: {Spray: {ParticleSystem: {}}}},"
        " Cliff: {Object3D: {}, children: {Dust: {ParticleSystem: {}}}}}}");
    FightPerfDebug::WaterfallParticlesEnabled = true;
    EXPECT_FALSE(At<SceneObject>(root, "Big_Waterfall/Spray")->IsActiveSelf());
    EXPECT_TRUE(At<SceneObject>(root, "Big_Waterfall")->IsActiveSelf()) << "only the particles go";
    EXPECT_TRUE(At<SceneObject>(root, "Cliff/Dust")->IsActiveSelf());
}

TEST_F(FightPerfDebugTest, SwitchingCrowsOffHidesTheCrowGroupsUnderARootAndOnShowsThemAgain) {
    const Ref<SceneObject> root = Spawn("{children: {Crows: {}, Crows 2: {}, Crowsnest: {}}}");
    FightPerfDebug::CrowsEnabled = false;
    FightPerfDebug::SuppressCrowsUnder(root);
    FightPerfDebug::CrowsEnabled = true;
    EXPECT_FALSE(At<SceneObject>(root, "Crows")->IsActiveSelf());
    EXPECT_FALSE(At<SceneObject>(root, "Crows 2")->IsActiveSelf());
    EXPECT_TRUE(At<SceneObject>(root, "Crowsnest")->IsActiveSelf());
    // The groups hidden above stay hidden after the flag is on again; this call is what shows
    // them.
    FightPerfDebug::ApplyCrowsUnder(root, true);
    EXPECT_TRUE(At<SceneObject>(root, "Crows")->IsActiveSelf());
}

}  // namespace
}  // namespace hollowmere
