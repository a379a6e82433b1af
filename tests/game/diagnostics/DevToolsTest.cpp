/*
 * Exercises the developer switches, the channel log, the cheat flags and the small helper widgets
 * and windows of the developer tools. The switches and the log channels are kept in the
 * preferences, but what is read back can differ from what is stored: the switches read as off, and
 * the channels count only when the run has the developer tools argument. The widget tests spawn an
 * object from a scene description, call its methods or click handlers directly and then look at
 * labels, active objects and interactable buttons.
 */
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/text/TextLabel.h"
#include "game/diagnostics/DevUtils.h"
#include "game/diagnostics/RuntimeDevApi.h"
#include "game/diagnostics/devtools/DevWindows.h"
#include "game/diagnostics/devtools/SimpleObjectSwitcher.h"
#include "game/diagnostics/devtools/UIPlaygroundTeleportBtn.h"
#include "game/ui/framework/controls/MireButton.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

using DevToolsTest = SceneTest;

// A shipped build stores what a developer sets, but reads each switch as off.
TEST_F(DevToolsTest, TheSwitchesAreStoredButReadAsOff) {
    // One row of the table: the preference key with its setter and getter. Plain function pointers
    // suffice because the switches are static functions.
    struct Switch {
        const char* key;
        void (*set)(bool);
        bool (*get)();
    };
    const Switch switches[] = {
        {DevUtils::KEY_SKIP_MAIN_SCENE, DevUtils::SetSkipMainScene, DevUtils::SkipMainScene},
        {DevUtils::KEY_AUTO_SELECT_WGO, DevUtils::SetAutoSelectWgo, DevUtils::AutoSelectWgo},
        {DevUtils::KEY_AUTO_SELECT_CONSTRUCTOR_PART, DevUtils::SetAutoSelectConstructorPart,
         DevUtils::AutoSelectConstructorPart},
        {DevUtils::KEY_ENABLE_ANALYZER, DevUtils::SetEnableAnalyzer, DevUtils::EnableAnalyzer},
        {DevUtils::SKIP_QUEST_AUTO_START, DevUtils::SetSkipQuestAutoStart, DevUtils::SkipQuestAutoStart},
        {DevUtils::KEY_SKIP_CAMERA_ANIMATION, DevUtils::SetSkipCameraAnimation, DevUtils::SkipCameraAnimation},
        {DevUtils::KEY_SIMULATE_FESTIVAL_DEMO, DevUtils::SetSimulateFestivalDemo, DevUtils::SimulateFestivalDemo},
    };
    for (const Switch& devSwitch : switches) {
        SCOPED_TRACE(devSwitch.key);
        devSwitch.set(true);
        // The fallback of -1 is neither 0 nor 1, so a setter that writes nothing, or writes under
        // another key, fails here.
        EXPECT_EQ(Preferences::GetInt(devSwitch.key, -1), 1);
        // The stored value is 1 at this point, so the getter must be ignoring it, not merely
        // finding it unset.
        EXPECT_FALSE(devSwitch.get());
        devSwitch.set(false);
        EXPECT_EQ(Preferences::GetInt(devSwitch.key, -1), 0);
    }
    // This key is stored the other way round: not in use is written as 1, under a name that says
    // disabled. The pixel size of 2 and the world upscale below go with it.
    DevUtils::SetNativeCameraInUse(false);
    EXPECT_EQ(Preferences::GetInt(DevUtils::KEY_NATIVE_CAMERA_DISABLED), 1);
    EXPECT_EQ(DevUtils::PixelSize(), 2);
    EXPECT_TRUE(DevUtils::IsWorldUpscaleEnabled());
    EXPECT_FALSE(DevUtils::IsFestivalDemoActive());
    EXPECT_EQ(DevUtils::GetTextureGndPostfix(true), "-gnd");
    EXPECT_EQ(DevUtils::GetTextureShPostfix(false), "_sh");
}

