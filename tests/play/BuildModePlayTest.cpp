#include "engine/input/KeyCode.h"
#include "engine/scene/Scene.h"
#include "game/building/BuildController.h"
#include "game/building/BuildData.h"
#include "game/building/BuildLayout.h"
#include "game/building/BuildManager.h"
#include "game/building/BuildPointer.h"
#include "game/building/BuildPointerObject.h"
#include "game/building/WgoBuildPointer.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/items/NeedItemData.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/stations/UIBuildingWidget.h"
#include "game/ui/windows/stations/UIBuildingWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

// The yard's build desk as the keeper uses it: its window, then placing, turning and cancelling in build mode.
class BuildModePlayTest : public YardPlayTest {
protected:
    Ref<UIBuildingWindow> OpenDesk() {
        const Ref<Wgo> desk = ViewOf("build_desk");
        EXPECT_TRUE(desk) << "no build desk in the yard";
        if (!desk) return nullptr;
        WalkUpTo(desk);
        PressKey(KeyCode::E);
        RunFor(0.3f);
        const Ref<UIBuildingWindow> window = MireUI::GetWindow<UIBuildingWindow>();
        return window && window->IsShown() ? window : nullptr;
    }

    static Ref<UIBuildingWidget> EntryOf(const Ref<UIBuildingWindow>& window, std::string_view buildingId) {
        return window->DisplayedBuildItems().Find([&](const Ref<UIBuildingWidget>& entry) {
            const Ref<BuildData> build = entry->Data() ? entry->Data()->BuildData : nullptr;
            return build && build->definition && build->definition->id == buildingId;
        });
    }

    void GivePlayer(std::string itemId, int count) {
        MainGame::GetPlayerData()->GetInventory()->AddItemToInventory(New<Item>(std::move(itemId), count));
    }

    static Ref<BuildController> Controller() { return BuildController::Instance(); }

    static int CountOf(std::string_view wgoId) {
        int count = 0;
        for (const Ref<Wgo>& view : Scenes::FindComponents<Wgo>()) {
            if (view->Data() && view->Data()->id == wgoId && !view->Data()->isTempObject) ++count;
        }
        return count;
    }

    // Puts the mouse over a world point.
    void PointAt(Vector3 worldPoint) {
        const Vector3 screen = CameraSystem::WorldToScreenPoint(worldPoint);
        MoveMouse({screen.x, screen.y});
        RunFor(0.2f);
    }
};

TEST_F(BuildModePlayTest, TheDeskOffersItsBuildingsAndMoveAndRemove) {
    const Ref<UIBuildingWindow> window = OpenDesk();
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->TabsDrawn());
    EXPECT_TRUE(EntryOf(window, "workbench_p"));
    EXPECT_TRUE(EntryOf(window, "sawhorse_p"));
    EXPECT_TRUE(EntryOf(window, "offering_s"));
    List<BuildingDef::BuildingMode> modes;
    for (const Ref<UIBuildingWidget>& entry : window->DisplayedBuildItems())
        modes.Add(entry->Data()->BuildData->buildingMode);
    ASSERT_GE(modes.Count(), 2);
    EXPECT_EQ(modes[modes.Count() - 2], BuildingDef::BuildingMode::Move);
    EXPECT_EQ(modes[modes.Count() - 1], BuildingDef::BuildingMode::Remove);
    Screenshot("build_desk_window");
}

TEST_F(BuildModePlayTest, ChoosingAWorkbenchEntersBuildModeAndCancelBringsTheWindowBack) {
    GivePlayer("plank", 4);
    const Ref<UIBuildingWindow> window = OpenDesk();
    ASSERT_TRUE(window);
    const Ref<UIBuildingWidget> workbench = EntryOf(window, "workbench_p");
    ASSERT_TRUE(workbench);
    workbench->OnPress();
    RunFor(0.5f);

    EXPECT_FALSE(window->IsShown());
    ASSERT_TRUE(Controller()->IsBuildModeActive());
    EXPECT_FALSE(player->IsControlEnabledByType(TakenControlType::ByBuilding));
    const Ref<WgoBuildPointer> pointer = As<WgoBuildPointer>(Controller()->GetBuildPointer()->PointerObject());
    ASSERT_TRUE(pointer);
    ASSERT_TRUE(pointer->Target());
    PointAt({-4, 0, -8});
    Screenshot("build_mode_workbench");

    PressKey(KeyCode::Mouse1);
    RunFor(0.3f);
    EXPECT_FALSE(Controller()->IsBuildModeActive());
    EXPECT_TRUE(player->IsControlEnabledByType(TakenControlType::ByBuilding));
    EXPECT_TRUE(MireUI::GetWindow<UIBuildingWindow>()->IsShown());
}

