/*
 * Runs the game with language packs written to disk and checks what its labels then show: text,
 * font, alignment, reading order and fit. A test writes a pack's folder under the languages root,
 * names it in the game settings and reloads the mods, so the files have to be in place before the
 * reload. Some frames are then stepped before labels are measured through their characters' bounds
 * and their rectangles. Labels found before a switch are kept and looked at again after it,
 * because their text may have changed by then. The switches for mods are shared by the whole
 * process, so the fixture sets them before each test and puts them back afterwards.
 */
#include <gtest/gtest.h>

#include "engine/core/text/Unicode.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/TextLabel.h"
#include "game/gameflow/GameSettings.h"
#include "game/localization/ArabicShaper.h"
#include "game/localization/MireLoc.h"
#include "game/mods/ModsBootstrap.h"
#include "game/mods/ModsFeatures.h"
#include "game/mods/ModsPaths.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/UILoadingOverlay.h"
#include "game/ui/hud/UINotificator.h"
#include "game/ui/hud/hotbar/UIHotBarWidget.h"
#include "game/ui/hud/notifications/UITextNotifications.h"
#include "game/ui/windows/character/CharPage.h"
#include "game/ui/windows/menus/UIGamePauseWindow.h"
#include "game/ui/windows/menus/UIMainMenuInfoPanel.h"
#include "game/ui/windows/menus/UIMainMenuWindow.h"
#include "game/ui/windows/menus/settings/UIGameSettingsWindow.h"
#include "support/LabelFaults.h"
#include "support/game/GamePlayTest.h"
#include "support/game/RightToLeftPack.h"

namespace hollowmere {
namespace {

// One id serves as the pack's folder name, as the language stored in the settings and as the value
// CurrentLang reports once the pack is in use.
constexpr const char* PACK_ID = RTL_PACK_ID;

// What a label shows, read from left to right, with a bar between its lines.
std::string DrawnText(const Ref<TextLabel>& label) {
    // Characters that are not visible, spaces among them, are dropped, so expected strings are
    // written without spaces: "New game" comes out as "Newgame".
    std::vector<CharacterInfo> drawn;
    for (const CharacterInfo& character : label->Characters()) {
        if (character.isVisible) drawn.push_back(character);
    }
    // Sorting by line and then by left edge gives the order on the screen, not the order in the
    // string. A right-to-left word therefore comes out with its last letter first, while a number
    // inside it must still read forwards.
    std::ranges::sort(drawn, [](const CharacterInfo& one, const CharacterInfo& other) {
        return std::pair(one.line, one.bounds.x) < std::pair(other.line, other.bounds.x);
    });
    std::string text;
    for (size_t index = 0; index < drawn.size(); ++index) {
        if (index > 0 && drawn[index].line != drawn[index - 1].line) text += '|';
        Unicode::Append(text, drawn[index].character);
    }
    return text;
}

// The match is on the label's whole text, spaces included, and hidden labels are passed over.
// Gives null when none fits, which callers check before they measure.
Ref<TextLabel> ShownLabelShowing(std::string_view text) {
    for (const Ref<TextLabel>& label : Scenes::FindComponents<TextLabel>()) {
        if (label->Text() == text && label->GetSceneObject()->IsActiveInHierarchy()) return label;
    }
    return nullptr;
}

// A caption of 5,000 characters, in words, that a pack gives the menu's Credits button.
std::string LongCaption() {
    // Starts at 7 characters and grows by 8 a turn, so it stops at 7 + 625 * 8 = 5007, the first
    // length not below 5000. Checks on the length must count the result, not assume 5000.
    std::string caption = "Credits";
    while (caption.size() < 5000) caption += " Credits";
    return caption;
}

// The fonts of the hot bar's key names, slot by slot.
List<std::string> HotBarKeyFonts() {
    // Hidden slots are left out, so two lists can be compared only while the same slots are shown.
    // A difference in length counts as a difference as well.
    List<std::string> fonts;
    for (const Ref<UIHotBarItemCell>& slot : Scenes::FindComponents<UIHotBarItemCell>()) {
        if (!slot->GetSceneObject()->IsActiveInHierarchy()) continue;
        fonts.Add(slot->GetTransform()->Find("Key")->GetComponent<TextLabel>()->GetFont()->Name());
    }
    return fonts;
}

// World rectangles let objects under different parents be compared; their local rectangles would
// each be measured from another origin.
Rect WorldRectOf(const Ref<SceneObject>& object) { return RectTransform::Of(object)->WorldRect(); }

// Holds the helpers the tests share: choosing a language, finding labels by text or by path, and
// starting a game up to its first notice.
class LanguagePackPlayTest : public GamePlayTest {
protected:
    void SetUp() override { ModsFeatures::SetSwitches({.modsWindowEnabled = true, .localDataOnly = true}); }
    // The switches are static and outlive the test object, so they are rebuilt from an empty input
    // here, before the base class takes the game down.
    void TearDown() override {
        ModsFeatures::SetSwitches(ModsFeatures::SwitchesFrom({}));
        GamePlayTest::TearDown();
    }

