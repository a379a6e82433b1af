#include <map>
#include <string>

#include "engine/input/KeyCode.h"
#include "engine/platform/Application.h"
#include "game/gameflow/GameSettings.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/saves/SaveSystem.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/MireWindowsStackController.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

// Whatever a game makes must go when the player leaves it for the menu: objects that pile up round after round are
// memory that a long session never gets back.
class LiveObjectsPlayTest : public GamePlayTest {
protected:
    static constexpr int ROUNDS = 5;

    static bool HasControl() {
        const Ref<PlayerController> player = MainGame::GetPlayerController();
        return player && player->IsControlsEnabled() && !MireUI::Get<UIFade>()->IsFadeShowing();
    }

    void StartFromTheMenu(std::string_view button) {
        bool hasStarted = false;
        const Callback<> onStarted{Unowned, [&] { hasStarted = true; }};
        MainGame::OnGameStarted.Add(onStarted);
        const ScopeGuard stopListening([&] { MainGame::OnGameStarted.Remove(onStarted); });
        Click(button);
        RunUntil([&] { return hasStarted; }, 30);
        RunUntil(HasControl, 20);
        RunFor(1);
    }

    // Opens and closes the character window, the inventory and the tech tree, and walks a step.
    void LookAroundAndWalk() {
        for (const KeyCode window : {KeyCode::Tab, KeyCode::I, KeyCode::T}) {
            PressKey(window);
            RunFor(0.5f);
            PressKey(KeyCode::Escape);
            RunFor(0.5f);
        }
        HoldKey(KeyCode::S);
        RunFor(1);
        ReleaseKey(KeyCode::S);
    }

    // Through the pause window and its question, as a player leaves. The save is the one that waking up writes, so that
    // the next round may continue.
    void LeaveForTheMenu() {
        SaveSystem::Save(MainGame::Instance()->saveSlotData, MainGame::Instance()->gameSave);
        PressKey(KeyCode::Escape);
        RunFor(0.3f);
        Click("Column/ToMenu");
        RunFor(0.3f);
        ClickOn(MireUI::GetWindow<UIDialogWindow>()->ActiveButtons().First()->GetSceneObject());
        RunUntil(IsMainMenuShown, 20);
        RunFor(1);
    }

    void ClickOn(const Ref<SceneObject>& target) { Click(target->Path()); }

    // The listeners of the events that outlive a game. One that is added at each start and never taken away would
    // run once more with every game the player starts.
    static std::map<std::string, int> ListenersOfLastingEvents() {
        return {
            {"MainGame::OnGameStarted", MainGame::OnGameStarted.ListenerCount()},
            {"MainGame::OnGoToMainMenu", MainGame::OnGoToMainMenu.ListenerCount()},
            {"MainGame::OnGamePaused", MainGame::OnGamePaused.ListenerCount()},
            {"MainGame::OnGameUnpaused", MainGame::OnGameUnpaused.ListenerCount()},
            {"GameSettings::OnScreenSettingsApplied", GameSettings::OnScreenSettingsApplied.ListenerCount()},
            {"GameSettings::OnLanguageChanged", GameSettings::OnLanguageChanged.ListenerCount()},
            {"MireInput::OnInputChanged", MireInput::OnInputChanged.ListenerCount()},
            {"MireInput::OnActiveGamepadChangedEvent", MireInput::OnActiveGamepadChangedEvent.ListenerCount()},
            {"MireWindowsStackController::OnWindowOpened", MireWindowsStackController::OnWindowOpened.ListenerCount()},
            {"MireWindowsStackController::OnWindowClosed", MireWindowsStackController::OnWindowClosed.ListenerCount()},
            {"MireWindowsStackController::OnAllWindowsClosed",
             MireWindowsStackController::OnAllWindowsClosed.ListenerCount()},
            {"Application::OnQuitting", Application::OnQuitting.ListenerCount()},
            {"Application::OnStopped", Application::OnStopped.ListenerCount()},
        };
    }

    // The types whose count changed, one a line, to show what piles up.
    static std::string Growth(const std::map<std::string, int>& before, const std::map<std::string, int>& after) {
        std::string changes;
        for (const auto& [type, count] : before) {
            if (!after.contains(type)) changes += Format("{} -{}\n", type, count);
        }
        for (const auto& [type, count] : after) {
            const auto earlier = before.find(type);
            const int added = count - (earlier == before.end() ? 0 : earlier->second);
            if (added != 0) changes += Format("{} {}{}\n", type, added > 0 ? "+" : "", added);
        }
        return changes;
    }
};

// The first rounds fill pools and caches that later rounds reuse; a new game is compared with a new game and a
// continued one with a continued one.
TEST_F(LiveObjectsPlayTest, StopGrowingAfterAFewRoundsOfMenuGameAndMenu) {
    BootToMenu();
    RunFor(1);  // the menu's buttons slide in
    std::vector<int> counts;
    std::vector<std::map<std::string, int>> types;
    std::vector<std::map<std::string, int>> listeners;
    for (int round = 1; round <= ROUNDS; ++round) {
        StartFromTheMenu(round % 2 == 0 ? "Column/Continue" : "Column/NewGame");
        LookAroundAndWalk();
        LeaveForTheMenu();
        counts.push_back(LiveObjectCount());
        types.push_back(LiveObjectsByType());
        listeners.push_back(ListenersOfLastingEvents());
        Log::Message("Round {}: {} live objects", round, counts.back());
    }
    EXPECT_LE(counts[4], counts[2]) << "new games, from the third round to the fifth:\n" << Growth(types[2], types[4]);
    EXPECT_LE(counts[3], counts[1]) << "continued games, from the second round to the fourth:\n"
                                    << Growth(types[1], types[3]);
    EXPECT_EQ(listeners[4], listeners[2]) << Growth(listeners[2], listeners[4]);
    EXPECT_EQ(listeners[3], listeners[1]) << Growth(listeners[1], listeners[3]);
}

}  // namespace
}  // namespace hollowmere