// The channel log stays silent unless the run was started with the developer tools.
TEST_F(DevToolsTest, TheChannelLogWritesOnlyItsChannelsWithTheDeveloperTools) {
    // Three channels with one bit each: 1 + 2 + 4 = 7.
    EXPECT_EQ(DevUtils::GetAllLogChannelsMask(), 7);
    EXPECT_EQ(FeatureLog::Tag(LogChannel::Conveyor), "conveyor");

    // Sets only the bit of the zombie channel, which is 1, and stores it even without the
    // developer tools.
    DevUtils::SetZombieLog(true);
    EXPECT_EQ(Preferences::GetInt(DevUtils::KEY_LOG_CHANNELS), 1);
    LogCapture captured;
    FeatureLog::Log(LogChannel::Zombie, "silent");
    EXPECT_EQ(captured.Count(), 0) << "without the developer tools every channel reads off";

    // The arguments belong to the whole process, so they are kept here and put back at the end for
    // the tests that follow.
    const std::vector<std::string> arguments = Application::Arguments();
    Application::SetArguments({"hollowmere", DevUtils::DEVELOPER_TOOLS_ARGUMENT});
    // Toggling adds the fighting bit to the stored zombie bit, 1 + 2 = 3. The conveyor bit stays
    // unset.
    DevUtils::ToggleLogChannel(LogChannel::Fighting);
    EXPECT_EQ(DevUtils::EnabledLogChannels(), 3);
    // The optional last argument ends up behind the word Context; the warning below has none and
    // its line ends with the message.
    FeatureLog::Log(LogChannel::Zombie, "rises", "grave 4");
    FeatureLog::Warn(LogChannel::Fighting, "blocked");
    // Severity does not help a message through: even an error is dropped while its channel is off.
    FeatureLog::Error(LogChannel::Conveyor, "jammed");
    EXPECT_TRUE(captured.Contains(LogLevel::Message, "#zombie# rises. Context: grave 4"));
    EXPECT_TRUE(captured.Contains(LogLevel::Warning, "#fighting# blocked"));
    EXPECT_FALSE(captured.Contains("jammed")) << "the conveyor channel is off";
    Application::SetArguments(arguments);
}

// Every flag is raised first, so one that ClearCheatFlags forgets still reads true and fails the
// joined check. A new cheat flag needs a line in both places.
TEST_F(DevToolsTest, ClearingTheCheatFlagsClearsAllSix) {
    RuntimeDevApi::SetFreeCraftHeld(true);
    RuntimeDevApi::SetGiveNeedsHeld(true);
    RuntimeDevApi::SetJumpHeld(true);
    RuntimeDevApi::SetFastSpeedHeld(true);
    RuntimeDevApi::SetFreeTechHeld(true);
    RuntimeDevApi::SetCheatAddComboHeld(true);
    RuntimeDevApi::ClearCheatFlags();
    EXPECT_FALSE(RuntimeDevApi::FreeCraftHeld() || RuntimeDevApi::GiveNeedsHeld() || RuntimeDevApi::JumpHeld() ||
                 RuntimeDevApi::FastSpeedHeld() || RuntimeDevApi::FreeTechHeld() || RuntimeDevApi::CheatAddComboHeld());
    EXPECT_FALSE(RuntimeDevApi::IsGodMode());
}

