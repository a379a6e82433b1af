#include "engine/input/KeyCode.h"
#include "engine/scene/Scene.h"
#include "game/conveyors/ConveyorCellComponent.h"
#include "game/conveyors/ConveyorSystem.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/expressions/MireExpression.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/inventory/UIChestWindow.h"
#include "game/world/data/WgoDataCache.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

// The belts east of the yard: a pallet of logs and a chest stand there from the start, and a script lays the belt
// between them, as one will until the build desk offers conveyor pieces.
class ConveyorPlayTest : public YardPlayTest {
protected:
    static constexpr float BELT_X = 15;
    static constexpr float FIRST_CELL_Z = -3.0f;
    static constexpr float CELL_DEPTH = 0.6f;

    void LayBelt(int cells) {
        for (int i = 0; i < cells; ++i) {
            const float z = FIRST_CELL_Z - CELL_DEPTH * static_cast<float>(i);
            New<MireExpression>(
                Format("SpawnConveyorWgo(\"conveyor_cell\", {0}, 0, {1}, \"RuinedTemple\", \"\")", BELT_X, z))
                ->EvaluateBool();
        }
    }

    List<Ref<ConveyorWgoData>> Cells() const {
        List<Ref<ConveyorWgoData>> cells;
        const Ref<SharedList<Ref<WgoData>>> records = MainGame::GetWorldData()->GetWgoDataList("conveyor_cell");
        for (const Ref<WgoData>& record : records->Snapshot()) cells.Add(As<ConveyorWgoData>(record));
        cells.SortBy([](const Ref<ConveyorWgoData>& cell) { return -cell->Position().z; });
        return cells;
    }

    // Puts zombies on the treadwheel's docks, as the player does by carrying them there.
    static void WalkTheTreadwheel(int zombies) {
        const Ref<WgoData> wheel = MainGame::GetWorldData()->GetWgoData("conveyor_power_source");
        for (int dock = 0; dock < zombies; ++dock)
            wheel->MainWgoPartData()->GetDockPointByIndex(dock)->Occupy(SGuid::NewGuid());
        wheel->GetWorldZoneData()->NotifyWgoDataChanged();
    }

    static Ref<Wgo> ViewOf(const Ref<WgoData>& record) {
        for (const Ref<Wgo>& view : Scenes::FindComponents<Wgo>()) {
            if (view->Data() == record) return view;
        }
        return nullptr;
    }

    // Tries the four sides until the piece is the object in reach.
    bool StandAt(const Ref<Wgo>& target) {
        const Vector3 sides[] = {{0.7f, 0, 0}, {-0.7f, 0, 0}, {0, 0, -0.7f}, {0, 0, 0.7f}};
        for (const Vector3& side : sides) {
            player->SetPosition(target->Data()->Position() + side, true, true);
            RunFor(0.4f);
            if (player->GetPlayerInteractionComponent()->WgoUnderInteraction() == target) return true;
        }
        return false;
    }

    static Ref<Inventory> InventoryOf(std::string_view wgoId) {
        return MainGame::GetWorldData()->GetWgoData(wgoId)->GetInventory();
    }
};

TEST_F(ConveyorPlayTest, ABeltLaidBetweenPalletAndChestCarriesTheLogsOnceTheTreadwheelTurns) {
    player->SetPosition({BELT_X + 1.5f, 0, -3.5f}, true, true);
    RunFor(0.5f);
    LayBelt(3);
    RunFor(0.2f);

    const List<Ref<ConveyorWgoData>> cells = Cells();
    ASSERT_EQ(cells.Count(), 3);
    EXPECT_EQ(cells[0]->MainWgoPartData()->variationId, "start");
    EXPECT_EQ(cells[1]->MainWgoPartData()->variationId, "centre");
    EXPECT_EQ(cells[2]->MainWgoPartData()->variationId, "end");
    EXPECT_FALSE(MainGame::Instance()->conveyorSystem->HasEnoughPower());

    RunFor(3);
    EXPECT_EQ(InventoryOf("conveyor_pallet")->Data()->GetTotalCountInInventory("plank"), 6);
    Screenshot("conveyor_belt_without_power");

    WalkTheTreadwheel(2);
    RunFor(2.5f);
    Screenshot("conveyor_belt_carries_logs");
    EXPECT_TRUE(MainGame::Instance()->conveyorSystem->HasEnoughPower());
    RunFor(10);

    EXPECT_EQ(InventoryOf("conveyor_chest")->Data()->GetTotalCountInInventory("plank"), 6);
    EXPECT_EQ(InventoryOf("conveyor_pallet")->Data()->GetTotalCountInInventory("plank"), 0);
}

