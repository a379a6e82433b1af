/*
 * Plays the mods window from the outside: packs and code mods are written as real files, the
 * window is opened by mouse, key, pad or a direct call, and its tiles, texts, focus and badge are
 * read back. The files are written after the boot, so a test relies on opening the window,
 * reloading the mods or running the code mod startup to have them picked up. The plain fixture
 * serves packs; the derived one switches runtime code mods on and uses a game folder of its own.
 * Switches, host and store are static state, which the tear-downs put back.
 */
#include <gtest/gtest.h>

#include "engine/platform/Files.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/gameflow/GameSettings.h"
#include "game/localization/MireLoc.h"
#include "game/mods/ModsBootstrap.h"
#include "game/mods/ModsFeatures.h"
#include "game/mods/ModsPaths.h"
#include "game/mods/UICodeModsWindow.h"
#include "game/mods/UIModsAttentionBadge.h"
#include "game/mods/code/BepInExBridge.h"
#include "game/mods/code/CodeModHost.h"
#include "game/mods/code/CodeModLoc.h"
#include "game/mods/workshop/FolderWorkshopStore.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/menus/UIMainMenuWindow.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

// The folder name serves as the language id, so "eo" later appears as the tile Language_eo, while
// the name inside language.json becomes the title.
void WriteLanguagePack(std::string_view id, std::string_view name) {
    const std::string folder = Path::Combine(ModsPaths::LanguagesRoot(), std::string(id));
    Folder::Create(folder);
    // Doubled braces come out of the formatter as single ones, so Esperanto gives {"name":
    // "Esperanto"}. The name is inserted as it is and must hold no quote or backslash.
    File::WriteText(Path::Combine(folder, "language.json"), Format(R"({{"name": "{0}"}})", name));
    File::WriteText(Path::Combine(folder, "strings.csv"), "key,value\r\nui_continue,Daŭrigi\r\n");
}

// Here the folder name does not decide the language; mod.json does. The tile takes the display
// name: the folder "Stimmen" with the name "Deutsche Stimmen" is listed as "VoiceOver_Deutsche
// Stimmen".
void WriteVoicePack(std::string_view folderName, std::string_view language, std::string_view name) {
    const std::string folder = Path::Combine(ModsPaths::VoiceOversRoot(), std::string(folderName));
    Folder::Create(folder);
    File::WriteText(Path::Combine(folder, "mod.json"),
                    Format(R"({{"language": "{0}", "name": "{1}"}})", language, name));
}

class ModsWindowPlayTest : public GamePlayTest {
protected:
    // The switches outlive a single test, so they go back to what an empty set of values yields.
    // Without this, a test that turns the window off would leave it off for the tests run after it
    // in the same process.
    void TearDown() override {
        ModsFeatures::SetSwitches(ModsFeatures::SwitchesFrom({}));
        GamePlayTest::TearDown();
    }

    // The packs are written once the menu is up, so they cannot have been there for the boot to
    // find. They make three tiles, two languages followed by one voice pack, and tests index them
    // in that order.
    void BootWithPacks() {
        BootToMenu();
        WriteLanguagePack("eo", "Esperanto");
        WriteLanguagePack("tlh", "tlhIngan Hol");
        WriteVoicePack("Stimmen", "de", "Deutsche Stimmen");
    }

    // Null both when the window was never made and when it exists but is hidden. The instance
    // stays after closing, so Instance() alone does not tell whether the window is open.
    static Ref<UICodeModsWindow> ShownWindow() {
        const Ref<UICodeModsWindow> window = UICodeModsWindow::Instance();
        return window && window->IsShown() ? window : nullptr;
    }

    static List<std::string> TileNames(const Ref<UICodeModsWindow>& window) {
        List<std::string> names;
        for (const UICodeModsWindow::ModTile& tile : window->Tiles()) names.Add(tile.rect->GetSceneObject()->Name());
        return names;
    }

    // The part is looked up below the tile's own rect, and a missing label gives a placeholder
    // that fails a comparison readably. The index must lie within the current tiles; a rebuild may
    // put another tile there.
    static std::string TileText(const Ref<UICodeModsWindow>& window, int index, std::string_view part) {
        const Ref<Transform> label = window->Tiles()[index].rect->GetTransform()->Find(part);
        return label ? label->GetComponent<TextLabel>()->Text() : "<none>";
    }

    // Matches shown objects by the end of their path, so a hidden label gives the placeholder and
    // can be told from a label with the wrong text. The object found must carry a TextLabel
    // itself.
    static std::string Shown(std::string_view pathEnd) {
        const Ref<SceneObject> object = FindShown(pathEnd);
        return object ? object->GetComponent<TextLabel>()->Text() : "<not shown>";
    }

