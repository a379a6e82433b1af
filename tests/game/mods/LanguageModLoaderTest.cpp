/*
 * Runs LanguageModLoader over language packs written below a temporary home and checks the texts,
 * log lines, missing-line reports, fonts and label changes that come of them. A fixture test
 * writes its pack folders, calls Scan, and then asks the loader for a pack or switches MireLoc to
 * the pack's id. Packs changed on disk count from the next Scan on, and a language already in use
 * changes only when it is loaded again. The hooks, the voice-over search roots and the current
 * language outlive a single test, so the fixture resets them after each one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/assets/Assets.h"
#include "engine/core/text/Strings.h"
#include "engine/platform/Files.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/SystemFonts.h"
#include "engine/ui/text/TextLabel.h"
#include "game/localization/ArabicShaper.h"
#include "game/localization/ArabicTextPreprocessor.h"
#include "game/localization/LanguageModHooks.h"
#include "game/localization/MireLoc.h"
#include "game/mods/ModsCsv.h"
#include "game/mods/ModsPaths.h"
#include "game/mods/VoiceOverModLoader.h"
#include "game/mods/languages/LanguageModLoader.h"
#include "game/mods/languages/LanguageModState.h"
#include "game/ui/framework/LocalizedComponents.h"
#include "game/ui/framework/TextStyle.h"
#include "support/LetterGaps.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace hollowmere {
namespace {

class LanguageModLoaderTest : public testing::Test {
protected:
    // The hooks are emptied before English is loaded, so that this last load runs with none of
    // them set. A hook left in place would carry over into the next test.
    void TearDown() override {
        LanguageModHooks::TryGetLanguage = {};
        LanguageModHooks::TryGetFontAsset = {};
        LanguageModHooks::UsesOwnMaterial = {};
        LanguageModHooks::RequiresResize = {};
        LanguageModHooks::ApplyDirection = {};
        LanguageModHooks::AppendLanguages = {};
        VoiceOverModLoader::SetSearchRootsProvider({});
        MireLoc::LoadLanguageResource("en");
    }

    static std::string PackFolder(std::string_view id) { return ModsPaths::LanguagesRoot() + "/" + std::string(id); }

    // With no strings given, no strings.csv is written, and one from an earlier call stays as it
    // is. Calling this again for the same id replaces the manifest, which is how a test edits a
    // pack between two scans.
    static void WritePack(std::string_view id, std::string_view manifest, std::string_view strings = {}) {
        Folder::Create(PackFolder(id));
        File::WriteText(PackFolder(id) + "/language.json", manifest);
        if (!strings.empty()) File::WriteText(PackFolder(id) + "/strings.csv", strings);
    }

    // Asking for the pack makes the loader build its table if it has none yet, so this call is not
    // free of side effects. It reads the stored text, before MireLoc::L fills in arguments, and
    // its two placeholders tell a pack that did not load from a text that is absent.
    static std::string TextIn(std::string_view packId, std::string_view textId) {
        Ref<MireLocBase> table;
        if (!LanguageModLoader::TryGetLanguage(std::string(packId), table)) return "<no pack>";
        const std::string* text = table->FindStoredText(textId);
        return text ? *text : "<no text>";
    }

    TemporaryHome home;
    LogCapture log;
};

TEST_F(LanguageModLoaderTest, APackTranslatesWhatItHasAndReportsTheRest) {
    // The manifest holds a comment and a name with blanks around it, and both must be accepted. In
    // the strings, ui_settings has only blanks for a value, and eo_only is an id that English does
    // not have.
    WritePack("eo", R"({"name": " Esperanto ", /* ours */ "fallback": "de"})",
              "key,value\r\nui_continue,Daurigi\r\nui_settings,  \r\neo_only,Nur ni\r\n");

    LanguageModLoader::Scan();

    EXPECT_EQ(TextIn("eo", "ui_continue"), "Daurigi");
    // A blank value counts as untranslated, so the text comes from the German fallback, while the
    // report below lists the same id with its English text.
    EXPECT_EQ(TextIn("eo", "ui_settings"), "Einstellungen");
    EXPECT_EQ(TextIn("eo", "ui_mods"), MireLoc::GetEnglishLang()->FindStoredText("ui_mods") ? "Mods" : "<no text>");
    EXPECT_EQ(TextIn("eo", "eo_only"), "Nur ni");
    EXPECT_EQ(TextIn("eo", "ui_lang_name_loc"), "Esperanto");

    const OrderedMap<std::string, std::string> missing =
        ModsCsv::ReadKeyValueFile(PackFolder("eo") + "/_missing_lines.csv");
    EXPECT_EQ(missing.GetOrDefault("ui_settings"), "Settings");
    EXPECT_FALSE(missing.Contains("ui_continue"));
    EXPECT_FALSE(missing.Contains("ui_lang_name_loc"));
    // Two English ids are absent from the report: ui_continue, which the pack translates, and
    // ui_lang_name_loc, which is filled from the manifest's name. The pack's own eo_only does not
    // enter the sum, as it is no English text.
    EXPECT_EQ(missing.Count() + 2, MireLoc::GetEnglishLang()->TextEntryCount());

    MireLocBase::Languages offered = MireLoc::GetEnglishLang()->GetAvailableLanguages();
    ASSERT_TRUE(offered.Contains("eo"));
    EXPECT_EQ(offered["eo"].name, "Esperanto");
    MireLoc::LoadLanguageResource("eo");
    EXPECT_EQ(MireLoc::CurrentLang(), "eo");
    EXPECT_EQ(MireLoc::L("ui_continue"), "Daurigi");
    EXPECT_TRUE(log.Contains("[LanguageMod] Loaded 1 language pack(s). Search roots: " + ModsPaths::Root()));
}