    // The setting has to be written before the reload, which is what brings the new language in.
    // Labels are given a few steps after this before a test reads them.
    static void ChooseLanguage(const std::string& language) {
        GameSettings::Instance()->language = language;
        ModsBootstrap::ReloadMods(false);
    }

    // Opens the character window, goes on to its techs and closes it again, so that it can be
    // called once for each screen size. The techs tab must have been unlocked beforehand. It
    // returns void because the ASSERT macros need that.
    void LookAtTheCharacterPages(const std::string& size) {
        PressKey(KeyCode::I);
        RunFor(0.6f);
        const Ref<TextLabel> belt = ShownLabelShowing(MireLoc::L("ui_tool_belt"));
        ASSERT_TRUE(belt);
        const Rect counters = WorldRectOf(belt->GetTransform()->Parent()->Find("Stats")->GetSceneObject());
        EXPECT_FALSE(WorldRectOf(belt->GetSceneObject()).Overlaps(counters))
            << "the tool belt's title is clear of its counters";
        const Ref<TextLabel> pockets = ShownLabelShowing(MireLoc::L("inventory"));
        ASSERT_TRUE(pockets);
        // The title sits two levels below the header that also holds the icon, hence the climb
        // before looking the icon up.
        const Ref<Transform> header = pockets->GetTransform()->Parent()->Parent();
        const Rect title = WorldRectOf(pockets->GetSceneObject());
        EXPECT_GT(WorldRectOf(header->Find("Icon")->GetSceneObject()).x, title.XMax())
            << "the pockets' icon stands at the right end of their title, where it begins, as the title does";
        Screenshot("rtl-character-" + size);

        PressKey(KeyCode::T);
        RunFor(0.6f);
        const Ref<TextLabel> village = ShownLabelShowing(MireLoc::L("village_REP"));
        ASSERT_TRUE(village);
        // The pack has no line for this name, so it falls back to English. Read by position it
        // must still be "Village", not its letters in reverse, and an empty fault means that it
        // also fits its place.
        EXPECT_EQ(DrawnText(village), "Village");
        EXPECT_EQ(FaultOf(village), "");
        const Ref<Transform> joinery = FindShown("joinery(Visible)")->GetTransform();
        const Ref<SceneObject> name = joinery->Find("Face/Name")->GetSceneObject();
        EXPECT_EQ(DrawnText(name->GetComponent<TextLabel>()), "Joinery");
        EXPECT_FALSE(WorldRectOf(name).Overlaps(WorldRectOf(joinery->Find("Face/Visible/Lock")->GetSceneObject())))
            << "the lock is clear of the tech's name";
        Screenshot("rtl-techs-" + size);
        // Leaves the window closed, so that the next call's key press opens it afresh.
        PressKey(KeyCode::Escape);
        RunFor(0.4f);
    }