    // An empty focus counts as not focused, which lets a loop call this before anything is lit.
    static bool IsFocused(const Ref<GamepadNavigationController>& navigation, std::string_view name) {
        const Ref<GamepadNavigationItem> focused = navigation->FocusedItem();
        return focused && focused->GetSceneObject()->Name() == name;
    }
    static Ref<GamepadNavigationItem> Focused(const Ref<UICodeModsWindow>& window) {
        return window->GetGamepadNavigationController()->FocusedItem();
    }
};

TEST_F(ModsWindowPlayTest, TheMenusModsButtonListsThePacksAndBackBringsTheMenuAgain) {
    BootWithPacks();
    ASSERT_TRUE(FindShown("ModsButton"));
    ASSERT_TRUE(FindShown("Info/Corner/Developer"));

    Click("ModsButton");
    Step(2);

    const Ref<UICodeModsWindow> window = ShownWindow();
    ASSERT_TRUE(window);
    EXPECT_FALSE(IsMainMenuShown());
    EXPECT_FALSE(FindShown("Info/Corner/Developer")) << "the makers' names make way for the window";
    EXPECT_EQ(TileNames(window), (List<std::string>{"Language_eo", "Language_tlh", "VoiceOver_Deutsche Stimmen"}));
    EXPECT_EQ(TileText(window, 0, "Title"), "Esperanto");
    const std::string local = MireLoc::L("ui_mods_source_local");
    EXPECT_EQ(TileText(window, 0, "Meta"), "eo  ·  " + local);
    // Played in German, the German voices are the ones the game speaks with.
    const std::string active =
        MireLoc::CurrentLang() == "de" ? "<color=#93D46B>" + MireLoc::L("ui_mods_status_active") + "</color>  ·  " : "";
    // The line is joined from parts: in German it reads active mark, Deutsch, source; in another
    // language the mark is an empty string and the line starts with Deutsch. The code "de" from
    // mod.json is shown as the language's own name.
    EXPECT_EQ(TileText(window, 2, "Meta"), active + "Deutsch  ·  " + local);
    EXPECT_TRUE(FindShown("BepInExStatus"));
    for (const char* fade : {"List/FadeTop", "List/FadeBottom"}) {
        const Ref<Image> image = FindShown(fade)->GetComponent<Image>();
        EXPECT_TRUE(image->IsEnabled() && image->GetSprite()) << fade << " shows once its sprite is loaded";
    }
    EXPECT_TRUE(Folder::Exists(ModsPaths::Root())) << "opening makes the mods folder";

    // Drawing is turned on just for the screenshots; the checks before it read the scene objects
    // and need no picture.
    SetDrawing(Drawing::On);
    for (const auto [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        ApplyScreenSize(width, height);
        Step(2);
        Screenshot(Format("mods-window-{}x{}", width, height));
    }

    PressKey(KeyCode::Escape);
    Step(2);
    EXPECT_FALSE(ShownWindow());
    EXPECT_TRUE(IsMainMenuShown());
    EXPECT_TRUE(FindShown("Info/Corner/Developer")) << "and come back with the menu";

    Click("ModsButton");
    Step(2);
    EXPECT_EQ(ShownWindow(), window) << "the window is made once and reused";
    Click("CloseButton");
    Step(2);
    EXPECT_TRUE(IsMainMenuShown());
}

// A pack whose language.json does not parse cannot be chosen, but it does not vanish: the window names it and says why.
TEST_F(ModsWindowPlayTest, APackWhoseLanguageJsonDoesNotParseIsNamedWithItsReason) {
    BootToMenu();
    WriteLanguagePack("eo", "Esperanto");
    const std::string broken = Path::Combine(ModsPaths::LanguagesRoot(), "klingon");
    Folder::Create(broken);
    File::WriteText(Path::Combine(broken, "language.json"), R"({"name": "tlhIngan Hol")");
    File::WriteText(Path::Combine(broken, "strings.csv"), "key,value\nui_continue,ghoS\n");
    Click("ModsButton");
    Step(2);

    const Ref<UICodeModsWindow> window = ShownWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(TileNames(window), (List<std::string>{"Language_eo", "Language_klingon"}));
    // The name in the broken file cannot be read, so the folder name stands in for it in both the
    // tile's name and its title.
    EXPECT_EQ(TileText(window, 1, "Title"), "klingon");
    EXPECT_NE(TileText(window, 1, "Meta").find(MireLoc::L("ui_mods_pack_unreadable")), std::string::npos)
        << TileText(window, 1, "Meta");
    EXPECT_FALSE(MireLocBase::GetLanguagesRange().Contains("klingon")) << "it is not offered as a language";
    PressKey(KeyCode::Escape);
    Step(2);

    // The file and the line in the player's own words; the reader's detail follows as it came.
    const struct {
        const char* language;
        const char* sentence;
    } cases[] = {{"en", "language.json cannot be read from line 1 on: "},
                 {"de", "language.json lässt sich ab Zeile 1 nicht lesen. Meldung: "}};
    for (const auto& each : cases) {
        // The language is set before the reload and the window is opened after it, so the reason
        // must be worded in the language of this round and not in the one of the opening before.
        GameSettings::Instance()->language = each.language;
        ModsBootstrap::ReloadMods(false);
        Step(2);
        Click("ModsButton");
        Step(2);
        ASSERT_TRUE(ShownWindow());
        const std::string reason = TileText(ShownWindow(), 1, "Reason");
        EXPECT_TRUE(reason.starts_with(each.sentence)) << reason;
        // The start of the text is fixed and the rest is not, as it comes from the reader. More
        // than 8 further bytes must follow, so a reason that ends right after its opening sentence
        // fails.
        EXPECT_GT(reason.size(), std::string(each.sentence).size() + 8) << "the detail is kept: " << reason;
        EXPECT_EQ(reason.find("language.json:1:"), std::string::npos) << "no file:line of the reader's: " << reason;
        SetDrawing(Drawing::On);
        Step(2);
        Screenshot(Format("mods-window-broken-pack-{}", each.language));
        SetDrawing(Drawing::Skipped);
        PressKey(KeyCode::Escape);
        Step(2);
    }
}

// A pack that reads but holds lines the game cannot show as written is still offered, and its tile names those lines
// with what was done to them, in the player's language: not only the log.
TEST_F(ModsWindowPlayTest, APackWithLinesShownOtherThanWrittenNamesThemInItsTile) {
    BootToMenu();
    const std::string folder = Path::Combine(ModsPaths::LanguagesRoot(), "sloppy");
    Folder::Create(folder);
    File::WriteText(Path::Combine(folder, "language.json"), R"({"name": "Sloppy"})");
    File::WriteText(Path::Combine(folder, "strings.csv"), "key,value\nui_new_game,New <b>game\nui_credits," +
                                                              std::string(5000, 'x') +
                                                              "\nui_settings,Settings [\n"
                                                              "ui_exit_game,Quit <b>now</b>\n");
    for (const char* language : {"en", "de"}) {
        GameSettings::Instance()->language = language;
        ModsBootstrap::ReloadMods(false);
        Step(2);
        Click("ModsButton");
        Step(2);
        const Ref<UICodeModsWindow> window = ShownWindow();
        ASSERT_TRUE(window);
        // Fatal, because the texts below are all read from tile 0.
        ASSERT_EQ(TileNames(window).First(), "Language_sloppy");
        EXPECT_NE(TileText(window, 0, "Meta").find(CodeModLoc::PackLinesMended()), std::string::npos)
            << TileText(window, 0, "Meta");
        const std::string reason = TileText(window, 0, "Reason");
        // Kind, line and detail are fixed here while the sentence comes from CodeModLoc, so the
        // wording can change without touching these three. The detail is the offending piece in
        // quotes, or the length as a number.
        const PackLineProblem tags{PackLineFault::UndrawnTags, 2, "\"<b>\""};
        const PackLineProblem length{PackLineFault::FarLongerThanEnglish, 3, "5000"};
        const PackLineProblem unclosed{PackLineFault::UnclosedMarkup, 4, "\"[\""};
        for (const PackLineProblem& problem : {tags, length, unclosed}) {
            EXPECT_NE(reason.find(CodeModLoc::FormatLineProblem(problem)), std::string::npos) << reason;
        }
        // Three of the four problems are named in full and the fourth is only counted, hence 1.
        EXPECT_NE(reason.find(CodeModLoc::MoreLineProblems(1)), std::string::npos) << "line 5 is counted: " << reason;
        // The comparisons above take both sides from the current language and would pass in the
        // wrong one, so one sentence is pinned literally for each round. Wrapping "en" in
        // std::string makes this a comparison of text and not of pointers.
        EXPECT_EQ(CodeModLoc::PackLinesMended(),
                  std::string(language == std::string("en") ? "Offered, some lines changed"
                                                            : "Angeboten, einige Zeilen geändert"));
        SetDrawing(Drawing::On);
        Step(2);
        Screenshot(Format("mods-window-pack-lines-mended-{}", language));
        SetDrawing(Drawing::Skipped);
        PressKey(KeyCode::Escape);
        Step(2);
    }
}

TEST_F(ModsWindowPlayTest, APackDroppedInWhileTheGameRunsIsOfferedInTheSettingsAndTranslatesTheMenu) {
    BootToMenu();
    // The game runs for a second before the pack exists, so the pack has to be noticed later and
    // cannot come from the boot.
    RunFor(1);
    const std::string folder = Path::Combine(ModsPaths::LanguagesRoot(), "eo");
    Folder::Create(folder);
    File::WriteText(Path::Combine(folder, "language.json"), R"({"name": "Esperanto"})");
    File::WriteText(Path::Combine(folder, "strings.csv"),
                    "key,value\r\nui_settings,Agordoj\r\nui_continue,Daŭrigi\r\n");

    // Nothing is reloaded by hand in this test. Opening the mods window and closing it is all that
    // lies between writing the pack and looking for it in the settings.
    Click("ModsButton");
    Step(2);
    Click("CloseButton");
    Step(2);
    Click("Column/Settings");
    Step(2);
    // The place of the new language in the list is not assumed: Next is clicked until the setting
    // holds the pack's id. After 30 clicks the loop gives up, and the check below fails with the
    // language it stopped on.
    for (int press = 0; press < 30 && GameSettings::Instance()->language != "eo"; ++press) {
        Click("Language/Next");
        Step(1);
    }

    EXPECT_EQ(GameSettings::Instance()->language, "eo") << "the pack is one of the languages offered";
    EXPECT_EQ(Shown("Rows/Language/Field/Value"), "Esperanto");
    // The stored setting and the language in use are checked apart, since the one could change
    // without the other.
    EXPECT_EQ(MireLoc::CurrentLang(), "eo");
    EXPECT_EQ(Shown("Frame/Header/Title"), "Agordoj") << "the window's own title is translated";
    // The pack translates two keys only. The test does not write this file itself, so finding it
    // in the pack's folder shows that the game put it there once the pack was in use.
    EXPECT_TRUE(File::Exists(Path::Combine(folder, "_missing_lines.csv")));
}

TEST_F(ModsWindowPlayTest, APadMovesOverTheTilesAndBackClosesTheWindow) {
    BootWithPacks();
    ConnectPad();
    Step(2);
    // The window is opened by a direct call with a callback that does nothing, so the test does
    // not depend on reaching the menu's button by pad.
    UICodeModsWindow::OpenWindow({Unowned, [] {}});
    Step(2);
    const Ref<UICodeModsWindow> window = ShownWindow();
    ASSERT_TRUE(window);
    // Fatal, because tiles 0 and 1 are indexed right after.
    ASSERT_EQ(window->Tiles().Count(), 3);
    EXPECT_EQ(Focused(window), window->Tiles()[0].item) << "the first tile takes the focus";

    PressButton(PadButton::Down);
    Step(2);
    EXPECT_EQ(Focused(window), window->Tiles()[1].item);
    PressButton(PadButton::North);
    Step(2);
    // The index is -1 while no tile is entered. The same button on a code mod's tile gives that
    // tile's index, as the pad test of the code mods shows.
    EXPECT_EQ(window->EnteredTileIndex(), -1) << "a pack's tile has no buttons to enter";

    PressButton(PadButton::East);
    Step(2);
    EXPECT_FALSE(ShownWindow());
}

TEST_F(ModsWindowPlayTest, TheWindowInGermanAtBothSizes) {
    BootWithPacks();
    // Setting the language alone is not relied on: the reload comes after it and before the click,
    // so the tiles are built with German already in force.
    GameSettings::Instance()->language = "de";
    ModsBootstrap::ReloadMods(false);
    Step(2);
    Click("ModsButton");
    Step(2);
    const Ref<UICodeModsWindow> window = ShownWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(FindShown("Section")) << "the section lines are there";
    // Written out in German and not fetched from MireLoc, so this checks the wording as well as
    // which pack is marked. Tile 2 is the voice pack, whose language is "de".
    EXPECT_EQ(TileText(window, 2, "Meta"), "<color=#93D46B>Aktiv</color>  ·  Deutsch  ·  Lokal")
        << "the pack of the chosen language is the active one";

    SetDrawing(Drawing::On);
    for (const auto [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        ApplyScreenSize(width, height);
        Step(2);
        Screenshot(Format("mods-window-de-{}x{}", width, height));
    }
}

TEST_F(ModsWindowPlayTest, WithTheSwitchOffTheCallerComesBackAtOnceAndTheMenuHasNoModsButton) {
    // The switch goes off before the boot, so the menu is never brought up with it on.
    ModsFeatures::SetSwitches({.modsWindowEnabled = false});
    BootToMenu();
    EXPECT_FALSE(FindShown("ModsButton"));

    int calls = 0;
    UICodeModsWindow::OpenWindow({Unowned, [&calls] { ++calls; }});
    // No step runs between the call and this check, so the callback has to come from within
    // OpenWindow itself. A caller that waits for the window to close would otherwise wait for one
    // that never opens.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(UICodeModsWindow::Instance());
}

TEST_F(ModsWindowPlayTest, OpeningAgainKeepsOnlyTheLatestCallback) {
    BootToMenu();
    int first = 0;
    int second = 0;
    UICodeModsWindow::OpenWindow({Unowned, [&first] { ++first; }});
    Step(1);
    // The window is still open from the first call. This second one replaces the waiting callback,
    // and the first is dropped without being called.
    UICodeModsWindow::OpenWindow({Unowned, [&second] { ++second; }});
    Step(1);
    ASSERT_TRUE(ShownWindow());
    // The counters are read straight after Close with no step between, so the remaining callback
    // must run during the call. It must run once, and the replaced one not at all.
    ShownWindow()->Close();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(ModsWindowPlayTest, TheBadgeSitsOnTheModsButtonAndStaysHiddenWhileNoModNeedsThePlayer) {
    BootToMenu();
    const Ref<SceneObject> button = FindShown("ModsButton");
    ASSERT_TRUE(button);
    const Ref<UIModsAttentionBadge> badge = button->GetComponent<UIModsAttentionBadge>();
    ASSERT_TRUE(badge);
    const Ref<SceneObject> mark = badge->Badge();
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->Name(), "Attention");
    EXPECT_EQ(mark->GetTransform()->Parent(), button->GetTransform());
    // Two refresh intervals give the badge time to look at the mods at least once, so a hidden
    // mark is its answer and not just the state it started in.
    RunFor(UIModsAttentionBadge::RefreshSeconds * 2);
    EXPECT_FALSE(mark->IsActiveSelf());
}

// A build that runs code mods, beside a game folder of the test's own.
class ModsWindowCodeModPlayTest : public ModsWindowPlayTest {
protected:
    // Switches and game folder are set before the host is reset, and all of it is done before a
    // test boots the menu, so neither the menu nor the host starts out with the values of an
    // earlier test.
    void SetUp() override {
        ModsFeatures::SetSwitches({.modsWindowEnabled = true, .localDataOnly = false, .runtimeCodeModsEnabled = true});
        BepInExBridge::SetGameDirectory(gameFolder.Root());
        CodeModHost::ResetForTests();
    }
    // Drops the store a test may have set, then the host's records, then the game folder, and
    // leaves the switches to the base class. Resetting the store does no harm to the tests that
    // set none.
    void TearDown() override {
        WorkshopStoreClient::Reset();
        CodeModHost::ResetForTests();
        BepInExBridge::SetGameDirectory({});
        ModsWindowPlayTest::TearDown();
    }

    // A mod for the game's own loader that asks for a mod nobody has installed.
    static void AddModMissingADependency(const std::string& name) {
        // Nothing in these tests installs local:Absent, so a mod written here always lacks its
        // dependency. The name becomes part of the id: "Lantern" is listed as Code_local:Lantern.
        // The mod counts only once RunStartup has run after it was written.
        const std::string folder = Path::Combine(ModsPaths::CodeRoot(), name);
        Folder::Create(Path::Combine(folder, "Assemblies"));
        File::WriteText(Path::Combine(folder, "modinfo.json"),
                        Format(R"({{"schemaVersion": 1, "name": "{0}", "version": "1.2", "entryType": "Lantern.Mod",
                                  "dependencies": ["local:Absent"]}})",
                               name));
    }

    // Looked up afresh at each call and null while the button is not shown, so it is of use only
    // with the menu up.
    static Ref<SceneObject> BadgeMark() {
        const Ref<SceneObject> button = FindShown("ModsButton");
        return button ? button->GetComponent<UIModsAttentionBadge>()->Badge() : nullptr;
    }

    // Where the focused item lies.
    static std::string FocusedPath(const Ref<UICodeModsWindow>& window) {
        const Ref<GamepadNavigationItem> focused = Focused(window);
        return focused ? focused->GetSceneObject()->Path() : "<none>";
    }

    // As a member it exists before SetUp reads its root and is still there while TearDown runs.
    TemporaryFolder gameFolder;
};