// Every start scans the packs again; a list of missing lines that has not changed is left as it is on disk.
TEST_F(LanguageModLoaderTest, TheListOfMissingLinesIsWrittenOnlyWhenItChanges) {
    WritePack("eo", "{}", "key,value\nui_continue,Daurigi\n");
    const std::string report = PackFolder("eo") + "/_missing_lines.csv";
    int writes = 0;
    // The observer sees changes to other files too, so only those whose path is the report's are
    // counted. It holds references to locals of this test and has to be taken off before they go
    // out of scope.
    File::SetChangeObserver([&](std::string_view, const std::string& path) { writes += path == report; });
    LanguageModLoader::Scan();
    const int firstScan = writes;
    LanguageModLoader::Scan();
    const int secondScan = writes - firstScan;
    // Translating ui_settings shortens the list of missing lines, so the next scan has something
    // new to write.
    File::WriteText(PackFolder("eo") + "/strings.csv", "key,value\nui_continue,Daurigi\nui_settings,Agordoj\n");
    LanguageModLoader::Scan();
    const int afterTranslating = writes - firstScan - secondScan;
    File::SetChangeObserver({});
    // One write may reach the observer as more than one change, so only the unchanged scan is held
    // to an exact number.
    EXPECT_GE(firstScan, 1);
    EXPECT_EQ(secondScan, 0);
    EXPECT_GE(afterTranslating, 1);
    EXPECT_FALSE(ModsCsv::ReadKeyValueFile(report).Contains("ui_settings"));
}

TEST_F(LanguageModLoaderTest, APackMayBringALanguageThatTheGameKnowsButHasNoTextsFor) {
    // The manifest spells the name without its cedilla, so the test can tell the pack's name from
    // the one the game has.
    WritePack("fr", R"({"name": "Francais"})", "key,value\nui_continue,Continuer\n");

    LanguageModLoader::Scan();

    const MireLocBase::Languages offered = MireLoc::GetEnglishLang()->GetAvailableLanguages();
    ASSERT_TRUE(offered.Contains("fr"));
    EXPECT_EQ(offered["fr"].name, "Français") << "the game's own name for it";
    // The shipped languages come first and the pack's is added behind them.
    EXPECT_EQ(MireLoc::GetAvailableLanguagesRange(), (List<std::string>{"en", "de", "fr"}));
    MireLoc::LoadLanguageResource("fr");
    EXPECT_EQ(MireLoc::CurrentLang(), "fr");
    EXPECT_EQ(MireLoc::L("ui_continue"), "Continuer");
    EXPECT_FALSE(log.Contains("collides"));
}

