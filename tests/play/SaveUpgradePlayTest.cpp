#include <gmock/gmock.h>

#include "game/gameflow/GameInfo.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveCodeFixes_Helper.h"
#include "game/saves/SaveSlotData.h"
#include "game/saves/SaveSystem.h"
#include "game/ui/framework/FadeFlag.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/MireWindowsStackController.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/UILoadingOverlay.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

// A game saved by release 1.010: continuing it runs every repair from that release on over the real world, and the
// save it then writes is of this release and needs nothing more.
class SaveUpgradePlayTest : public GamePlayTest {
protected:
    static Ref<GameSave> Save() { return MainGame::Instance()->gameSave; }
    static Ref<GameSceneData> Temple() { return Save()->worldData->GetGameSceneDataById("RuinedTemple"); }

    // What release 1.010 left as it was: the study table lost, an oven with the craft slots of its time.
    static SGuid ShapeAsRelease1010() {
        for (const Ref<WgoData>& table : Temple()->wgoDataList.FindAll(IsStudyTable))
            Save()->worldData->RemoveWgoDataFromGameScene(table);
        Ref<WgoData> oven;
        Save()->worldData->AddWgoData("kitchen_oven", {-90, 0, -150}, "RuinedTemple", {}, oven);
        Save()->SetGameSaveVer("1.010");
        return oven->UniqueId();
    }

    static bool IsStudyTable(const Ref<WgoData>& wgo) { return wgo->id == "survey_wgo"; }
};

TEST_F(SaveUpgradePlayTest, ASaveOfRelease1010IsRepairedWhenContinuedAndOnceStampedNeedsNothingMore) {
    StartNewGame();
    const SGuid ovenId = ShapeAsRelease1010();
    ASSERT_TRUE(SaveAndContinue());

    EXPECT_EQ(Save()->GameSaveVer(), GameInfo::Instance()->Version());
    EXPECT_TRUE(log.Contains("[SaveFixer] Applying code fixes to save [1.010] → [1.012.2]"));
    EXPECT_TRUE(log.Contains("[SaveFixer] Applying 1 fix asset(s) to save [1.010] → [1.012.2]"));
    EXPECT_FALSE(log.Contains("[SaveFixer] Code fixes failed"));
    EXPECT_EQ(Temple()->wgoDataList.CountIf(IsStudyTable), 1);
    const Ref<WgoData> oven = Save()->worldData->GetWgoData(ovenId);
    ASSERT_TRUE(oven);
    EXPECT_EQ(oven->CraftInventory()->Data()->InventorySize(), 50);
    EXPECT_EQ(MainGame::GetPlayerData()->GetResInt("pr_machine_zombie_cap_raise"),
              SaveCodeFixes_Helper::GetMigratedPanicMachineZombieCapRaise("pr_machine_1"));
    EXPECT_TRUE(log.Contains("[SaveFixer] Panic machine [pr_machine_1] migrated"));

    ASSERT_TRUE(SaveAndContinue());
    EXPECT_TRUE(log.Contains("[SaveFixer] No fixes to apply. Save version [1.012.2] client [1.012.2]"));
    EXPECT_EQ(Temple()->wgoDataList.CountIf(IsStudyTable), 1);
}

TEST_F(SaveUpgradePlayTest, AnUpgradeThatFailedTellsThePlayerThatItIsTriedAgain) {
    StartNewGame();
    MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::All);
    RunUntil([] { return !MireUI::Get<UILoadingOverlay>()->GetSceneObject()->IsActiveSelf(); });
    SaveSystem::ShowSaveFixFailedDialog();
    const Ref<UIDialogWindow> dialog = MireUI::GetWindow<UIDialogWindow>();
    RunUntil([&] { return MireWindowsStackController::IsWindowOpened(dialog); }, 2);
    ASSERT_EQ(dialog->ActiveButtons().Count(), 1);
    Screenshot("save_fix_failed_dialog");

    dialog->ActiveButtons().First()->GetMireButton()->ForceOnClick();
    RunUntil([&] { return !MireWindowsStackController::IsWindowOpened(dialog); }, 2);
}

}  // namespace
}  // namespace hollowmere
