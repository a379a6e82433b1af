#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <string>

#include "engine/input/DeviceEvent.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Selectable.h"
#include "game/environment/EnvironmentData.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/gameflow/GameSettings.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/saves/SaveSystem.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/MireWidget.h"
#include "game/ui/framework/windows/MireWindowsStackController.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/windows/menus/UIGamePauseWindow.h"
#include "support/game/WeekWorldPlayTest.h"

namespace hollowmere {
namespace {

// The keys that the game binds, which random presses should find far more often than the rest of the keyboard.
constexpr KeyCode GAME_KEYS[] = {
    KeyCode::W,         KeyCode::A,          KeyCode::S,      KeyCode::D,      KeyCode::UpArrow, KeyCode::DownArrow,
    KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::E,      KeyCode::F,      KeyCode::Return,  KeyCode::Escape,
    KeyCode::Space,     KeyCode::LeftShift,  KeyCode::Q,      KeyCode::Tab,    KeyCode::I,       KeyCode::M,
    KeyCode::T,         KeyCode::J,          KeyCode::N,      KeyCode::R,      KeyCode::Z,       KeyCode::X,
    KeyCode::C,         KeyCode::V,          KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3,  KeyCode::Alpha4,
    KeyCode::Mouse0,    KeyCode::Mouse1,
};

// Walking up to things and using them, which half of the presses do.
constexpr KeyCode WALK_AND_USE_KEYS[] = {KeyCode::W, KeyCode::A, KeyCode::S, KeyCode::D, KeyCode::E, KeyCode::F};

constexpr PadAxis STICK_AXES[][2] = {{PadAxis::LeftX, PadAxis::LeftY}, {PadAxis::RightX, PadAxis::RightY}};

int FromEnvironment(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    return text && *text ? std::atoi(text) : fallback;
}

// Hands that press, hold and let go of whatever they find, on the keyboard, the mouse and a pad, a few times a
// second. Half of the clicks aim at a control that is on screen, since random points seldom hit one.
class RandomHands {
public:
    static constexpr int PAD = -1;

    explicit RandomHands(uint32_t seed) : random(seed) {}

    // The events of one frame.
    void Fidget() {
        LetGoOfSome();
        if (Chance(0.06f)) PressKey(AnyKey());
        if (Chance(0.04f)) Post(MouseMoved{AnyPoint()});
        if (Chance(0.03f)) ClickAControl();
        if (Chance(0.01f)) Post(WheelTurned{{0, Chance(0.5f) ? 1.0f : -1.0f}});
        if (Chance(0.003f)) Post(TextTyped{std::string(1, static_cast<char>(Between(32, 126)))});
        if (Chance(0.04f)) PressButton(static_cast<PadButton>(Between(0, PAD_BUTTON_COUNT - 1)));
        if (Chance(0.03f)) TiltAStick();
        if (Chance(0.0005f)) PlugOrUnplugThePad();
    }

    void LetGoOfEverything() {
        for (const KeyCode key : std::exchange(heldKeys, {})) Post(KeyChanged{key, false});
        for (const PadButton button : std::exchange(heldButtons, {})) Post(PadButtonChanged{PAD, button, false});
        for (const auto& [horizontal, vertical] : STICK_AXES) {
            Post(PadAxisMoved{PAD, horizontal, 0});
            Post(PadAxisMoved{PAD, vertical, 0});
        }
    }

private:
    bool Chance(float probability) { return std::bernoulli_distribution(probability)(random); }
    int Between(int lowest, int highest) { return std::uniform_int_distribution(lowest, highest)(random); }
    float Between(float lowest, float highest) { return std::uniform_real_distribution(lowest, highest)(random); }

    // Held keys go up after a fifth of a second on average; a few stay down much longer, as a walk does.
    void LetGoOfSome() {
        for (const KeyCode key : std::set(heldKeys)) {
            if (Chance(0.08f)) ReleaseKey(key);
        }
        for (const PadButton button : std::set(heldButtons)) {
            if (Chance(0.08f)) ReleaseButton(button);
        }
    }

    // Any key that a keyboard or a mouse can send.
    KeyCode AnyKey() {
        if (Chance(0.5f)) return WALK_AND_USE_KEYS[Between(0, static_cast<int>(std::size(WALK_AND_USE_KEYS)) - 1)];
        if (Chance(0.7f)) return GAME_KEYS[Between(0, static_cast<int>(std::size(GAME_KEYS)) - 1)];
        const std::span<const KeyCode> all = AllKeyCodes();
        KeyCode key = KeyCode::None;
        do {
            key = all[Between(0, static_cast<int>(all.size()) - 1)];
        } while (key >= KeyCode::JoystickButton0);
        return key;
    }