TEST_F(LanguageModLoaderTest, GoodPacksLoadAndBadOnesAreSkippedWithAWarning) {
    WritePack("~Example", "{}");
    // Ids are compared with the shipped ones by exact case: "de" collides and "DE" loads. The two
    // folders can stand side by side only on a file system that tells case apart.
    WritePack("de", "{}");
    WritePack("DE", "{}");
    WritePack("broken", R"({"name": )");
    WritePack("notobject", "[1, 2]");
    Folder::Create(PackFolder("empty"));
    // Both files start with a UTF-8 byte order mark. If it were not skipped, the manifest would
    // not parse and the first column's heading would not read as "key".
    WritePack("Marked", "\xEF\xBB\xBF{\"name\": \"Marked\"}", "\xEF\xBB\xBFkey,value\nui_continue,Weiter so\n");
    WritePack("wide", "{}");
    const std::u16string wide = u"key,value\r\nui_continue,Pli\u0109\r\n";
    // This file is UTF-16 with its low byte first, as the mark FF FE says. The letter U+0109 is
    // written as 09 01 and has to come back as the UTF-8 bytes C4 89.
    std::vector<uint8_t> bytes{0xFF, 0xFE};
    for (char16_t unit : wide) {
        bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<uint8_t>(unit >> 8));
    }
    // The file name differs in case from strings.csv and must be found all the same.
    File::WriteBytes(PackFolder("wide") + "/Strings.CSV", bytes);

    LanguageModLoader::Scan();

    List<std::string> ids;
    for (const LoadedPackInfo& pack : LanguageModLoader::GetLoadedPacks()) ids.Add(pack.id);
    EXPECT_EQ(ids, (List<std::string>{"DE", "Marked", "wide"}));
    EXPECT_EQ(TextIn("Marked", "ui_continue"), "Weiter so");
    EXPECT_EQ(TextIn("wide", "ui_continue"), "Pli\xC4\x89");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[LanguageMod] Skipping 'de': id collides with a shipped language."));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[LanguageMod] 'empty' has no language.json. Pack ignored."));
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "[LanguageMod] Failed to parse '" + PackFolder("broken") + "/language.json': "));
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "[LanguageMod] Failed to parse '" + PackFolder("notobject") + "/language.json': "));
    // A folder whose name starts with a tilde is passed over in silence, unlike the other packs
    // that do not load.
    EXPECT_FALSE(log.Contains("~Example"));
}

// A backslash in a pack folder's name reads as a separator, so such a pack is skipped, and said to be; a name with
// control characters loads, and the log shows them escaped rather than as lines and codes of their own.
TEST_F(LanguageModLoaderTest, AnUnreadableFolderNameIsWarnedAboutAndNamesAreLoggedEscaped) {
    // The C++ escape makes this a single backslash in the folder's name. The log doubles it, which
    // is why the expected warning has four in its source.
    WritePack("My\\Pack", "{}", "key,value\nui_continue,Weiter\n");
    WritePack("two\nlines\x1B[2J", "{}", "key,value\nui_continue,Weiter\n");

    LanguageModLoader::Scan();

    List<std::string> ids;
    for (const LoadedPackInfo& pack : LanguageModLoader::GetLoadedPacks()) ids.Add(pack.id);
    EXPECT_EQ(ids, (List<std::string>{"two\nlines\x1B[2J"}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "[LanguageMod] 'My\\\\Pack' is skipped: the name of a mod folder may "
                             "not hold a backslash."));
    // The line break is expected as the four characters \x0A, and the escape character likewise as
    // \x1B.
    EXPECT_TRUE(log.Contains("[LanguageMod] Pack id='two\\x0Alines\\x1B[2J'"));
    // No entry at all may hold the raw escape character, whichever step of the scan logged it.
    for (const LogEntry& entry : log.Entries().Items()) {
        EXPECT_EQ(entry.text.find('\x1B'), std::string::npos) << entry.text;
    }
}

