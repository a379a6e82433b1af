#pragma once

#include "engine/input/KeyCode.h"
#include "engine/scene/Scene.h"
#include "game/building/BuildController.h"
#include "game/building/BuildData.h"
#include "game/building/BuildPointer.h"
#include "game/building/BuildPointerObject.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/animation/ConveyorCellAnimator.h"
#include "game/conveyors/components/ConveyorComponentWithChildren.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/items/drops/DropData.h"
#include "game/items/drops/DropView.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/stations/UIBuildingWidget.h"
#include "game/ui/windows/stations/UIBuildingWindow.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/BuildDeskPlayTest.h"
#include "support/game/DrawnOver.h"

namespace hollowmere {

// The belt desk beside the belts east of the yard: the keeper lays a line from the pallet to the chest, watches it
// run once the treadwheel turns, and lifts a piece to lay it elsewhere.
class ConveyorBuildPlayTest : public BuildDeskPlayTest {
protected:
    static constexpr float BELT_X = 15;
    static constexpr float FIRST_CELL_Z = -3.0f;
    static constexpr float CELL_DEPTH = 0.6f;

    static Vector3 CellSpot(int index) { return {BELT_X, 0, FIRST_CELL_Z - CELL_DEPTH * static_cast<float>(index)}; }

    Ref<UIBuildingWindow> OpenBeltDesk() {
        // The belts lie beyond the part of the world that is shown around the keeper's start.
        player->SetPosition({BELT_X + 1.5f, 0, -4.5f}, true, true);
        RunFor(0.5f);
        return OpenDesk("conveyor_build_desk");
    }

    static Ref<UIBuildingWidget> EntryWhere(const Ref<UIBuildingWindow>& window,
                                            const std::function<bool(const BuildData&)>& matches) {
        return window->DisplayedBuildItems().Find([&](const Ref<UIBuildingWidget>& entry) {
            const Ref<BuildData> build = entry->Data() ? entry->Data()->BuildData : nullptr;
            return build && matches(*build);
        });
    }

    // Leaving build mode shows the desk's window again, which is then used as it is.
    void ChooseAtDesk(const std::function<bool(const BuildData&)>& matches) {
        const Ref<UIBuildingWindow> shown = MireUI::GetWindow<UIBuildingWindow>();
        const Ref<UIBuildingWindow> window = shown && shown->IsShown() ? shown : OpenBeltDesk();
        ASSERT_TRUE(window);
        const Ref<UIBuildingWidget> entry = EntryWhere(window, matches);
        ASSERT_TRUE(entry);
        entry->OnPress();
        RunFor(0.5f);
        ASSERT_TRUE(Controller()->IsBuildModeActive());
    }

    void LayCellsAtTheDesk(int count) {
        ChooseAtDesk(
            [](const BuildData& build) { return build.definition && build.definition->id == "conveyor_cell_cp"; });
        for (int i = 0; i < count; ++i) {
            PointAt(CellSpot(i));
            ASSERT_TRUE(Controller()->GetBuildPointer()->PointerObject()->ShownAsActive()) << "cell " << i;
            Click();
        }
    }

    // A belt from the pallet, an underground belt, and a belt on to the chest.
    void LayALineWithAnUndergroundBeltInTheMiddle() {
        GivePlayer("plank", 3);
        GivePlayer("stone", 1);
        const std::string pieces[] = {"conveyor_cell_cp", "conveyor_cell_underground_cp", "conveyor_cell_cp"};
        for (int i = 0; i < 3; ++i) {
            const std::string& piece = pieces[i];
            ChooseAtDesk([&](const BuildData& build) { return build.definition && build.definition->id == piece; });
            PointAt(CellSpot(i));
            ASSERT_TRUE(Controller()->GetBuildPointer()->PointerObject()->ShownAsActive()) << piece << " " << i;
            Click();
            Click(KeyCode::Mouse1);
        }
        ASSERT_EQ(PlayerPlanks(), 0);
        ASSERT_EQ(RecordCountOf("conveyor_cell_underground"), 1);
    }

