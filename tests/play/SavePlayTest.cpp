#include <gmock/gmock.h>

#include "engine/platform/Files.h"
#include "engine/scene/Scene.h"
#include "game/definitions/ConstDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/VendorDef.h"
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
    EXPECT_TRUE(vendors->currentOrders.All([](SGuid order) { return order == SGuid::Empty(); }));
    ASSERT_EQ(vendors->vendors.Count(), GameBalance::Me()->vendorDefs.Count());
    EXPECT_EQ(vendors->vendors.First()->id, GameBalance::Me()->vendorDefs.First()->id);
    EXPECT_TRUE(save->worldData->GetWgoData("crow_nest"));
}

TEST_F(SavePlayTest, TheNoSpaceDialogTellsWhyAndClosesOnOk) {
    StartNewGame();
    MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::All);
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
    SaveSystem::Save(first, MainGame::Instance()->gameSave);
    ReturnToMenu();

    Ref<GameSave> loaded;
    SaveSystem::Load(SaveSystem::GetLastSaveSlot(), {Unowned, [&](Ref<GameSave> save) { loaded = save; }});
    ASSERT_TRUE(loaded);
    const Ref<SaveSlotData> second = first->Copy();
    second->slotName = SaveSystem::GetNameForNewSlot(SaveSystem::SaveSlotDataList());
    SaveSystem::Save(second, loaded);

    const std::vector<uint8_t> firstBody = BodyOf(first);
    ASSERT_FALSE(firstBody.empty());
    EXPECT_TRUE(firstBody == BodyOf(second));
}

// Each name stands in the way of one step of the write, in turn.
TEST_F(SavePlayTest, AFailedWriteLeavesTheSlotListedWithAWholeState) {
    StartNewGame();
    const Ref<SaveSlotData> slot = MainGame::Instance()->saveSlotData;
    const Ref<GameSave> save = MainGame::Instance()->gameSave;
    for (int money : {1, 2}) {
        MainGame::GetPlayerData()->SetRes("money", money);
        SaveSystem::Save(slot, save);
    }
    const std::string folder = SaveSystem::GetFolderForSlotData(slot);
    const int savedMoney = 2;
    int money = savedMoney;
    log.ExpectError("Error saving file");
    log.ExpectError("was not written");
    for (const std::string suffix : {".dat.new", "_backup_1.dat.new", ".info.new", "_backup_1.info.new"}) {
        const std::string blocked = folder + slot->slotName + suffix;
        Folder::Create(blocked + "/in the way");
        MainGame::GetPlayerData()->SetRes("money", ++money);
        bool failed = false;
        SaveSystem::Save(slot, save, {}, {Unowned, [&] { failed = true; }});
        Folder::Delete(blocked);

        EXPECT_TRUE(failed) << suffix;
        const Ref<SaveSlotData> listed = SaveSystem::SaveSlotDataList().Find(
            [&](const Ref<SaveSlotData>& each) { return each->slotName == slot->slotName; });
        ASSERT_TRUE(listed) << suffix;
        Ref<GameSave> loaded;
        SaveSystem::Load(listed, {Unowned, [&](Ref<GameSave> read) { loaded = read; }});
        ASSERT_TRUE(loaded) << suffix;
        EXPECT_THAT(loaded->playerData->GetRes("money"), testing::AnyOf(savedMoney, money)) << suffix;
    }
}

}  // namespace
}  // namespace hollowmere
