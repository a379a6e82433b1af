/*
 * Feeds made-up device events to the input system and reads back what each frame reports. Events
 * are queued with PostDeviceEvent and take effect at Input::BeginFrame, so a test controls exactly
 * which events fall between two frames. Input and Pads hold their state in statics, and closing
 * the devices after each test keeps held keys and plugged pads from reaching the next.
 */
#include <functional>

#include "engine/input/DeviceEvent.h"
#include "engine/input/Input.h"
#include "engine/input/SystemDevices.h"
#include "support/TemporaryListener.h"

namespace engine {
namespace {

constexpr int FIRST_PAD = -1;
constexpr int SECOND_PAD = -2;

// Called without events, it lets a frame pass in which nothing new happens, which ends presses,
// releases and motion of the frame before.
void Frame(std::initializer_list<DeviceEvent> events = {}) {
    for (const DeviceEvent& event : events) PostDeviceEvent(event);
    Input::BeginFrame();
}

// "pressed", "held" and "released" as P, H and R.
std::string StateOf(KeyCode key) {
    // The letters come in a fixed order, so a tap within one frame reads PHR, a key held on reads
    // H and an idle key gives an empty text.
    return Format("{}{}{}", Input::WasPressed(key) ? "P" : "", Input::IsHeld(key) ? "H" : "",
                  Input::WasReleased(key) ? "R" : "");
}

// Keys and pads that a test leaves held or plugged in are let go of at its end.
class InputTest : public testing::Test {
protected:
    void TearDown() override { SystemDevices::Close(); }
};

TEST_F(InputTest, StoredKeyCodesKeepTheirNumbersAndNames) {
    // Pins number and name together: a key inserted into the enum that shifts the ones after it
    // fails here.
    const std::pair<int, const char*> codes[] = {
        {9, "Tab"},         {27, "Escape"},   {49, "Alpha1"}, {96, "BackQuote"}, {97, "A"},
        {126, "Tilde"},     {261, "Keypad5"}, {282, "F1"},    {293, "F12"},      {300, "Numlock"},
        {304, "LeftShift"}, {313, "AltGr"},   {319, "Menu"},  {323, "Mouse0"},   {330, "JoystickButton0"},
    };
    for (const auto& [number, name] : codes) EXPECT_EQ(EnumName(static_cast<KeyCode>(number)), name);

    EXPECT_EQ(AllKeyCodes().front(), KeyCode::Backspace);
    EXPECT_TRUE(std::ranges::is_sorted(AllKeyCodes()));
    // Numbers that belong to no key, below, at zero and far above the range, must read as idle
    // instead of reaching outside the key state.
    for (int stored : {-1, 0, 9999}) EXPECT_EQ(StateOf(static_cast<KeyCode>(stored)), "");
}

TEST_F(InputTest, AKeyIsPressedOnceHoweverItRepeats) {
    Frame({KeyChanged{KeyCode::E, true}});
    EXPECT_EQ(StateOf(KeyCode::E), "PH");
    Frame();
    EXPECT_EQ(StateOf(KeyCode::E), "H");
    EXPECT_FALSE(Input::WasPressedOrRepeated(KeyCode::E));
    // A repeat arrives as another down event with no up before it. It counts for
    // WasPressedOrRepeated but is no new press.
    Frame({KeyChanged{KeyCode::E, true}});
    EXPECT_EQ(StateOf(KeyCode::E), "H");
    EXPECT_TRUE(Input::WasPressedOrRepeated(KeyCode::E));
    Frame({KeyChanged{KeyCode::E, false}});
    EXPECT_EQ(StateOf(KeyCode::E), "R");
}

TEST_F(InputTest, ATapWithinOneFrameIsNotLost) {
    Frame({KeyChanged{KeyCode::Mouse0, true}, KeyChanged{KeyCode::Mouse0, false}});
    // The key reads as held although its up event has already arrived, so code that only asks
    // IsHeld sees the tap too.
    EXPECT_EQ(StateOf(KeyCode::Mouse0), "PHR");
    Frame();
    EXPECT_FALSE(Input::IsAnyKeyHeld());
}

// Each frame shows a key change at most once each way, press first, and one key going down beside Ctrl, Shift and Alt;
// the rest waits, in order, for the frames after.
TEST_F(InputTest, SeveralTapsWithinOneFrameAreEachSeenInAFrameOfTheirOwn) {
    // The pad must be known before the case that taps its button.
    Frame({PadConnected{FIRST_PAD}});
    // All events of a case are posted at once. Then one frame begins per entry of frames, and
    // state is compared with that entry, so a last entry without presses shows that the queue has
    // run dry.
    const struct {
        const char* name;
        std::vector<DeviceEvent> events;
        std::function<std::string()> state;
        std::vector<std::string> frames;
    } cases[] = {
        {"three clicks",
         {KeyChanged{KeyCode::Mouse0, true}, KeyChanged{KeyCode::Mouse0, false}, KeyChanged{KeyCode::Mouse0, true},
          KeyChanged{KeyCode::Mouse0, false}, KeyChanged{KeyCode::Mouse0, true}, KeyChanged{KeyCode::Mouse0, false}},
         [] { return StateOf(KeyCode::Mouse0); },
         {"PHR", "PHR", "PHR", ""}},
        {"a held key let go and pressed again",
         {KeyChanged{KeyCode::E, true}, KeyChanged{KeyCode::E, false}, KeyChanged{KeyCode::E, true}},
         [] { return StateOf(KeyCode::E); },
         {"PHR", "PH", "H"}},
        {"Down, Down and Return typed between two frames",
         {KeyChanged{KeyCode::DownArrow, true}, KeyChanged{KeyCode::DownArrow, false},
          KeyChanged{KeyCode::DownArrow, true}, KeyChanged{KeyCode::DownArrow, false},
          KeyChanged{KeyCode::Return, true}, KeyChanged{KeyCode::Return, false}},
         [] { return StateOf(KeyCode::DownArrow) + "/" + StateOf(KeyCode::Return); },
         {"PHR/", "PHR/", "/PHR", "/"}},
        {"a click beside a key",
         {KeyChanged{KeyCode::E, true}, KeyChanged{KeyCode::Mouse0, true}, KeyChanged{KeyCode::Mouse0, false}},
         [] { return StateOf(KeyCode::E) + "/" + StateOf(KeyCode::Mouse0); },
         {"PH/", "H/PHR", "H/"}},
        {"a pad button tapped twice",
         {PadButtonChanged{FIRST_PAD, PadButton::South, true}, PadButtonChanged{FIRST_PAD, PadButton::South, false},
          PadButtonChanged{FIRST_PAD, PadButton::South, true}, PadButtonChanged{FIRST_PAD, PadButton::South, false}},
         [] {
             // Releases are left out here, so a pad button tapped within a frame reads PH where a
             // key would read PHR.
             return std::string(Pads::WasPressed(PadButton::South) ? "P" : "") +
                    (Pads::IsHeld(PadButton::South) ? "H" : "");
         },
         {"PH", "PH", ""}},
    };
    for (const auto& tapping : cases) {
        SCOPED_TRACE(tapping.name);
        for (const DeviceEvent& event : tapping.events) PostDeviceEvent(event);
        for (const std::string& expected : tapping.frames) {
            Input::BeginFrame();
            EXPECT_EQ(tapping.state(), expected);
        }
        // Some cases leave E down, which would hide its press in a later case.
        Frame({KeyChanged{KeyCode::E, false}});
    }

    // What came after the waiting change waits with it, so the pointer is where it was when each click came.
    Frame({MouseMoved{{10, 10}}, KeyChanged{KeyCode::Mouse0, true}, KeyChanged{KeyCode::Mouse0, false},
           MouseMoved{{20, 10}}, KeyChanged{KeyCode::Mouse0, true}, MouseMoved{{30, 10}}});
    // The first click fills this frame. The move to 20 still belongs to it, but the second press
    // must wait, and the move to 30 waits behind it.
    EXPECT_EQ(Input::MousePosition(), Vector2(20, 10));
    Frame();
    EXPECT_EQ(StateOf(KeyCode::Mouse0), "PH");
    EXPECT_EQ(Input::MousePosition(), Vector2(30, 10));
}

// Ctrl, Shift or Alt let go of in the frame where a key went down under it stays held to the frame's end, so the key
// is read with it, however the frames fell between the chord's keys; let go of alone, it goes at once.
TEST_F(InputTest, AModifierIsHeldThroughTheFrameOfTheKeyPressedUnderIt) {
    Frame({KeyChanged{KeyCode::LeftControl, true}});
    // Ctrl goes up last in the same frame, yet still reads as held there. Its release is shown one
    // frame later, as the R below.
    Frame({KeyChanged{KeyCode::A, true}, KeyChanged{KeyCode::A, false}, KeyChanged{KeyCode::LeftControl, false}});
    EXPECT_EQ(StateOf(KeyCode::A), "PHR");
    EXPECT_TRUE(Input::IsControlHeld());
    Frame();
    EXPECT_EQ(StateOf(KeyCode::LeftControl), "R");

    // With no other key pressed under it, Shift is not held back and shows its whole tap in one
    // frame.
    Frame({KeyChanged{KeyCode::LeftShift, true}, KeyChanged{KeyCode::LeftShift, false}});
    EXPECT_EQ(StateOf(KeyCode::LeftShift), "PHR");
}

TEST_F(InputTest, MotionWheelAndTextAddUpAndLastOneFrame) {
    // Gives the pointer a known start for the delta below, and shows that text typed while text
    // input is off is dropped.
    Frame({MouseMoved{{10, 10}}, TextTyped{"unwanted"}});
    EXPECT_EQ(Input::TypedText(), "");

    Input::SetTextInputActive(true);
    Frame({MouseMoved{{15, 10}}, MouseMoved{{15, 30}}, WheelTurned{{0, 1}}, WheelTurned{{0, 2}}, TextTyped{"a"},
           TextTyped{"ß"}});
    // Both moves add up: from (10, 10) by way of (15, 10) to (15, 30) makes (5, 20). The wheel
    // likewise sums 1 and 2 to 3.
    EXPECT_EQ(Input::MouseDelta(), Vector2(5, 20));
    EXPECT_EQ(Input::WheelDelta().y, 3);
    EXPECT_EQ(Input::TypedText(), "aß");

    Frame();
    // The position stays after the frame, while wheel and text start again from nothing.
    EXPECT_EQ(Input::MousePosition(), Vector2(15, 30));
    EXPECT_EQ(Input::WheelDelta().y, 0);
    EXPECT_EQ(Input::TypedText(), "");
}

TEST_F(InputTest, AShakyTriggerIsOnePress) {
    Frame({PadConnected{FIRST_PAD}});
    int presses = 0;
    // The count stays at 1 only if the dip from 0.55 to 0.45 is not taken for a release. Letting
    // go entirely, as below, is one.
    for (float pull : {0.3f, 0.55f, 0.45f, 0.55f}) {
        Frame({PadAxisMoved{FIRST_PAD, PadAxis::RightTrigger, pull}});
        presses += Pads::WasPressed(PadButton::RightTrigger);
    }
    EXPECT_EQ(presses, 1);

    Frame({PadAxisMoved{FIRST_PAD, PadAxis::RightTrigger, 0}});
    EXPECT_TRUE(Pads::WasReleased(PadButton::RightTrigger));
}

TEST_F(InputTest, TheActiveDeviceFollowsDeliberateUse) {
    std::vector<InputDevice> changes;
    // Declared after the list it writes to, so it is destroyed first.
    const TemporaryListener noteChange(Input::OnActiveDeviceChanged,
                                       [&](InputDevice device) { changes.push_back(device); });

    Frame({PadConnected{FIRST_PAD}, PadConnected{SECOND_PAD}, PadAxisMoved{FIRST_PAD, PadAxis::LeftX, 0.1f}});
    // Neither plugging in a pad nor a stick drifting by 0.1 makes a pad the active one.
    EXPECT_FALSE(Pads::LastActive());

    Frame({PadButtonChanged{SECOND_PAD, PadButton::South, true}, PadAxisMoved{SECOND_PAD, PadAxis::LeftX, -0.8f}});
    EXPECT_EQ(Pads::LastActive()->Id(), SECOND_PAD);
    // Asked without naming a pad, Pads answers for the last active one, and its south button also
    // shows as the key code JoystickButton0.
    EXPECT_EQ(Pads::Axis(PadAxis::LeftX), -0.8f);
    EXPECT_EQ(StateOf(KeyCode::JoystickButton0), "PH");

    // Unplugging sends no button release, so the held button has to be let go by the disconnection
    // itself. The active device then falls back to keyboard and mouse, which makes the second
    // change.
    Frame({PadDisconnected{SECOND_PAD}});
    EXPECT_FALSE(Pads::IsHeld(PadButton::South));
    EXPECT_EQ(changes, (std::vector{InputDevice::Pad, InputDevice::KeyboardAndMouse}));
}

}  // namespace
}  // namespace engine