// The switcher starts in front of the first entry, so the first step forward lands on A and not on
// B. From A a step back wraps to C, index 2 counted from zero, and a step forward from there wraps
// to A again.
TEST_F(DevToolsTest, TheSwitcherShowsOneObjectAtATimeAndWrapsAround) {
    const Ref<SceneObject> root = Spawn("children: {A: {}, B: {}, C: {}}\nSimpleObjectSwitcher: {}");
    const Ref<SimpleObjectSwitcher> switcher = root->GetComponent<SimpleObjectSwitcher>();
    for (const char* name : {"A", "B", "C"}) switcher->controlObjects.Add({At(root, name), nullptr});
    // Joins the names of all active children, so a result of one letter also proves that the other
    // two are hidden.
    const auto shown = [&] {
        std::string names;
        for (const char* name : {"A", "B", "C"}) {
            if (At(root, name)->IsActiveSelf()) names += name;
        }
        return names;
    };

    switcher->SwitchToNextObject();
    EXPECT_EQ(shown(), "A");
    switcher->SwitchToPreviousObject();
    EXPECT_EQ(shown(), "C");
    EXPECT_EQ(switcher->CurrentItemIndex(), 2);
    switcher->SwitchToNextObject();
    EXPECT_EQ(shown(), "A");
}

// Init finds the task id inside the scene's name, moves it to the front and shows the rest in
// grey. Only the id itself is cut out, so the spaces on both of its sides remain: "Crypt  flooded"
// has two.
TEST_F(DevToolsTest, ATeleportButtonShowsItsTaskIdFirst) {
    const Ref<SceneObject> root = Spawn("extends: kit/button\nUIPlaygroundTeleportBtn: {label: Label, button: .}");
    const Ref<UIPlaygroundTeleportBtn> teleport = root->GetComponent<UIPlaygroundTeleportBtn>();
    int presses = 0;
    teleport->Init("Crypt HM2-481 flooded", {Unowned, [&] { ++presses; }});
    EXPECT_EQ(teleport->TaskId(), "HM2-481");
    EXPECT_EQ(At<TextLabel>(root, "Label")->Text(), "HM2-481<color=#808080>Crypt  flooded</color>");
    root->GetComponent<MireButton>()->onClick();
    EXPECT_EQ(presses, 1);

    // A second Init replaces the label. Without an id the name is shown plain, with no colour tag
    // and nothing in front.
    teleport->Init("Meadow", {Unowned, [] {}});
    EXPECT_EQ(At<TextLabel>(root, "Label")->Text(), "Meadow");
}

// The toggle must leave itself interactable. If it were switched off with the others, no click
// could bring them back.
TEST_F(DevToolsTest, TheButtonsTestWindowSwitchesTheOtherButtonsOffAndOn) {
    const Ref<SceneObject> root = Spawn("extends: ui/WindowsBig/Dev_ButtonsPressTestWindow_Big");
    const Ref<Dev_ButtonsPressTestWindow> window = root->GetComponent<Dev_ButtonsPressTestWindow>();
    window->Init();
    const Ref<MireButton> close = At<MireButton>(root, "Frame/Header/Close");
    const Ref<MireButton> toggle = At<MireButton>(root, "Frame/Content/MakeAllInteractable");

    toggle->onClick();
    EXPECT_FALSE(close->Interactable());
    EXPECT_TRUE(toggle->Interactable());
    toggle->onClick();
    EXPECT_TRUE(close->Interactable());
}

// The debug fog switches the fog's disable zones off and brings back the very same ones.
TEST_F(DevToolsTest, TheDebugFogSwitchesTheFogZonesOffAndBack) {
    const Ref<SceneObject> root = Spawn("children: {A: {VerticalFogDisableZone: {}}, B: {VerticalFogDisableZone: {}}}");
    DevUtils::SetDebugFogState(true);
    EXPECT_TRUE(DevUtils::IsDebugFogActive());
    // The zones' whole objects are deactivated, not just their components, so whatever else sits
    // on such an object goes off with it.
    EXPECT_FALSE(At(root, "A")->IsActiveSelf() || At(root, "B")->IsActiveSelf());

    DevUtils::SetDebugFogState(false);
    EXPECT_FALSE(DevUtils::IsDebugFogActive());
    EXPECT_TRUE(At(root, "A")->IsActiveSelf() && At(root, "B")->IsActiveSelf());
}

}  // namespace
}  // namespace hollowmere
