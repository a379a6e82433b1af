#include <map>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/Application.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/gameflow/GameSettings.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/drops/DropViewAtomMeshElement.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/saves/SaveSystem.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/MireWindowsStackController.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"
#include "support/game/SaveAsOnWaking.h"
#include "support/game/WeekWorldPlayTest.h"

namespace hollowmere {
namespace {

// Whatever a game makes must go when the player leaves it for the menu: objects that pile up round after round are
// memory that a long session never gets back. Each round plays in the week's world and goes where the week goes: the
// village's orders board, the chapel and a fight on the meadow.
class LiveObjectsPlayTest : public WeekWorldPlayTest {
protected:
    static constexpr int ROUNDS = 5;
    static constexpr const char* MEADOW = "fight_A1_1";
    static constexpr Vector3 IN_THE_CHAPEL{-82, 0, -76};
    static constexpr Vector3 ON_THE_OPEN_GRASS{1, 0, -4.5f};  // north of the yard's garden beds
    static constexpr float FIGHT_FIELD_X = 150;               // the fights' levels lie east of everything else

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

    // Reads the orders board by the market, and closes what it opened: its page on commerce the first time.
    void ReadTheOrdersBoard() {
        const Ref<WgoData> board = MainGame::GetWorldData()->GetWgoData("town_chalk_board");
        MainGame::GetPlayerController()->SetPosition(board->Position() + Vector3(0, 0, -0.9f), true, true);
        RunFor(0.5f);
        PressKey(KeyCode::E);
        RunFor(1);
        for (int window = 0; window < 2 && MireWindowsStackController::ActiveWindow(); ++window) {
            PressKey(KeyCode::Escape);
            RunFor(0.5f);
        }
    }

    void WalkAboutTheChapel() {
        PlacePlayer("RuinedTemple", IN_THE_CHAPEL, "indoor");
        RunFor(0.5f);
        HoldKey(KeyCode::D);
        RunFor(1);
        ReleaseKey(KeyCode::D);
        PlacePlayerInTheYard();
        RunFor(0.5f);
    }

    // The keeper armed on the meadow, through its pre-fight into the fight; the round leaves from the middle of it.
    void BeginTheMeadowsFight() {
        const Ref<Inventory> belt = MainGame::GetPlayerData()->toolBeltInventory;
        belt->AddItemToInventory(New<Item>("militia_armor_0"));
        belt->AddItemToInventory(New<Item>("iron_sword"));
        const Ref<FightingGameController> fights = FightingGameController::Instance();
        const Ref<FightingLevel> meadow = MainGame::GetFightingLevel(MEADOW);
        ASSERT_TRUE(meadow);
        fights->TeleportToLevel(meadow, meadow->levelGdPointId, false);
        fights->StartPreFight(MEADOW);
        RunUntil([] { return MainGame::GetPlayerData()->Position().x > FIGHT_FIELD_X; }, 20);
        fights->Play();
        RunFor(4);
    }

    // The week's world is saved in the yard before the round goes anywhere, so that the next round may continue it.
    static void SaveTheWeek() { SaveAsOnWaking(MainGame::Instance()->saveSlotData, MainGame::Instance()->gameSave); }

    // Through the pause window and its question, as a player leaves.
    void LeaveForTheMenu() {
        PressKey(KeyCode::Escape);
        RunFor(0.3f);
        Click("Column/ToMenu");
        RunFor(0.3f);
        ClickOn(MireUI::GetWindow<UIDialogWindow>()->ActiveButtons().First()->GetSceneObject());
        RunUntil(IsMainMenuShown, 20);
        RunFor(1);
    }

    void ClickOn(const Ref<SceneObject>& target) { Click(target->Path()); }

