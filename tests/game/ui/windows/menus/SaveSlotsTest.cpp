/*
 * Checks the open list of saved games: its order, deleting, loading, starting a new game and going
 * back. Most tests first store two games with set dates and keep their slot names, by which the
 * list's entries and the loaded game are recognised later. The list is reached through the menu's
 * Load button, and a game counts as started once the state is InGame.
 */
#include "engine/platform/Files.h"
#include "game/gameflow/MainGame.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveSlotData.h"
#include "game/saves/SaveSystem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/menus/UIMainMenuWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"
#include "game/ui/windows/menus/saves/UISaveSlot.h"
#include "game/ui/windows/menus/saves/UISaveSlotsWindow.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

class SaveSlotsTest : public GamePlayTest {
protected:
    // Two games, the second saved a day later than the first.
    void SaveTwoGames() {
        StartNewGame();
        older = SaveAt(DateTime(2031, 3, 1, 10, 0));
        ReturnToMenu();
        StartNewGame();
        newer = SaveAt(DateTime(2031, 3, 2, 10, 0));
        ReturnToMenu();
        // Lets the menu settle after the last return, since the tests click its buttons next.
        RunFor(1);
    }

    // Saves the running game as if at the given time and returns its slot's name. The set time is
    // cleared straight after the save, so nothing later runs under a false date.
    static std::string SaveAt(DateTime when) {
        DateTime::SetNow(when);
        const Ref<SaveSlotData> slot = MainGame::Instance()->saveSlotData;
        SaveSystem::Save(slot, MainGame::Instance()->gameSave);
        DateTime::SetNow({});
        return slot->slotName;
    }

    std::string older;
    std::string newer;

    static Ref<UISaveSlotsWindow> Window() { return MireUI::GetWindow<UISaveSlotsWindow>(); }
};

TEST_F(SaveSlotsTest, ListsTheNewSaveElementThenTheGamesNewestFirst) {
    SaveTwoGames();
    Click("Column/Load");
    Step();

    const List<Ref<UISaveSlot>>& shown = Window()->ShowingSlotsElements();
    // Two games give two elements: the row for a new save is not among them.
    ASSERT_EQ(shown.Count(), 2);
    EXPECT_EQ(shown[0]->LinkedSaveSlot()->slotName, newer);
    EXPECT_EQ(shown[1]->LinkedSaveSlot()->slotName, older);
    // The order in the list is not enough, because the place on the screen follows the order of
    // the siblings; the newer game must come first there too.
    EXPECT_LT(shown[0]->GetTransform()->SiblingIndex(), shown[1]->GetTransform()->SiblingIndex());
    Screenshot("save_slots");
}

TEST_F(SaveSlotsTest, DeletingAsksFirstAndThenRemovesTheFiles) {
    SaveTwoGames();
    Click("Column/Load");
    Step();
    const Ref<UISaveSlot> newest = Window()->ShowingSlotsElements().First();
    // A copy, taken while the slot still has its data, because the name is needed after the
    // deletion.
    const std::string name = newest->LinkedSaveSlot()->slotName;

    newest->OnDelete();
    Step();
    const Ref<UIDialogWindow> dialog = MireUI::GetWindow<UIDialogWindow>();
    ASSERT_TRUE(dialog->IsShownAndTop());
    Screenshot("save_slots_delete");
    // Only this press deletes; OnDelete itself just raises the question.
    dialog->ActiveButtons().First()->GetMireButton()->ForceOnClick();
    Step();

    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(Window()->ShowingSlotsElements().Count(), 1);
    EXPECT_FALSE(File::Exists(SaveSystem::SaveFolder() + name + SaveSystem::META_FILE_EXTENSION));
    // The file on disk and the list held by SaveSystem are checked apart, since one could be gone
    // while the other stays.
    EXPECT_FALSE(SaveSystem::SaveSlotDataList().Any([&](const auto& slot) { return slot->slotName == name; }));
}

TEST_F(SaveSlotsTest, ChoosingASlotContinuesItAndTheNewSaveElementStartsANewGame) {
    SaveTwoGames();
    Click("Column/Load");
    Step();
    // Takes the older game on purpose: a window that loaded the newest one whatever was clicked
    // would fail here.
    Window()->ShowingSlotsElements()[1]->OnClicked();
    RunUntil([] { return MainGame::Instance()->GetGameState() == GameState::InGame; }, 30);
    EXPECT_EQ(MainGame::Instance()->saveSlotData->slotName, older);
}

// At the keyboard the list opens lit on the newest game, so that the first Return loads it; with no game yet it is
// lit on the new game's row, and the first Return starts one.
TEST_F(SaveSlotsTest, ByKeysTheListOpensLitOnTheNewestGameAndTheFirstReturnTakesIt) {
    BootToMenu();
    RunFor(1);
    Click("Column/Load");
    Step();
    PressKey(KeyCode::Return);
    RunUntil([] { return MainGame::Instance()->GetGameState() == GameState::InGame; }, 30);
    ASSERT_EQ(MainGame::Instance()->GetGameState(), GameState::InGame) << "with no game, Return starts a new one";
    ReturnToMenu();

    SaveTwoGames();
    Click("Column/Load");
    Step();
    PressKey(KeyCode::Return);
    RunUntil([] { return MainGame::Instance()->GetGameState() == GameState::InGame; }, 30);
    ASSERT_EQ(MainGame::Instance()->GetGameState(), GameState::InGame) << "the first Return loads the lit game";
    EXPECT_EQ(MainGame::Instance()->saveSlotData->slotName, newer);
}

TEST_F(SaveSlotsTest, BackReturnsToTheMainMenu) {
    BootToMenu();
    RunFor(1);
    Click("Column/Load");
    Step();
    ASSERT_TRUE(Window()->IsShown());
    // No game was saved in this test, so the list of games is empty although the window is open.
    EXPECT_TRUE(Window()->ShowingSlotsElements().IsEmpty());
    PressKey(KeyCode::Escape);
    Step();
    EXPECT_FALSE(Window()->IsShown());
    EXPECT_TRUE(MireUI::GetWindow<UIMainMenuWindow>()->IsShown());
}

}  // namespace
}  // namespace hollowmere
