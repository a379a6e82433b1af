#include "engine/input/KeyCode.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/text/TextLabel.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/GameBindings.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/menus/UIMainMenuWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"
#include "game/ui/windows/menus/settings/UIGameBindingElement.h"
#include "game/ui/windows/menus/settings/UIGameBindingSettingsWindow.h"
#include "game/ui/windows/menus/settings/UIGameSettingsWindow.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

// A keyboard player in the controls: the arrows, Return and Escape alone, from the main menu on.
class ControlsByKeysPlayTest : public GamePlayTest {
protected:
    void SetUp() override {
        GamePlayTest::SetUp();
        BootToMenu();
        PressDownUntil(MireUI::GetWindow<UIMainMenuWindow>(), [](const Ref<GamepadNavigationItem>& item) {
            return item->GetSceneObject()->Name() == "Settings";
        });
        PressKey(KeyCode::Return);
        RunFor(0.3f);
        PressDownUntil(MireUI::GetWindow<UIGameSettingsWindow>(), [](const Ref<GamepadNavigationItem>& item) {
            return item->GetTransform()->Parent()->GetSceneObject()->Name() == "Controls";
        });
        PressKey(KeyCode::Return);
        RunFor(0.3f);
        ASSERT_TRUE(Controls()->IsShown()) << "Return opens the lit button of the settings";
    }

    static Ref<UIGameBindingSettingsWindow> Controls() { return MireUI::GetWindow<UIGameBindingSettingsWindow>(); }
    static Ref<GamepadNavigationItem> Focused(const Ref<MireWindowBase>& window) {
        return window->GetGamepadNavigationController()->FocusedItem();
    }
    static KeyCode KeyOf(GameKey action) {
        return MireInput::GetGameBindings()
            ->keyBindings.Find([&](const Ref<KeyBinding>& binding) { return binding->gameKey == action; })
            ->keyCode;
    }
    static bool IsRowOf(const Ref<GamepadNavigationItem>& item, GameKey action) {
        return item->GetTransform()->Parent() == Controls()->RowOf(action)->GetTransform();
    }

    // Presses Down until the lit item is the one sought, and fails on a lit item that its list shows out of sight.
    void PressDownUntil(const Ref<MireWindowBase>& window,
                        const std::function<bool(const Ref<GamepadNavigationItem>&)>& isSought) {
        for (int press = 0; press < 80; ++press) {
            PressKey(KeyCode::DownArrow);
            RunFor(0.25f);
            const Ref<GamepadNavigationItem> item = Focused(window);
            ASSERT_TRUE(item) << "a Down lights an item";
            const Ref<ScrollRect> list = item->GetComponentInParent<ScrollRect>();
            if (list) {
                EXPECT_TRUE(UIExtensions::IsRectTransformFullyInsideOtherRectTransform(list->Viewport(),
                                                                                       item->GetRectTransform()))
                    << "press " << press << ": the lit row is scrolled out of sight";
            }
            if (isSought(item)) return;
        }
        FAIL() << "the keys never reach it";
    }

    static std::string TipsText() {
        std::string text;
        for (const MireGameKeyTip& tip : *Controls()->ButtonTips()->CachedTips()) text += tip.ToString() + " ";
        return text;
    }
};

// Down alone walks the rows to both buttons at the foot, Reset and then OK, and Up walks back.
TEST_F(ControlsByKeysPlayTest, DownReachesResetAndOkBelowTheRows) {
    const auto named = [](std::string_view name) {
        return [name](const Ref<GamepadNavigationItem>& item) { return item->GetSceneObject()->Name() == name; };
    };
    PressDownUntil(Controls(), named("Reset"));
    PressKey(KeyCode::RightArrow);
    RunFor(0.25f);
    EXPECT_EQ(Focused(Controls())->GetSceneObject()->Name(), "Ok");
    for (const char* upTo : {"Reset", "Key"}) {
        PressKey(KeyCode::UpArrow);
        RunFor(0.25f);
        EXPECT_EQ(Focused(Controls())->GetSceneObject()->Name(), upTo) << "Up goes back the way Down came";
    }
    PressDownUntil(Controls(), named("Ok"));
}

