/*
 * Checks the texts that CodeModLoc gives the mods window: looked up in the loaded language, else
 * the English built into the call, with versions filled in. The loaded language is shared state in
 * MireLoc, so the fixture sets it back to English after each test.
 */
#include <gtest/gtest.h>

#include "game/localization/MireLoc.h"
#include "game/mods/code/CodeModLoc.h"

namespace MirelightTechnology {
namespace {

class CodeModLocTest : public testing::Test {
protected:
    void TearDown() override { MireLoc::LoadLanguageResource("en"); }
};

TEST_F(CodeModLocTest, TextsComeFromTheLanguageAndFallBackToTheirBuiltInEnglish) {
    MireLoc::LoadLanguageResource("de");
    EXPECT_EQ(CodeModLoc::Disable(), "Deaktivieren");
    EXPECT_EQ(CodeModLoc::FormatStatus(CodeModStatus::RestartRequired), "Neustart nötig");
    // An unknown id and an empty one both end at the built-in text, even while German is loaded.
    EXPECT_EQ(CodeModLoc::L("ui_mods_no_such_text", "Built in"), "Built in");
    EXPECT_EQ(CodeModLoc::L("", "Built in"), "Built in");
}

TEST_F(CodeModLocTest, KindsAndStatusesWithoutATextShowTheirNames) {
    EXPECT_EQ(CodeModLoc::FormatKind(CodeModKind::BepInEx), "BepInEx");
    EXPECT_EQ(CodeModLoc::FormatKind(CodeModKind::LegacyNative), "Native (legacy)");
    EXPECT_EQ(CodeModLoc::FormatKind(CodeModKind::None), "None");
    EXPECT_EQ(CodeModLoc::FormatStatus(CodeModStatus::None), "None");
    EXPECT_EQ(CodeModLoc::FormatStatus(CodeModStatus::ThirdPartyLoader), "Managed by another loader");
}

TEST_F(CodeModLocTest, VersionsAndTheReadMeAreFilledIn) {
    EXPECT_EQ(CodeModLoc::BepInExFound("5.4.23.5"), "BepInEx 5.4.23.5 found");
    // An empty version takes its space along, so no double space is left.
    EXPECT_EQ(CodeModLoc::BepInExFound(""), "BepInEx found");
    EXPECT_EQ(CodeModLoc::BepInExNotRunning(""),
              "BepInEx found but not running. Restart the game or see README_MODS.txt.");
    EXPECT_EQ(CodeModLoc::BepInExNotFound(), "BepInEx not found. See README_MODS.txt in the game folder.");
    // Here no space precedes the placeholder, so only the placeholder goes.
    EXPECT_EQ(CodeModLoc::WithVersion("v{0}", ""), "v");
}

}  // namespace
}  // namespace MirelightTechnology