    static Ref<TextLabel> ShownLabel(std::string_view pathEnd) { return FindShown(pathEnd)->GetComponent<TextLabel>(); }

    // Notices of other kinds fail the cast and are passed over. Null means that the notice is not
    // up yet, which lets this serve as the condition of a wait.
    static Ref<UISimpleTextWithIconNotification> WayOutNotice() {
        for (const Ref<UIBaseNotification>& shown : UINotificator::Instance()->DisplayingItems()) {
            const Ref<UISimpleTextWithIconNotification> told = As<UISimpleTextWithIconNotification>(shown);
            if (told && told->LocalizationKey() == "opening_way_out") return told;
        }
        return nullptr;
    }

    // A new game started by a click on the menu's button, up to the first words of the cell.
    Ref<UISimpleTextWithIconNotification> StartAndWaitForTheWayOut() {
        ApplyScreenSize(1280, 720);
        Click("Column/NewGame");
        // Both conditions are needed: the notice may be listed while the screen is still covered,
        // and the tests want it as the player sees it.
        RunUntil([] { return WayOutNotice() && !UINotificator::IsScreenCovered(); });
        return WayOutNotice();
    }

    // Unlike ShownLabelShowing, this also accepts a label that is not active.
    static Ref<TextLabel> MenuLabelShowing(std::string_view text) {
        for (const Ref<TextLabel>& label : Scenes::FindComponents<TextLabel>()) {
            if (label->Text() == text) return label;
        }
        return nullptr;
    }
};

TEST_F(LanguagePackPlayTest, ARightToLeftPackDrawsTheMenuInItsOwnFontAndAShippedLanguageRestoresIt) {
    BootToMenu();
    WriteRightToLeftPack();
    // The label is found by its text in the current language and then held, since the same search
    // would miss it once the pack has changed its words.
    const Ref<TextLabel> exit = MenuLabelShowing(MireLoc::L("ui_exit_game"));
    ASSERT_TRUE(exit);
    // Alignment and font are noted before the switch, because the same label is restyled in place
    // and would have nothing left to compare with.
    const Alignment shippedAlignment = exit->GetAlignment();
    const Ref<Font> shippedFont = exit->GetFont();
    const Ref<TextLabel> makers = FindShown("Info/Corner/Developer")->GetComponent<TextLabel>();
    const Ref<Font> makersFont = makers->GetFont();

    ChooseLanguage(PACK_ID);
    Step(3);

    EXPECT_EQ(MireLoc::CurrentLang(), PACK_ID);
    EXPECT_TRUE(exit->IsRightToLeft());
    EXPECT_TRUE(exit->GetFont()->Name().starts_with("PackSerif")) << exit->GetFont()->Name();
    EXPECT_EQ(exit->GetFont()->DefaultSize(), shippedFont->DefaultSize())
        << "the pack's font is drawn as big as the game's font whose place it takes";
    EXPECT_EQ(exit->GetAlignment(), Mirrored(shippedAlignment));
    EXPECT_FALSE(makers->IsRightToLeft()) << "the makers' names are never translated, so they read left to right";
    EXPECT_EQ(makers->GetFont(), makersFont);
    SetDrawing(Drawing::On);
    for (const auto [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        ApplyScreenSize(width, height);
        Step(2);
        Screenshot(Format("language-pack-rtl-{}x{}", width, height));
    }

    // Going back must undo each change on the same label: its words, its direction, its alignment
    // and the very font it had before.
    ChooseLanguage("en");
    Step(3);
    EXPECT_EQ(exit->Text(), "Quit");
    EXPECT_FALSE(exit->IsRightToLeft());
    EXPECT_EQ(exit->GetAlignment(), shippedAlignment);
    EXPECT_EQ(exit->GetFont(), shippedFont);
}

TEST_F(LanguagePackPlayTest, AChosenPackIsTheLanguageOfTheNextStart) {
    BootToMenu();
    WriteRightToLeftPack();
    ChooseLanguage(PACK_ID);
    // Nothing chooses the language again after this, so the second start can know of the pack only
    // from what the first one stored.
    Shutdown();

    BootToMenu();

    EXPECT_EQ(MireLoc::CurrentLang(), PACK_ID);
    // The label holds the shaped letters, so the plain word goes through the same shaper before
    // the exact comparison.
    EXPECT_TRUE(MenuLabelShowing(ArabicShaper::Shape("خروج")));
}

// The game's screens in a right-to-left pack that translates only some of their lines, so that the pack's Arabic
// meets numbers, placeholders, Latin names and wrapped English lines in the same windows.
TEST_F(LanguagePackPlayTest, ARightToLeftPackReadsInOrderOnTheGamesScreens) {
    BootToMenu();
    WriteRightToLeftPack();
    const std::string folder = Path::Combine(ModsPaths::LanguagesRoot(), PACK_ID);
    // These few keys are all that this file translates. Keys left out, such as the village's name
    // and the warning on leaving, fall back to English and give the mixture the test is after.
    File::WriteText(Path::Combine(folder, "strings.csv"),
                    "key,value\r\nui_new_game,لعبة جديدة\r\nui_settings,الإعدادات\r\nui_resolution,الدقة\r\n"
                    "ui_language,اللغة\r\nui_tool_belt,حزام الأدوات\r\nui_to_main_menu,القائمة الرئيسية\r\n"
                    "main_menu_version,الإصدار %1\r\n");
    ChooseLanguage(PACK_ID);
    SetDrawing(Drawing::On);
    ApplyScreenSize(1280, 720);
    Step(3);

    // The pack writes its word first and the placeholder after it. Read from the right, the number
    // then lands at the left end, so the text drawn from left to right must begin with the
    // version.
    const std::string version = DrawnText(ShownLabel("Info/Corner/Version"));
    EXPECT_EQ(version.find("%1"), std::string::npos) << "the placeholder is filled";
    EXPECT_TRUE(version.starts_with(UIMainMenuInfoPanel::ShownVersion()))
        << version << ": the number reads from the left, before the pack's word for it";
    EXPECT_EQ(DrawnText(ShownLabel("Info/Corner/Developer")), "gameby:MirelightGames");
    Screenshot("rtl-menu-1280x720");

    MireUI::GetWindow<UIGameSettingsWindow>()->Open(nullptr);
    Step(10);
    EXPECT_EQ(DrawnText(ShownLabel("Rows/Resolution/Field/Value")), "1280x720");
    EXPECT_EQ(DrawnText(ShownLabel("Rows/FrameRate/Field/Value")), "60");
    for (const char* row : {"Language", "Resolution", "ScreenMode", "Master"}) {
        const Ref<TextLabel> caption = ShownLabel(Format("Rows/{0}/Label", row));
        // The label's rectangle and its characters' bounds are both local to the label, so they
        // can be subtracted. With the rectangle starting at -80, a leftmost character at -79.5
        // gives 0.5 and passes, while one at 10 gives 90 and fails.
        const float captionStart = caption->GetRectTransform()->GetRect().XMin();
        const auto drawnStart = std::ranges::min(caption->Characters(), {}, [](auto& one) { return one.bounds.x; });
        EXPECT_LE(drawnStart.bounds.x - captionStart, 1)
            << row << ": the caption stands at the far end of the row from its control, not against its arrow";
    }
    Screenshot("rtl-settings-1280x720");
    MireUI::GetWindow<UIGameSettingsWindow>()->Close();

    StartNewGame();
    MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::All);
    // The loading overlay has to be gone before keys are pressed and pages are photographed.
    RunUntil([] { return !MireUI::Get<UILoadingOverlay>()->GetSceneObject()->IsActiveSelf(); });
    // Without this the key for the techs would have no open tab to lead to in a new game.
    Progression::Knowledge()->UnlockCharTab(CharPage::TechTree);
    for (const auto [width, height] : {std::pair{1280, 720}, std::pair{800, 600}, std::pair{1920, 1080}}) {
        const std::string size = Format("{0}x{1}", width, height);
        SCOPED_TRACE(size);
        ApplyScreenSize(width, height);
        LookAtTheCharacterPages(size);
    }
    ApplyScreenSize(1280, 720);

    PressKey(KeyCode::Escape);
    RunFor(0.4f);
    // The button's handler is called directly; what matters here is the warning it brings up, not
    // the click.
    MireUI::GetWindow<UIGamePauseWindow>()->OnPressedGoToMainMenu();
    RunFor(0.6f);
    const Ref<TextLabel> warning = ShownLabelShowing(MireLoc::L("exit_menu_confirm_txt_new"));
    ASSERT_TRUE(warning);
    // The bar stands where the second line begins. Letters or words laid out from the right would
    // change this string, since it is read by position.
    EXPECT_EQ(DrawnText(warning), "Yourprogressissavedeachtimeyouwakeup.|Anythingsincethenwillbelost.")
        << "an English line left untranslated reads as English, its first line on top";
    Screenshot("rtl-leave-1280x720");
}

// The characters a label draws, with where it draws them.
static std::vector<CharacterInfo> DrawnCharacters(const Ref<TextLabel>& label) {
    // The label's own order is kept here, unsorted, because the edge helpers below look at all the
    // characters anyway.
    std::vector<CharacterInfo> drawn;
    for (const CharacterInfo& character : label->Characters()) {
        if (character.isVisible) drawn.push_back(character);
    }
    return drawn;
}

// Takes a plain function pointer, so a lambda passed in must capture nothing. When no character
// matches, the result is the largest float.
static float LeftEdgeOf(const std::vector<CharacterInfo>& drawn, bool (*isPart)(char32_t)) {
    float edge = std::numeric_limits<float>::max();
    for (const CharacterInfo& character : drawn) {
        if (isPart(character.character)) edge = std::min(edge, character.bounds.x);
    }
    return edge;
}

static float RightEdgeOf(const std::vector<CharacterInfo>& drawn, bool (*isPart)(char32_t)) {
    // Starts from lowest(), not min(): min() is the smallest positive float, and would win over
    // characters left of the label's origin, whose edges are negative. When nothing matches, the
    // lowest float is returned.
    float edge = std::numeric_limits<float>::lowest();
    for (const CharacterInfo& character : drawn) {
        if (isPart(character.character)) edge = std::max(edge, character.bounds.XMax());
    }
    return edge;
}

// A cut by code point, not a real test of script: Latin letters, digits and common punctuation lie
// below U+0600, while Arabic and its presentation forms from U+FB50 lie above. It suits labels
// that mix just these.
static bool IsArabic(char32_t character) { return character >= U'\u0600'; }

// In a language read from the right, the key tips at a window's foot read from the right too: each key comes before
// its caption, and the first tip stands rightmost. A button that names its key, as the settings' Controls, reads the
// same way.
TEST_F(LanguagePackPlayTest, ARightToLeftPacksKeyTipsPutEachKeyBeforeItsCaption) {
    BootToMenu();
    WriteRightToLeftPack();
    File::WriteText(Path::Combine(Path::Combine(ModsPaths::LanguagesRoot(), PACK_ID), "strings.csv"),
                    "key,value\r\nui_settings,الإعدادات\r\ntip_select,اختيار\r\ntip_back,رجوع\r\n"
                    "ui_controls,التحكم\r\n");
    // The reload finds the pack's files but leaves English chosen, so that the pack can be picked
    // in the settings by key, as a player would.
    ChooseLanguage("en");
    SetDrawing(Drawing::On);
    MireUI::GetWindow<UIGameSettingsWindow>()->Open(nullptr);
    Step(10);
    // As the player picks it: the settings open lit on the language row, which the arrows step.
    for (int press = 0; press < 5 && MireLoc::CurrentLang() != PACK_ID; ++press) PressKey(KeyCode::RightArrow);
    // The presses stop after five, so this tells a pack that was reached from one the row never
    // offered.
    ASSERT_EQ(MireLoc::CurrentLang(), PACK_ID);
    Step(10);

    // Rows that are hidden or empty are skipped; if several are filled, the last one found is
    // used.
    Ref<TextLabel> tips;
    for (const Ref<MireButtonTipsStr>& row : Scenes::FindComponents<MireButtonTipsStr>()) {
        if (row->GetSceneObject()->IsActiveInHierarchy() && !row->IsEmpty()) tips = row->Label();
    }
    ASSERT_TRUE(tips) << "the settings show their keys at the foot";
    const std::vector<CharacterInfo> drawn = DrawnCharacters(tips);
    ASSERT_FALSE(drawn.empty());
    // The key is recognised by its letters alone. That works because the captions beside it are
    // Arabic; a Latin caption with an E, s or c would be taken for the key.
    const auto isEscKey = [](char32_t character) {
        return character == U'E' || character == U's' || character == U'c';
    };
    const auto isAKey = [](char32_t character) { return character == U'A'; };
    // From left to right the row must run A, Arabic, Esc. With A ending at -40, the Arabic from
    // -30 to 60 and Esc starting at 66, both checks hold: 66 >= 60 and -30 >= -40.
    EXPECT_GE(LeftEdgeOf(drawn, isEscKey), RightEdgeOf(drawn, IsArabic))
        << DrawnText(tips) << ": Esc stands right of its caption";
    EXPECT_GE(LeftEdgeOf(drawn, IsArabic), RightEdgeOf(drawn, isAKey))
        << DrawnText(tips) << ": the first tip stands rightmost";

    const Ref<TextLabel> controls = FindShown("Frame/Content/Controls")->GetComponentInChildren<TextLabel>();
    ASSERT_TRUE(controls);
    const std::vector<CharacterInfo> button = DrawnCharacters(controls);
    const auto isFKey = [](char32_t character) { return character == U'F'; };
    EXPECT_GE(LeftEdgeOf(button, isFKey), RightEdgeOf(button, IsArabic))
        << DrawnText(controls) << ": the Controls button's key stands right of its caption";
    Screenshot("rtl-key-tips-1280x720");
}

// Each font a pack may ask for by name ships with the game: the menu is drawn in it.
// A pack may give itself a name of any length: the settings show it within the language's own field, cut short.
TEST_F(LanguagePackPlayTest, APacksLongNameIsCutToItsRowInTheSettings) {
    BootToMenu();
    const std::string folder = Path::Combine(ModsPaths::LanguagesRoot(), "long");
    Folder::Create(folder);
    std::string name;
    for (int word = 0; word < 40; ++word) name += "Longname ";
    // The raw strings join into {"name": "Longname Longname ... "}, a name of 40 * 9 = 360
    // characters.
    File::WriteText(Path::Combine(folder, "Language.JSON"), R"({"name": ")" + name + R"("})");
    File::WriteText(Path::Combine(folder, "strings.csv"), "key,value\r\nui_new_game,New game (long)\r\n");
    ChooseLanguage("long");
    SetDrawing(Drawing::On);
    ApplyScreenSize(1280, 720);
    MireUI::GetWindow<UIGameSettingsWindow>()->Open(nullptr);
    Step(10);

    const Ref<TextLabel> value = ShownLabel("Rows/Language/Field/Value");
    ASSERT_TRUE(value);
    // The field and the characters are measured in the label's own space, with one unit of leeway
    // at each end for the edges of glyphs.
    const Rect field = value->GetRectTransform()->GetRect();
    int drawn = 0;
    for (const CharacterInfo& character : value->Characters()) {
        if (!character.isVisible) continue;
        ++drawn;
        EXPECT_GE(character.bounds.XMin(), field.XMin() - 1);
        EXPECT_LE(character.bounds.XMax(), field.XMax() + 1);
    }
    // A field that drew nothing would pass the loop above without a single check. More than 3 is
    // asked for, so that three dots alone would not do.
    EXPECT_GT(drawn, 3) << "the name's start still shows";
    Screenshot("language-pack-long-name-settings");
}

TEST_F(LanguagePackPlayTest, EveryShippedFontThatAPackMayNameDrawsTheMenu) {
    BootToMenu();
    const Ref<TextLabel> exit = MenuLabelShowing(MireLoc::L("ui_exit_game"));
    ASSERT_TRUE(exit);
    // Noted once, before the first pack, so each font is compared with the game's own and not with
    // that of the pack before it.
    const Ref<Font> shippedFont = exit->GetFont();
    SetDrawing(Drawing::On);
    for (const char* font : {"japanese", "chinese", "korean", "handjet"}) {
        SCOPED_TRACE(font);
        const std::string folder = Path::Combine(ModsPaths::LanguagesRoot(), Format("pack_{0}", font));
        Folder::Create(folder);
        // Doubled braces are Format's way to write a single one: for korean the file reads
        // {"name": "korean", "font": "korean"}. The pack has no strings, so the font is what it
        // changes.
        File::WriteText(Path::Combine(folder, "language.json"), Format(R"({{"name": "{0}", "font": "{0}"}})", font));
        ChooseLanguage(Format("pack_{0}", font));
        Step(3);
        // Stops the test if the pack was not taken up, since the font checks below would then
        // speak of another language.
        ASSERT_EQ(MireLoc::CurrentLang(), Format("pack_{0}", font));
        EXPECT_NE(exit->GetFont(), shippedFont) << "the pack's font, not the game's";
        EXPECT_EQ(exit->GetFont()->Name(), font);
        Screenshot(Format("language-pack-font-{0}", font));
    }
}

// The cell's first words in a pack that translates them into a text of many lines, which reads from the right with
// its key beside its first words, and hangs under the day wheel however many lines it takes.
TEST_F(LanguagePackPlayTest, ARightToLeftPacksTallNoticeReadsFromTheRightUnderTheDayWheel) {
    BootToMenu();
    WriteRightToLeftPack();
    const std::string sentence = "الطريق إلى الخارج: انزل عبر القوس في القضبان، ثم اصعد السلم في الزاوية.";
    // The sentence is written twice to make the notice tall enough to reach the day wheel, were it
    // placed without regard to its height.
    File::WriteText(Path::Combine(Path::Combine(ModsPaths::LanguagesRoot(), PACK_ID), "strings.csv"),
                    "key,value\r\nopening_way_out," + sentence + " " + sentence + "\r\n");
    ChooseLanguage(PACK_ID);
    SetDrawing(Drawing::On);

    const Ref<UISimpleTextWithIconNotification> notice = StartAndWaitForTheWayOut();
    const Rect wheel = RectTransform::Of(MireUI::Get<HUD>()->GetTransform()->Find("RightUp/Wheel"))->WorldRect();
    const Ref<RectTransform> panel = notice->GetRectTransform();
    // Looks at each of 30 frames, not just the last, so that an overlap while the notice is still
    // coming in or settling is caught too.
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        ASSERT_FALSE(panel->WorldRect().Overlaps(wheel)) << "frame " << frame << ": the notice covers the day wheel";
    }
    const Rect icon = WorldRectOf(notice->GetTransform()->Find("Icon")->GetSceneObject());
    const Ref<TextLabel> text = notice->GetTransform()->Find("Text")->GetComponent<TextLabel>();
    EXPECT_GT(text->Characters().back().line, 3) << "the notice takes many lines";
    EXPECT_GT(icon.x, WorldRectOf(text->GetSceneObject()).XMax()) << "the key stands right of the words it leads";
    Screenshot("rtl-tall-notice-1280x720");
    // Taken while the pack is in use, because the switch to English below restyles the same slots.
    const List<std::string> packKeyFonts = HotBarKeyFonts();