// Up from the first row comes round by the foot, as Down from OK comes round to the first row: OK, then Reset, then
// the last row, scrolled into sight.
TEST_F(ControlsByKeysPlayTest, UpFromTheFirstRowComesRoundByOkAndReset) {
    const Ref<GamepadNavigationItem> firstRow = Focused(Controls());
    ASSERT_TRUE(firstRow);
    ASSERT_EQ(firstRow->GetSceneObject()->Name(), "Key");
    for (const char* upTo : {"Ok", "Reset", "Key"}) {
        PressKey(KeyCode::UpArrow);
        RunFor(0.25f);
        EXPECT_EQ(Focused(Controls())->GetSceneObject()->Name(), upTo);
    }
    const Ref<GamepadNavigationItem> lastRow = Focused(Controls());
    EXPECT_TRUE(IsRowOf(lastRow, GameKey::UseHotBarItem4)) << "the last row, not the lowest one in sight";
    const Ref<ScrollRect> list = lastRow->GetComponentInParent<ScrollRect>();
    ASSERT_TRUE(list);
    EXPECT_TRUE(
        UIExtensions::IsRectTransformFullyInsideOtherRectTransform(list->Viewport(), lastRow->GetRectTransform()))
        << "scrolled into sight";
    Screenshot("controls_up_from_reset");
    PressDownUntil(Controls(), [&](const Ref<GamepadNavigationItem>& item) { return item == firstRow; });
}

// Return on Reset or OK presses the button, so the foot no longer offers to change a key there.
TEST_F(ControlsByKeysPlayTest, TheFootOffersToChangeAKeyOnlyWhileARowIsLit) {
    const std::string changeKey = Localized("ui_change_key");
    const std::string select = MireGameKeyTip::Select(true, false).ToString();
    PressDownUntil(Controls(), [](const auto& item) { return item->GetSceneObject()->Name() == "Reset"; });
    for (const char* button : {"Reset", "Ok"}) {
        EXPECT_EQ(Focused(Controls())->GetSceneObject()->Name(), button);
        EXPECT_EQ(TipsText().find(changeKey), std::string::npos) << button << ": " << TipsText();
        EXPECT_NE(TipsText().find(select), std::string::npos) << button << ": " << TipsText();
        PressKey(KeyCode::RightArrow);
        RunFor(0.25f);
    }
    for (int press = 0; press < 3 && Focused(Controls())->GetSceneObject()->Name() != "Key"; ++press) {
        PressKey(KeyCode::UpArrow);
        RunFor(0.25f);
    }
    EXPECT_NE(TipsText().find(changeKey), std::string::npos) << "back on a row: " << TipsText();
}

TEST_F(ControlsByKeysPlayTest, ReturnStartsACaptureThatWaitsForTheNextKeyAndTheWindowsKeepReturn) {
    EXPECT_NE(TipsText().find(Localized("ui_change_key")), std::string::npos) << TipsText();
    PressDownUntil(Controls(), [](const auto& item) { return IsRowOf(item, GameKey::Interaction); });

    PressKey(KeyCode::Return);
    RunFor(0.2f);
    EXPECT_TRUE(Controls()->RowOf(GameKey::Interaction)->IsChanging()) << "the press that starts it is not its key";
    EXPECT_EQ(KeyOf(GameKey::Interaction), KeyCode::E);
    Screenshot("controls_capture_by_keys");

    PressKey(KeyCode::Return);
    RunFor(0.2f);
    EXPECT_EQ(KeyOf(GameKey::Interaction), KeyCode::Return) << "the next key is";
    EXPECT_EQ(KeyOf(GameKey::Select), KeyCode::Return) << "and Return still answers every window";
    EXPECT_EQ(KeyOf(GameKey::Back), KeyCode::Escape);

    PressDownUntil(Controls(), [](const auto& item) { return item->GetSceneObject()->Name() == "Reset"; });
    PressKey(KeyCode::Return);
    RunFor(0.2f);
    EXPECT_EQ(KeyOf(GameKey::Interaction), KeyCode::E) << "Reset is reached and pressed by keys";

    PressKey(KeyCode::RightArrow);
    EXPECT_EQ(Focused(Controls())->GetSceneObject()->Name(), "Ok");
    PressKey(KeyCode::Return);
    RunFor(0.3f);
    EXPECT_FALSE(Controls()->IsShown());
    EXPECT_TRUE(MireUI::GetWindow<UIGameSettingsWindow>()->IsShown());
}

