/*
 * Plays through the looks window at the mirror, from opening it to wearing, or not wearing, what
 * was picked. Two sets of looks are kept apart: the window's new data, which the switchers change
 * at once, and the keeper's stored data, which takes the changes on applying. The tests open the
 * window by walking to the mirror, change rows by direct calls, by pad or by arrow keys, then
 * apply or back out and read what the keeper wears. Some follow the result further, into a
 * continued game or a station's portrait.
 */
#include "engine/input/KeyCode.h"
#include "engine/input/Pad.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/player/PlayerView.h"
#include "game/player/customization/PlayerCustomizationData.h"
#include "game/player/customization/PlayerSkinHelper.h"
#include "game/player/customization/SkinPresetHM2.h"
#include "game/player/customization/SkinPresetPartHM2.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveSlotData.h"
#include "game/saves/SaveSystem.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/character/UICharacterOptionSwitcher.h"
#include "game/ui/windows/character/UICustomizationWindow.h"
#include "game/ui/windows/stations/UICraftWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "support/TemporaryListener.h"
#include "support/game/YardPlayTest.h"
namespace hollowmere {
namespace {

using PartType = CustomizablePartType;
using ColorSlot = PlayerColorCustomizationType;

// The mirror by the hut, where the keeper changes his looks: only the preview follows until he applies them.
class CustomizationPlayTest : public YardPlayTest {
protected:
    static Ref<UICustomizationWindow> Window() { return MireUI::GetWindow<UICustomizationWindow>(); }

    // Reads the stored looks through the player pointer, never the window's pending ones, so it
    // gives the old part id until the change is applied.
    std::string Worn(PartType type) const {
        return player->GetPlayerData()->customization->GetCustomizationPartId(type);
    }

    void LookInTheMirror() {
        const Ref<WgoData> mirror = MainGame::GetWorldData()->GetWgoData(std::string_view("mirror"));
        player->SetPosition(mirror->Position() + Vector3(0, 0, -1.2f), true, true);
        RunFor(0.4f);
        HoldKey(KeyCode::W);
        // Whatever object comes under interaction first ends the walk, so the start 1.2 units in
        // front of the mirror has to be a place from which the mirror is the one met.
        RunUntil([&] { return player->GetPlayerInteractionComponent()->HasWgoUnderInteraction(); }, 2);
        ReleaseKey(KeyCode::W);
        PressKey(KeyCode::E);
        RunUntil([] { return Window()->IsShown(); }, 3);
        RunFor(0.2f);
    }