    // Something that stands on or before a belt piece covers no more of it than the tip of a saw bench's hopper.
    void ExpectMostOfTheBeltInView(const Ref<ConveyorWgoData>& belt, const Ref<Wgo>& before) {
        constexpr float MOST_COVERED = 0.3f;
        const Ref<Wgo> beltView = GameScene::GetWgoViewGlobal(belt->UniqueId());
        ASSERT_TRUE(beltView && before);
        const Coverage covered = CoverageOf(FiguresOf(beltView), FiguresOf(before), [this] {
            StepAndDraw();
            return Graphics::CaptureScreen();
        });
        EXPECT_GT(covered.own, 0);
        EXPECT_LE(covered.Share(), MOST_COVERED) << covered.covered << " of its " << covered.own << " pixels covered";
    }

    void TurnTheGhostTwoQuarters() {
        PressKey(KeyCode::R);
        PressKey(KeyCode::R);
        RunFor(0.2f);
    }

    static Ref<ConveyorWgoData> UndergroundBelt() {
        return As<ConveyorWgoData>(PlacedRecordOf("conveyor_cell_underground"));
    }

    static bool ChoosesRemove(const BuildData& build) {
        return build.buildingMode == BuildingDef::BuildingMode::Remove;
    }

    // The belt's cells from the pallet's end to the chest's.
    static List<Ref<ConveyorWgoData>> Cells() {
        List<Ref<ConveyorWgoData>> cells;
        const Ref<SharedList<Ref<WgoData>>> records = MainGame::GetWorldData()->GetWgoDataList("conveyor_cell");
        for (const Ref<WgoData>& record : records->Snapshot()) {
            if (!record->isTempObject) cells.Add(As<ConveyorWgoData>(record));
        }
        cells.SortBy([](const Ref<ConveyorWgoData>& cell) { return -cell->Position().z; });
        return cells;
    }

    static List<std::string> ChildrenOf(const Ref<WgoData>& record) {
        List<std::string> children;
        const Ref<ConveyorWgoData> conveyor = As<ConveyorWgoData>(record);
        const Ref<ConveyorComponentWithChildren> component =
            As<ConveyorComponentWithChildren>(conveyor->GetConveyorComponent());
        if (!component) return children;
        for (const Ref<ConveyorWgoData>& child : component->ChildObjects()) children.Add(child->id);
        return children;
    }

    static Ref<WgoData> Record(std::string_view wgoId) { return MainGame::GetWorldData()->GetWgoData(wgoId); }

    static std::string ItemOn(const Ref<WgoData>& record) {
        const List<Ref<Item>>& items = record->GetInventory()->Data()->GetInventory();
        return items.IsEmpty() ? std::string() : items.First()->id;
    }

    static int PlanksIn(std::string_view wgoId) {
        return Record(wgoId)->GetInventory()->Data()->GetTotalCountInInventory("plank");
    }

    // Three belt pieces laid at the desk between the pallet and the chest, the desk left and the treadwheel walked.
    void RunALineOfThreeFromTheDesk() {
        GivePlayer("plank", 3);
        LayCellsAtTheDesk(3);
        Click(KeyCode::Mouse1);
        if (const Ref<UIBuildingWindow> window = MireUI::GetWindow<UIBuildingWindow>()) window->Close();
        WalkTheTreadwheel(2);
    }

    // The middle piece of a line of three taken down and a saw bench from the desk set in its place, turned along the
    // line, as a player sets it: its view.
    Ref<Wgo> SetASawBenchInTheMiddleOfTheLine() {
        GivePlayer("plank", 3);
        LayCellsAtTheDesk(3);
        LeaveTheDesk();
        ChooseAtDesk(ChoosesRemove);
        PointAt(CellSpot(1));
        Click();
        LeaveTheDesk();
        PickUpTheDroppedPlank();
        GivePlayer("plank", 2);
        ChooseAtDesk(
            [](const BuildData& build) { return build.definition && build.definition->id == "conveyor_workbench_cp"; });
        PointAt(CellSpot(1));
        PressKey(KeyCode::R);
        RunFor(0.2f);
        Click();
        LeaveTheDesk();
        RunFor(0.3f);
        const Ref<WgoData> bench = PlacedRecordOf("conveyor_workbench");
        return bench ? GameScene::GetWgoViewGlobal(bench->UniqueId()) : nullptr;
    }

