/*
 * Drives the main menu as a player would, by mouse, keys and pad, and checks what it shows and
 * where each button leads. Most tests boot to the menu and run for a second, which lets the intro
 * finish before anything is pressed. The later tests read the corner with the makers and the
 * version: its words in two languages, its version number, and the picture behind it. For that
 * last check the fixture hides the letters, takes a screenshot and measures how much of each
 * line's background differs from its main colour.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/text/TextLabel.h"
#include "game/gameflow/GameInfo.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveSlotData.h"
#include "game/saves/SaveSystem.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/menus/UIMainMenuInfoPanel.h"
#include "game/ui/windows/menus/UIMainMenuWindow.h"
#include "game/ui/windows/menus/saves/UISaveSlotsWindow.h"
#include "support/game/GamePlayTest.h"
#include "support/game/PlayLanguage.h"

namespace hollowmere {
namespace {

class MainMenuTest : public GamePlayTest {
protected:
    static Ref<UIMainMenuWindow> Menu() { return MireUI::GetWindow<UIMainMenuWindow>(); }
    // The game's state alone is not enough: the menu must be gone as well. It serves as the
    // condition for RunUntil, so it is asked again until both hold.
    static bool IsInGame() {
        const Ref<MainGame> game = MainGame::Instance();
        return game->GetGameState() == GameState::InGame && !Menu()->IsShown();
    }

    // The share of the backdrop's pixels inside a label's box that stand out from the most common colour there: a
    // star or two in the sky, many where a pumpkin, a gravestone or a wall shows behind the letters.
    static float ShareStandingOut(const Picture& backdrop, const Rect& box) {
        // Keyed by the colour packed as 0xRRGGBB, so equal colours share a count; alpha plays no
        // part.
        std::map<uint32_t, int> counts;
        std::vector<Color32> pixels;
        // The edges are cut to whole pixels and the far edge is left out: a box from 10.6 to 14.2
        // reads the columns 10 to 13.
        for (int y = static_cast<int>(box.y); y < static_cast<int>(box.YMax()); ++y) {
            for (int x = static_cast<int>(box.x); x < static_cast<int>(box.XMax()); ++x) {
                const Color32 pixel = backdrop.At(x, y);
                pixels.push_back(pixel);
                ++counts[(pixel.r << 16) | (pixel.g << 8) | pixel.b];
            }
        }
        // Without pixels there is no most common colour: the lookup below would read past an empty
        // map, and the share would divide zero by zero.
        if (pixels.empty()) return 0;
        const uint32_t common = std::ranges::max_element(counts, {}, &std::pair<const uint32_t, int>::second)->first;
        const auto standsOut = [common](Color32 pixel) {
            const int r = static_cast<int>(common >> 16), g = static_cast<int>((common >> 8) & 0xff);
            const int b = static_cast<int>(common & 0xff);
            // The differences of the three channels are added up. A pixel 20 away in each gives 60
            // and still counts as background; 21, 20 and 20 give 61 and stand out.
            return std::abs(pixel.r - r) + std::abs(pixel.g - g) + std::abs(pixel.b - b) > 60;
        };
        return static_cast<float>(std::ranges::count_if(pixels, standsOut)) / static_cast<float>(pixels.size());
    }

    // Hides or shows the letters of the labels under `root` and leaves their boxes where they are.
    static void ShowTheLetters(const Ref<SceneObject>& root, bool shown) {
        // Layout goes off before the labels do. A group or fitter still at work could answer a
        // vanished label by moving or shrinking the boxes, and the picture would no longer match
        // the measured places.
        for (const Ref<LayoutGroup>& group : root->GetComponentsInChildren<LayoutGroup>()) group->SetEnabled(shown);
        for (const Ref<ContentSizeFitter>& fitter : root->GetComponentsInChildren<ContentSizeFitter>()) {
            fitter->SetEnabled(shown);
        }
        for (const Ref<TextLabel>& label : root->GetComponentsInChildren<TextLabel>()) label->SetEnabled(shown);
    }

    // Needs a running game, since both the player's data and the slot to save into come from it.
    void SaveRunningGame(float money) {
        MainGame::GetPlayerData()->SetRes("money", money);
        SaveSystem::Save(MainGame::Instance()->saveSlotData, MainGame::Instance()->gameSave);
    }
};

TEST_F(MainMenuTest, TheLogoGlidesInAndTheButtonsFadeUp) {
    BootToMenu();
    EXPECT_TRUE(Menu()->IsIntroRunning());
    Screenshot("main_menu_intro");

    RunFor(1);
    EXPECT_FALSE(Menu()->IsIntroRunning());
    EXPECT_FALSE(FindShown("Column/Continue")) << "no save exists";
    EXPECT_TRUE(FindShown("Column/NewGame"));
    Screenshot("main_menu");
}

TEST_F(MainMenuTest, HidingTheMenuDuringTheIntroPutsEverythingAtRestAndCompletesOnce) {
    BootGame();
    int completions = 0;
    // Waits until the logo scene is gone, then closes the menu, so that the call below starts an
    // intro with this test's own callback.
    RunUntil([] { return !Scenes::Find(MainGame::LOGO_SCENE); });
    Menu()->Close();
    Menu()->OpenFromPreloader({}, {Unowned, [&] { ++completions; }});
    EXPECT_EQ(completions, 0);
    // Closing is what completes the intro here: no frame runs between the two checks, yet the
    // count goes from 0 to 1.
    Menu()->Close();
    EXPECT_EQ(completions, 1);
    Menu()->Open(nullptr);
    // A second is long enough for an intro to end, so one left running would raise the count to 2.
    RunFor(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(MainMenuTest, NewGameStartsAGameAndContinueLoadsTheNewestSave) {
    BootToMenu();
    RunFor(1);
    Click("Column/NewGame");
    RunUntil(IsInGame, 30);
    // The amount marks this save. Reading 123 after Continue shows that the stored game was loaded
    // and not a fresh one started.
    SaveRunningGame(123);
    ReturnToMenu();
    RunFor(1);

    ASSERT_TRUE(FindShown("Column/Continue"));
    Click("Column/Continue");
    RunUntil(IsInGame, 30);
    EXPECT_EQ(MainGame::GetPlayerData()->GetRes("money"), 123);
}

TEST_F(MainMenuTest, TheArrowKeysAndEnterPressTheButtons) {
    BootToMenu();
    RunFor(1);
    PressKey(KeyCode::DownArrow);
    PressKey(KeyCode::Return);
    RunFor(0.2f);
    EXPECT_TRUE(MireUI::GetWindow<UISaveSlotsWindow>()->IsShown()) << "lit on New game, then Load";
}

TEST_F(MainMenuTest, TheKeysAndTheMouseNeverLightTwoButtonsAtOnce) {
    BootToMenu();
    RunFor(1);
    // Gathers names and not just a number, so that comparing the list catches both a second lit
    // button and a single wrong one.
    const auto litButtons = [] {
        List<std::string> lit;
        for (const Ref<MireButton>& button : FindShown("Column")->GetComponentsInChildren<MireButton>()) {
            if (button->CurrentSelectionState() == SelectionState::Highlighted) lit.Add(button->Name());
        }
        return lit;
    };
    // The keys' frame round a button is a mark of its own, beside the button's light.
    const auto isKeysFrameShown = [] { return static_cast<bool>(FindShown("Focus/Frame")); };
    EXPECT_EQ(litButtons(), (List<std::string>{"NewGame"})) << "the menu opens lit where the keys begin";
    EXPECT_TRUE(isKeysFrameShown());
    MoveMouse(Vector2(5, 5));  // the pointer's first report only says where it lies
    Hover("Column/Settings");
    RunFor(0.3f);
    EXPECT_EQ(litButtons(), (List<std::string>{"Settings"})) << "moving the mouse takes the light from the keys";
    EXPECT_FALSE(isKeysFrameShown()) << "and their frame";

    PressKey(KeyCode::DownArrow);
    EXPECT_EQ(litButtons(), (List<std::string>{"Credits"}))
        << "the keys take the light from the pointer, moving on from the button it lit";

    // The pointer still lies over Settings, so two pixels are enough: it is the movement that
    // takes the light back, not entering another button.
    MoveMouse(Input::MousePosition() + Vector2(2, 0));
    RunFor(0.3f);
    EXPECT_EQ(litButtons(), (List<std::string>{"Settings"})) << "and moving the mouse takes it back";
    EXPECT_FALSE(isKeysFrameShown()) << "with the keys' frame";
}

TEST_F(MainMenuTest, ThePadWalksTheColumnAndPressesWithA) {
    BootToMenu();
    RunFor(1);
    ConnectPad();
    // With no save there is no Continue button, so the column begins at New game and one step down
    // reaches Load.
    PressButton(PadButton::Down);
    PressButton(PadButton::South);
    RunFor(0.2f);
    EXPECT_TRUE(MireUI::GetWindow<UISaveSlotsWindow>()->IsShown());

    PressButton(PadButton::East);
    RunFor(0.2f);
    EXPECT_TRUE(Menu()->IsShown()) << "Back returns to the menu";
}

// The shipped menu names no page for its links, so it shows none of their buttons, and left stays in the column.
TEST_F(MainMenuTest, LinksWithoutAPageAreNotShownAndLeftReachesTheModsButton) {
    BootToMenu();
    RunFor(1);
    for (const char* link : {"Chat", "Microblog", "Video"}) EXPECT_FALSE(FindShown(link)) << link;

    ConnectPad();
    PressButton(PadButton::Down);
    const Ref<GamepadNavigationController> navigation = Menu()->GetGamepadNavigationController();
    // Kept so that the step back to the right can be compared with this very item, not merely with
    // some item of the column.
    const Ref<GamepadNavigationItem> column = navigation->FocusedItem();
    ASSERT_TRUE(column);
    PressButton(PadButton::Left);
    ASSERT_TRUE(navigation->FocusedItem());
    EXPECT_EQ(navigation->FocusedItem()->GetSceneObject()->Name(), "ModsButton")
        << "the mods button is the one round button left to go to";
    PressButton(PadButton::Right);
    EXPECT_EQ(navigation->FocusedItem(), column);
}

TEST_F(MainMenuTest, QuitEndsTheProgram) {
    BootToMenu();
    RunFor(1);
    Click("Column/Exit");
    // Read straight after the click, with no frame run in between.
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(MainMenuTest, TheMakersAndTheVersionAtTheFootReadInTheChosenLanguage) {
    BootToMenu();
    RunFor(1);
    // The language changes while the menu is open, so the lines must follow without the menu being
    // reopened.
    PlayIn(PlayLanguage::German);
    RunFor(0.2f);
    const std::string developer = TextShownBy(FindShown("Corner/Developer"));
    EXPECT_THAT(developer, testing::StartsWith("Ein Spiel von "));
    EXPECT_THAT(developer, testing::HasSubstr("Mirelight Games"));
    EXPECT_THAT(TextShownBy(FindShown("Corner/Publisher")), testing::StartsWith("Herausgegeben von "));
    EXPECT_THAT(TextShownBy(FindShown("Corner/Version")), testing::StartsWith("Version "));
}

// The corner names the version that the start-up log, the saves and a bug report name, and the shipped game gives the
// window and the content one number.
TEST_F(MainMenuTest, TheCornersVersionIsTheOneTheLogWrites) {
    BootToMenu();
    RunFor(1);
    const std::string logged = GameInfo::Instance()->Version();
    // The two sources of the version must agree first; the corner is then compared with that one
    // text.
    EXPECT_EQ(logged, Application::Product().version);
    for (const PlayLanguage language : {PlayLanguage::English, PlayLanguage::German}) {
        SCOPED_TRACE(LanguageIdOf(language));
        PlayIn(language);
        RunFor(0.2f);
        const std::string shown = TextShownBy(FindShown("Corner/Version"));
        // The number is looked for inside the line, because words in the chosen language stand
        // around it.
        EXPECT_THAT(shown, testing::HasSubstr(logged));
        EXPECT_THAT(shown, testing::Not(testing::HasSubstr("rc")));
        Screenshot("main_menu_version_" + LanguageIdOf(language));
    }
}

// The makers' names and the version are read on the plain sky, clear of the art's graves, pumpkins and church, at every
// size of screen and in the longer German lines too.
TEST_F(MainMenuTest, TheMakersAndTheVersionLieOnAPlainPartOfTheArtAtEverySize) {
    BootToMenu();
    RunFor(1);
    for (const PlayLanguage language : {PlayLanguage::English, PlayLanguage::German}) {
        PlayIn(language);
        // Three sizes in two languages make six rounds, and each measures its boxes afresh, since
        // both the scale and the length of the lines change.
        for (const auto [width, height] : {std::pair(800, 600), std::pair(1280, 720), std::pair(1920, 1080)}) {
            SCOPED_TRACE(Format("{0}x{1} {2}", width, height, LanguageIdOf(language)));
            ApplyScreenSize(width, height);
            // Gives the layout time to settle at the new size before any box is read.
            RunFor(0.3f);
            const Ref<SceneObject> corner = FindShown("Info/Corner");
            // Filled while the letters still show and used after they were hidden, as the width of
            // the text comes from the labels themselves.
            std::vector<std::pair<std::string, Rect>> boxes;
            for (const char* line : {"Corner/Developer", "Corner/Publisher", "Corner/Version"}) {
                const Ref<TextLabel> label = FindShown(line)->GetComponent<TextLabel>();
                const Rect box = label->GetRectTransform()->WorldRect();
                // The lines are set to the right, so the letters take the right end of the box.
                const float scale = box.width / Math::Max(1.0f, label->GetRectTransform()->Size().x);
                // RenderedSize is in the label's own units, WorldRect in the screen's. A box 300
                // wide on a label 200 wide gives a scale of 1.5, so text of 120 covers 180; with
                // the right edge at 700 the measured box begins at 520.
                const float textWidth = label->RenderedSize().x * scale;
                boxes.emplace_back(line, Rect{box.XMax() - textWidth, box.y, textWidth, box.height});
            }
            // The letters would themselves stand out from the sky, so the picture is taken without
            // them.
            ShowTheLetters(corner, false);
            const Picture backdrop = Screenshot(Format("main_menu_corner_backdrop_{0}x{1}", width, height));
            // Back on before the checks, because the next round measures these labels again.
            ShowTheLetters(corner, true);
            for (const auto& [line, box] : boxes) {
                // Fewer than one pixel in twenty may stand out: in a box of 180 by 20, which has
                // 3600 pixels, 179 pass and 180 are too many.
                EXPECT_LT(ShareStandingOut(backdrop, box), 0.05f) << line << " lies over the art's pictures";
            }
        }
    }
}

}  // namespace
}  // namespace hollowmere
