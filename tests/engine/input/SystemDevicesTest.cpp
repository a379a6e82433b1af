/*
 * Pushes raw SDL events and a virtual SDL joystick through the window's event handling and checks
 * what the input system makes of them. Each step delivers its event, lets the window translate the
 * queue and then begins an input frame, in that order, so that the result can be read at once.
 */
#include <SDL2/SDL.h>

#include "engine/input/Input.h"
#include "engine/input/SystemDevices.h"
#include "engine/platform/Window.h"

namespace engine {
namespace {

// Feeds SDL as a driver would, to cover the translation that injected events pass by.
class SystemDevicesTest : public testing::Test {
protected:
    // The height matters to the mouse tests: y is flipped against the last row, 360 - 1 = 359.
    void SetUp() override { Window::Open({.width = 640, .height = 360, .headless = true}); }
    void TearDown() override {
        Window::Close();
        SystemDevices::Close();
    }

    static void Frame() {
        Window::HandleEvents();
        Input::BeginFrame();
    }

    static void Deliver(SDL_Event event) {
        // SDL copies the event into its queue, so passing the address of a local is fine.
        SDL_PushEvent(&event);
        Frame();
    }

    static void SetKey(SDL_Scancode position, SDL_Keycode printed, bool down) {
        Deliver({.key = {.type = down ? SDL_KEYDOWN : SDL_KEYUP, .state = down, .keysym = {position, printed}}});
    }
};

TEST_F(SystemDevicesTest, EveryLayoutReachesTheDefaultKeys) {
    // A printed Latin letter decides the key, as with the German Z. Where the print is a sign such
    // as & or a Cyrillic letter, the position on the keyboard decides.
    const std::tuple<SDL_Scancode, SDL_Keycode, KeyCode> cases[] = {
        {SDL_SCANCODE_Y, 'z', KeyCode::Z},       // German
        {SDL_SCANCODE_1, '&', KeyCode::Alpha1},  // French
        {SDL_SCANCODE_W, U'ц', KeyCode::W},      // Russian
        {SDL_SCANCODE_0, '0', KeyCode::Alpha0},
        {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KeyCode::Escape},
        {SDL_SCANCODE_KP_9, SDLK_KP_9, KeyCode::Keypad9},
        {SDL_SCANCODE_F12, SDLK_F12, KeyCode::F12},
        {SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KeyCode::LeftShift},
    };
    for (const auto& [position, printed, key] : cases) {
        SetKey(position, printed, true);
        EXPECT_TRUE(Input::WasPressed(key)) << EnumName(key);
        // The release must find the key that this position pressed. Going by the new print would
        // release Q and leave the first key held.
        SetKey(position, 'q', false);  // the layout changed meanwhile
        EXPECT_FALSE(Input::IsAnyKeyHeld()) << EnumName(key);
    }
}

TEST_F(SystemDevicesTest, TheMouseCountsFromTheBottomLeft) {
    Deliver(
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED, .x = 5, .y = 0}});

    // No motion came before, so the button event's own position has to move the pointer. SDL's top
    // row, y = 0, becomes 359.
    EXPECT_EQ(Input::MousePosition(), Vector2(5, 359));
    EXPECT_TRUE(Input::WasPressed(KeyCode::Mouse1));
}

// A pointer set down elsewhere by the window system, not moved by hand, still moves: the hover follows it.
TEST_F(SystemDevicesTest, EveryMotionOfThePointerCountsAsAMove) {
    // The relative motion fields stay zero, so the delta can only come from comparing positions.
    const auto moveTo = [](int x, int y) { Deliver({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}); };
    moveTo(10, 10);
    for (const auto& [x, y] : {std::pair{30, 10}, std::pair{30, 50}, std::pair{2, 7}}) {
        const Vector2 before = Input::MousePosition();
        moveTo(x, y);
        EXPECT_EQ(Input::MousePosition(), Vector2(x, 359 - y));
        EXPECT_EQ(Input::MouseDelta(), Input::MousePosition() - before) << x << ", " << y;
    }
    moveTo(2, 7);
    EXPECT_EQ(Input::MouseDelta(), Vector2::ZERO) << "a report of where it lies is no move";
}

TEST_F(SystemDevicesTest, APadIsPluggedInUsedAndUnplugged) {
    // SDL drops joystick events while no window has the focus unless this hint is set.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SystemDevices::OpenPads();
    // Static, because SDL takes a plain function pointer and a lambda that becomes one can't
    // capture a local.
    static int lowMotorSpeed = 0;
    const SDL_VirtualJoystickDesc description = {
        .version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
        .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
        .naxes = SDL_CONTROLLER_AXIS_MAX,
        .nbuttons = SDL_CONTROLLER_BUTTON_MAX,
        .Rumble =
            [](void*, Uint16 low, Uint16) {
                lowMotorSpeed = low;
                return 0;
            },
    };
    const int index = SDL_JoystickAttachVirtualEx(&description);
    // The engine opens the new pad in this frame. Before that, SDL would find no open joystick for
    // the instance id.
    Frame();
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(joystick, nullptr);

    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_X, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    Frame();
    const Ref<Pad> pad = Pads::LastActive();
    ASSERT_TRUE(pad);
    EXPECT_TRUE(pad->WasPressed(PadButton::West));
    // SDL counts a stick pushed up as negative, while the engine's y points up, so the lowest axis
    // value becomes +1.
    EXPECT_EQ(pad->LeftStick(), Vector2(0, 1));

    pad->Rumble({.lowMotor = 2, .seconds = 1});
    // A strength of 2 is clamped to full speed; scaled without that, it would not fit SDL's 16
    // bits.
    EXPECT_EQ(lowMotorSpeed, SDL_MAX_UINT16);

    SDL_JoystickDetachVirtual(index);
    Frame();
    // The test still holds a Ref, so the pad object outlives its place in the list and can be
    // asked for its buttons.
    EXPECT_FALSE(Pads::All().Contains(pad));
    EXPECT_FALSE(pad->IsHeld(PadButton::West));
}

}  // namespace
}  // namespace engine