    // The notice is still held from before, so this checks that one already on the screen is laid
    // out anew when the language changes.
    ChooseLanguage("en");
    Step(3);
    EXPECT_LT(WorldRectOf(notice->GetTransform()->Find("Icon")->GetSceneObject()).XMax(),
              WorldRectOf(text->GetSceneObject()).x)
        << "in a language read from the left the key is back on the left";
    // Two empty lists would be equal and prove nothing about the fonts.
    ASSERT_FALSE(packKeyFonts.IsEmpty());
    EXPECT_EQ(packKeyFonts, HotBarKeyFonts()) << "a key's name on the hot bar keeps the game's small font in a pack";
}

// A pack whose lines open markup and never close it: each shows without its broken markup, and the log names
// each line.
TEST_F(LanguagePackPlayTest, ABrokenPacksUnclosedMarkupIsNeitherDrawnNorLeftUnnamed) {
    BootToMenu();
    const std::string folder = Path::Combine(ModsPaths::LanguagesRoot(), "broken");
    Folder::Create(folder);
    File::WriteText(Path::Combine(folder, "language.json"), R"({"name": "Broken"})");
    File::WriteText(Path::Combine(folder, "strings.csv"),
                    "key,value\nui_new_game,New [game\nui_settings,\"Settings <sprite name=\"\"gld\"\n"
                    "ui_exit_game,Quit @(GameKeyBack\n"
                    "opening_way_out,The way out: #(ui_continue down through the arch (*gld and up the ladder.\n"
                    "ui_load_game,Load <b>old</b> <size=40>games\nui_credits," +
                        LongCaption() + "\n");
    ChooseLanguage("broken");
    SetDrawing(Drawing::On);
    Step(3);

    EXPECT_EQ(DrawnText(ShownLabelShowing("New game")), "Newgame");
    // The unclosed tag is dropped up to the end of the line but the space before it stays, so the
    // search needs "Settings " while the drawn text has no space. The bracket in "New [game" costs
    // only itself.
    EXPECT_EQ(DrawnText(ShownLabelShowing("Settings ")), "Settings");
    EXPECT_EQ(DrawnText(ShownLabelShowing("Quit ")), "Quit");
    EXPECT_EQ(DrawnText(ShownLabelShowing("Load old games")), "Loadoldgames") << "tags it does not draw are left out";
    // The label keeps the whole caption as its text even though it draws just a part, so it can
    // still be found by the full line.
    const Ref<TextLabel> credits = ShownLabelShowing(MireLoc::L("ui_credits"));
    ASSERT_TRUE(credits);
    EXPECT_EQ(FaultOf(credits), "cut short") << "the long caption is cut to its button, not drawn across the menu";
    Screenshot("language-pack-broken-menu");
    const Ref<UISimpleTextWithIconNotification> notice = StartAndWaitForTheWayOut();
    const Ref<TextLabel> text = notice->GetTransform()->Find("Text")->GetComponent<TextLabel>();
    // Each broken opener goes together with the word attached to it, "#(ui_continue" and "(*gld",
    // and a single space is left between the words around it.
    EXPECT_EQ(text->Text(), "The way out: down through the arch and up the ladder.");
    RunFor(0.5f);
    Screenshot("language-pack-broken-way-out");
    const struct {
        int line;
        const char* openers;
    } named[] = {{2, "\"[\""}, {3, "\"<sprite\""}, {4, "\"@(\""}, {5, "\"#(\", \"(*\""}};
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "line 6 holds \"<b>\", \"</b>\", \"<size=40>\", which the game does not draw"));
    const std::string longLine = Format("line 7 is {} characters long, far longer than its English text",
                                        Unicode::CodePointCount(LongCaption()));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, longLine)) << longLine;
    for (const auto& [line, openers] : named) {
        EXPECT_TRUE(log.Contains(LogLevel::Warning,
                                 Format("'broken' strings.csv: line {0} leaves {1} unclosed", line, openers)))
            << line;
    }
}

}  // namespace
}  // namespace hollowmere
