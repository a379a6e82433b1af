/*
 * Plays the save window in its mode of three fixed slots: a game stored under another name is
 * imported into one slot, and an empty slot starts a new game under that slot's name. Both tests
 * turn the mode on through a static setter of SaveSystem, so it outlives the test body and the
 * fixture has to turn it off. Slots are found by their path among the shown objects, and their
 * handlers are then called directly.
 */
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
#include "game/ui/windows/menus/saves/UISaveSlotsWindowLimited.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

class FixedSlotsTest : public GamePlayTest {
protected:
    // Fixed slots are a platform's choice: the next test gets the desktop's open list back.
    void TearDown() override {
        GamePlayTest::TearDown();
        SaveSystem::SetIsLimitedSaveSlotsEnabled(false);
    }

    static Ref<UISaveSlotsWindowLimited> Window() { return MireUI::GetWindow<UISaveSlotsWindowLimited>(); }
    static Ref<UISaveSlot> Slot(std::string_view name) { return FindShown(name)->GetComponent<UISaveSlot>(); }
    // Takes the first active button as the one that agrees, so the dialog must already be open;
    // the caller runs a step after the click that raises it.
    static void ConfirmDialog() {
        MireUI::GetWindow<UIDialogWindow>()->ActiveButtons().First()->GetMireButton()->ForceOnClick();
    }
};

TEST_F(FixedSlotsTest, ThreeSlotsShowAndAnOtherGameImportsIntoOne) {
    // A game stored outside the fixed slots, as an earlier edition would leave it.
    BootToMenu();
    MireUI::GetWindow<UIMainMenuWindow>()->Close();
    // The name must differ from the names of the three fixed slots, or one of them would come up
    // linked instead of empty.
    MainGame::Instance()->StartNewGameWithSlotName("PC_9");
    RunUntil([] { return MainGame::Instance()->GetGameState() == GameState::InGame; }, 30);
    SaveSystem::Save(MainGame::Instance()->saveSlotData, MainGame::Instance()->gameSave);
    ReturnToMenu();
    SaveSystem::SetIsLimitedSaveSlotsEnabled(true);
    // The menu came up while the mode was still off. Closing and opening it again lets it choose
    // its buttons anew: Slots in place of NewGame.
    MireUI::GetWindow<UIMainMenuWindow>()->Close();
    MireUI::GetWindow<UIMainMenuWindow>()->Open(nullptr);
    RunFor(1);
    EXPECT_FALSE(FindShown("Column/NewGame"));
    ASSERT_TRUE(FindShown("Column/Slots"));

    Click("Column/Slots");
    Step();
    ASSERT_TRUE(Window()->IsShown());
    for (const char* name : {"Slots/First", "Slots/Second", "Slots/Third"}) {
        EXPECT_FALSE(Slot(name)->LinkedSaveSlot()) << name;
        EXPECT_TRUE(Slot(name)->CanImportSaveSlot()) << name;
    }
    Screenshot("fixed_slots");

    Slot("Slots/Second")->OnImport();
    Step();
    const Ref<UISaveSlotsWindowLimitedPopUp> popUp = MireUI::GetWindow<UISaveSlotsWindowLimitedPopUp>();
    ASSERT_TRUE(popUp->IsShownAndTop());
    Screenshot("fixed_slots_import");
    // This path lies in the pop-up's list, so the click picks the stored game and not one of the
    // three slots.
    Slot("List/Viewport/Content/Slot")->OnClicked();
    Step();
    ConfirmDialog();
    RunFor(0.5f);

    EXPECT_FALSE(popUp->IsShown());
    ASSERT_TRUE(Slot("Slots/Second")->LinkedSaveSlot());
    // Slots count from 1, so the second is number 2. The imported game goes by the slot's name and
    // no longer by PC_9.
    EXPECT_EQ(Slot("Slots/Second")->LinkedSaveSlot()->slotName, SaveSystem::GetNameForLimitedSaveSlot(2));
    Screenshot("fixed_slots_imported");
    EXPECT_FALSE(Slot("Slots/First")->LinkedSaveSlot());
}

TEST_F(FixedSlotsTest, AnEmptySlotStartsANewGameInIt) {
    // Set before the boot, so the menu has its Slots button from the start and need not be
    // reopened.
    SaveSystem::SetIsLimitedSaveSlotsEnabled(true);
    BootToMenu();
    RunFor(1);
    Click("Column/Slots");
    Step();
    Slot("Slots/Third")->OnClicked();
    RunUntil([] { return MainGame::Instance()->GetGameState() == GameState::InGame; }, 30);
    EXPECT_EQ(MainGame::Instance()->saveSlotData->slotName, SaveSystem::GetNameForLimitedSaveSlot(3));
}

}  // namespace
}  // namespace hollowmere