// A folder in the mods folder may lead anywhere through a link: the pack is read there, and nothing is written there.
TEST_F(LanguageModLoaderTest, APackReachedThroughALinkIsReadButNothingIsWrittenThroughIt) {
    const std::string elsewhere = home.Root() + "/elsewhere";
    Folder::Create(elsewhere);
    File::WriteText(elsewhere + "/language.json", R"({"name": "Linked"})");
    File::WriteText(elsewhere + "/strings.csv", "key,value\nui_continue,Weiter so\n");
    // No pack is written with WritePack here, so the languages folder has to be made before the
    // link can be put into it.
    Folder::Create(ModsPaths::LanguagesRoot());
    std::filesystem::create_directory_symlink(elsewhere, PackFolder("linked"));

    LanguageModLoader::Scan();

    EXPECT_EQ(TextIn("linked", "ui_continue"), "Weiter so");
    EXPECT_FALSE(File::Exists(elsewhere + "/_missing_lines.csv"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'linked' is a link that leads out of the mods folder"));
}

// The report of what is left to translate is a help only: when it cannot be written, every pack still loads.
TEST_F(LanguageModLoaderTest, AReportThatCannotBeWrittenStopsNoPack) {
    const std::string precious = home.Root() + "/precious.txt";
    File::WriteText(precious, "keep me");
    WritePack("aa", "{}", "key,value\nui_continue,Aa\n");
    // The two reports are blocked in different ways: in "aa" a folder stands where the file should
    // go, and in "bb" a link leads to a file outside the pack. The pack "cc" has nothing in its
    // way and must get its report as usual.
    Folder::Create(PackFolder("aa") + "/_missing_lines.csv");
    WritePack("bb", "{}", "key,value\nui_continue,Bb\n");
    std::filesystem::create_symlink(precious, PackFolder("bb") + "/_missing_lines.csv");
    WritePack("cc", "{}", "key,value\nui_continue,Cc\n");

    LanguageModLoader::Scan();

    EXPECT_EQ(TextIn("aa", "ui_continue"), "Aa");
    EXPECT_EQ(TextIn("bb", "ui_continue"), "Bb");
    EXPECT_EQ(TextIn("cc", "ui_continue"), "Cc");
    // Had the report been written through the link, this file would now hold a list of missing
    // lines.
    EXPECT_EQ(File::ReadText(precious), "keep me");
    EXPECT_TRUE(File::Exists(PackFolder("cc") + "/_missing_lines.csv"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[LanguageMod] 'aa': could not write _missing_lines.csv"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[LanguageMod] 'bb': could not write _missing_lines.csv"));
}

TEST_F(LanguageModLoaderTest, LinesThatCannotBeShownAreLeftOutAndNamedWhileTheRestLoads) {
    // The two texts sit on either side of the limit: 8193 characters are refused and 8192 are
    // accepted. The expected warning spells out 8192, so it has to change along with
    // MaxTextLength.
    const std::string tooLong(LanguageModLoader::MaxTextLength + 1, 'a');
    const std::string longest(LanguageModLoader::MaxTextLength, 'b');
    WritePack("eo", "{}",
              "key,value\nui_continue,Daurigi\nui_settings,Agord\xFF\nui_exit_game," + tooLong + "\nui_\xC3,x\n" +
                  "ui_mods_window," + longest + "\n");

    LanguageModLoader::Scan();

    EXPECT_EQ(TextIn("eo", "ui_continue"), "Daurigi");
    EXPECT_EQ(TextIn("eo", "ui_mods_window"), longest) << "a line of just the longest length loads";
    EXPECT_EQ(TextIn("eo", "ui_settings"), "Settings") << "a line left out stays untranslated";
    EXPECT_EQ(TextIn("eo", "ui_exit_game"), "Quit");
    // The warning has to be readable itself, so the broken byte in the key is shown as the
    // replacement character U+FFFD.
    for (const std::string line : {
             "[LanguageMod] 'eo' strings.csv: the line of 'ui_settings' is not valid UTF-8 and is left out.",
             "[LanguageMod] 'eo' strings.csv: the line of 'ui_exit_game' is longer than 8192 characters and is left "
             "out.",
             "[LanguageMod] 'eo' strings.csv: the line of 'ui_\uFFFD' is not valid UTF-8 and is left out.",
         }) {
        EXPECT_TRUE(log.Contains(LogLevel::Warning, line)) << line;
    }
    const OrderedMap<std::string, std::string> missing =
        ModsCsv::ReadKeyValueFile(PackFolder("eo") + "/_missing_lines.csv");
    // A line that was left out counts as untranslated and turns up in the report again.
    EXPECT_TRUE(missing.Contains("ui_settings") && missing.Contains("ui_exit_game"));
}

// A quote a translator forgot to close ends with its line, the lines after it load, and the log names the line.
TEST_F(LanguageModLoaderTest, AnUnclosedQuoteEndsWithItsLineAndTheLogNamesIt) {
    WritePack("eo", "{}", "key,value\nui_continue,\"Daurigi\nui_settings,\"Agordoj\"\nui_exit_game,Eliri\n");

    LanguageModLoader::Scan();

    EXPECT_EQ(TextIn("eo", "ui_continue"), "Daurigi");
    EXPECT_EQ(TextIn("eo", "ui_settings"), "Agordoj");
    EXPECT_EQ(TextIn("eo", "ui_exit_game"), "Eliri");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'eo' strings.csv: line 2 opens a quote that is never closed"));
}

TEST_F(LanguageModLoaderTest, UnclosedMarkupIsShownWithoutItAndTheLogNamesItsLine) {
    WritePack("eo", "{}",
              "key,value\nui_continue,Daurigi #(ui_settings\n\nui_settings,\"Agordoj\n[plue\"\n"
              "ui_exit_game,Eliri (*gld\nui_new_game,Nova [ludo]\n");

    LanguageModLoader::Scan();

    // The space before the cut markup stays, as no text follows it.
    EXPECT_EQ(TextIn("eo", "ui_continue"), "Daurigi ");
    EXPECT_EQ(TextIn("eo", "ui_settings"), "Agordoj\nplue");
    EXPECT_EQ(TextIn("eo", "ui_exit_game"), "Eliri ");
    EXPECT_EQ(TextIn("eo", "ui_new_game"), "Nova [ludo]");
    const auto warnsOf = [&](int line, std::string_view openers) {
        return log.Contains(LogLevel::Warning,
                            Format("'eo' strings.csv: line {0} leaves {1} unclosed; its text is shown without that "
                                   "markup.",
                                   line, openers));
    };
    EXPECT_TRUE(warnsOf(2, "\"#(\"")) << log.ToString();
    EXPECT_TRUE(warnsOf(4, "\"[\""));
    EXPECT_TRUE(warnsOf(6, "\"(*\""));
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "line 7"));
}

