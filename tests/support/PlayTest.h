#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <source_location>
#include <string>

#include "engine/app/App.h"
#include "engine/assets/Assets.h"
#include "engine/input/DeviceEvent.h"
#include "engine/platform/Application.h"
#include "engine/render/Texture.h"
#include "support/LogWatcher.h"
#include "support/TemporaryFolder.h"

namespace engine {

class Component;
class SceneObject;

// Runs the real engine without a display, in a data folder of its own, with a fixed seed, date and frame length.
// An error in the log fails the test unless `log.ExpectError` names it. See docs/engine/play-tests.md.
class PlayTest : public testing::Test {
protected:
    static constexpr int FRAMES_PER_SECOND = 60;
    static constexpr float FRAME_SECONDS = 1.0f / FRAMES_PER_SECOND;
    static constexpr int TEST_PAD = -1;

    PlayTest();
    void TearDown() override;

    // Starts the engine. With the default settings there is no scene.
    void Boot(AppSettings settings = {});
    // Ends the run as quitting does. Only needed to look at what that leaves behind.
    void Shutdown();

    // Each frame a test runs first waits for the work other threads do for the game (see BackgroundWork.h).
    void Step(int frames = 1);
    void RunFor(float seconds);
    // Ends the test as failed if the condition does not hold within that much play time.
    void RunUntil(const std::function<bool()>& condition, float timeoutSeconds = 10,
                  std::source_location caller = std::source_location::current());

    // Drawing is slow without a graphics card, so frames skip it unless this turns it on.
    void SetDrawing(Drawing value) { drawing = value; }
    // Runs one frame that is drawn.
    void StepAndDraw();
    // Draws one frame and saves it as `name`.png in $HOLLOWMERE_SCREENSHOTS, or else in "screenshots" beside the
    // program.
    Picture Screenshot(const std::string& name);

    // Each of these runs one frame, the one that sees the change. Mouse buttons are keys too.
    void HoldKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    void TypeText(std::string text);
    void MoveMouse(Vector2 screenPoint);
    void TurnWheel(float notches);
    void ConnectPad(PadDescription description = {});
    void DisconnectPad();
    // The pad is connected on first use.
    void HoldButton(PadButton button);
    void ReleaseButton(PadButton button);
    void MoveLeftStick(Vector2 deflection);
    void MoveRightStick(Vector2 deflection);

    // Whole gestures, with a frame for each part.
    void PressKey(KeyCode key);
    void PressButton(PadButton button);
    void ClickAt(Vector2 screenPoint, KeyCode button = KeyCode::Mouse0);
    // A press and its release that one frame sees both of, as a quick tap or click often is.
    void TapKey(KeyCode key);
    void TapAt(Vector2 screenPoint, KeyCode button = KeyCode::Mouse0);
    // That many quick clicks, all of them within what one frame sees, as on a slow machine.
    void TapManyAt(Vector2 screenPoint, int taps);
    void Drag(Vector2 from, Vector2 to);

    // The first active object on a canvas whose path ends so, such as "Close" or "Chest/Close". None if there is none.
    static Ref<SceneObject> FindShown(std::string_view pathEnd);
    // Where a click lands in the middle of an element of the interface.
    static Vector2 CenterOnScreen(const Ref<Component>& element);
    // These aim at the middle of such an object, and throw if it is missing or the pointer would hit something else.
    void Hover(std::string_view pathEnd);
    void Click(std::string_view pathEnd, KeyCode button = KeyCode::Mouse0);
    // Whether the pointer at the middle of the element would hit it: it is on the screen, inside the view of the list
    // that holds it, and nothing lies over it.
    static bool IsHitAtItsMiddle(const Ref<SceneObject>& element);
    // Brings an element of a list into view as a player does, by turning the wheel over the list until the pointer at
    // its middle hits it. Throws at once, naming the element and what lies there instead, when it stays out of view.
    void ScrollIntoView(const Ref<SceneObject>& element);
    // Brings the element into view and clicks its middle.
    void ClickInView(const Ref<SceneObject>& element, KeyCode button = KeyCode::Mouse0);

    TemporaryHome home;
    LogWatcher log;
    // With HOLLOWMERE_LABEL_FAULTS set, a label fault in a screenshot fails the test, unless its fixture sets this:
    // one built on made-up rows without texts, or on a frame whose sizes are fixed without the game's fonts.
    bool labelFaultsExpected = false;

private:
    std::string contentFolder = Assets::ContentFolder();         // given back when the test ends
    PlatformKind platformKind = Application::GetPlatformKind();  // a test may play a console; given back
    void Send(DeviceEvent event);
    void MoveStick(PadAxis horizontal, PadAxis vertical, Vector2 deflection);

    bool isRunning = false;
    Drawing drawing = Drawing::Skipped;
};

}  // namespace engine
