/*
 * Saves and loads running games through SaveSystem and compares what comes back by its bytes, its
 * day or its money. SaveAsOnWaking writes a slot, and the callback given to Load puts the game
 * read into a local that the next lines check, so both have to be done when they return. Where a
 * test looks at the list of slots, it asks for it anew after the save, to see what the files tell
 * and not what the slot in memory does.
 */
#include <gmock/gmock.h>

#include "engine/platform/Files.h"
#include "engine/scene/Scene.h"
#include "game/definitions/ConstDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/VendorDef.h"
#include "game/environment/EnvironmentData.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveSlotData.h"
#include "game/saves/SaveSystem.h"
#include "game/town/VendorSystem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/MireWindowsStackController.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/UILoadingOverlay.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"
#include "game/world/data/WorldData.h"
#include "support/game/GamePlayTest.h"
#include "support/game/SaveAsOnWaking.h"

namespace hollowmere {
namespace {

class SavePlayTest : public GamePlayTest {
protected:
    static std::vector<uint8_t> BodyOf(const Ref<SaveSlotData>& slot) {
        return File::ReadBytes(SaveSystem::GetFolderForSlotData(slot) + slot->slotName +
                               SaveSystem::DATA_FILE_EXTENSION);
    }
};

TEST_F(SavePlayTest, ANewGameOpensEveryVendorItsOrderSlotsAndTheCrowsNest) {
    StartNewGame();
    const Ref<GameSave> save = MainGame::Instance()->gameSave;
    const Ref<VendorSystem> vendors = save->vendorSystem;
    EXPECT_EQ(vendors->currentOrders.Count(), ConstDef::Get("start_orders_count")->IntValue());
    // The order slots exist from the start and hold the empty id until an order takes them.
    EXPECT_TRUE(vendors->currentOrders.All([](SGuid order) { return order == SGuid::Empty(); }));
    ASSERT_EQ(vendors->vendors.Count(), GameBalance::Me()->vendorDefs.Count());
    EXPECT_EQ(vendors->vendors.First()->id, GameBalance::Me()->vendorDefs.First()->id);
    EXPECT_TRUE(save->worldData->GetWgoData("crow_nest"));
}

TEST_F(SavePlayTest, TheNoSpaceDialogTellsWhyAndClosesOnOk) {
    StartNewGame();
    MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::All);
    // The loading overlay is waited out before the dialog opens, so that the screenshot shows the
    // dialog.
    RunUntil([] { return !MireUI::Get<UILoadingOverlay>()->GetSceneObject()->IsActiveSelf(); });
    SaveSystem::ShowNotEnoughDiskSpaceDialog();
    const Ref<UIDialogWindow> dialog = MireUI::GetWindow<UIDialogWindow>();
    RunUntil([&] { return MireWindowsStackController::IsWindowOpened(dialog); }, 2);
    ASSERT_EQ(dialog->ActiveButtons().Count(), 1);
    Screenshot("save_no_space_dialog");