    void SaveAndContinue() {
        // The base method has the same name and is hidden by this one; without the qualifier the
        // call would come back here without end.
        ASSERT_TRUE(GamePlayTest::SaveAndContinue());
        RunFor(0.5f);
        // The checks that follow read through this pointer, so it is fetched anew to make them
        // look at the keeper of the continued game.
        player = MainGame::GetPlayerController();
    }
};

TEST_F(CustomizationPlayTest, TheMirrorChangesOnlyThePreviewUntilApplyAndTheNewLooksLastThroughSaveAndContinue) {
    LookInTheMirror();
    const Ref<UICustomizationWindow> window = Window();
    ASSERT_TRUE(window->IsShown());
    const Ref<PlayerAnimation> preview = player->View()->CustomizationCharacter();
    ASSERT_TRUE(preview && preview->GetSceneObject()->IsActiveSelf()) << "the preview shows with the window";
    const Ref<UICharacterOptionSwitcher> body = window->Switcher(PartType::Body);
    ASSERT_TRUE(body->IsInteractable()) << "two sets of clothes";
    EXPECT_EQ(body->GetCurrentIndex(), 0);
    EXPECT_TRUE(window->Switcher(PartType::Hair)->IsInteractable());
    EXPECT_TRUE(window->ColorSwitcher(ColorSlot::Bdy1)->IsInteractable()) << "the coat's colours";
    Screenshot("customization-window");

    // UpdateField sets a row by index without going through any input. Index 1 of the body row
    // stands for bdy_9005, where the keeper starts in bdy_9003 at index 0.
    body->UpdateField(1);
    window->ColorSwitcher(ColorSlot::Bdy1)->UpdateField(2);
    window->Switcher(PartType::Hair)->UpdateField(1);
    RunFor(0.3f);
    EXPECT_EQ(window->NewCustomizationData()->GetCustomizationPartId(PartType::Body), "bdy_9005");
    // No arms row is touched in this test; the arms' part changes only as a result of the body's.
    EXPECT_EQ(window->NewCustomizationData()->GetCustomizationPartId(PartType::Arms), "arm_9005")
        << "the arms go with the body";
    EXPECT_EQ(Worn(PartType::Body), "bdy_9003") << "the keeper himself is unchanged before Apply";
    Screenshot("customization-window-changed");

    window->OnApplyPressed();
    RunFor(0.3f);
    EXPECT_FALSE(window->IsShown());
    EXPECT_FALSE(preview->GetSceneObject()->IsActiveSelf());
    EXPECT_EQ(Worn(PartType::Body), "bdy_9005");
    EXPECT_EQ(Worn(PartType::Arms), "arm_9005");
    EXPECT_EQ(Worn(PartType::Hair), "hrs_9004");
    // The colour is kept as an index, not as a part id, so it is compared separately, here with
    // the 2 chosen above and again after the game is continued.
    const int coat = player->GetPlayerData()->customization->GetColorCustomizationIndexByType(ColorSlot::Bdy1);
    EXPECT_EQ(coat, 2);
    Screenshot("customization-applied");

    SaveAndContinue();
    EXPECT_EQ(Worn(PartType::Body), "bdy_9005") << "a continued game wears the chosen looks";
    EXPECT_EQ(Worn(PartType::Hair), "hrs_9004");
    EXPECT_EQ(player->GetPlayerData()->customization->GetColorCustomizationIndexByType(ColorSlot::Bdy1), coat);
}

TEST_F(CustomizationPlayTest, BackingOutLeavesTheLooksAndOnlyTheCancelButtonRaisesItsEvent) {
    LookInTheMirror();
    const Ref<UICustomizationWindow> window = Window();
    int canceled = 0;
    // One counter spans both visits to the mirror: it must still be 0 after Escape and reach 1
    // after the direct OnBackPressed call. The window reference is likewise used for both.
    const TemporaryListener countCancels(window->OnCustomizationCanceled, [&] { ++canceled; });
    window->Switcher(PartType::Body)->UpdateField(1);
    PressKey(KeyCode::Escape);
    RunFor(0.2f);
    EXPECT_FALSE(window->IsShown());
    EXPECT_EQ(canceled, 0) << "Back closes without the cancel event";
    EXPECT_EQ(Worn(PartType::Body), "bdy_9003");
    // The looks are also held as presets, one from the helper and one on the keeper's own
    // animation. Either could keep the tried-on body while the stored id is right, so both are
    // checked, by number and without the prefix.
    EXPECT_EQ(PlayerSkinHelper::CurrentPreset()->body->id, 9003) << "the look tried on is not taken for his";
    EXPECT_EQ(player->View()->GetPlayerAnimation()->SkinPreset()->body->id, 9003);

    LookInTheMirror();
    window->Switcher(PartType::Body)->UpdateField(1);
    window->OnBackPressed();
    EXPECT_EQ(canceled, 1);
    EXPECT_EQ(Worn(PartType::Body), "bdy_9003");
}

TEST_F(CustomizationPlayTest, ByPadTheSubTabKeysStepTheFocusedRowWithoutWrappingAndSelectApplies) {
    LookInTheMirror();
    // The pad is connected after the window has been opened by keyboard, so the open window has to
    // take up the change of device before the first button press.
    ConnectPad();
    RunFor(0.1f);
    const Ref<UICustomizationWindow> window = Window();
    const Ref<UICharacterOptionSwitcher> hair = window->Switcher(PartType::Hair);
    ASSERT_TRUE(hair->IsInteractable());
    // The hair row has two options, so the presses trace both ends: left at 0 stays 0, right gives
    // 1, and right again stays 1. With wrapping, the first press would give 1 and the last 0.
    PressButton(PadButton::LeftTrigger);
    EXPECT_EQ(hair->GetCurrentIndex(), 0) << "the first option does not wrap to the last";
    PressButton(PadButton::RightTrigger);
    EXPECT_EQ(hair->GetCurrentIndex(), 1);
    PressButton(PadButton::RightTrigger);
    EXPECT_EQ(hair->GetCurrentIndex(), 1) << "nor the last to the first";
    Screenshot("customization-window-pad");
    // South applies while the hair row is still focused; by pad there is no need to move to Apply
    // first, unlike Return on the keyboard.
    PressButton(PadButton::South);
    RunFor(0.2f);
    EXPECT_FALSE(window->IsShown());
    EXPECT_EQ(Worn(PartType::Hair), "hrs_9004");
}

// Opened by the keys the first row is lit; the arrows walk the rows and step the lit one, and Return on Apply wears
// the new looks.
TEST_F(CustomizationPlayTest, TheArrowKeysWalkAndStepTheRowsAndReturnApplies) {
    LookInTheMirror();
    const Ref<UICustomizationWindow> window = Window();
    const Ref<UICharacterOptionSwitcher> hair = window->Switcher(PartType::Hair);
    // Asks for the focus anew at each call, and gives a name even when nothing is focused, so a
    // lost focus shows as a readable mismatch and not as a null access.
    const auto lit = [&] {
        const Ref<GamepadNavigationItem> item = window->GetGamepadNavigationController()->FocusedItem();
        return item ? item->GetSceneObject()->Name() : "nothing";
    };
    const std::string foot = window->ButtonTips()->GetComponent<TextLabel>()->Text();
    EXPECT_NE(foot.find(Localized("tip_next")), std::string::npos) << "the foot names the arrows: " << foot;

    ASSERT_EQ(lit(), "Hair") << "lit as it opens";
    PressKey(KeyCode::RightArrow);
    EXPECT_EQ(hair->GetCurrentIndex(), 1) << "the first Right steps the lit row";
    EXPECT_EQ(lit(), "Hair");
    // Goes back to 0 and forward to 1. The row has to end on 1, because that is the hair expected
    // to be worn as hrs_9004 once Return applies.
    PressKey(KeyCode::LeftArrow);
    PressKey(KeyCode::RightArrow);
    EXPECT_EQ(hair->GetCurrentIndex(), 1);

    const Ref<UICharacterOptionSwitcher> coat = window->ColorSwitcher(ColorSlot::Bdy1);
    // The limit of eight presses keeps the loop from running for ever if the row is never reached;
    // the assertion after it then names what was lit instead.
    for (int press = 0; press < 8 && lit() != "CoatColor"; ++press) PressKey(KeyCode::DownArrow);
    ASSERT_EQ(lit(), "CoatColor");
    // The starting colour is read, not assumed, so the check holds whichever index the coat opens
    // with.
    const int coatColour = coat->GetCurrentIndex();
    PressKey(KeyCode::RightArrow);
    EXPECT_NE(coat->GetCurrentIndex(), coatColour) << "and so does each row below it";
    Screenshot("customization-window-keys");

    // MouseFace is the name of the focused object on which Return applies the looks and closes the
    // window.
    for (int press = 0; press < 8 && lit() != "MouseFace"; ++press) PressKey(KeyCode::DownArrow);
    PressKey(KeyCode::Return);
    RunFor(0.2f);
    EXPECT_FALSE(window->IsShown());
    EXPECT_EQ(Worn(PartType::Hair), "hrs_9004") << "Return on Apply wears them";
}

// Walking the mirror's rows by the arrows, only the lit row's caption is gold: each row goes back to its own colour
// once the light leaves it, changed or not. On Apply and Cancel the foot names Return, the key that acts there.
TEST_F(CustomizationPlayTest, OnlyTheLitRowIsGoldAndTheFootNamesTheKeyForTheLitControl) {
    LookInTheMirror();
    const Ref<UICustomizationWindow> window = Window();
    // The order matters to the code below: the first row must be the one lit on opening, the
    // second gives the unlit colour, and index 4 must be the coat's row.
    const List<Ref<UICharacterOptionSwitcher>> rows{
        window->Switcher(PartType::Hair),       window->Switcher(PartType::Beard),
        window->Switcher(PartType::Body),       window->ColorSwitcher(ColorSlot::Hed),
        window->ColorSwitcher(ColorSlot::Bdy1), window->ColorSwitcher(ColorSlot::Bdy2),
        window->ColorSwitcher(ColorSlot::Bdy3)};
    const Ref<GamepadNavigationController> navigation = window->GetGamepadNavigationController();
    const auto captionOf = [](const Ref<UICharacterOptionSwitcher>& row) {
        return row->GetTransform()->Find("Label")->GetComponent<TextLabel>()->GetColor().ToHexRgb();
    };
    ASSERT_EQ(navigation->FocusedItem()->GetSceneObject(), rows[0]->GetSceneObject()) << "lit on Hair as it opens";
    // Both colours are sampled from the window, so a change of palette does not break the test.
    // They must differ, or every comparison below would hold whichever row was lit.
    const std::string gold = captionOf(rows[0]);
    const std::string unlit = captionOf(rows[1]);
    ASSERT_NE(unlit, gold) << "the lit row stands out";
    // Read again at each use, since the text changes with the lit control.
    const auto foot = [&] { return window->ButtonTips()->GetComponent<TextLabel>()->Text(); };

    // Runs one pass more than there are rows: with seven rows and one step for each Down, passes 0
    // to 6 stand on rows and pass 7 on the control below them. Without the extra pass the branch
    // for controls that are not rows would not be reached.
    for (int press = 0; press <= rows.Count(); ++press) {
        const Ref<GamepadNavigationItem> lit = navigation->FocusedItem();
        const std::string litName = lit ? lit->GetSceneObject()->Name() : "nothing";
        SCOPED_TRACE("lit: " + litName);
        // All rows are compared on every pass, not just the lit one, so a caption that stays gold
        // after the light has moved on is caught.
        for (const Ref<UICharacterOptionSwitcher>& row : rows) {
            const bool isLit = lit && lit->GetSceneObject() == row->GetSceneObject();
            EXPECT_EQ(captionOf(row), isLit ? gold : unlit) << row->GetSceneObject()->Name();
        }
        if (litName == "CoatColor") {
            PressKey(KeyCode::RightArrow);  // a changed row is no different
            EXPECT_EQ(captionOf(rows[4]), gold) << "the coat's row stays lit as it changes";
        }
        // The two hints exclude each other: a row must show the arrows' tip and not Enter's, any
        // other control the reverse. With nothing lit this is false, so Enter's tip is expected.
        const bool onARow =
            rows.Any([&](const auto& row) { return lit && lit->GetSceneObject() == row->GetSceneObject(); });
        const std::string enter = "[Enter] " + Localized("tip_select");
        if (onARow) {
            EXPECT_NE(foot().find(Localized("tip_next")), std::string::npos) << foot();
            EXPECT_EQ(foot().find(enter), std::string::npos) << "Return does nothing on a row: " << foot();
        } else {
            EXPECT_NE(foot().find(enter), std::string::npos) << "Return acts on " << litName << ": " << foot();
            EXPECT_EQ(foot().find(Localized("tip_next")), std::string::npos) << foot();
        }
        PressKey(KeyCode::DownArrow);
    }
    Screenshot("customization-window-apply-lit");
}

// The coat's colour chosen at the mirror is the colour of the keeper's portrait in a station's window.
TEST_F(CustomizationPlayTest, TheStationWindowsPortraitWearsTheCoatChosenAtTheMirror) {
    LookInTheMirror();
    const Ref<UICustomizationWindow> window = Window();
    ASSERT_TRUE(window->IsShown());
    window->ColorSwitcher(ColorSlot::Bdy1)->UpdateField(2);
    RunFor(0.3f);
    window->OnApplyPressed();
    RunFor(0.3f);

    const Ref<Wgo> bench = ViewOf("workbench");
    ASSERT_TRUE(bench);
    WalkUpTo(bench);
    PressKey(KeyCode::E);
    RunFor(0.3f);
    const Ref<UICraftWindow> craft = MireUI::GetWindow<UICraftWindow>();
    ASSERT_TRUE(craft && craft->IsShown());
    // Looked up by its path among what is shown, so renaming the portrait or its child breaks this
    // line.
    const Ref<SceneObject> coat = FindShown("Portrait/BodyColour");
    ASSERT_TRUE(coat) << "the keeper's portrait shows his coat";
    const Ref<Material> material = coat->GetComponent<Image>()->GetMaterial();
    ASSERT_TRUE(material);
    // The keyword is checked on the material, where the swap is switched on, and then on the
    // shader, which has to know the keyword to act on it. Which colours come out is left to the
    // picture.
    EXPECT_TRUE(material->IsKeywordEnabled("USE_PALETTE_COLOR_REPLACE")) << "the coat is drawn in the chosen colours";
    EXPECT_TRUE(material->GetShader() && material->GetShader()->HasKeyword("USE_PALETTE_COLOR_REPLACE"))
        << "and its shader swaps them";
    Screenshot("craft-window-portrait-after-the-mirror");
}

}  // namespace
}  // namespace hollowmere