TEST_F(LanguageModLoaderTest, FallbacksFollowPacksButNeverLeaveTheTextsFolder) {
    // The two packs name each other, and one of them does so in the wrong case, so the ring is
    // found only if fallbacks are matched without regard to case. The same goes for "self" and its
    // "SELF".
    WritePack("a", R"({"fallback": "b"})", "key,value\nui_continue,A\n");
    WritePack("b", R"({"fallback": "A"})", "key,value\nui_settings,B\n");
    WritePack("self", R"({"fallback": "SELF"})");
    // A fallback is looked up as a language id. One written as a path is reported as not found,
    // and the pack then falls back to English.
    WritePack("climb", R"({"fallback": "../../config/locales/DialogData"})");

    LanguageModLoader::Scan();

    // Breaking the ring does not cost either pack its neighbour: each still gets the text that
    // only the other one has.
    EXPECT_EQ(TextIn("a", "ui_settings"), "B");
    EXPECT_EQ(TextIn("b", "ui_continue"), "A");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[LanguageMod] Fallback cycle involving 'b' / 'a'. Using English."))
        << log.ToString();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[LanguageMod] 'self' fallback points at itself. Using English."));
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "[LanguageMod] 'climb' fallback '../../config/locales/DialogData' was not found."));
    EXPECT_EQ(TextIn("climb", "ui_settings"), "Settings");
}

// Each pack's table holds as many texts as the game's own, so only the chosen pack's is built: many packs cost
// little more than their names.
TEST_F(LanguageModLoaderTest, OnlyTheChosenPackHoldsATableOfTexts) {
    constexpr int PACKS = 30;
    for (int pack = 0; pack < PACKS; ++pack) {
        // Format reads doubled braces as single ones, so pack 7 gets the manifest {"name": "Pack
        // 7"}.
        WritePack(Format("pack{0}", pack), Format(R"({{"name": "Pack {0}"}})", pack),
                  Format("key,value\nui_continue,Continue {0}\n", pack));
    }
    LanguageModLoader::Scan();
    // The state is read directly because TextIn would itself build the table that is being
    // counted.
    const auto tablesHeld = [] {
        const LanguageModState& state = LanguageModState::Get();
        int held = 0;
        for (int index = 0; index < state.packs.Count(); ++index) held += state.packs.ValueAt(index).language ? 1 : 0;
        return held;
    };
    // Listing the packs needs no table of texts, so all 30 are known while none is held.
    EXPECT_EQ(LanguageModLoader::GetLoadedPacks().Count(), PACKS);
    EXPECT_EQ(tablesHeld(), 0);

    EXPECT_EQ(TextIn("pack7", "ui_continue"), "Continue 7");
    EXPECT_EQ(TextIn("pack7", "ui_settings"), "Settings");
    // Two texts were asked of the same pack, and its table was built once and kept.
    EXPECT_EQ(tablesHeld(), 1);
}

