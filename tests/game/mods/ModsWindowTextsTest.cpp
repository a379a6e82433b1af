/*
 * Checks the texts and colours the mods window shows, through its static functions and without
 * opening the window. The tests cover where a pack comes from, the title and status of a code
 * mod's tile, and the name of a language. The language test scans a real pack in a temporary home,
 * which changes static loader state and hooks, so it undoes both at its end.
 */
#include <gtest/gtest.h>

#include "engine/platform/Files.h"
#include "game/localization/LanguageModHooks.h"
#include "game/mods/ModsPaths.h"
#include "game/mods/UICodeModsWindow.h"
#include "game/mods/VoiceOverModLoader.h"
#include "game/mods/languages/LanguageModLoader.h"
#include "support/TemporaryFolder.h"

namespace MirelightTechnology {
namespace {

TEST(ModsWindowTextsTest, APacksSourceIsItsWorkshopItemTheGameFolderOrLocal) {
    const hollowmere::TemporaryHome home;
    const List<SteamWorkshopInstalledItems::InstalledItem> items{{.id = 77, .folder = "/library/content/77"},
                                                                 {.id = 3, .folder = "/library/content/3"}};
    const std::string gameFolder = ModsPaths::GetGameExecutableDirectory();
    // The source follows from the folder alone. An item's folder matches whatever the case and the
    // kind of slash, so /LIBRARY/Content/77\eo belongs to item 77. A path in neither an item's
    // folder nor the game's counts as local, and the id is 0 for everything that is not a workshop
    // item.
    const struct {
        std::string directory;
        std::string source;
        uint64_t workshopId;
    } cases[] = {
        {"/library/content/3/Languages/eo", "Workshop", 3},
        {"/LIBRARY/Content/77\\eo", "Workshop", 77},
        {Path::Combine(gameFolder, "Languages/eo"), "Game folder", 0},
        {Path::Combine(ModsPaths::LanguagesRoot(), "eo"), "Local", 0},
        {"/elsewhere/eo", "Local", 0},
    };
    for (const auto& expected : cases) {
        std::string source;
        EXPECT_EQ(UICodeModsWindow::DescribeSource(expected.directory, items, source), expected.workshopId)
            << expected.directory;
        EXPECT_EQ(source, expected.source) << expected.directory;
    }
}

TEST(ModsWindowTextsTest, CodeTilesNameTheirModAndColourItsStatus) {
    CodeModRecord record;
    record.id = "local:Lantern";
    EXPECT_EQ(UICodeModsWindow::CodeTileTitle(record), "local:Lantern") << "without a title the id stands in";
    record.title = "Lantern";
    record.version = "2.1";
    EXPECT_EQ(UICodeModsWindow::CodeTileTitle(record), "Lantern  v2.1");

    EXPECT_EQ(UICodeModsWindow::StatusColor(CodeModStatus::Running), "#93D46B");
    EXPECT_EQ(UICodeModsWindow::StatusColor(CodeModStatus::RestartRequired), "#F2C94C");
    EXPECT_EQ(UICodeModsWindow::StatusColor(CodeModStatus::BepInExMissing), "#E5736A");
    EXPECT_EQ(UICodeModsWindow::StatusColor(CodeModStatus::ThirdPartyLoader), "");
    // Empty parts are dropped together with their separators, so no dot stands at the start or
    // twice in a row.
    EXPECT_EQ(UICodeModsWindow::JoinMeta({"", "Native", "", "boom"}), "Native  ·  boom");
    EXPECT_EQ(UICodeModsWindow::Colorize("Enabled", ""), "Enabled");
    EXPECT_EQ(UICodeModsWindow::Colorize("Enabled", "#93D46B"), "<color=#93D46B>Enabled</color>");
}

TEST(ModsWindowTextsTest, LanguagesAreNamedByTheGameThenByTheirPackThenByTheirId) {
    const hollowmere::TemporaryHome home;
    const std::string pack = Path::Combine(ModsPaths::LanguagesRoot(), "eo");
    Folder::Create(pack);
    // The manifest gives only a name, so the id eo comes from the folder.
    File::WriteText(Path::Combine(pack, "language.json"), R"({"name": "Esperanto"})");
    LanguageModLoader::Scan();

    EXPECT_EQ(UICodeModsWindow::GetLanguageName("de"), "Deutsch");
    EXPECT_EQ(UICodeModsWindow::GetLanguageName("EO"), "Esperanto");
    EXPECT_EQ(UICodeModsWindow::GetLanguageName("xx"), "xx");

    Folder::Delete(pack);
    // The loader's list outlives the temporary home, so it is scanned again once the pack is gone;
    // otherwise later tests would still find Esperanto.
    LanguageModLoader::Scan();
    LanguageModHooks::TryGetLanguage = {};
    LanguageModHooks::TryGetFontAsset = {};
    LanguageModHooks::UsesOwnMaterial = {};
    LanguageModHooks::RequiresResize = {};
    LanguageModHooks::ApplyDirection = {};
    LanguageModHooks::AppendLanguages = {};
    hollowmere::VoiceOverModLoader::SetSearchRootsProvider({});
}

}  // namespace
}  // namespace MirelightTechnology
