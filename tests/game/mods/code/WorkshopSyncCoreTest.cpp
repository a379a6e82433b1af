/*
 * Checks the copying of mods' BepInEx files into the game's loader folder and the bridge that
 * feeds it. Applying a list of sources copies what is new, records it in a state file, and removes
 * recorded files whose source has left the list. The tests therefore often apply twice, with the
 * state file carrying what the first run did into the second. The log sink and the bridge's game
 * directory are shared by the whole process, so they are put back after use.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/text/Strings.h"
#include "engine/platform/Files.h"
#include "game/mods/code/BepInExBridge.h"
#include "game/mods/code/CodeModLayout.h"
#include "game/mods/code/WorkshopSyncCore.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace MirelightTechnology {
namespace {

class WorkshopSyncCoreTest : public testing::Test {
protected:
    void SetUp() override {
        // This one file is what makes the game folder count as having the loader installed; the
        // nested installation tests delete it first.
        temp.Write("game/BepInEx/core/BepInEx.dll", "core");
        // The sink captures this fixture but outlives it, so TearDown must replace it before the
        // fixture is destroyed.
        WorkshopSyncCore::Log() = [this](const std::string& line) { lines.Add(line); };
    }
    void TearDown() override {
        WorkshopSyncCore::Log() = [](const std::string&) {};
    }

    std::string Game() const { return temp.PathOf("game"); }
    // Paths here are relative to the loader folder, the same form in which the state file records
    // them.
    std::string Loader(const std::string& relative) const { return temp.PathOf("game/BepInEx/" + relative); }

    TemporaryFolder temp;
    List<std::string> lines;
};

TEST_F(WorkshopSyncCoreTest, AModsFilesAreCopiedOnceAndRemovedWhenItLeavesTheList) {
    temp.Write("mods/a/BepInEx/plugins/A/A.dll", "a");
    temp.Write("mods/a/BepInEx/config/a.cfg", "mine");
    // The fields are id, folder, bepinexRoot and bepinexPlugin. With the last two empty, the
    // BepInEx folder inside the mod is used.
    const List<WorkshopSyncSource> sources = {{"100", temp.PathOf("mods/a"), "", ""}};

    EXPECT_EQ(WorkshopSyncCore::Apply(Game(), sources), 2);
    const std::string state = File::ReadText(WorkshopSyncCore::StatePath(Game()));
    // The result counts files changed, not files listed: 2 on the first run, 0 when nothing
    // differs, and the state text stays identical.
    EXPECT_EQ(WorkshopSyncCore::Apply(Game(), sources), 0);
    EXPECT_EQ(File::ReadText(WorkshopSyncCore::StatePath(Game())), state);
    EXPECT_EQ(File::ReadText(Loader("plugins/A/A.dll")), "a");

    // Only the plugin is deleted, hence 1. The configuration file stays on disk, yet its record
    // goes too, leaving the list empty.
    EXPECT_EQ(WorkshopSyncCore::Apply(Game(), {}), 1);
    EXPECT_FALSE(File::Exists(Loader("plugins/A/A.dll")));
    EXPECT_TRUE(File::Exists(Loader("config/a.cfg"))) << "configuration stays with the player";
    EXPECT_TRUE(lines.Contains("[HM2.WorkshopSync] Removed plugins/A/A.dll (item 100)"));
    EXPECT_EQ(File::ReadText(WorkshopSyncCore::StatePath(Game())), "{\n  \"files\": [\n\n  ]\n}\n");
}

TEST_F(WorkshopSyncCoreTest, TheLoadersOwnFilesAreNeverCopiedButAPluginFolderCopiesEverything) {
    // The same five files go into two mods, one laid out as a loader folder and one as a plain
    // plugin folder, to show that the layout decides their fate.
    for (const char* file : {"core/BepInEx.dll", "cache/x", "patchers/p.dll", "LogOutput.log", "config/BepInEx.cfg"}) {
        temp.Write(std::string("mods/own/BepInEx/") + file, "x");
        temp.Write(std::string("mods/item/") + file, "x");
    }
    temp.Write("game/BepInEx/config/kept.cfg", "player's");
    temp.Write("mods/own/BepInEx/config/kept.cfg", "mod's");

    // Nothing is copied: the five belong to the loader, and kept.cfg already exists in the game.
    // The existing file wins, but it is still recorded in the state.
    EXPECT_EQ(WorkshopSyncCore::Apply(Game(), {{"local:own", temp.PathOf("mods/own"), "", ""}}), 0);
    EXPECT_EQ(File::ReadText(Loader("config/kept.cfg")), "player's");
    EXPECT_TRUE(Strings::Contains(File::ReadText(WorkshopSyncCore::StatePath(Game())), "config/kept.cfg"));

    // A plugin path of "." puts the whole mod under plugins/item, named after its folder, where
    // the same names clash with nothing, so all 5 are copied. The first mod leaving the list adds
    // no removal, since its only record is configuration.
    EXPECT_EQ(WorkshopSyncCore::Apply(Game(), {{"123", temp.PathOf("mods/item"), "", "."}}), 5);
    EXPECT_TRUE(File::Exists(Loader("plugins/item/LogOutput.log")));
    EXPECT_TRUE(
        Strings::Contains(File::ReadText(WorkshopSyncCore::StatePath(Game())), "plugins/item/core/BepInEx.dll"));
}

TEST_F(WorkshopSyncCoreTest, ASourceWhoseFolderLeadsOutsideItsModIsRefused) {
    temp.Write("secret/BepInEx/plugins/S.dll", "secret");
    temp.Write("mods/evil/x", "x");

    // One source climbs out through a relative root, the other names an absolute plugin folder.
    // Each is refused with one log line, which gives the 2 lines checked below.
    EXPECT_EQ(WorkshopSyncCore::Apply(Game(), {{"666", temp.PathOf("mods/evil"), "../../secret/BepInEx", ""},
                                               {"667", temp.PathOf("mods/evil"), "", temp.PathOf("secret")}}),
              0);

    EXPECT_FALSE(File::Exists(Loader("plugins/S.dll")));
    EXPECT_FALSE(Folder::Exists(Loader("plugins/secret")));
    EXPECT_EQ(lines.Count(), 2) << Strings::Join("\n", lines);
}

// The state file is read back from the game's folder, where anyone may edit it: a record leading out of the loader's
// folder, by its name or through a link, deletes nothing there and is forgotten.
TEST_F(WorkshopSyncCoreTest, AnEditedStateDeletesNothingOutsideTheLoadersFolder) {
    temp.Write("mods/a/BepInEx/plugins/A/A.dll", "a");
    EXPECT_EQ(WorkshopSyncCore::Apply(Game(), {{"100", temp.PathOf("mods/a"), "", ""}}), 1);
    const std::string outside = temp.Write("home/notes.txt", "the player's");
    std::filesystem::create_directory_symlink(temp.PathOf("home"), Loader("plugins/linked"));
    const std::string statePath = WorkshopSyncCore::StatePath(Game());
    std::string state = File::ReadText(statePath);
    // The first path climbs from game/BepInEx to the temporary root and reaches the notes by name;
    // the second reaches them through the link made above. Applying an empty list asks for each
    // recorded file to be removed.
    for (const char* planted : {"../../home/notes.txt", "plugins/linked/notes.txt"}) {
        state = Strings::Replace(state, "plugins/A/A.dll", planted);
        File::WriteText(statePath, state);
        WorkshopSyncCore::Apply(Game(), {});
        EXPECT_EQ(File::ReadText(outside), "the player's") << planted;
        EXPECT_FALSE(Strings::Contains(File::ReadText(statePath), planted));
        // Puts the original name back in the local copy, so the next round has something to
        // replace.
        state = Strings::Replace(state, planted, "plugins/A/A.dll");
    }
}

// A folder beside the game that is a link to elsewhere is no nested installation to move up, however it looks.
TEST_F(WorkshopSyncCoreTest, ALinkedFolderIsNoNestedInstallation) {
    Folder::Delete(temp.PathOf("game/BepInEx"));
    temp.Write("elsewhere/BepInEx/core/BepInEx.dll", "core");
    temp.Write("elsewhere/BepInEx/plugins/Empty/.keep", "");
    // Writing a file and deleting it leaves an empty folder, which would reveal any tidying of
    // empty folders that followed the link.
    File::Delete(temp.PathOf("elsewhere/BepInEx/plugins/Empty/.keep"));
    temp.Write("elsewhere/winhttp.dll", "theirs");
    std::filesystem::create_directory_symlink(temp.PathOf("elsewhere"), temp.PathOf("game/Linked"));
    BepInExBridge::SetGameDirectory(Game());

    BepInExBridge::MoveNestedInstallUp();

    EXPECT_FALSE(BepInExBridge::IsInstalled());
    EXPECT_TRUE(File::Exists(temp.PathOf("elsewhere/BepInEx/core/BepInEx.dll")));
    EXPECT_TRUE(Folder::Exists(temp.PathOf("elsewhere/BepInEx/plugins/Empty")));
    // The directory is shared state, so it is cleared before the temporary folder disappears.
    BepInExBridge::SetGameDirectory({});
}

TEST_F(WorkshopSyncCoreTest, TheSourceListIsWrittenInItsExactLayoutAndReadBack) {
    CaseInsensitiveIds known;
    // Added in reverse so the written order shows sorting and not insertion.
    known.Add("b");
    known.Add("A");
    // The folder holds both backslashes and quotes, so each must gain one backslash when written
    // and lose it again when read.
    const List<WorkshopSyncSource> sources = {{"1", "C:\\Mods\\\"q\"", "", "."}};

    const std::string text = WorkshopSyncCore::WriteSourceList(sources, known);

    EXPECT_EQ(text,
              "{\n  \"items\": [\n    {\"id\":\"1\",\"folder\":\"C:\\\\Mods\\\\\\\"q\\\"\",\"bepinexRoot\":\"\","
              "\"bepinexPlugin\":\".\"}\n  ],\n  \"known\": [\"A\", \"b\"]\n}\n");
    const List<WorkshopSyncSource> read = WorkshopSyncCore::ParseSourceList(text);
    ASSERT_EQ(read.Count(), 1);
    EXPECT_EQ(read[0].folder, "C:\\Mods\\\"q\"");
    // Lookup ignores case, so "a" finds the stored "A".
    EXPECT_TRUE(WorkshopSyncCore::ParseKnownIds(text)->Contains("a"));
    EXPECT_EQ(WorkshopSyncCore::WriteSourceList({}, {}), "{\n  \"items\": [\n\n  ],\n  \"known\": []\n}\n");
    // A text without the "known" key gives no set at all, which callers can tell apart from a
    // known but empty list.
    EXPECT_FALSE(WorkshopSyncCore::ParseKnownIds("{\"items\": []}"));
}

TEST_F(WorkshopSyncCoreTest, OtherWorkshopLoadersAndAppIdsAreRecognised) {
    temp.Write("game/BepInEx/patchers/HM2.WorkshopSync/HM2.WorkshopSync.dll", "ours");
    // The project's own stub sits among the patchers too and must not be reported as a foreign
    // loader.
    EXPECT_EQ(WorkshopSyncCore::FindThirdPartyLoader(Game()), "");
    temp.Write("game/BepInEx/patchers/Other/my.workshoploader.dll", "theirs");
    EXPECT_EQ(WorkshopSyncCore::FindThirdPartyLoader(Game()), "my.workshoploader");

    EXPECT_TRUE(WorkshopSyncCore::IsAppId("  12 "));
    // An app id is a non-zero decimal number of 32 bits. 4294967296 is 2 to the power 32, one past
    // the largest; surrounding blanks are allowed, but a sign or a letter is not.
    for (const char* refused : {"0", "+12", "12a", "", "4294967296"}) EXPECT_FALSE(WorkshopSyncCore::IsAppId(refused));
}

TEST_F(WorkshopSyncCoreTest, TheBridgeWritesTheSourcesOfTheApprovedModsAndTheKnownIds) {
    BepInExBridge::SetGameDirectory(Game());
    temp.Write("mods/vp/installer/files/BepInEx/plugins/Z/Z.dll", "z");
    CodeModLayout layout = CodeModLayout::Inspect(temp.PathOf("mods/vp"), "VP", 6, false, true);
    // The known ids are passed separately from the layouts and may name mods that are not applied,
    // such as "local:Off".
    CaseInsensitiveIds known;
    known.Add("6");
    known.Add("local:Off");
    LogCapture log;

    EXPECT_EQ(BepInExBridge::Apply({layout}, known), 1);

    const List<WorkshopSyncSource> written = WorkshopSyncCore::ReadSources(Game());
    ASSERT_EQ(written.Count(), 1);
    // The loader folder lies three levels down, and the root is written relative to the mod's
    // folder.
    EXPECT_EQ(written[0].bepinexRoot, "installer/files/BepInEx");
    EXPECT_TRUE(WorkshopSyncCore::ReadKnownIds(Game())->Contains("LOCAL:OFF"));
    EXPECT_TRUE(File::Exists(Loader("plugins/Z/Z.dll")));
    EXPECT_TRUE(log.Contains("[Mods] BepInEx mods changed (1 files); they apply after a restart."));
    // SetUp installs only the core file, so the stub is absent. That gives a warning but doesn't
    // stop the copying.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Mods] Workshop sync stub is missing at"));
    BepInExBridge::SetGameDirectory({});
}

TEST_F(WorkshopSyncCoreTest, ANestedInstallationMovesUpLeavingWhatTheGameFolderHas) {
    Folder::Delete(temp.PathOf("game/BepInEx"));
    temp.Write("game/Unpacked/winhttp.dll", "proxy");
    temp.Write("game/Unpacked/BepInEx/core/BepInEx.dll", "core");
    temp.Write("game/Unpacked/doorstop_config.ini", "new");
    // Both places have this file. The game's copy must survive, and the nested one stays where it
    // was instead of being overwritten or deleted.
    temp.Write("game/doorstop_config.ini", "old");
    BepInExBridge::SetGameDirectory(Game());

    BepInExBridge::MoveNestedInstallUp();

    EXPECT_TRUE(BepInExBridge::IsInstalled());
    EXPECT_EQ(File::ReadText(temp.PathOf("game/doorstop_config.ini")), "old");
    EXPECT_TRUE(File::Exists(temp.PathOf("game/Unpacked/doorstop_config.ini")));
    EXPECT_FALSE(Folder::Exists(temp.PathOf("game/Unpacked/BepInEx")));
    BepInExBridge::SetGameDirectory({});
}

}  // namespace
}  // namespace MirelightTechnology