TEST_F(LanguageModLoaderTest, ARescanKeepsTheTableInUseUntilTheLanguageIsAppliedAgain) {
    WritePack("eo", "{}", "key,value\nui_continue,Unue\n");
    LanguageModLoader::Scan();
    MireLoc::LoadLanguageResource("eo");

    // The file changes while the old table is in use. The scan drops what the loader knew, and
    // freeing what nobody refers to must not take the table that MireLoc still reads from.
    WritePack("eo", "{}", "key,value\nui_continue,Due\n");
    LanguageModLoader::Scan();
    FreeUnreferenced();

    EXPECT_EQ(MireLoc::L("ui_continue"), "Unue");
    // Loading the language that is already current is not skipped: this is the step that fetches
    // the new table.
    MireLoc::LoadLanguageResource(MireLoc::CurrentLang());
    EXPECT_EQ(MireLoc::L("ui_continue"), "Due");
}

TEST_F(LanguageModLoaderTest, ARescanGivesTheCurrentPacksStylesTheirMaterialsAgainAndDropsThoseOfOtherPacks) {
    WritePack("eo", "{}", "key,value\nui_continue,Unue\n");
    WritePack("tlh", "{}", "key,value\nui_continue,taH\n");
    LanguageModLoader::Scan();
    const Ref<TextStyle> style = Assets::Load<TextStyle>("text_styles/style_body");
    ASSERT_TRUE(style);
    // The material's name holds the language, so the two packs get separate entries for the same
    // style.
    const std::string eoMaterial = style->InlineMaterialName("eo", false);
    const std::string tlhMaterial = style->InlineMaterialName("tlh", false);
    // A style's material is registered when the style is applied under that language. The pack
    // "eo" comes last so that it is the current language when the scan runs again.
    for (const char* language : {"tlh", "eo"}) {
        MireLoc::LoadLanguageResource(language);
        style->ApplyStyleToString("x");
    }
    // Holding on to the old material also keeps its address taken, so the comparison below cannot
    // mistake a new material for it.
    const Ref<Material> before = Font::FindMaterial(eoMaterial);
    ASSERT_TRUE(before);
    ASSERT_TRUE(Font::FindMaterial(tlhMaterial));

    LanguageModLoader::Scan();

    const Ref<Material> after = Font::FindMaterial(eoMaterial);
    EXPECT_TRUE(after) << "the current language's material is registered again";
    EXPECT_NE(after, before) << "and made anew, from the rebuilt caches";
    EXPECT_FALSE(Font::FindMaterial(tlhMaterial)) << "another pack's material goes with its old pack";
}

TEST_F(LanguageModLoaderTest, ARightToLeftPackMirrorsLabelsAndAShippedLanguageRestoresThem) {
    // The first text is plain Latin with a number and the second is Arabic with an argument, so
    // that both kinds pass through a right-to-left pack. The pack lacks main_menu_game_by, which
    // therefore comes from English.
    WritePack("ar", R"({"rtl": true})",
              "key,value\nui_credits,Credits 12\nmain_menu_version,\u0646\u0633\u062E\u0629 %1\n");
    LanguageModLoader::Scan();
    EXPECT_EQ(TextIn("ar", "ui_credits"), "Credits 12") << "the label orders the runs; the text stays as it is read";
    EXPECT_EQ(TextIn("ar", "main_menu_game_by"), "game by: %1");
    MireLoc::LoadLanguageResource("ar");
    // L joins the Arabic letters into their shaped forms and fills in the version, but does not
    // reverse anything: the version still follows the word in the string.
    EXPECT_EQ(MireLoc::L("main_menu_version", "1.2"), ArabicShaper::Shape("\u0646\u0633\u062E\u0629") + " 1.2");
    EXPECT_EQ(MireLoc::L("main_menu_game_by", "Hollow Lantern"), "game by: Hollow Lantern");
    const Ref<SceneObject> object = New<SceneObject>("Label");
    const Ref<TextLabel> label = object->AddComponent<TextLabel>();
    label->SetAlignment(Alignment::TopLeft);
    // A centred label has no side to swap, so it must come through the change of direction as it
    // was.
    const Ref<TextLabel> centred = New<SceneObject>("Centred")->AddComponent<TextLabel>();
    centred->SetAlignment(Alignment::Center);

    LanguageModLoader::ApplyDirection(label, "ar", false);
    LanguageModLoader::ApplyDirection(centred, "ar", false);
    EXPECT_EQ(label->GetAlignment(), Alignment::TopRight);
    EXPECT_TRUE(label->IsRightToLeft());
    EXPECT_EQ(centred->GetAlignment(), Alignment::Center);

    // The alignment set before the pack was applied has to come back, which means that mirroring
    // must not overwrite it for good.
    LanguageModLoader::ApplyDirection(label, "en", false);
    EXPECT_EQ(label->GetAlignment(), Alignment::TopLeft);
    EXPECT_FALSE(label->IsRightToLeft());

    // With the last argument true the label keeps its left alignment, although the pack reads from
    // right to left.
    LanguageModLoader::ApplyDirection(label, "ar", true);
    EXPECT_EQ(label->GetAlignment(), Alignment::TopLeft);
}