    dialog->ActiveButtons().First()->GetMireButton()->ForceOnClick();
    RunUntil([&] { return !MireWindowsStackController::IsWindowOpened(dialog); }, 2);
}

TEST_F(SavePlayTest, SavingAFreshlyReadSaveWritesTheSameBytes) {
    StartNewGame();
    const Ref<SaveSlotData> first = MainGame::Instance()->saveSlotData;
    SaveAsOnWaking(first, MainGame::Instance()->gameSave);
    ReturnToMenu();

    Ref<GameSave> loaded;
    // The game is read back from the disk after the return to the menu, so the second save is made
    // from what the first file holds and not from the objects that wrote it.
    SaveSystem::Load(SaveSystem::GetLastSaveSlot(), {Unowned, [&](Ref<GameSave> save) { loaded = save; }});
    ASSERT_TRUE(loaded);
    // A copy under a new name goes to files of its own, while `first` keeps its name and still
    // leads BodyOf to the first body.
    const Ref<SaveSlotData> second = first->Copy();
    second->slotName = SaveSystem::GetNameForNewSlot(SaveSystem::SaveSlotDataList());
    SaveAsOnWaking(second, loaded);

    const std::vector<uint8_t> firstBody = BodyOf(first);
    // Two empty bodies would compare equal as well, so an empty one is ruled out first.
    ASSERT_FALSE(firstBody.empty());
    EXPECT_TRUE(firstBody == BodyOf(second));
}

// The slot is listed with its three backups, newest first, and each of them is a game of its own day.
TEST_F(SavePlayTest, FourSavesListTheSlotAndThreeBackupsThatEachLoadTheirOwnDay) {
    StartNewGame();
    const Ref<GameSave> save = MainGame::Instance()->gameSave;
    const Ref<SaveSlotData> slot = MainGame::Instance()->saveSlotData->Copy();
    slot->slotName = SaveSystem::GetNameForNewSlot(SaveSystem::SaveSlotDataList());
    const int firstDay = save->environmentData->Day();
    for (int saves = 1; saves <= 4; ++saves) {
        // The day moves on before each save but the first, so the four saves hold days 0, 1, 2 and
        // 3 counted from firstDay. The last stays in the slot and the others end as _backup_1 with
        // 2, _backup_2 with 1 and _backup_3 with 0.
        if (saves > 1) save->environmentData->AddToDay();
        SaveAsOnWaking(slot, save);
    }

    List<std::string> names;
    List<int> days;
    for (const Ref<SaveSlotData>& listed : SaveSystem::SaveSlotDataList()) {
        // The name is matched whole or with "_backup_" after it; the bare name as a prefix would
        // also let in another slot whose longer name begins the same way.
        if (listed->slotName != slot->slotName && !listed->slotName.starts_with(slot->slotName + "_backup_")) continue;
        Ref<GameSave> loaded;
        SaveSystem::Load(listed, {Unowned, [&](Ref<GameSave> read) { loaded = read; }});
        ASSERT_TRUE(loaded) << listed->slotName;
        names.Add(listed->slotName);
        days.Add(loaded->environmentData->Day() - firstDay);
        EXPECT_EQ(listed->day, loaded->environmentData->Day()) << "the summary tells the body's day";
    }
    // The names were gathered in the order of the list, so this checks the order along with the
    // names.
    EXPECT_EQ(names, (List<std::string>{slot->slotName, slot->slotName + "_backup_1", slot->slotName + "_backup_2",
                                        slot->slotName + "_backup_3"}));
    EXPECT_EQ(days, (List<int>{3, 2, 1, 0}));
}

// A save of the demo, in the demo's folder beside ours, is offered with ours. Continued, its progress is carried over
// into the full game once; saving it then makes a slot of our own, and the demo's files stay as they were.
TEST_F(SavePlayTest, ADemoSlotIsListedConvertsOnceAndSavesAsANewSlot) {
    StartNewGame();
    const Ref<SaveSlotData> ours = MainGame::Instance()->saveSlotData;
    SaveAsOnWaking(ours, MainGame::Instance()->gameSave);
    const std::string demoFolder = SaveSystem::DemoSaveFolder();
    ASSERT_NE(demoFolder, SaveSystem::SaveFolder());
    Folder::Create(demoFolder);
    // The demo's files are copies of our own save, so only their folder and name tell them apart.
    // Both the body and the summary are copied, as a slot consists of the two.
    for (const char* extension : {SaveSystem::DATA_FILE_EXTENSION, SaveSystem::META_FILE_EXTENSION}) {
        File::Copy(SaveSystem::SaveFolder() + ours->slotName + extension, demoFolder + "Demo_1" + extension);
    }
    const std::vector<uint8_t> demoBody = File::ReadBytes(demoFolder + "Demo_1" + SaveSystem::DATA_FILE_EXTENSION);
    ReturnToMenu();

    const Ref<SaveSlotData> demo =
        SaveSystem::SaveSlotDataList().Find([](const Ref<SaveSlotData>& slot) { return slot->isDemoSave; });
    ASSERT_TRUE(demo);
    EXPECT_EQ(demo->slotName, "Demo_1");
    Ref<GameSave> loaded;
    SaveSystem::Load(demo, {Unowned, [&](Ref<GameSave> read) { loaded = read; }});
    ASSERT_TRUE(loaded);
    // Loading alone leaves the mark unset; it is set by the time ContinueGame has started the
    // game.
    EXPECT_FALSE(loaded->isDemoSaveLoadedInReleaseCustomActionsApplied);
    ContinueGame(demo, loaded);
    EXPECT_TRUE(MainGame::Instance()->gameSave->isDemoSaveLoadedInReleaseCustomActionsApplied);

    // The name and the demo flag are read from this object after the save, so they have to be
    // right in the running game's slot itself and not only on the disk.
    const Ref<SaveSlotData> slot = MainGame::Instance()->saveSlotData;
    bool isSaved = false;
    SaveAsOnWaking(slot, MainGame::Instance()->gameSave, {Unowned, [&] { isSaved = true; }});
    EXPECT_TRUE(isSaved);
    EXPECT_FALSE(slot->isDemoSave);
    EXPECT_NE(slot->slotName, ours->slotName);
    EXPECT_TRUE(File::Exists(SaveSystem::SaveFolder() + slot->slotName + SaveSystem::DATA_FILE_EXTENSION));
    EXPECT_TRUE(File::ReadBytes(demoFolder + "Demo_1" + SaveSystem::DATA_FILE_EXTENSION) == demoBody);

    const Ref<SaveSlotData> converted = SaveSystem::SaveSlotDataList().Find(
        [&](const Ref<SaveSlotData>& listed) { return listed->slotName == slot->slotName; });
    ASSERT_TRUE(converted);
    EXPECT_FALSE(converted->ShouldConvertDemoProgressOnLoad());
    SaveSystem::Load(converted, {Unowned, [&](Ref<GameSave> read) { loaded = read; }});
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->isDemoSaveLoadedInReleaseCustomActionsApplied) << "so that it is never converted again";
}

