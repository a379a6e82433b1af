/*
 * Plays keyboard, mouse and pad input through the game's input layer and checks what comes out:
 * presses, directions, icons, tips, focus, cursor and rumble. The first group of tests runs on a
 * bare window stage, some with a small window of two buttons, and the second on a booted game,
 * because it needs stored settings and a real pointer. Input advances by frames, so a press is
 * visible only in the frame it begins, and the tests read it straight after the helper that caused
 * it. Whichever device was used last decides which icons and tips are shown.
 */
#include "engine/assets/Assets.h"
#include "engine/input/Pad.h"
#include "engine/platform/Cursor.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/text/TextLabel.h"
#include "game/gameflow/GameSettings.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/input/ControllerIconLibrary.h"
#include "game/ui/framework/input/CursorController.h"
#include "game/ui/framework/input/GameBindings.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/input/VirtualCursor.h"
#include "game/ui/framework/windows/MireWindowsStackController.h"
#include "support/TemporaryListener.h"
#include "support/game/GamePlayTest.h"
#include "support/game/WindowTest.h"

namespace hollowmere {

class KeyedWindow : public MireWindow<MireWidgetDataBase> {
public:
    int clicks = 0;

    void CountClick() { ++clicks; }
    void TestDraw() override {}
};
// Registers the class and method by name, which lets the layout below refer to KeyedWindow and
// bind onClick to CountClick.
REFLECT(KeyedWindow, MireWindowBase) { METHOD(CountClick); }

namespace {

// Accept sits above Cancel, so focus starts on Accept and one step down reaches Cancel. Only
// Cancel is wired to the click counter.
constexpr auto KEYED_WINDOW = R"(
extends: kit/window
KeyedWindow: {closeButton: Frame/Header/Close}
children:
  Frame: {rect: {size: [200, 120]}}
  Frame/Header/Title: {LocalizedLabel: key_in_game_menu}
  Frame/Content:
    children:
      Accept: {extends: kit/button, rect: top, children: {Label: {LocalizedLabel: tip_accept}}}
      Cancel:
        extends: kit/button
        rect: bottom
        MireButton: {onClick: /.CountClick}
        children: {Label: {LocalizedLabel: tip_cancel}}
)";

class GameInput : public WindowTest {
protected:
    Ref<KeyedWindow> Open() {
        const Ref<KeyedWindow> window = AddToRoot(KEYED_WINDOW)->GetComponent<KeyedWindow>();
        window->Open(nullptr);
        Step();
        return window;
    }