    Vector2 AnyPoint() {
        return {Between(0.0f, static_cast<float>(Screen::Width())),
                Between(0.0f, static_cast<float>(Screen::Height()))};
    }

    void ClickAControl() {
        const List<Ref<Selectable>> shown = ShownControls();
        if (shown.IsEmpty() || Chance(0.5f)) {
            Post(MouseMoved{AnyPoint()});
        } else {
            Post(MouseMoved{
                RectTransform::Of(shown[Between(0, shown.Count() - 1)]->GetSceneObject())->WorldRect().Center()});
        }
        PressKey(Chance(0.8f) ? KeyCode::Mouse0 : KeyCode::Mouse1);
    }

    static List<Ref<Selectable>> ShownControls() {
        List<Ref<Selectable>> shown;
        for (const Ref<Canvas>& canvas : Canvas::RootCanvases()) {
            for (const Ref<Selectable>& control : canvas->GetComponentsInChildren<Selectable>()) {
                if (control->GetSceneObject()->IsActiveInHierarchy() && control->IsUsable()) shown.Add(control);
            }
        }
        return shown;
    }

    void TiltAStick() {
        const auto& [horizontal, vertical] = STICK_AXES[Between(0, 1)];
        const bool centres = Chance(0.3f);
        Post(PadAxisMoved{PAD, horizontal, centres ? 0 : Between(-1.0f, 1.0f)});
        Post(PadAxisMoved{PAD, vertical, centres ? 0 : Between(-1.0f, 1.0f)});
    }

    void PlugOrUnplugThePad() {
        if (isPadPlugged) {
            heldButtons.clear();
            Post(PadDisconnected{PAD});
        } else {
            Post(PadConnected{PAD, {}});
        }
        isPadPlugged = !isPadPlugged;
    }

    void PressKey(KeyCode key) {
        if (heldKeys.insert(key).second) Post(KeyChanged{key, true});
    }

    void ReleaseKey(KeyCode key) {
        heldKeys.erase(key);
        Post(KeyChanged{key, false});
    }

    void PressButton(PadButton button) {
        if (!isPadPlugged) return;
        if (heldButtons.insert(button).second) Post(PadButtonChanged{PAD, button, true});
    }

    void ReleaseButton(PadButton button) {
        heldButtons.erase(button);
        Post(PadButtonChanged{PAD, button, false});
    }

    static void Post(DeviceEvent event) { PostDeviceEvent(std::move(event)); }

    std::mt19937 random;
    std::set<KeyCode> heldKeys;
    std::set<PadButton> heldButtons;
    bool isPadPlugged = true;
};

// Random keys, clicks and pad input from the main menu on, for as long as a player's session, over the world that a
// player has by the seventh day, half of it from the yard. No hook may throw or log an error, and afterwards the
// keeper must still walk, a window must still open and close, and the menu key must still bring up the pause window.
// HOLLOWMERE_RANDOM_INPUT_FRAMES sets the length (the test suite's is short) and HOLLOWMERE_RANDOM_INPUT_SEED the
// seed, so that a finding can be played again.
class RandomInputPlayTest : public WeekWorldPlayTest {
protected:
    // What the hands reached, to tell a run that tried things from one that stood in the menu.
    struct Reached {
        int gamesStarted = 0;
        std::map<std::string, int> windowsOpened;

        void OnGameStarted() { ++gamesStarted; }
        void OnWindowOpened(Ref<MireWidgetBase> window) { ++windowsOpened[window->GetSceneObject()->Name()]; }

        std::string Windows() const {
            std::string listed;
            for (const auto& [name, count] : windowsOpened)
                listed += Format("{}{} {}", listed.empty() ? "" : ", ", name, count);
            return listed;
        }
    };

    static constexpr int DEFAULT_FRAMES = 3000;
    static constexpr int DRAW_EVERY = 20;  // drawing is slow without a graphics card, but has faults of its own

    static Ref<PlayerController> Player() { return MainGame::Instance() ? MainGame::GetPlayerController() : nullptr; }

    static bool IsInControl() {
        const Ref<PlayerController> player = Player();
        return player && player->IsControlsEnabled() && !MireWindowsStackController::ActiveWindow() &&
               !MireUI::Get<UIFade>()->IsFadeShowing() && !IsMainMenuShown();
    }

    // Quitting from the menu ends a player's session, not the game's: the hands are kept from it.
    static void TakeAwayTheExitButton() { FindShown("Column/Exit")->SetActive(false); }

    void FidgetFor(int frames, RandomHands& hands) {
        for (int frame = 1; frame <= frames; ++frame) {
            hands.Fidget();
            if (frame % DRAW_EVERY == 0) {
                StepAndDraw();
            } else {
                Step();
            }
        }
    }