TEST_F(LanguageModLoaderTest, APacksPreprocessorsGoOnItsLabelsAndComeOffForAShippedLanguage) {
    // The first three entries name one type, with a leading blank, in lower case and with a
    // namespace in front, so they must count as one. The last two are turned down with different
    // warnings: "Nothing" is not found at all, while LocalizedRtlAlign is found but does not
    // qualify.
    WritePack("ar", R"({"rtl": true, "preprocessors": [" ArabicTextPreprocessor", "arabictextpreprocessor",
                                                        "MirelightTechnology.ArabicTextPreprocessor", "Nothing",
                                                        "LocalizedRtlAlign"]})");
    LanguageModLoader::Scan();
    const Ref<TextLabel> label = New<SceneObject>("Label")->AddComponent<TextLabel>();

    EXPECT_EQ(LanguageModLoader::GetPreprocessorTypes("ar").Count(), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[LanguageMod] 'ar' preprocessor 'Nothing' was not found."));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[LanguageMod] 'ar' preprocessor 'LocalizedRtlAlign' does not"));

    LanguageModLoader::ApplyDirection(label, "ar", false);
    EXPECT_TRUE(label->GetComponent<ArabicTextPreprocessor>());
    // The same flag that keeps a label's alignment also takes the preprocessor off again.
    LanguageModLoader::ApplyDirection(label, "ar", true);
    EXPECT_FALSE(label->GetComponent<ArabicTextPreprocessor>());
    // It is put on once more, so that the change to English has something to remove.
    LanguageModLoader::ApplyDirection(label, "ar", false);
    LanguageModLoader::ApplyDirection(label, "en", false);
    EXPECT_FALSE(label->GetComponent<ArabicTextPreprocessor>());
}

// A pack's own font takes the place of each of the game's fonts at its size and line height, or at the size the pack
// gives for it.
TEST_F(LanguageModLoaderTest, APacksFontIsDrawnAtTheSizeOfTheGamesFontItStandsInFor) {
    // The size for "title" is used, while the negative one for "small" is ignored, which leaves
    // that font at the game's 9 pixels.
    WritePack("sized", R"({"font": "Serif.ttf", "fontSettings": {"sizes": {"title": 15, "small": -2}}})",
              "key,value\r\nui_continue,Weiter\r\n");
    // The pack's font is copied from the system, so the tests that use it need DejaVu Serif to be
    // installed.
    File::Copy(SystemFonts::Locate("DejaVu Serif", "Book").path, PackFolder("sized") + "/Serif.ttf");
    LanguageModLoader::Scan();
    struct Case {
        const char* gameFont;
        int size;
        bool gameLineHeight;
    };
    // A font drawn at the game's own size also takes over the game's line height. The title is
    // drawn at 15 as the pack asks, and there the line height must differ.
    for (const Case& expected : {Case{"fonts/small", 9, true}, Case{"fonts/default", 10, true},
                                 Case{"fonts/bold", 10, true}, Case{"fonts/title", 15, false}}) {
        SCOPED_TRACE(expected.gameFont);
        const Ref<Font> gameFont = Assets::Load<Font>(expected.gameFont);
        Ref<Font> font;
        ASSERT_TRUE(LanguageModLoader::TryGetFontAsset("sized", false, gameFont, font));
        EXPECT_NE(font, gameFont);
        EXPECT_EQ(font->DefaultSize(), expected.size);
        const float gameLine = gameFont->MetricsAt(expected.size).lineHeight;
        EXPECT_EQ(font->MetricsAt(expected.size).lineHeight == gameLine, expected.gameLineHeight);
        // Asking a second time must give the very same font and not an equal one.
        Ref<Font> again;
        ASSERT_TRUE(LanguageModLoader::TryGetFontAsset("sized", false, gameFont, again));
        EXPECT_EQ(again, font) << "made once for each of the game's fonts";
    }
}