    // The bench set in the line has sawn one log and waits for the next, as its sign says.
    Ref<Wgo> SetASawBenchWaitingForLogs() {
        const Ref<Wgo> bench = SetASawBenchInTheMiddleOfTheLine();
        const int planks = PlanksIn("conveyor_chest");
        WalkTheTreadwheel(2);
        StackALogOnThePallet();
        RunUntil([planks] { return PlanksIn("conveyor_chest") >= planks + 2; }, 40);
        return bench;
    }

    // The keeper put at `start` walks by the keys for a second and stops: where he stands.
    Vector3 WalkFrom(Vector3 start, Vector2 keys) {
        player->SetPosition(start, true, true);
        RunFor(0.3f);
        Steer(keys);
        RunFor(1.2f);
        Steer({});
        RunFor(0.3f);
        return MainGame::GetPlayerData()->Position();
    }

    void LeaveTheDesk() {
        Click(KeyCode::Mouse1);
        if (const Ref<UIBuildingWindow> window = MireUI::GetWindow<UIBuildingWindow>()) window->Close();
    }

    static void WalkTheTreadwheel(int zombies) {
        const Ref<WgoData> wheel = Record("conveyor_power_source");
        for (int dock = 0; dock < zombies; ++dock)
            wheel->MainWgoPartData()->GetDockPointByIndex(dock)->Occupy(SGuid::NewGuid());
        wheel->GetWorldZoneData()->NotifyWgoDataChanged();
    }

    static Ref<ConveyorCellAnimator> AnimatorOf(const Ref<WgoData>& record) {
        for (const Ref<Wgo>& view : Scenes::FindComponents<Wgo>()) {
            if (view->Data() == record) return view->GetSceneObject()->GetComponentInChildren<ConveyorCellAnimator>();
        }
        return nullptr;
    }

    static int PlayerPlanks() {
        return New<MultiInventory>(MainGame::GetPlayerData()->GetInventory())->GetTotalCount("plank");
    }

    static int Held(std::string_view wgoId, std::string_view itemId) {
        return Record(wgoId)->GetInventory()->Data()->GetTotalCountInInventory(itemId);
    }

    // The keeper walks over to the plank lying on the ground and picks it up.
    void PickUpTheDroppedPlank() {
        const Ref<DropView> plank = Scenes::FindComponents<DropView>().Find(
            [](const Ref<DropView>& view) { return view->Data() && view->Data()->GetItem()->id == "plank"; });
        ASSERT_TRUE(plank);
        player->SetPosition(plank->Data()->Position() + Vector3{0.6f, 0, 0}, true, true);
        Steer({-1, 0});
        RunFor(0.2f);
        Steer({});
        RunFor(0.3f);
        if (DroppedCount("plank") > 0) {
            PressKey(KeyCode::E);
            RunFor(0.5f);
        }
        EXPECT_EQ(DroppedCount("plank"), 0);
        EXPECT_EQ(PlayerPlanks(), 1);
    }

    // Points the chosen piece at the first spot of the belts' corner, row by row, where it may be set down.
    bool PointAtAFreeSpotOfTheBelts() {
        for (float z = -1.8f; z >= -6.0f; z -= CELL_DEPTH) {
            for (float x = BELT_X - 2.4f; x <= BELT_X + 2.4f; x += CELL_DEPTH) {
                PointAt({x, 0, z});
                if (Controller()->GetBuildPointer()->PointerObject()->ShownAsActive()) return true;
            }
        }
        return false;
    }

    // The keeper with a log on his back stands before the pallet and stacks it there.
    void StackALogOnThePallet() {
        ASSERT_TRUE(MainGame::GetPlayerData()->TryAddOverheadItemNoReplace(New<Item>("wood", 1)));
        player->SetPosition(Record("conveyor_pallet")->Position() + Vector3{1.0f, 0, 0}, true, true);
        Steer({-1, 0});
        RunFor(0.2f);
        Steer({});
        RunFor(0.3f);
        PressKey(KeyCode::E);
        RunFor(0.3f);
        EXPECT_FALSE(MainGame::GetPlayerData()->HasOverheadItem()) << "the log stacked";
    }
};

}  // namespace hollowmere