// Escape is no key to bind: during a capture the foot offers it to cancel, and it gives the wait up, leaving the row
// its key and the window open. A second Escape leaves the window.
TEST_F(ControlsByKeysPlayTest, EscapeCancelsACaptureAndThenLeavesTheControls) {
    PressDownUntil(Controls(), [](const auto& item) { return IsRowOf(item, GameKey::Map); });
    const KeyCode before = KeyOf(GameKey::Map);
    PressKey(KeyCode::Return);
    RunFor(0.2f);
    ASSERT_TRUE(Controls()->RowOf(GameKey::Map)->IsChanging());
    EXPECT_NE(TipsText().find("[Esc] " + Localized("tip_cancel")), std::string::npos) << TipsText();
    Screenshot("controls_capture_offers_escape");
    PressKey(KeyCode::Escape);
    RunFor(0.2f);
    EXPECT_FALSE(Controls()->RowOf(GameKey::Map)->IsChanging()) << "Escape ends the wait";
    EXPECT_FALSE(Controls()->IsLocked());
    EXPECT_EQ(KeyOf(GameKey::Map), before) << "and the row keeps its key";
    EXPECT_TRUE(Controls()->IsShown()) << "the same press does not leave the window";
    EXPECT_TRUE(IsRowOf(Focused(Controls()), GameKey::Map)) << "the lit row stays lit";
    PressKey(KeyCode::L);
    RunFor(0.2f);
    EXPECT_EQ(KeyOf(GameKey::Map), before) << "a key after the wait is given up binds nothing";
    PressKey(KeyCode::Escape);
    RunFor(0.3f);
    EXPECT_FALSE(Controls()->IsShown());
}

// Left and Right step between Reset and OK as they stand side by side, and never light a row: not even those scrolled
// out of sight under the list's view, which lie level with the buttons while the list shows its top.
TEST_F(ControlsByKeysPlayTest, LeftAndRightStepBetweenResetAndOk) {
    PressKey(KeyCode::UpArrow);
    RunFor(0.25f);
    ASSERT_EQ(Focused(Controls())->GetSceneObject()->Name(), "Ok") << "Up from the first row comes round to OK";
    for (const auto& [key, to] : {std::pair{KeyCode::LeftArrow, "Reset"}, std::pair{KeyCode::RightArrow, "Ok"},
                                  std::pair{KeyCode::LeftArrow, "Reset"}, std::pair{KeyCode::LeftArrow, "Reset"}}) {
        PressKey(key);
        RunFor(0.25f);
        EXPECT_EQ(Focused(Controls())->GetSceneObject()->Name(), to) << "Left from Reset, the leftmost, stays there";
    }
    Screenshot("controls_reset_lit_by_left");
    PressKey(KeyCode::Return);
    RunFor(0.2f);
    EXPECT_FALSE(Controls()->IsLocked()) << "Return on Reset starts no capture";
    PressKey(KeyCode::LeftArrow);
    RunFor(0.25f);
    EXPECT_EQ(Focused(Controls())->GetSceneObject()->Name(), "Reset") << "so does Left once the keys are reset";
    for (const KeyCode key : {KeyCode::RightArrow, KeyCode::DownArrow}) {
        PressKey(key);
        RunFor(0.25f);
    }
    EXPECT_TRUE(IsRowOf(Focused(Controls()), GameKey::Up)) << "Down from OK comes round to the first row";
}