// A pack's face is fitted to the pixels by the engine's rules, so that a serif drawn in one bit at the game's 10 pixels
// leaves no gap after a w and lets no letters touch ("w ake up").
TEST_F(LanguageModLoaderTest, APacksSerifSetsItsLettersEvenlyAtTheGamesTenPixels) {
    WritePack("serif", R"({"font": "Serif.ttf"})", "key,value\r\nui_continue,Weiter\r\n");
    File::Copy(SystemFonts::Locate("DejaVu Serif", "Book").path, PackFolder("serif") + "/Serif.ttf");
    LanguageModLoader::Scan();
    Ref<Font> font;
    ASSERT_TRUE(LanguageModLoader::TryGetFontAsset("serif", false, Assets::Load<Font>("fonts/default"), font));
    // The gaps are measured in pixels, so the limits below mean something only at this size.
    ASSERT_EQ(font->DefaultSize(), 10);
    const std::vector<int> gaps = GapsBetweenLetters(font, "wake up Change weapon Move down", font->DefaultSize());
    // The largest and smallest value of an empty range are undefined, so the test has to stop here
    // if nothing was measured.
    ASSERT_FALSE(gaps.empty());
    EXPECT_LE(std::ranges::max(gaps), 2) << testing::PrintToString(gaps);
    EXPECT_GE(std::ranges::min(gaps), 1) << testing::PrintToString(gaps);
}

TEST_F(LanguageModLoaderTest, APacksFontSettingsGiveItsFontsAtlasPages) {
    // A width of -1 is not usable and gives way to 512, the same as in the pack without settings.
    // The point size in the first pack leaves its atlas settings untouched.
    const std::pair<const char*, AtlasSettings> cases[] = {
        {R"({"font": "Serif.ttf", "fontSettings": {"atlasWidth": 256, "atlasHeight": 128, "pointSize": 20}})",
         {.width = 256, .height = 128, .padding = 3}},
        {R"({"font": "Serif.ttf", "fontSettings": {"atlasWidth": -1}})", {.width = 512, .height = 512, .padding = 3}},
        {R"({"font": "Serif.ttf"})", {.width = 512, .height = 512, .padding = 3}},
    };
    for (int index = 0; index < std::ssize(cases); ++index) {
        const std::string id = Format("pack{}", index);
        WritePack(id, cases[index].first, "key,value\r\nui_continue,Weiter\r\n");
        File::Copy(SystemFonts::Locate("DejaVu Serif", "Book").path, PackFolder(id) + "/Serif.ttf");
    }
    LanguageModLoader::Scan();

    for (int index = 0; index < std::ssize(cases); ++index) {
        Ref<Font> font;
        // No game font is handed over here, and the pack must still come up with a font of its
        // own.
        ASSERT_TRUE(LanguageModLoader::TryGetFontAsset(Format("pack{}", index), false, nullptr, font)) << index;
        ASSERT_TRUE(font->OwnAtlas()) << index;
        EXPECT_EQ(font->OwnAtlas()->Settings(), cases[index].second) << index;
        // The page is reached through a glyph: the letter is looked up in the face that draws it,
        // and its sprite leads to the texture it was put on.
        FontFace& face = font->FaceFor(U'W', font->DefaultSize());
        // A page is as wide as the settings say and grows in height as its rows need, up to theirs.
        const Vector2Int page = face.GetGlyph(face.GlyphId(U'W')).SpriteOf(0, false).GetTexture()->Size();
        EXPECT_EQ(page.x, cases[index].second.width) << index;
        EXPECT_LE(page.y, cases[index].second.height) << index;
    }
}

// This needs no fixture, as names are worked out without any pack. A plain name is trimmed and put
// in lower case, and an empty or unknown one becomes "default". A font file keeps its case but
// loses its folders, whichever slash they use, so "../x/Naskh.ttf" ends up as "Naskh.ttf".
TEST(LanguageModFonts, NamesAreNormalised) {
    EXPECT_EQ(LanguageModLoader::NormalizeFontName("Japanese "), "japanese");
    EXPECT_EQ(LanguageModLoader::NormalizeFontName(""), "default");
    EXPECT_EQ(LanguageModLoader::NormalizeFontName("comic"), "default");
    EXPECT_EQ(LanguageModLoader::NormalizeFontName("fonts\\Naskh.TTF"), "Naskh.TTF");
    EXPECT_EQ(LanguageModLoader::NormalizeFontName("../x/Naskh.ttf"), "Naskh.ttf");
}

}  // namespace
}  // namespace hollowmere
