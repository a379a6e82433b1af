/*
 * Drives the engine frame by frame for tests. The constructor pins language, seed, clock and date,
 * Boot starts the app, and TearDown stops it and gives back the global settings. Simulated input
 * is posted as device events, and a following frame lets the game see them. Step and StepAndDraw
 * both finish background work before a frame, so results do not depend on how fast other threads
 * run.
 */
#include "support/PlayTest.h"

#include <cstdio>
#include <iostream>

#include "engine/core/DateTime.h"
#include "engine/core/Environment.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Files.h"
#include "engine/render/Graphics.h"
#include "support/BackgroundWork.h"
#include "support/LabelFaults.h"

namespace engine {
namespace {

constexpr uint64_t SEED = 1;

// Connecting a pad that is there already changes nothing.
void EnsurePad(int padId) { PostDeviceEvent(PadConnected{padId}); }

std::string ScreenshotFolder() {
    const std::string chosen = Application::EnvironmentVariable("HOLLOWMERE_SCREENSHOTS");
    return chosen.empty() ? Path::Combine(Application::InstallFolder(), "screenshots") : chosen;
}

// Screenshots for a look at other sizes and languages: HOLLOWMERE_SCREEN_SIZE=1920x1080, HOLLOWMERE_LANGUAGE=de_DE.
void ApplyScreenSize(WindowSettings& window) {
    const std::string chosen = Application::EnvironmentVariable("HOLLOWMERE_SCREEN_SIZE");
    int width = 0;
    int height = 0;
    // Both numbers must be read and positive: "1920x1080" is taken, while "1920" yields one number
    // and leaves the window size as the settings had it.
    if (std::sscanf(chosen.c_str(), "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) return;
    window.width = width;
    window.height = height;
}

// With HOLLOWMERE_LABEL_FAULTS set, each screenshot also lists the labels that overrun, are cut short or show a
// text key, and fails on them, so that a run of every test at another size or language finds them all.
void CheckLabelFaults(const std::string& screenshot, bool expected) {
    // The variable only has to be set to something; its value is not looked at.
    if (Application::EnvironmentVariable("HOLLOWMERE_LABEL_FAULTS").empty()) return;
    for (const LabelFault& fault : FaultsOfShownLabels()) {
        std::cout << "[LabelFault] " << screenshot << " | " << fault.path << " | " << fault.text << " | " << fault.fault
                  << std::endl;
        // A fixture that expects faults still has them printed above, but does not fail on them.
        if (!expected) ADD_FAILURE() << "label fault in " << screenshot << ": " << testing::PrintToString(fault);
    }
}

std::string TestLanguage() {
    const std::string chosen = Application::EnvironmentVariable("HOLLOWMERE_LANGUAGE");
    return chosen.empty() ? "en_US" : chosen;
}

}  // namespace

PlayTest::PlayTest() {
    Environment::Override("LANGUAGE", TestLanguage());
    Random::SetSeed(SEED);
    Time::Reset();
    // The real clock reads the engine's own unscaled time, so it moves on with the frames a test
    // runs and not with the machine's clock.
    Time::SetRealClock(Time::UnscaledTimeAsDouble);
    DateTime::SetNow(DateTime(2030, 6, 15, 12));
}

void PlayTest::TearDown() {
    // The app stops first, while the test's content folder and platform are still in force. The
    // log watcher is a member and is destroyed after TearDown, so errors logged during the stop
    // are judged too.
    Shutdown();
    if (Assets::ContentFolder() != contentFolder) Assets::SetContentFolder(contentFolder);
    Application::SetPlatformKind(platformKind);
    DateTime::SetNow(std::nullopt);
    Time::Reset();
}

void PlayTest::Boot(AppSettings settings) {
    settings.window.headless = true;
    // A size from the environment wins over the one the test passed in its settings.
    ApplyScreenSize(settings.window);
    settings.audio = AudioOutput::Loopback;
    App::Start(settings);
    isRunning = true;
    // A real window hears where the pointer lies before the player does anything, so that a test's first move of
    // the mouse is a move, as each later one is, and takes the light back from the keys.
    PostDeviceEvent(MouseMoved{Vector2::ZERO});
}

void PlayTest::Shutdown() {
    // The flag is cleared as it is read, so TearDown can call this again after a test did, or
    // without any Boot.
    if (std::exchange(isRunning, false)) App::Stop();
}

void PlayTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        FinishBackgroundWork();
        App::RunFrame(FRAME_SECONDS, drawing);
    }
}

// Time is rounded to the nearest whole frame: 0.2 seconds are 12 frames, and 0.005 seconds are
// none.
void PlayTest::RunFor(float seconds) { Step(Math::RoundToInt(seconds * FRAMES_PER_SECOND)); }

void PlayTest::RunUntil(const std::function<bool()>& condition, float timeoutSeconds, std::source_location caller) {
    // The condition is tested before the first frame, so one that already holds costs no frame.
    // The default 10 seconds allow 600 frames, with a last test after the 600th.
    for (int framesLeft = Math::RoundToInt(timeoutSeconds * FRAMES_PER_SECOND); !condition(); --framesLeft) {
        if (framesLeft <= 0) {
            throw InvalidOperationException(Format("{}:{}: the condition did not hold within {} seconds",
                                                   caller.file_name(), caller.line(), timeoutSeconds));
        }
        Step();
    }
}

void PlayTest::StepAndDraw() {
    FinishBackgroundWork();
    // Draws whatever SetDrawing chose, and leaves that choice alone for later frames.
    App::RunFrame(FRAME_SECONDS, Drawing::On);
}

Picture PlayTest::Screenshot(const std::string& name) {
    StepAndDraw();
    // The frame has just run, so the labels checked are those in the picture. A fault does not
    // return early, and the picture is still saved.
    CheckLabelFaults(name, labelFaultsExpected);
    Picture picture = Graphics::CaptureScreen();
    Folder::Create(ScreenshotFolder());
    File::WriteBytes(Path::Combine(ScreenshotFolder(), name + ".png"), picture.EncodePng());
    return picture;
}

void PlayTest::HoldKey(KeyCode key) { Send(KeyChanged{key, true}); }

void PlayTest::ReleaseKey(KeyCode key) { Send(KeyChanged{key, false}); }

void PlayTest::TypeText(std::string text) { Send(TextTyped{std::move(text)}); }

void PlayTest::MoveMouse(Vector2 screenPoint) { Send(MouseMoved{screenPoint}); }

void PlayTest::TurnWheel(float notches) { Send(WheelTurned{{0, notches}}); }

void PlayTest::ConnectPad(PadDescription description) { Send(PadConnected{TEST_PAD, std::move(description)}); }

void PlayTest::DisconnectPad() { Send(PadDisconnected{TEST_PAD}); }

void PlayTest::HoldButton(PadButton button) {
    // The connection is only queued here, so it reaches the game ahead of the button and costs no
    // frame of its own.
    EnsurePad(TEST_PAD);
    Send(PadButtonChanged{TEST_PAD, button, true});
}

void PlayTest::ReleaseButton(PadButton button) { Send(PadButtonChanged{TEST_PAD, button, false}); }

void PlayTest::MoveLeftStick(Vector2 deflection) { MoveStick(PadAxis::LeftX, PadAxis::LeftY, deflection); }

void PlayTest::MoveRightStick(Vector2 deflection) { MoveStick(PadAxis::RightX, PadAxis::RightY, deflection); }

void PlayTest::PressKey(KeyCode key) {
    HoldKey(key);
    ReleaseKey(key);
}

void PlayTest::PressButton(PadButton button) {
    HoldButton(button);
    ReleaseButton(button);
}

// Takes three frames: one for the move, one for the press and one for the release.
void PlayTest::ClickAt(Vector2 screenPoint, KeyCode button) {
    MoveMouse(screenPoint);
    PressKey(button);
}

void PlayTest::TapKey(KeyCode key) {
    // Posted without a frame; ReleaseKey then posts the release and runs the single frame that
    // sees both.
    PostDeviceEvent(KeyChanged{key, true});
    ReleaseKey(key);
}

void PlayTest::TapAt(Vector2 screenPoint, KeyCode button) {
    MoveMouse(screenPoint);
    TapKey(button);
}

void PlayTest::TapManyAt(Vector2 screenPoint, int taps) {
    MoveMouse(screenPoint);
    for (int tap = 0; tap < taps; ++tap) {
        PostDeviceEvent(KeyChanged{KeyCode::Mouse0, true});
        PostDeviceEvent(KeyChanged{KeyCode::Mouse0, false});
    }
    Step();
}

void PlayTest::Drag(Vector2 from, Vector2 to) {
    MoveMouse(from);
    HoldKey(KeyCode::Mouse0);
    // The stop halfway gives the game two moves with the button held: from (0, 0) to (100, 0) it
    // passes through (50, 0). The whole drag takes five frames.
    MoveMouse((from + to) / 2);
    MoveMouse(to);
    ReleaseKey(KeyCode::Mouse0);
}

void PlayTest::Send(DeviceEvent event) {
    PostDeviceEvent(std::move(event));
    Step();
}

void PlayTest::MoveStick(PadAxis horizontal, PadAxis vertical, Vector2 deflection) {
    EnsurePad(TEST_PAD);
    // Both axes change before the one frame that Send runs, so no frame sees a stick moved along
    // one axis only.
    PostDeviceEvent(PadAxisMoved{TEST_PAD, horizontal, deflection.x});
    Send(PadAxisMoved{TEST_PAD, vertical, deflection.y});
}

}  // namespace engine