TEST_F(ModsWindowCodeModPlayTest, AModWithAProblemLightsTheBadgeAndIsSwitchedOffInItsTileByPad) {
    BootToMenu();
    AddModMissingADependency("Lantern");
    CodeModHost::RunStartup();
    // The badge looks again only at its own interval, so the wait is one interval with a tenth of
    // a second to spare.
    RunFor(UIModsAttentionBadge::RefreshSeconds + 0.1f);
    ASSERT_TRUE(BadgeMark());
    EXPECT_TRUE(BadgeMark()->IsActiveSelf()) << "the badge lights within half a second";

    ConnectPad();
    Step(2);
    UICodeModsWindow::OpenWindow({Unowned, [] {}});
    Step(2);
    const Ref<UICodeModsWindow> window = ShownWindow();
    ASSERT_TRUE(window);
    ASSERT_EQ(TileNames(window), List<std::string>{"Code_local:Lantern"});
    EXPECT_EQ(TileText(window, 0, "Title"), "Lantern  v1.2");
    EXPECT_EQ(TileText(window, 0, "Meta"),
              Format("<color=#E5736A>{}</color>  ·  {}  ·  local:Absent", MireLoc::L("ui_mods_status_missing_dep"),
                     MireLoc::L("ui_mods_kind_native")));
    EXPECT_EQ(Focused(window), window->Tiles()[0].item);
    // The foot offers the actions because this tile has buttons to enter.
    EXPECT_TRUE(Strings::Contains(Shown("UICodeModsWindow/Tips"), MireLoc::L("ui_mods_tip_actions")))
        << Shown("UICodeModsWindow/Tips");
    SetDrawing(Drawing::On);
    RunFor(1);
    Screenshot("mods-window-code-mod-1280x720");
    SetDrawing(Drawing::Skipped);

    PressButton(PadButton::North);
    Step(1);
    EXPECT_EQ(window->EnteredTileIndex(), 0);
    // The slash at the end matters: the focus must lie on an object below Toggle, not on the row
    // of buttons or on the tile.
    EXPECT_TRUE(Strings::Contains(FocusedPath(window), "Code_local:Lantern/Buttons/Toggle/")) << FocusedPath(window);
    EXPECT_EQ(Shown("Code_local:Lantern/Buttons/Toggle/MouseFace/Label"), MireLoc::L("ui_mods_disable"));

    PressButton(PadButton::South);
    Step(2);
    // The host's record is read as well as the label, so a toggle that changed only its caption
    // would fail.
    EXPECT_FALSE(CodeModHost::Records()[0]->approved) << "the toggle switched the mod off";
    EXPECT_EQ(window->EnteredTileIndex(), 0) << "the rebuilt tile is entered again";
    // Index and focus are separate state. After the rebuild the focus must sit on the new Toggle,
    // or the next press of South would have nothing to act on.
    EXPECT_TRUE(Strings::Contains(FocusedPath(window), "Code_local:Lantern/Buttons/Toggle/")) << FocusedPath(window);
    EXPECT_EQ(Shown("Code_local:Lantern/Buttons/Toggle/MouseFace/Label"), MireLoc::L("ui_mods_enable"));

    // East works on two levels: inside a tile it goes back out to the tile, and on a tile it
    // closes the window, as the pack test with the pad shows.
    PressButton(PadButton::East);
    Step(1);
    EXPECT_EQ(window->EnteredTileIndex(), -1);
    EXPECT_EQ(Focused(window), window->Tiles()[0].item) << "Back inside a tile gives the focus to the tile";
    // The tile is entered once more so that the click has something to leave.
    PressButton(PadButton::North);
    Step(1);
    EXPECT_EQ(window->EnteredTileIndex(), 0);
    ClickAt({10, 10});
    Step(2);
    EXPECT_EQ(window->EnteredTileIndex(), -1) << "the mouse leaves the tile";
    EXPECT_TRUE(ShownWindow()) << "a click on the dimmed screen keeps the window";
}

