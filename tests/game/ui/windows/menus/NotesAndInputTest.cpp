/*
 * Checks the note window and the dialog that asks for a name and an amount, both opened directly
 * over the main menu. The note tests open a text longer than its view and compare the position of
 * its top edge before and after a key is held. The dialog tests fill the fields, press the action
 * button and look at what reached the callback, which writes into the test's local variables.
 */
#include "engine/input/KeyCode.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/menus/dialogs/UIDialogInputWindow.h"
#include "game/ui/windows/menus/tutorials/UINotesWindow.h"
#include "support/game/Localized.h"
#include "support/game/MenuPlayTest.h"

namespace hollowmere {
namespace {

class NotesAndInputTest : public MenuPlayTest {
protected:
    // The second after the boot lets the menu's intro end, so the windows open over a menu at
    // rest.
    void SetUp() override {
        BootToMenu();
        RunFor(1);
    }
};

TEST_F(NotesAndInputTest, ALongNoteScrollsAndShowsItsTitle) {
    const Ref<UINotesWindow> window = MireUI::GetWindow<UINotesWindow>();
    window->TestDraw();
    Step();
    EXPECT_EQ(Shown<TextLabel>("Frame/Title")->Text(), Localized("test_note"));
    EXPECT_TRUE(window->IsScrollEnabled());
    Screenshot("note");
    PressKey(KeyCode::Escape);
    PressKey(KeyCode::Return);
}

// Without a pad the keys that walk the keeper scroll the note, and its foot says so in words.
TEST_F(NotesAndInputTest, TheWalkingKeysScrollALongNoteAndItsFootNamesThem) {
    const Ref<UINotesWindow> window = MireUI::GetWindow<UINotesWindow>();
    window->Open(New<UINotesWindowData>(GameBalance::Me()->GetData<ItemDef>("test_note")));
    RunFor(0.3f);
    ASSERT_TRUE(window->IsScrollEnabled());
    const Ref<RectTransform> text = RectTransform::Of(Shown<TextLabel>("Frame/Body/Scroll/Viewport/Content/Text"));
    // The top edge serves as the measure of scrolling. World y grows upwards, so scrolling down
    // the note moves the text up and raises this value.
    const float opened = text->WorldRect().YMax();
    // How far the text reaches past its view, as long as the note is in the language shown.
    const float overflow =
        text->WorldRect().height - RectTransform::Of(FindShown("Frame/Body/Scroll/Viewport"))->WorldRect().height;
    // The checks below allow an error of 1, so a note that overflowed by less would pass without
    // moving at all.
    ASSERT_GT(overflow, 1);
    // Returns the signed way the text went while the key was held. With a text 900 high in a view
    // of 600, S gives about +300 and the arrow up about -300. The key is released before
    // measuring, so it cannot work against the next one.
    const auto scrolledBy = [&](KeyCode key) {
        const float before = text->WorldRect().YMax();
        HoldKey(key);
        RunFor(1);
        ReleaseKey(key);
        return text->WorldRect().YMax() - before;
    };
    // Held for a second, a key scrolls the whole way.
    EXPECT_NEAR(scrolledBy(KeyCode::S), overflow, 1) << "S brings the note's last lines up";
    Screenshot("note_scrolled_down_by_keys");
    EXPECT_NEAR(scrolledBy(KeyCode::UpArrow), -overflow, 1) << "the arrow up goes back";
    EXPECT_NEAR(text->WorldRect().YMax(), opened, 1) << "as far as the note's first line, and no further";
    const std::string foot = window->ButtonTips()->GetComponent<TextLabel>()->Text();
    EXPECT_NE(foot.find("[W] " + Localized("tip_scroll_up")), std::string::npos) << foot;
    EXPECT_NE(foot.find("[S] " + Localized("tip_scroll_down")), std::string::npos) << foot;
    EXPECT_TRUE(window->ButtonTips()->GetSceneObject()->IsActiveInHierarchy());
}

TEST_F(NotesAndInputTest, TheAmountTakesDigitsOnlyAndReachesTheCallback) {
    std::string text;
    // Starts at a value that no typed digits can give, so a callback that never ran cannot pass
    // for one that did.
    float amount = -1;
    const Ref<UIDialogInputWindow> window = MireUI::GetWindow<UIDialogInputWindow>();
    window->Open(New<DialogInputWindowData>(
        "ui_settings", "Give", DialogInputWindowData::OnPressed{Unowned, [&](std::string typed, float value) {
                                                                    text = std::move(typed);
                                                                    amount = value;
                                                                }}));
    Step();
    Shown<TextField>("Fields/Id")->SetText("plank");
    Shown<TextField>("Fields/Amount")->SetText("12a3");
    // Only the letter is dropped; the digits on both sides of it stay and close up, so 12a3
    // becomes 123. The field holds this before the button is pressed.
    EXPECT_EQ(Shown<TextField>("Fields/Amount")->Text(), "123");
    Screenshot("input_dialog");

    // The callback runs inside this call, so its results can be read without another step.
    Shown<MireButton>("Content/Action")->ForceOnClick();
    EXPECT_EQ(text, "plank");
    EXPECT_EQ(amount, 123);
    EXPECT_FALSE(window->IsShown());
}

TEST_F(NotesAndInputTest, AnEmptyAmountCountsAsNothingAndNoCallbackOnlyCloses) {
    // Must not start at 0, because 0 is the very result expected of the empty field.
    float amount = -1;
    const Ref<UIDialogInputWindow> window = MireUI::GetWindow<UIDialogInputWindow>();
    window->Open(New<DialogInputWindowData>(
        "ui_settings", "Give",
        DialogInputWindowData::OnPressed{Unowned, [&](std::string, float value) { amount = value; }}));
    Step();
    Shown<MireButton>("Content/Action")->ForceOnClick();
    EXPECT_EQ(amount, 0);

    // A callback that holds nothing must be passed over: the press closes the window and calls no
    // one.
    window->Open(New<DialogInputWindowData>("ui_settings", "Give", DialogInputWindowData::OnPressed()));
    Step();
    Shown<MireButton>("Content/Action")->ForceOnClick();
    EXPECT_FALSE(window->IsShown());
}

}  // namespace
}  // namespace hollowmere
