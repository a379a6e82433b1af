/*
 * Checks where the mods folders lie, which folders are searched for mods, when a path counts as
 * inside a folder, and how the feature switches are read from the command line. The path tests
 * share a fixture with a temporary home, whose mods folder is made first, and a second temporary
 * folder outside it. Extra search roots are static state, so they are cleared after each test. The
 * switch test needs no folders and runs without the fixture.
 */
#include <gtest/gtest.h>

#include "engine/core/text/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "game/mods/ModsFeatures.h"
#include "game/mods/ModsPaths.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace hollowmere {
namespace {

class ModsPathsTest : public testing::Test {
protected:
    // The root has to exist before a test asks for the search roots, because folders that do not
    // exist are left out of that list.
    void SetUp() override { Folder::Create(ModsPaths::Root()); }
    void TearDown() override { ModsPaths::ClearExtraSearchRoots(); }

    TemporaryHome home;
    TemporaryFolder elsewhere;
};

TEST_F(ModsPathsTest, TheFoldersLieInTheDataFolder) {
    EXPECT_EQ(ModsPaths::Root(), Path::Combine(Application::DataFolder(), "Mods"));
    EXPECT_EQ(ModsPaths::LanguagesRoot(), ModsPaths::Root() + "/Languages");
    EXPECT_EQ(ModsPaths::VoiceOversRoot(), ModsPaths::Root() + "/VoiceOvers");
    EXPECT_EQ(ModsPaths::CodeRoot(), ModsPaths::Root() + "/Code");
    EXPECT_EQ(ModsPaths::ExampleLanguageFolder(), ModsPaths::Root() + "/Languages/~Example");
    EXPECT_EQ(ModsPaths::WorkshopConfigPath(), ModsPaths::Root() + "/workshop.json");
    EXPECT_EQ(ModsPaths::CodeApprovalsPath(), ModsPaths::Root() + "/code_mods.json");
}

TEST_F(ModsPathsTest, SearchRootsListEachExistingFolderOnce) {
    const std::string extra = elsewhere.PathOf("Extra");
    Folder::Create(extra);

    // The next three calls name one folder with a trailing slash, in capitals and with
    // backslashes, and together they may give one entry. The missing folder, the blank text and
    // the root itself add none.
    ModsPaths::AddExtraSearchRoot(extra + "/");
    ModsPaths::AddExtraSearchRoot(Strings::ToUpper(extra));
    ModsPaths::AddExtraSearchRoot(Strings::Replace(extra, "/", "\\"));
    ModsPaths::AddExtraSearchRoot(elsewhere.PathOf("Missing"));
    ModsPaths::AddExtraSearchRoot("   ");
    ModsPaths::AddExtraSearchRoot(ModsPaths::Root());

    // The data folder's root comes first, and the extra folder is listed without the slash it was
    // added with.
    EXPECT_EQ(ModsPaths::GetModSearchRoots(), (List<std::string>{ModsPaths::Root(), extra}));
    ModsPaths::ClearExtraSearchRoots();
    EXPECT_EQ(ModsPaths::GetModSearchRoots(), List<std::string>{ModsPaths::Root()});
}

TEST_F(ModsPathsTest, ContainmentIgnoresCaseAndTrailingSeparatorsButNotSiblings) {
    const std::string root = ModsPaths::Root();
    struct Case {
        std::string path;
        std::string root;
        bool under;
    };
    // A sibling such as ModsExtra begins with the same letters as Mods, so a plain prefix test
    // would accept it. A path that climbs out with two dots is judged by where it ends, and an
    // empty path or root is never a match.
    const Case cases[] = {
        {root + "/Languages/eo", Strings::ToUpper(root) + "/", true},
        {root + "\\Languages\\eo", root + "\\", true},
        {root, root + "//", true},
        {root + "Extra/eo", root, false},
        {root + "/../Saves", root, false},
        {"", root, false},
        {root, "", false},
    };
    for (const Case& test : cases) EXPECT_EQ(ModsPaths::IsUnder(test.path, test.root), test.under) << test.path;

    EXPECT_TRUE(ModsPaths::IsEditableModPath(root + "/Languages/eo"));
    EXPECT_FALSE(ModsPaths::IsEditableModPath(elsewhere.PathOf("eo")));
    EXPECT_FALSE(ModsPaths::IsEditableModPath(""));
}

TEST_F(ModsPathsTest, FilesAreFoundWhateverTheirCaseButNeverOutsideTheFolder) {
    TemporaryFolder pack;
    const std::string font = pack.Write("Fonts/Naskh.TTF", "font");
    pack.Write("secret.txt", "no");
    // With Fonts as the folder to search, the first three paths below point at secret.txt, which
    // does exist one level up. Their empty result therefore comes from leaving the folder and not
    // from a missing file.
    const std::string inner = pack.PathOf("Fonts");

    // The result carries the spelling found on disk, not the one asked for.
    EXPECT_EQ(ModsPaths::FindInside(pack.Root(), "fonts\\naskh.ttf"), font);
    EXPECT_EQ(ModsPaths::FindInside(pack.Root(), "FONTS/Naskh.TTF"), font);
    for (std::string_view escape : {"../secret.txt", "..\\secret.txt", "./../secret.txt", "/etc/passwd", "C:/x"}) {
        EXPECT_EQ(ModsPaths::FindInside(inner, escape), "") << escape;
    }
    EXPECT_EQ(ModsPaths::FindInside(pack.Root(), "Fonts/missing.ttf"), "");
    EXPECT_EQ(ModsPaths::FindInside(pack.Root(), ""), "");
}

TEST_F(ModsPathsTest, CodeFoldersAreTheEnabledOnesSortedIgnoringCase) {
    for (std::string_view name : {"beta", "Alpha", "~off", "Gamma"})
        Folder::Create(ModsPaths::CodeRoot() + "/" + std::string(name));

    List<std::string> names;
    for (const std::string& folder : ModsPaths::GetLocalCodeFolders()) names.Add(Path::FileName(folder));

    // Sorting by character code would put Gamma before beta, as capitals come before small
    // letters. The folder that starts with a tilde is disabled and left out.
    EXPECT_EQ(names, (List<std::string>{"Alpha", "beta", "Gamma"}));
    EXPECT_TRUE(ModsPaths::IsDisabledFolderName("~off"));
    EXPECT_FALSE(ModsPaths::IsDisabledFolderName(""));
    EXPECT_FALSE(ModsPaths::IsDisabledFolderName("on~"));
}

TEST_F(ModsPathsTest, TheStoreIdFallsBackToTheDefault) {
    EXPECT_EQ(ModsPaths::GetSteamAppId(), ModsPaths::DefaultSteamAppId);
}

TEST(ModsFeatures, TheDefaultsKeepModsLocalAndCodeOffUntilTheCommandLineSaysOtherwise) {
    const ModsFeatures::Switches defaults = ModsFeatures::SwitchesFrom({"game"});
    EXPECT_TRUE(defaults.modsWindowEnabled);
    EXPECT_TRUE(defaults.localDataOnly);
    EXPECT_FALSE(defaults.runtimeCodeModsEnabled);

    LogCapture log;
    // Values are read in any case, as False and true show. An unknown name and a switch without a
    // value are each warned about and skipped, so the bare LocalDataOnly at the end does not undo
    // the False set before it.
    const ModsFeatures::Switches set = ModsFeatures::SwitchesFrom(
        {"game", "--mod-switch=LocalDataOnly=False", "--mod-switch=RuntimeCodeModsEnabled=true",
         "--mod-switch=ModsWindowEnabled=False", "--mod-switch=Nonsense=True", "--mod-switch=LocalDataOnly"});
    EXPECT_FALSE(set.localDataOnly);
    EXPECT_TRUE(set.runtimeCodeModsEnabled);
    EXPECT_FALSE(set.modsWindowEnabled);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Mods] Ignored the mod switch 'Nonsense=True'")) << log.ToString();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Mods] Ignored the mod switch 'LocalDataOnly'")) << log.ToString();
}

}  // namespace
}  // namespace hollowmere