TEST_F(ModsWindowCodeModPlayTest, WithTheKeyboardTheWindowOpensLitOnTheFirstTile) {
    BootToMenu();
    AddModMissingADependency("Lantern");
    CodeModHost::RunStartup();
    UICodeModsWindow::OpenWindow({Unowned, [] {}});
    Step(2);
    const Ref<UICodeModsWindow> window = ShownWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(Focused(window), window->Tiles()[0].item);
    // With a single tile the test does not say where the arrow should lead; it asks only that the
    // focus is not lost.
    PressKey(KeyCode::DownArrow);
    EXPECT_TRUE(Focused(window)) << "the first arrow moves on from the tile";
}

// Reached from the menu by the keys alone, the window opens lit on its first pack, and its foot names the keys.
TEST_F(ModsWindowPlayTest, ReachedByTheKeysTheWindowOpensLitOnItsFirstPack) {
    BootWithPacks();
    const Ref<GamepadNavigationController> menu =
        MireUI::GetWindow<UIMainMenuWindow>()->GetGamepadNavigationController();
    // The button is reached with the left arrow and not by walking down. At most four presses are
    // made, and the assertion after the loop stops the test before Return could press some other
    // row.
    for (int press = 0; press < 4 && !IsFocused(menu, "ModsButton"); ++press) PressKey(KeyCode::LeftArrow);
    ASSERT_TRUE(IsFocused(menu, "ModsButton"));
    PressKey(KeyCode::Return);
    Step(2);
    const Ref<UICodeModsWindow> window = ShownWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(Focused(window), window->Tiles()[0].item) << "lit on the first pack";
    const Ref<MireButtonTipsStr> foot = window->ButtonTips();
    // The tips are tested for null here because the next lines read through them.
    ASSERT_TRUE(foot && foot->CachedTips());
    EXPECT_TRUE(foot->GetSceneObject()->IsActiveInHierarchy());
    // One tip for Back is enough; the others and their order are left open.
    EXPECT_TRUE(foot->CachedTips()->Any([](const MireGameKeyTip& tip) { return tip.key == GameKey::Back; }));
    SetDrawing(Drawing::On);
    Step(2);
    Screenshot("mods-window-opens-lit");

    PressKey(KeyCode::Escape);
    Step(2);
    EXPECT_FALSE(ShownWindow());
    EXPECT_TRUE(IsFocused(MireUI::GetWindow<UIMainMenuWindow>()->GetGamepadNavigationController(), "ModsButton"))
        << "back in the menu the keys find the row that opened the window";
}