// An arrow or Return taken by a capture is the row's new key, and neither moves the focus nor starts another capture.
TEST_F(ControlsByKeysPlayTest, TheKeyACaptureTakesMovesNoFocus) {
    PressDownUntil(Controls(), [](const auto& item) { return IsRowOf(item, GameKey::Map); });
    for (const KeyCode key : {KeyCode::RightArrow, KeyCode::DownArrow, KeyCode::Return}) {
        PressKey(KeyCode::Return);
        PressKey(key);
        RunFor(0.2f);
        EXPECT_EQ(KeyOf(GameKey::Map), key);
        EXPECT_FALSE(Controls()->IsLocked());
        EXPECT_TRUE(IsRowOf(Focused(Controls()), GameKey::Map)) << "the lit row stays lit";
    }
}

// Space is Attack's and Skip speech's: giving it to Work asks first and names both. No, the answer lit as the question
// opens, keeps every key as it was; Yes gives Space to Work and leaves the other two without a key.
TEST_F(ControlsByKeysPlayTest, AKeyHeldByOtherActionsIsTakenOnlyWhenThePlayerSaysSo) {
    const Ref<UIDialogWindow> question = MireUI::GetWindow<UIDialogWindow>();
    PressDownUntil(Controls(), [](const auto& item) { return IsRowOf(item, GameKey::Action); });
    for (const bool takeIt : {false, true}) {
        PressKey(KeyCode::Return);
        PressKey(KeyCode::Space);
        RunFor(0.3f);
        ASSERT_TRUE(question->IsShown()) << "the key is not taken without a word";
        std::string shown;
        for (const Ref<TextLabel>& label : question->GetSceneObject()->GetComponentsInChildren<TextLabel>()) {
            shown += label->Text() + "\n";
        }
        EXPECT_NE(shown.find(Localized("key_attack")), std::string::npos) << shown;
        EXPECT_NE(shown.find(Localized("key_speech_skip")), std::string::npos) << shown;
        EXPECT_EQ(KeyOf(GameKey::Attack), KeyCode::Space) << "nothing is taken while the question is open";
        const std::string foot = question->GetTransform()->Find("Tips")->GetComponent<TextLabel>()->Text();
        const std::string returnKey = "[" + Localized("keycode_return") + "] ";
        EXPECT_NE(foot.find(returnKey + Localized("tip_select")), std::string::npos) << foot;
        EXPECT_NE(foot.find("[Esc] " + Localized("tip_back")), std::string::npos) << foot;
        if (!takeIt) Screenshot("controls_key_taken_question");

        if (takeIt) PressKey(KeyCode::LeftArrow);
        PressKey(KeyCode::Return);
        RunFor(0.3f);
        EXPECT_FALSE(question->IsShown()) << "the first Return answers";
        EXPECT_TRUE(Controls()->IsShown());
        EXPECT_FALSE(Controls()->IsLocked());
        const KeyCode theirs = takeIt ? KeyCode::None : KeyCode::Space;
        EXPECT_EQ(KeyOf(GameKey::Action), takeIt ? KeyCode::Space : KeyCode::F);
        EXPECT_EQ(KeyOf(GameKey::Attack), theirs);
        EXPECT_EQ(KeyOf(GameKey::SpeechSkip), theirs);
        EXPECT_TRUE(IsRowOf(Focused(Controls()), GameKey::Action)) << "the lit row stays lit";
    }
}

// A row given the key it has already keeps the others' hold on it: Attack shares Space with Skip speech.
TEST_F(ControlsByKeysPlayTest, TheSameKeyAgainTakesNothing) {
    PressDownUntil(Controls(), [](const auto& item) { return IsRowOf(item, GameKey::Attack); });
    PressKey(KeyCode::Return);
    PressKey(KeyCode::Space);
    RunFor(0.3f);
    EXPECT_FALSE(MireUI::GetWindow<UIDialogWindow>()->IsShown());
    EXPECT_FALSE(Controls()->IsLocked());
    EXPECT_EQ(KeyOf(GameKey::Attack), KeyCode::Space);
    EXPECT_EQ(KeyOf(GameKey::SpeechSkip), KeyCode::Space);
}

}  // namespace
}  // namespace hollowmere