    // What a player does to get back to walking: puts back the keys that the hands bound anew (as the reset of the
    // bindings window does), closes whatever is open, waits out a fade or a night's sleep, and starts a game from the
    // menu.
    void TakeBackControl() {
        GameSettings::Instance()->ApplyDefaultGameBindings();
        for (int attempt = 0; attempt < 120 && !IsInControl(); ++attempt) {
            if (IsMainMenuShown()) {
                Click(FindShown("Column/Continue") ? "Column/Continue" : "Column/NewGame");
            } else if (MireWindowsStackController::ActiveWindow()) {
                PressKey(KeyCode::Escape);
            }
            RunFor(0.5f);
        }
    }

    // The second half plays in the week's world, whatever the first half made of the menu's games.
    void ContinueTheWeek() {
        if (EnvironmentEngine::Instance()->Data()->Day() >= SEVENTH_DAY) return;
        ReturnToMenu();
        Ref<GameSave> loaded;
        SaveSystem::Load(weekSlot, {Unowned, [&](Ref<GameSave> save) { loaded = save; }});
        ASSERT_TRUE(loaded) << "the week's save reads back";
        ContinueGame(weekSlot, loaded);
        RunUntil(IsInControl, 20);
    }

    static bool IsPauseWindowOpen() {
        const Ref<UIGamePauseWindow> pause = MireUI::GetWindow<UIGamePauseWindow>();
        return pause && pause->IsShown();
    }

    Ref<SaveSlotData> weekSlot;

    // How far the keeper gets in half a second on the first key, of the four, that takes him anywhere.
    float LongestWalk() {
        float longest = 0;
        for (const KeyCode key : {KeyCode::D, KeyCode::A, KeyCode::W, KeyCode::S}) {
            const Vector3 from = MainGame::GetPlayerData()->Position();
            HoldKey(key);
            RunFor(0.5f);
            ReleaseKey(key);
            longest = std::max(longest, Vector3::Distance(from, MainGame::GetPlayerData()->Position()));
        }
        return longest;
    }
};

TEST_F(RandomInputPlayTest, NeitherCrashesNorThrowsNorLeavesThePlayerStuck) {
    const int frames = FromEnvironment("HOLLOWMERE_RANDOM_INPUT_FRAMES", DEFAULT_FRAMES);
    const auto seed = static_cast<uint32_t>(FromEnvironment("HOLLOWMERE_RANDOM_INPUT_SEED", 1));
    RecordProperty("frames", frames);
    RecordProperty("seed", static_cast<int>(seed));
    ExpectBuilt(StartTheWeeksWorld());
    weekSlot = MainGame::Instance()->saveSlotData;
    ReturnToMenu();
    TakeAwayTheExitButton();
    RandomHands hands(seed);
    Reached reached;
    const Callback<> onGameStarted{Unowned, [&] { reached.OnGameStarted(); }};
    const Callback<void(Ref<MireWidgetBase>)> onWindowOpened{Unowned,
                                                             [&](Ref<MireWidgetBase> w) { reached.OnWindowOpened(w); }};
    MainGame::OnGameStarted.Add(onGameStarted);
    MireWindowsStackController::OnWindowOpened.Add(onWindowOpened);

    FidgetFor(frames / 2, hands);
    // The cellar holds little to press on: the second half begins in the yard, among the stations and the chest.
    hands.LetGoOfEverything();
    TakeBackControl();
    ContinueTheWeek();
    PlacePlayerInTheYard();
    FidgetFor(frames - frames / 2, hands);
    MainGame::OnGameStarted.Remove(onGameStarted);
    MireWindowsStackController::OnWindowOpened.Remove(onWindowOpened);
    Log::Message("Random input: {} frames, seed {}, {} games started, windows opened: {}", frames, seed,
                 reached.gamesStarted, reached.Windows());
    hands.LetGoOfEverything();
    Step();

    TakeBackControl();
    ASSERT_TRUE(IsInControl()) << "the top window is "
                               << (MireWindowsStackController::ActiveWindow()
                                       ? MireWindowsStackController::ActiveWindow()->GetSceneObject()->Name()
                                       : "none");
    EXPECT_GT(LongestWalk(), 0.3f);
    PressKey(KeyCode::I);
    RunUntil([] { return static_cast<bool>(MireWindowsStackController::ActiveWindow()); }, 2);
    PressKey(KeyCode::Escape);
    RunUntil(IsInControl, 2);
    PressKey(KeyCode::Escape);
    RunUntil(IsPauseWindowOpen, 2);
    EXPECT_TRUE(IsPauseWindowOpen()) << "the menu key opens the pause window";
}

}  // namespace
}  // namespace hollowmere