TEST_F(ModsWindowCodeModPlayTest, ClosingTheWindowPutsTheBadgeOutUntilANewProblemArises) {
    BootToMenu();
    AddModMissingADependency("Lantern");
    CodeModHost::RunStartup();
    RunFor(UIModsAttentionBadge::RefreshSeconds + 0.1f);
    // The badge must be lit first, or finding it dark at the end would prove nothing.
    ASSERT_TRUE(BadgeMark()->IsActiveSelf());

    Click("ModsButton");
    Step(2);
    PressKey(KeyCode::Escape);
    // Waits past another refresh before looking. The mod still lacks its dependency by then, so
    // the badge is out because the window was opened and closed, not because the problem went
    // away.
    RunFor(UIModsAttentionBadge::RefreshSeconds + 0.1f);
    ASSERT_TRUE(IsMainMenuShown());
    EXPECT_FALSE(BadgeMark()->IsActiveSelf());
}

TEST_F(ModsWindowCodeModPlayTest, ShiftF10WritesTheReadMesAndTheExamplePackAndRunsTheLayoutSelfTest) {
    BootToMenu();
    const std::string example = ModsPaths::ExampleLanguageFolder();
    // Fatal, because a folder that was already there would make the later check on its strings.csv
    // worthless.
    ASSERT_FALSE(Folder::Exists(example));
    // The capture has to exist before the keys are pressed to hold what they log.
    LogCapture log;

    // Shift stays down around the press of F10 and is released afterwards, so that it does not
    // change later keys.
    HoldKey(KeyCode::LeftShift);
    PressKey(KeyCode::F10);
    ReleaseKey(KeyCode::LeftShift);
    Step(1);

    for (const std::string& folder : {ModsPaths::Root(), ModsPaths::LanguagesRoot(), ModsPaths::CodeRoot()}) {
        EXPECT_TRUE(File::Exists(Path::Combine(folder, "README.txt"))) << folder;
    }
    EXPECT_TRUE(File::Exists(Path::Combine(example, "strings.csv")));
    // The number of passed checks is part of the expected text, so adding or removing a check in
    // the layout self-test means changing it here too.
    EXPECT_TRUE(log.Contains(LogLevel::Message, "[Mods] CodeModLayout self-test passed=17 failed=0")) << log.ToString();
}