// The device refuses each step of the write in turn.
TEST_F(SavePlayTest, AFailedWriteLeavesTheSlotListedWithAWholeState) {
    StartNewGame();
    const Ref<SaveSlotData> slot = MainGame::Instance()->saveSlotData;
    const Ref<GameSave> save = MainGame::Instance()->gameSave;
    // Each save holds another amount, so the money read back later tells which save it came from.
    for (int money : {1, 2, 3}) {
        MainGame::GetPlayerData()->SetRes("money", money);
        SaveAsOnWaking(slot, save);
    }
    // The numbers kept beside the slots help a rebuilt summary; refusing them, or the flush of the folder that puts
    // them in place, does not fail the save.
    bool wasNumbersFile = false;
    // Tells whether a change is a step of writing the slot. It remembers whether the change before
    // was to the numbers file, so it has to be called exactly once for each change, in order.
    // After a change to that file, a "flush" of a path without .dat or .info is left out too, but
    // a second such flush in a row counts.
    const auto isSlotFile = [&](std::string_view change, const std::string& path) {
        const bool isNumbersFile = path.find("save-numbers.slots") != std::string::npos;
        const bool isItsFlush =
            wasNumbersFile && change == "flush" && !path.ends_with(".dat") && !path.ends_with(".info");
        wasNumbersFile = isNumbersFile;
        return !isNumbersFile && !isItsFlush;
    };
    int steps = 0;
    // A save that nothing refuses is run first to count its steps, which sets how many rounds the
    // loop below makes.
    File::SetChangeObserver(
        [&](std::string_view change, const std::string& path) { steps += isSlotFile(change, path); });
    SaveAsOnWaking(slot, save);
    File::SetChangeObserver({});

    const int savedMoney = 3;
    int money = savedMoney;
    log.ExpectError("Error saving file");
    log.ExpectError("was not written");
    for (int refused = 0; refused < steps; ++refused) {
        // The money rises before each refused save, and the save that ends the round stores it.
        // The first round tries 4 over a stored 3, the second 5 over a stored 4.
        MainGame::GetPlayerData()->SetRes("money", ++money);
        int step = 0;
        File::SetChangeObserver([&](std::string_view change, const std::string& path) {
            // isSlotFile stands first so that it sees every change and `step` counts only the
            // slot's own. Just one step throws; the later ones, such as those that clean up, go
            // through.
            if (isSlotFile(change, path) && step++ == refused) {
                throw IOException("The device refused " + Path::FileName(path));
            }
        });
        bool failed = false;
        SaveAsOnWaking(slot, save, {}, {Unowned, [&] { failed = true; }});
        File::SetChangeObserver({});

        EXPECT_TRUE(failed) << refused;
        const Ref<SaveSlotData> listed = SaveSystem::SaveSlotDataList().Find(
            [&](const Ref<SaveSlotData>& each) { return each->slotName == slot->slotName; });
        ASSERT_TRUE(listed) << refused;
        Ref<GameSave> loaded;
        SaveSystem::Load(listed, {Unowned, [&](Ref<GameSave> read) { loaded = read; }});
        ASSERT_TRUE(loaded) << refused;
        // Both amounts are a whole state: in the first round the slot may still hold 3 or already
        // hold the new 4, depending on how far the write came before it was refused.
        EXPECT_THAT(loaded->playerData->GetRes("money"), testing::AnyOf(money - 1, money)) << refused;
        EXPECT_TRUE(Folder::Files(SaveSystem::SaveFolder(), ".new").empty()) << "a failed write leaves nothing behind";
        // Writes the slot whole again, so that the next round starts from a good save holding the
        // current money.
        SaveAsOnWaking(slot, save);
    }
}

}  // namespace
}  // namespace hollowmere
