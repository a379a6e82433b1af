/*
 * Asks questions in the dialog window and checks how pad, keyboard and clicks reach its buttons.
 * Each question is a data object with a header, a text and either two callbacks or a set of
 * buttons, and opening the window with it builds the buttons. Answering runs the callback but
 * leaves the window open, so one question can be answered several times within a test.
 */
#include "engine/ui/text/TextLabel.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"
#include "support/game/MenuPlayTest.h"

namespace hollowmere {
namespace {

class DialogTest : public MenuPlayTest {
protected:
    void SetUp() override {
        BootToMenu();
        RunFor(1);
    }

    void AskYesOrNo() {
        Dialog()->Open(New<UIDialogWindowData>("Header", "Information", Callback<>{Unowned, [this] { ++yes; }},
                                               Callback<>{Unowned, [this] { ++no; }}));
        Step();
    }

    static Ref<UIDialogWindow> Dialog() { return MireUI::GetWindow<UIDialogWindow>(); }

    // Counters rather than flags, so a callback that ran twice for one press would be noticed.
    int yes = 0;
    int no = 0;
};

TEST_F(DialogTest, WithAPadTheButtonsAreKeyTipsThatFireOnce) {
    ConnectPad();
    PressButton(PadButton::Down);
    AskYesOrNo();
    EXPECT_NE(Shown<TextLabel>("Button/GamepadFace/Tip")->Text(), "") << "the first button shows its key";
    Screenshot("dialog_pad");

    PressButton(PadButton::South);
    EXPECT_EQ(yes, 1);
    PressButton(PadButton::East);
    EXPECT_EQ(no, 1);
    EXPECT_TRUE(Dialog()->IsShown()) << "the window leaves Back to the button that stands for it";
}

TEST_F(DialogTest, WithTheKeyboardReturnAnswersTheLitNoBackAnswersNoAndClicksAnswerBoth) {
    AskYesOrNo();
    Screenshot("dialog");
    PressKey(KeyCode::Return);
    EXPECT_EQ(yes, 0);
    EXPECT_EQ(no, 1) << "the question opens lit on No";
    PressKey(KeyCode::Escape);
    EXPECT_EQ(no, 2);

    // The first button is Yes and the second is No. Return and Escape have already brought the
    // count of No to two, so these clicks end at one and three.
    Dialog()->ActiveButtons()[0]->GetMireButton()->ForceOnClick();
    Dialog()->ActiveButtons()[1]->GetMireButton()->ForceOnClick();
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 3);
}

TEST_F(DialogTest, AOneOptionQuestionClosesThroughItsOption) {
    int pressed = 0;
    const UIDialogWindowData::ButtonData option(Callback<>{Unowned, [&] { ++pressed; }}, "OK");
    Dialog()->Open(New<UIDialogWindowData>("Header", "Information", option));
    Step();
    ASSERT_TRUE(FindShown("Header/Close"));
    // With a single option the close button acts as that option and runs its callback.
    Dialog()->OnCloseButtonClicked();
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(Dialog()->IsShown()) << "the option closes the question, if it wants";
}

TEST_F(DialogTest, ANewQuestionReplacesTheButtonsOfTheLast) {
    AskYesOrNo();
    const UIDialogWindowData::ButtonData one({}, "One");
    Dialog()->Open(New<UIDialogWindowData>("Header", "Information", UIDialogWindowData::Buttons{one}));
    Step();
    // Buttons left over from the first question would make this three.
    EXPECT_EQ(Dialog()->ActiveButtons().Count(), 1);
}

TEST_F(DialogTest, AnEmptyHeaderIsReported) {
    // The data's constructor reports the empty header itself, without a window being opened, so
    // the message has to be expected beforehand.
    log.ExpectError("Header is empty");
    New<UIDialogWindowData>("", "Information", Callback<>(), Callback<>());
}

}  // namespace
}  // namespace hollowmere