TEST_F(ModsWindowCodeModPlayTest, APackThatCameWithAWorkshopItemSaysSoAndOpensTheItemsPage) {
    BootToMenu();
    const Ref<FolderWorkshopStore> store = New<FolderWorkshopStore>(Path::Combine(gameFolder.Root(), "store"));
    // Set before the reload, so that the reload finds its items through this store; TearDown takes
    // it away again.
    WorkshopStoreClient::Set(store);
    const std::string made = Path::Combine(gameFolder.Root(), "made");
    Folder::Create(Path::Combine(made, "Languages/kl"));
    File::WriteText(Path::Combine(made, "Languages/kl/language.json"), R"({"name": "Klingon"})");
    // The order matters: publishing yields the id that the subscription and the download need, and
    // the callbacks run before the reload that is to find the pack.
    const uint64_t id = store->PublishForTests("Klingon", made);
    store->Subscribe(id);
    store->DownloadItem(id, true);
    store->RunCallbacks();
    Step(1);
    ModsBootstrap::ReloadMods(false);

    UICodeModsWindow::OpenWindow({Unowned, [] {}});
    Step(2);
    const Ref<UICodeModsWindow> window = ShownWindow();
    ASSERT_TRUE(window);
    ASSERT_EQ(TileNames(window), List<std::string>{"Language_kl"});
    // The source reads Workshop where a pack dropped in by hand shows the local label. This pack
    // has no strings.csv and is listed all the same.
    EXPECT_EQ(TileText(window, 0, "Meta"), "kl  ·  Workshop");
    Click("Language_kl/Buttons/Workshop");
    Step(1);
    // The store keeps the pages it was asked to open, so the test can read them back. Exactly one
    // is expected, and it must contain the item's id.
    ASSERT_EQ(store->openedPages.Count(), 1);
    EXPECT_TRUE(Strings::Contains(store->openedPages[0], Format("{}", id))) << store->openedPages[0];
}