    // A zombie with that head in the keeper's arms, put down on the grass with E and taken up again.
    void CarryDropAndTakeUpAZombie(int headId) {
        const Ref<Item> body = New<Item>("body_zombie", 1);
        const Ref<ZombieWgoData> zombie = MainGame::GetZombieSystemData()->CreateZombieDrop(
            "zombie", 0, 0, 0, "RuinedTemple", body, "collar_copper", true);
        zombie->SetGameRes("zombie_head_id", static_cast<float>(headId));
        MainGame::GetPlayerData()->AddOverheadItem(body);
        RunFor(0.5f);
        PressKey(KeyCode::E);
        RunFor(1);
        EXPECT_FALSE(MainGame::GetPlayerData()->HasOverheadItem()) << "put down on the grass";
        PressKey(KeyCode::E);
        RunFor(1);
        EXPECT_TRUE(MainGame::GetPlayerData()->HasOverheadItem()) << "taken up again";
    }

    static int LiveLooks() { return LiveObjectsByType()["hollowmere::DropViewAtomMeshElement"]; }

    // A file of the content stays loaded once something has shown it, as a zombie's rolled head does: the store is a
    // cache as large as the content, which the rounds need not fill.
    static int LiveObjectsBesideTheContent() { return LiveObjectCount() - Assets::LoadedCount(); }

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

// The first rounds fill pools and caches that later rounds reuse; a new game, turned into the week's world, is compared
// with a new game and the week continued with the week continued.
TEST_F(LiveObjectsPlayTest, StopGrowingAfterAFewRoundsOfMenuGameAndMenu) {
    BootToMenu();
    RunFor(1);  // the menu's buttons slide in
    std::vector<int> counts;
    std::vector<std::map<std::string, int>> types;
    std::vector<std::map<std::string, int>> listeners;
    for (int round = 1; round <= ROUNDS; ++round) {
        const bool isNewGame = round % 2 == 1;
        StartFromTheMenu(isNewGame ? "Column/NewGame" : "Column/Continue");
        if (isNewGame) {
            PlacePlayerInTheYard();
            ExpectBuilt(BuildTheWeeksWorld());
        }
        SaveTheWeek();
        LookAroundAndWalk();
        ReadTheOrdersBoard();
        WalkAboutTheChapel();
        BeginTheMeadowsFight();
        LeaveForTheMenu();
        counts.push_back(LiveObjectsBesideTheContent());
        types.push_back(LiveObjectsByType());
        listeners.push_back(ListenersOfLastingEvents());
        Log::Message("Round {}: {} live objects beside {} loaded files", round, counts.back(), Assets::LoadedCount());
    }
    EXPECT_LE(counts[4], counts[2]) << "new games, from the third round to the fifth:\n" << Growth(types[2], types[4]);
    EXPECT_LE(counts[3], counts[1]) << "continued games, from the second round to the fourth:\n"
                                    << Growth(types[1], types[3]);
    EXPECT_EQ(listeners[4], listeners[2]) << Growth(listeners[2], listeners[4]);
    EXPECT_EQ(listeners[3], listeners[1]) << Growth(listeners[1], listeners[3]);
}

// Each zombie wears a head of its own, rolled when it is raised, and is drawn carried and lying in a look made for
// that head. A game left for the menu keeps none of its zombies' looks, or every game whose zombies roll heads not seen
// before would leave more of them behind.
TEST_F(LiveObjectsPlayTest, AZombieCarriedInOneGameLeavesNoLookOfItsHeadForTheNext) {
    BootToMenu();
    RunFor(1);
    std::vector<int> looks;
    for (const int headId : {1051, 1057}) {
        StartFromTheMenu("Column/NewGame");
        PlacePlayerInTheYard();
        MainGame::GetPlayerController()->SetPosition(ON_THE_OPEN_GRASS, true, true);
        RunFor(0.5f);
        CarryDropAndTakeUpAZombie(headId);
        LeaveForTheMenu();
        looks.push_back(LiveLooks());
    }
    EXPECT_EQ(looks[1], looks[0]) << "looks alive in the menu after a game with another zombie's head";
}

}  // namespace
}  // namespace hollowmere
