/*
 * Checks what starting up and reloading do to the mods folder and the log under three settings of
 * the feature switches. Each test sets the switches first, then calls the bootstrap, then looks at
 * the folders, the written files and the captured log. The switches, language hooks, voice-over
 * roots and loaded language are static and shared by the whole process, so the fixture puts them
 * back after each test.
 */
#include <gtest/gtest.h>

#include "engine/core/text/Strings.h"
#include "engine/platform/Files.h"
#include "game/localization/LanguageModHooks.h"
#include "game/localization/MireLoc.h"
#include "game/mods/ModsBootstrap.h"
#include "game/mods/ModsFeatures.h"
#include "game/mods/ModsPaths.h"
#include "game/mods/VoiceOverModLoader.h"
#include "game/mods/languages/LanguageModLoader.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace hollowmere {
namespace {

class ModsBootstrapTest : public testing::Test {
protected:
    // A hook or provider left set here would reach the tests that run later in the same process.
    // SwitchesFrom with no arguments gives the default switches.
    void TearDown() override {
        ModsFeatures::SetSwitches(ModsFeatures::SwitchesFrom({}));
        LanguageModHooks::TryGetLanguage = {};
        LanguageModHooks::TryGetFontAsset = {};
        LanguageModHooks::UsesOwnMaterial = {};
        LanguageModHooks::RequiresResize = {};
        LanguageModHooks::ApplyDirection = {};
        LanguageModHooks::AppendLanguages = {};
        VoiceOverModLoader::SetSearchRootsProvider({});
        MireLoc::LoadLanguageResource("en");
    }

    static void UseSwitches(bool localDataOnly) {
        ModsFeatures::SetSwitches({.modsWindowEnabled = true, .localDataOnly = localDataOnly});
    }

    TemporaryHome home;
    LogCapture log;
};

TEST_F(ModsBootstrapTest, WithLocalDataOnlyStartUpMakesNothingAndAReloadMakesAnEmptyFolder) {
    UseSwitches(true);

    ModsBootstrap::EnsureOnStartup();
    ModsBootstrap::Tick();
    EXPECT_FALSE(Folder::Exists(ModsPaths::Root()));
    EXPECT_FALSE(log.Contains("[LanguageMod]"));

    ModsBootstrap::ReloadMods(true);
    EXPECT_TRUE(Folder::Exists(ModsPaths::Root()));
    EXPECT_TRUE(Folder::Files(ModsPaths::Root()).empty());
    EXPECT_TRUE(log.Contains("[Mods] Reloaded. Folders: " + ModsPaths::Root())) << log.ToString();
}

TEST_F(ModsBootstrapTest, AScaffoldingReloadWritesTheReadMesAndTheExamplePack) {
    UseSwitches(false);

    ModsBootstrap::ReloadAndScaffold();

    for (const std::string& folder : {ModsPaths::Root(), ModsPaths::LanguagesRoot(), ModsPaths::CodeRoot()}) {
        EXPECT_FALSE(File::ReadText(folder + "/README.txt").empty()) << folder;
    }
    const std::string example = ModsPaths::ExampleLanguageFolder();
    EXPECT_TRUE(Strings::Contains(File::ReadText(example + "/language.json"), "\"fallback\": \"en\""));
    EXPECT_TRUE(Strings::Contains(File::ReadText(example + "/strings.csv"), "\r\nui_continue,Continue\r\n"));
    EXPECT_TRUE(log.Contains("[LanguageMod] Created example pack at '" + example + "'."));
    // The example lies in a folder whose name starts with a tilde, the mark of a disabled folder,
    // so it is written but does not count as a loaded pack.
    EXPECT_TRUE(LanguageModLoader::GetLoadedPacks().IsEmpty());
}

TEST_F(ModsBootstrapTest, WithTheWindowSwitchOffNothingRuns) {
    ModsFeatures::SetSwitches({.modsWindowEnabled = false, .localDataOnly = false});

    ModsBootstrap::EnsureOnStartup();
    ModsBootstrap::ReloadMods(true);

    EXPECT_FALSE(Folder::Exists(ModsPaths::Root()));
    // The whole log has to be empty, so even the reload asked for by hand must return without a
    // word.
    EXPECT_TRUE(log.Entries().IsEmpty()) << log.ToString();
}

}  // namespace
}  // namespace hollowmere