TEST_F(ModsWindowCodeModPlayTest, TheLitBadgeAndTheModsTileInBothLanguagesAtBothSizes) {
    BootToMenu();
    AddModMissingADependency("Lantern");
    const std::string broken = Path::Combine(ModsPaths::CodeRoot(), "Cracked");
    Folder::Create(broken);
    // The text breaks off where the value of entryType should stand, so the file cannot be parsed.
    // Folder and name are both Cracked, so the tile has the same name whichever of them is used.
    File::WriteText(Path::Combine(broken, "modinfo.json"), R"({"name": "Cracked", "entryType": )");
    CodeModHost::RunStartup();
    SetDrawing(Drawing::On);
    for (const char* language : {"en", "de"}) {
        GameSettings::Instance()->language = language;
        ModsBootstrap::ReloadMods(false);
        for (const auto [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
            ApplyScreenSize(width, height);
            // Runs past a refresh after each change of size, which also gives the badge time to
            // light for the mod added at the end of the round before.
            RunFor(UIModsAttentionBadge::RefreshSeconds + 0.1f);
            ASSERT_TRUE(BadgeMark()->IsActiveSelf());
            Screenshot(Format("mods-badge-{}-{}x{}", language, width, height));
        }
        // The loop over the sizes has ended at 1920 by 1080, so the window is shown at that size
        // only, as the name of its screenshot says.
        Click("ModsButton");
        RunFor(1);
        EXPECT_EQ(Shown("CloseButton/MouseFace/Label"), CodeModLoc::Close()) << "named in the language of the opening";
        EXPECT_TRUE(Strings::Contains(Shown("Code_local:Cracked/Meta"), MireLoc::L("ui_mods_status_broken")))
            << Shown("Code_local:Cracked/Meta");
        EXPECT_TRUE(Strings::Contains(Shown("Code_local:Cracked/Reason"), "modinfo.json"));
        Screenshot(Format("mods-window-code-mod-{}-1920x1080", language));
        Click("CloseButton");
        Step(2);
        // Closing the window puts the badge out for the problems already seen, so the next round
        // needs a new one to find it lit. The English round adds Lanternen, which lights the badge
        // for the German one.
        AddModMissingADependency(Format("Lantern{}", language));
        CodeModHost::RunStartup();
    }
}

TEST_F(ModsWindowCodeModPlayTest, SwitchingOffAModLowInTheListKeepsTheListWhereItWas) {
    BootToMenu();
    // The names are given in alphabetical order, and the last, Forge, is expected in tile 5
    // further down.
    for (const char* name : {"Anvil", "Bellows", "Candle", "Dagger", "Ember", "Forge"}) AddModMissingADependency(name);
    CodeModHost::RunStartup();
    ConnectPad();
    Step(2);
    UICodeModsWindow::OpenWindow({Unowned, [] {}});
    Step(2);
    const Ref<UICodeModsWindow> window = ShownWindow();
    ASSERT_TRUE(window);
    ASSERT_EQ(window->Tiles().Count(), 6);
    // Five presses lead from tile 0 to tile 5. Half a second after each lets the list finish
    // following the focus, so the offset read below is a settled one.
    for (int press = 0; press < 5; ++press) {
        PressButton(PadButton::Down);
        RunFor(0.5f);
    }
    ASSERT_EQ(Focused(window), window->Tiles()[5].item);
    const Ref<RectTransform> content = RectTransform::Of(FindShown("List/Viewport/Content"));
    const float scrolled = content->AnchoredPosition().y;
    // Must be above zero, or the comparison after the toggle would also hold for a list that never
    // scrolled.
    ASSERT_GT(scrolled, 0) << "the list followed the focus down";

    PressButton(PadButton::North);
    Step(1);
    PressButton(PadButton::South);
    Step(2);

    // Compared exactly and on the content object fetched before the toggle, so the rebuild has to
    // keep that object and its offset, not scroll back to somewhere near.
    EXPECT_EQ(content->AnchoredPosition().y, scrolled);
    EXPECT_EQ(window->EnteredTileIndex(), 5);
    EXPECT_TRUE(Strings::Contains(FocusedPath(window), "Code_local:Forge/Buttons/Toggle/")) << FocusedPath(window);

    ClickAt({10, 10});
    Step(2);
    EXPECT_EQ(window->EnteredTileIndex(), -1) << "the mouse leaves a tile low in the list as it leaves the first";
}

}  // namespace
}  // namespace hollowmere