TEST_F(BuildModePlayTest, PlacingAWorkbenchPaysForItAndBuildModeStaysOn) {
    GivePlayer("plank", 8);
    const Ref<UIBuildingWindow> window = OpenDesk();
    ASSERT_TRUE(window);
    EntryOf(window, "workbench_p")->OnPress();
    RunFor(0.5f);
    ASSERT_TRUE(Controller()->IsBuildModeActive());
    const int benchesBefore = CountOf("workbench");
    const int planksBefore = New<MultiInventory>(MainGame::GetPlayerData()->GetInventory())->GetTotalCount("plank");

    PointAt({-6.4f, 0, -7.2f});
    const Ref<BuildPointerObject> pointer = Controller()->GetBuildPointer()->PointerObject();
    ASSERT_TRUE(pointer->ShownAsActive());
    PressKey(KeyCode::Mouse0);
    RunFor(0.3f);

    EXPECT_EQ(CountOf("workbench"), benchesBefore + 1);
    EXPECT_EQ(New<MultiInventory>(MainGame::GetPlayerData()->GetInventory())->GetTotalCount("plank"), planksBefore - 4);
    EXPECT_TRUE(Controller()->IsBuildModeActive());
    // The new bench stands where the preview was, so the same spot is taken now.
    EXPECT_FALSE(Controller()->GetBuildPointer()->PointerObject()->ShownAsActive());
}

TEST_F(BuildModePlayTest, WithoutTheItemsTheCellsTurnRed) {
    const Ref<UIBuildingWindow> window = OpenDesk();
    ASSERT_TRUE(window);
    // The entry refuses a press without planks, so build mode is entered here directly.
    const Ref<BuildData> workbench = EntryOf(window, "workbench_p")->Data()->BuildData;
    window->Close();
    BuildManager::Instance()->EnableBuildMode(ViewOf("build_desk"), workbench, workbench->definition->needItems,
                                              std::nullopt);
    RunFor(0.5f);
    PointAt({-6.4f, 0, -7.2f});
    EXPECT_FALSE(Controller()->GetBuildPointer()->PointerObject()->ShownAsActive());
    PressKey(KeyCode::Mouse0);
    RunFor(0.3f);
    EXPECT_EQ(CountOf("workbench"), 1);
}

TEST_F(BuildModePlayTest, EndingBuildModeFromElsewhereGivesTheControlsBackWithoutTheWindow) {
    GivePlayer("plank", 4);
    const Ref<UIBuildingWindow> window = OpenDesk();
    ASSERT_TRUE(window);
    EntryOf(window, "workbench_p")->OnPress();
    RunFor(0.5f);
    ASSERT_FALSE(player->IsControlEnabledByType(TakenControlType::ByBuilding));

    // As a fight that stops does it.
    Controller()->DisableBuildMode();
    RunFor(0.2f);
    EXPECT_FALSE(Controller()->IsBuildModeActive());
    EXPECT_TRUE(player->IsControlEnabledByType(TakenControlType::ByBuilding));
    EXPECT_FALSE(window->IsShown());
}

TEST_F(BuildModePlayTest, AnUpgradeWithNoCoveredAreaIsRefusedAndCostsNothing) {
    GivePlayer("plank", 4);
    const Ref<BuildingDef> upgrade = New<BuildingDef>();
    upgrade->id = "sawhorse_upgrade";
    upgrade->wgoId = "sawhorse";
    upgrade->buildingMode = BuildingDef::BuildingMode::Upgrade;
    upgrade->chooseCustomBuildAreaType = BuildingDef::BuildAreaChoosingType::None;
    upgrade->needItems.Add(New<NeedItemData>("plank", 2));
    BuildManager::Instance()->TryEnable(ViewOf("build_desk"), {});
    MireUI::GetWindow<UIBuildingWindow>()->Close();
    BuildManager::Instance()->EnableBuildMode(ViewOf("build_desk"), BuildData::GetDataForBuild(upgrade),
                                              upgrade->needItems, std::nullopt);
    RunFor(0.5f);
    PointAt({-6.4f, 0, -7.2f});
    ASSERT_TRUE(Controller()->GetBuildPointer()->PointerObject()->ShownAsActive());

    PressKey(KeyCode::Mouse0);
    RunFor(0.3f);
    EXPECT_EQ(New<MultiInventory>(MainGame::GetPlayerData()->GetInventory())->GetTotalCount("plank"), 4);
}

}  // namespace
}  // namespace hollowmere