    // Steps first and reads afterwards, so a press already showing when it is called is not
    // counted. Each frame adds 0 or 1.
    int CountPresses(GameKey key, float seconds) {
        int presses = 0;
        for (int frame = 0; frame < Math::RoundToInt(seconds * FRAMES_PER_SECOND); ++frame) {
            Step();
            presses += MireInput::GetKeyDown(key);
        }
        return presses;
    }
};

TEST_F(GameInput, SwitchingInputOffForgetsTheLastFrame) {
    HoldKey(KeyCode::D);
    ASSERT_TRUE(MireInput::GetKeyDown(GameKey::Right));
    // D stays held throughout, so the silence comes from the switch and not from a release.
    MireInput::SetInputActivity(false);
    Step();
    EXPECT_FALSE(MireInput::AnyKeyDown() || MireInput::IsAnyKey());
    EXPECT_EQ(MireInput::GetDirection(), Vector2());
}

TEST_F(GameInput, AKeyThatWaitsForReleaseIsSilentUntilItsNextPress) {
    HoldKey(KeyCode::E);
    // Silences the key at once, even in the frame of its own press, and for as long as it stays
    // down. Only the release arms it again.
    MireInput::WaitForRelease(GameKey::Interaction);
    EXPECT_FALSE(MireInput::GetKeyDown(GameKey::Interaction));
    Step(3);
    EXPECT_FALSE(MireInput::GetKey(GameKey::Interaction));
    ReleaseKey(KeyCode::E);
    HoldKey(KeyCode::E);
    EXPECT_TRUE(MireInput::GetKeyDown(GameKey::Interaction));
}

TEST_F(GameInput, ThreeQuickClicksAreOneDoubleClick) {
    // The second click completes a pair and uses it up. If it also counted as the start of
    // another, the third click would report a second double click.
    for (const bool expected : {false, true, false}) {
        HoldKey(KeyCode::Mouse0);
        EXPECT_EQ(MireInput::GetKeyDown(GameKey::DoubleClick), expected);
        ReleaseKey(KeyCode::Mouse0);
    }
}

TEST_F(GameInput, TheStickPressesAnewAfterEasingOffAndRepeatsWhileHeld) {
    // The stick presses at 0.5, and going further to 0.9 is the same press. Easing off to 0.6 ends
    // that press although the stick is still past 0.5, so the rise to 0.75 is a new one without a
    // return to the centre.
    for (const auto& [x, isPress] :
         {std::pair{0.3f, false}, {0.5f, true}, {0.9f, false}, {0.6f, false}, {0.75f, true}}) {
        MoveLeftStick({x, 0});
        EXPECT_EQ(MireInput::GetKeyDown(GameKey::Right), isPress) << x;
    }
    // Centring the stick for a second keeps the presses above from affecting the repeat timing
    // below.
    MoveLeftStick({});
    RunFor(1);
    MoveLeftStick({1, 0});
    // The first press falls in the frame of the move itself, before counting starts. The repeat
    // then waits longer than 0.35 seconds and fires three times in the next 0.35.
    EXPECT_EQ(CountPresses(GameKey::Right, 0.35f), 0);
    EXPECT_EQ(CountPresses(GameKey::Right, 0.35f), 3);
}

TEST_F(GameInput, TheTouchpadStandsInForBackOnASonyPad) {
    // Declared before the listener, whose lambda refers to it, so that it outlives the listener.
    int changes = 0;
    const TemporaryListener countChanges(MireInput::OnInputChanged, [&] { ++changes; });
    ConnectPad({.family = PadFamily::DualShock, .hasTouchpad = true});
    HoldButton(PadButton::Back);
    EXPECT_FALSE(MireInput::GetKey(GameKey::CharacterWindow));
    HoldButton(PadButton::Touchpad);
    EXPECT_TRUE(MireInput::GetKeyDown(GameKey::CharacterWindow));
    DisconnectPad();
    EXPECT_FALSE(MireInput::IsGamepadActive());
    // One change when the pad takes over and one when it is unplugged; the button presses between
    // them add none.
    EXPECT_EQ(changes, 2);
    MireInput::OnInputChanged.Clear();
}

TEST_F(GameInput, EveryPadBindingShowsItsOwnButton) {
    using View = ControllerIconViewType;
    for (const View view : {View::Xbox, View::DualShock, View::DualSense, View::JoyCon}) {
        ControllerIconLibrary::SetForcedView(view);
        // Made anew for each view, since different pad families may share an icon.
        OrderedMap<std::string, GamepadButton> buttonByIcon;
        for (const Ref<GamepadBinding>& binding : MireInput::GetGameBindings()->gamepadBindings) {
            for (const GameKeyIconType type : {GameKeyIconType::Default, GameKeyIconType::Inactive}) {
                const std::string icon = ControllerIconLibrary::Instance()->GetIcon(binding->gameKey, type);
                EXPECT_TRUE(Assets::Exists<Sprite>(icon)) << icon;
                // TryAdd keeps the first button seen for an icon. Two game keys on the same button
                // may share a picture, but a second button with that picture fails the comparison.
                buttonByIcon.TryAdd(icon, binding->gamepadButton);
                EXPECT_EQ(buttonByIcon[icon], binding->gamepadButton) << icon;
            }
        }
    }
}

// The keys are bound anew from the settings, with the pad in the player's hands as often as not.
TEST_F(GameInput, NewKeyIconsShowWithTheKeyboardAndLeaveAPadInUseWithItsOwn) {
    ConnectPad();
    ControllerIconLibrary::UpdateStandaloneIcons();
    EXPECT_EQ(ControllerIconLibrary::GetIconId(GameKey::DpadLeft, {}, false), "<sprite name=\"pad_left\">");

    // Any key hands control back to the keyboard; W is pressed only for that, and the icon asked
    // for is that of Interaction.
    PressKey(KeyCode::W);
    ControllerIconLibrary::UpdateStandaloneIcons();
    EXPECT_EQ(ControllerIconLibrary::GetIconId(GameKey::Interaction, {}, false), "[E]");
}

// A tip that steps a value names the arrow that a player presses first, not the letter bound before it, and the
// letter again once the arrow is bound to something else.
TEST_F(GameInput, ASteppingTipNamesTheArrowWhileTheArrowStillStepsAndThePadsButtonWithAPad) {
    EXPECT_EQ(MireGameKeyTip::StepLeft(GameKey::Left, "-", true, false).ToString(), "[←] -");
    EXPECT_EQ(MireGameKeyTip::StepRight(GameKey::DpadRight, "+", true, false).ToString(), "[→] +");

    const auto isLeftArrow = [](const Ref<KeyBinding>& binding) { return binding->keyCode == KeyCode::LeftArrow; };
    // With the arrow bound elsewhere, A is the key that still steps left, so the tip falls back to
    // it.
    MireInput::GetGameBindings()->keyBindings.Find(isLeftArrow)->gameKey = GameKey::Interaction;
    EXPECT_EQ(MireGameKeyTip::StepLeft(GameKey::Left, "-", true, false).ToString(), "[A] -");

    ConnectPad();
    ControllerIconLibrary::UpdateStandaloneIcons();
    EXPECT_EQ(MireGameKeyTip::StepRight(GameKey::DpadRight, "+", true, false).ToString(),
              "<sprite name=\"pad_right\">+");
}

TEST_F(GameInput, BackClosesOnlyTheTopWindow) {
    const Ref<KeyedWindow> lower = Open();
    // The second window covers the first, so the first Escape must uncover the lower one and the
    // second Escape must close it.
    Open();
    PressKey(KeyCode::Escape);
    EXPECT_TRUE(lower->IsShownAndTop());
    PressKey(KeyCode::Escape);
    EXPECT_FALSE(MireWindowsStackController::HasAnyModalWindowOpened());
}

// At the keyboard a window's foot names the keys; a pad puts its own buttons there, and a key brings the names back.
TEST_F(GameInput, APadBringsItsTipsAndFocusAndAKeyTakesThemAway) {
    const Ref<KeyedWindow> window = Open();
    const auto focused = [&] { return window->GetGamepadNavigationController()->FocusedItem()->Name(); };
    const std::string keyboardTips = "[Enter] " + Localized("tip_select") + "  [Esc] " + Localized("tip_back");
    EXPECT_EQ(Shown<TextLabel>("Tips")->Text(), keyboardTips);

    // The bumper serves only to bring the pad into use: focus is still on the first button
    // afterwards.
    PressButton(PadButton::LeftBumper);
    RunFor(0.3f);
    EXPECT_EQ(Shown<TextLabel>("Tips")->Text(), "<sprite name=\"pad_a\">" + Localized("tip_select") +
                                                    "  <sprite name=\"pad_b\">" + Localized("tip_back"));
    EXPECT_EQ(focused(), "Accept");

    const Ref<Transform> frame = FindShown("Focus/Frame")->GetTransform();
    const float start = frame->Position().y;
    PressButton(PadButton::Down);
    // Read just after the press, while the frame is still sliding down. The strict comparison
    // below fails if the frame jumps to its goal at once or doesn't move at all.
    const float underWay = frame->Position().y;
    RunFor(0.3f);
    EXPECT_TRUE(start > underWay && underWay > frame->Position().y);
    // South clicks the focused button, which is Cancel after the step down, so the count also
    // proves where the focus went.
    PressButton(PadButton::South);
    EXPECT_EQ(window->clicks, 1);

    // A second window opens on top and East closes it again. Focus must return to Cancel, where it
    // was left, and not start over at Accept.
    Open();
    PressButton(PadButton::East);
    EXPECT_EQ(focused(), "Cancel");
    RunFor(0.3f);
    Screenshot("pad-tips");

    PressKey(KeyCode::E);
    EXPECT_EQ(Shown<TextLabel>("Tips")->Text(), keyboardTips);
    EXPECT_FALSE(FindShown("Focus/Frame"));

    // The arrow keys bring a focus of their own, framed as the pad's was.
    PressKey(KeyCode::DownArrow);
    RunFor(0.3f);
    EXPECT_TRUE(FindShown("Focus/Frame"));
}

TEST_F(GameInput, AVirtualCursorStopsAtTheEdge) {
    const Ref<SceneObject> cursor = AddToRoot(R"(
Collider2D:
GUIVirtualCursor: {minSpeed: 400, maxSpeed: 800, cursorVisualPairs: [[Default, Arrow]]}
children: {Arrow: {}}
)");
    EXPECT_FALSE(FindShown("Arrow"));
    // The cursor's visual stays hidden until the object is switched on.
    cursor->SetActive(true);
    MoveLeftStick({-1, 0});
    RunFor(2);
    // Two seconds of full push to the left must end exactly on the edge, not at a negative
    // position.
    EXPECT_EQ(cursor->GetTransform()->Position().x, 0);
}

TEST_F(GameInput, VibrationShakesThePadWithBothMotors) {
    ConnectPad();
    Step();

    MireInput::Vibrate(0.6f, 0.25f);

    ASSERT_EQ(Pads::All().Count(), 1);
    const PadRumble& rumble = Pads::All().First()->LastRumble();
    // Vibrate takes a single strength, which goes to both motors, and a duration; the values
    // arrive unchanged, so exact comparison holds.
    EXPECT_EQ(rumble.lowMotor, 0.6f);
    EXPECT_EQ(rumble.highMotor, 0.6f);
    EXPECT_EQ(rumble.seconds, 0.25f);
}

using InputInPlay = GamePlayTest;

TEST_F(InputInPlay, StoredBindingsKeepBothWasdAndTheArrows) {
    BootToMenu();
    // Stores the bindings in use before the defaults are applied. Both keys must then still give
    // up, so neither may have replaced the other as the one key for that direction.
    GameSettings::Instance()->SaveCurrentGameBindings();
    GameSettings::Instance()->ApplyDefaultGameBindings();
    for (const KeyCode key : {KeyCode::W, KeyCode::UpArrow}) {
        HoldKey(key);
        EXPECT_EQ(MireInput::GetDirection(), Vector2(0, 1));
        // Released before the next key is tried, so that W can't answer for the arrow.
        ReleaseKey(key);
    }
}

TEST_F(InputInPlay, ThePointerShowsTheLatestRequestAndHidesAtRest) {
    // Serves only as the identity under which a cursor request is added and later withdrawn.
    struct Changer : Object, ICursorChanger {};
    StartNewGame();
    const Ref<Changer> changer = New<Changer>();
    const CursorImage arrow = Cursor::Image();
    CursorUtils::AddCursorState(changer, CursorType::BuildingModeMove);
    EXPECT_NE(Cursor::Image().pixels, arrow.pixels);
    // Withdrawing the only request brings back the pointer that was shown before it.
    CursorUtils::RemoveCursorState(changer);
    EXPECT_EQ(Cursor::Image().pixels, arrow.pixels);

    GameSettings::Instance()->cursorMode = GameCursorMode::Software150;
    CursorController::UpdateCursorState();
    // The mode enlarges the pointer by half: an arrow 32 pixels wide would become 32 * 3 / 2 = 48.
    // Multiplying first keeps the whole-number division from losing the half.
    EXPECT_EQ(Cursor::Image().width, arrow.width * 3 / 2);

    // After 4.1 seconds without movement the pointer is hidden, and the first movement shows it
    // again.
    RunFor(4.1f);
    EXPECT_FALSE(Cursor::IsVisible());
    MoveMouse({7, 7});
    EXPECT_TRUE(Cursor::IsVisible());
}

}  // namespace
}  // namespace hollowmere