TEST_F(ConveyorPlayTest, TheKeeperTakesAPlankOffTheBelt) {
    LayBelt(3);
    RunFor(0.2f);
    const Ref<ConveyorWgoData> middle = Cells()[1];
    middle->GetInventory()->AddItemToInventory(New<Item>("plank", 1));
    const Ref<Wgo> view = ViewOf(middle);
    ASSERT_TRUE(view);

    ASSERT_TRUE(StandAt(view));
    Screenshot("conveyor_take_hint");
    HoldKey(KeyCode::E);
    RunFor(0.2f);
    ReleaseKey(KeyCode::E);
    RunFor(0.5f);

    EXPECT_TRUE(middle->GetInventory()->Data()->GetInventory().IsEmpty());
}

TEST_F(ConveyorPlayTest, TheChestAtTheEndOfTheBeltOpensItsWindow) {
    player->SetPosition({BELT_X + 1.5f, 0, -4.5f}, true, true);
    RunFor(0.5f);
    const Ref<Wgo> chest = YardPlayTest::ViewOf("conveyor_chest");
    ASSERT_TRUE(chest);
    ASSERT_TRUE(StandAt(chest));
    HoldKey(KeyCode::E);
    RunFor(0.2f);
    ReleaseKey(KeyCode::E);
    RunFor(0.5f);

    EXPECT_TRUE(MireUI::GetWindow<UIConveyorChestWindow>()->IsShown());
    Screenshot("conveyor_chest_window");
}

TEST_F(ConveyorPlayTest, AnEmptyTransporterStationWantsACarriedZombie) {
    player->SetPosition({13.5f, 0, -3.5f}, true, true);
    RunFor(0.5f);
    const Ref<Wgo> station = YardPlayTest::ViewOf("conveyor_transporter_station");
    ASSERT_TRUE(station);
    ASSERT_TRUE(StandAt(station));
    HoldKey(KeyCode::E);
    RunFor(0.2f);
    ReleaseKey(KeyCode::E);
    RunFor(0.6f);
    Screenshot("conveyor_station_without_zombie");

    EXPECT_FALSE(station->Data()->Worker());
}

TEST_F(ConveyorPlayTest, ABeltPieceTakenAwayLeavesAGapAndOneLaidAgainClosesIt) {
    player->SetPosition({BELT_X + 1.5f, 0, -3.5f}, true, true);
    RunFor(0.5f);
    LayBelt(3);
    RunFor(0.2f);
    const Ref<ConveyorWgoData> first = Cells()[0];
    const Ref<ConveyorWgoData> last = Cells()[2];
    const auto children = [](const Ref<ConveyorWgoData>& cell) {
        return As<ConveyorCellComponent>(cell->GetConveyorComponent())->connectedWgoDataUniqueId.Count();
    };

    MainGame::GetWorldData()->RemoveWgoDataFromGameScene(Cells()[1]);
    RunFor(0.2f);
    EXPECT_EQ(children(first), 0);
    EXPECT_TRUE(last->GetConveyorComponent()->ParentsConnectionsData().IsEmpty());

    New<MireExpression>(Format("SpawnConveyorWgo(\"conveyor_cell\", {0}, 0, {1}, \"RuinedTemple\", \"\")", BELT_X,
                               FIRST_CELL_Z - CELL_DEPTH))
        ->EvaluateBool();
    RunFor(0.2f);
    EXPECT_EQ(children(first), 1);
    EXPECT_EQ(last->GetConveyorComponent()->ParentsConnectionsData().Count(), 1);
}

}  // namespace
}  // namespace hollowmere
