/*
 * Runs belts in the yard and checks how pieces link up, carry items, take their looks and answer
 * the keeper. Pieces are spawned by script at fixed spots, given a moment to join, and then read
 * through their world records, with views and windows consulted where the display itself is in
 * question. Nothing travels until the treadwheel's docks are occupied, so tests can set up a belt
 * and its load at leisure. An open window holds the game still, which is why the window tests
 * press Escape before they let the belts run. A second fixture builds on the first and starts
 * every test with the chest's window already open.
 */
#include "engine/input/KeyCode.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/conveyors/ConveyorSystem.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/components/ConveyorCellComponent.h"
#include "game/conveyors/components/ConveyorChestComponent.h"
#include "game/conveyors/components/ConveyorChestOutComponent.h"
#include "game/conveyors/components/ConveyorChestSlotData.h"
#include "game/expressions/MireExpression.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/inventory/InventoryWidget.h"
#include "game/ui/windows/inventory/MultiInventoryWidget.h"
#include "game/ui/windows/inventory/UIConveyorChestWindow.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoDataCache.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

// The belts east of the yard: a pallet of logs and a chest stand there from the start, and a script lays the belt
// between them, as one will until the build desk offers conveyor pieces.
class ConveyorPlayTest : public YardPlayTest {
protected:
    // The line runs along z at this one x, and tests place the keeper and further pieces relative
    // to it.
    static constexpr float BELT_X = 15;
    static constexpr float FIRST_CELL_Z = -3.0f;
    // The step from one piece to the next. Pieces have to stand this far apart to join, and a
    // replacement piece is placed by the same sum.
    static constexpr float CELL_DEPTH = 0.6f;

    // Lays pieces from the first spot towards lower z: three of them stand at -3.0, -3.6 and -4.2.
    // Callers let the game run briefly afterwards before they read links or looks.
    void LayBelt(int cells) {
        for (int i = 0; i < cells; ++i) {
            const float z = FIRST_CELL_Z - CELL_DEPTH * static_cast<float>(i);
            New<MireExpression>(
                Format("SpawnConveyorWgo(\"conveyor_cell\", {0}, 0, {1}, \"RuinedTemple\", \"\")", BELT_X, z))
                ->EvaluateBool();
        }
    }

    // Whether the camera shows the belts from where the keeper starts depends on the screen size.
    void GoToTheBelts() {
        player->SetPosition({BELT_X + 1.5f, 0, -4.5f}, true, true);
        RunFor(0.5f);
    }

    // Gives the belts in the order of the line, whatever order they were spawned in. A piece put
    // back into a gap therefore returns to its old index. The list is built anew at every call, so
    // indices shift once a piece is removed.
    List<Ref<ConveyorWgoData>> Cells() const {
        List<Ref<ConveyorWgoData>> cells;
        const Ref<SharedList<Ref<WgoData>>> records = MainGame::GetWorldData()->GetWgoDataList("conveyor_cell");
        for (const Ref<WgoData>& record : records->Snapshot()) cells.Add(As<ConveyorWgoData>(record));
        // Sorting by the negated z puts the highest z first: -3.0, -3.6 and -4.2 become the keys
        // 3.0, 3.6 and 4.2.
        cells.SortBy([](const Ref<ConveyorWgoData>& cell) { return -cell->Position().z; });
        return cells;
    }

    // Puts zombies on the treadwheel's docks, as the player does by carrying them there.
    static void WalkTheTreadwheel(int zombies) {
        // A fresh id on a dock is enough to count as a zombie at work, so none has to be created
        // or carried. The number asked for must not exceed the wheel's docks.
        const Ref<WgoData> wheel = MainGame::GetWorldData()->GetWgoData("conveyor_power_source");
        for (int dock = 0; dock < zombies; ++dock)
            wheel->MainWgoPartData()->GetDockPointByIndex(dock)->Occupy(SGuid::NewGuid());
        // The zone is told once, after the last dock is filled, so that it sees the final number
        // of workers.
        wheel->GetWorldZoneData()->NotifyWgoDataChanged();
    }

    // Finds the view by the record it shows, not by id, since all belts share one id. Inactive
    // views are searched too, and null comes back if no view shows the record. This overload hides
    // the base class's lookup by id, so tests that want that one have to name YardPlayTest.
    static Ref<Wgo> ViewOf(const Ref<WgoData>& record) {
        for (const Ref<Wgo>& view : Scenes::FindComponents<Wgo>(Inactive::Include)) {
            if (view->Data() == record) return view;
        }
        return nullptr;
    }

    // Tries the four sides until the piece is the object in reach.
    bool StandAt(const Ref<Wgo>& target) {
        // East, west, south and north of the piece, in that order. Neighbouring pieces may block a
        // side or be in reach instead, which is why one fixed side would not do for all targets.
        const Vector3 sides[] = {{0.7f, 0, 0}, {-0.7f, 0, 0}, {0, 0, -0.7f}, {0, 0, 0.7f}};
        for (const Vector3& side : sides) {
            player->SetPosition(target->Data()->Position() + side, true, true);
            // The object in reach is worked out while the game runs, so each side needs a moment
            // before it is asked for.
            RunFor(0.4f);
            if (player->GetPlayerInteractionComponent()->WgoUnderInteraction() == target) return true;
        }
        // After a failure the keeper is left at the last side tried, so callers assert on the
        // result before they press a key.
        return false;
    }

    // The record must exist, as it is used without a check. It suits ids that stand once in the
    // world; belts are reached through Cells.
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
    // The looks tell each piece's place in the line: the first one fed by the pallet, one between
    // two belts, and the last one before the chest.
    EXPECT_EQ(cells[0]->MainWgoPartData()->variationId, "start");
    EXPECT_EQ(cells[1]->MainWgoPartData()->variationId, "centre");
    EXPECT_EQ(cells[2]->MainWgoPartData()->variationId, "end");
    EXPECT_FALSE(MainGame::Instance()->conveyorSystem->HasEnoughPower());

    // Three seconds without power must leave all six planks in the pallet. Without this step, the
    // full chest at the end would not show that the treadwheel made the difference.
    RunFor(3);
    EXPECT_EQ(InventoryOf("conveyor_pallet")->Data()->GetTotalCountInInventory("plank"), 6);
    Screenshot("conveyor_belt_without_power");

    WalkTheTreadwheel(2);
    RunFor(2.5f);
    Screenshot("conveyor_belt_carries_logs");
    EXPECT_TRUE(MainGame::Instance()->conveyorSystem->HasEnoughPower());
    // The earlier wait catches the planks on their way for the screenshot; this longer one lets
    // the last of them arrive.
    RunFor(10);

    // Six in the chest and none in the pallet means that no plank was lost, doubled or left lying
    // on the belt.
    EXPECT_EQ(InventoryOf("conveyor_chest")->Data()->GetTotalCountInInventory("plank"), 6);
    EXPECT_EQ(InventoryOf("conveyor_pallet")->Data()->GetTotalCountInInventory("plank"), 0);
}

// A piece added as a preset adds its pieces, far out of the camera's range, waits for the camera with no parts, yet its
// record takes its looks as that of a piece in sight does; once the keeper comes, the piece shows the look its record
// holds.
TEST_F(ConveyorPlayTest, APieceLaidOutOfSightTakesItsLooksAndShowsThemWhenTheCameraComes) {
    // The keeper stands almost 39 units west of the belt's x, which keeps the far piece out of the
    // camera's range.
    const Vector3 keeper{-23.9f, 0, 1.8f};
    player->SetPosition(keeper, true, true);
    RunFor(0.5f);
    const Ref<GameSceneData> yard = MainGame::GetWorldData()->GetGameSceneDataById("RuinedTemple");
    // The two pieces differ in their last argument as well as their place: the far one is added as
    // a preset, the near one is not.
    const Ref<WgoData> far = yard->AddWgoData("conveyor_cell", {BELT_X, 0, FIRST_CELL_Z}, {}, true);
    const Ref<WgoData> inSight = yard->AddWgoData("conveyor_cell", keeper + Vector3{1.5f, 0, -1}, {}, false);
    RunFor(0.2f);

    EXPECT_FALSE(ViewOf(far)->WgoPartsLoaded());
    // The near piece is the measure for the far one, so it must really have its parts before the
    // two records are compared.
    ASSERT_TRUE(ViewOf(inSight)->WgoPartsLoaded());
    EXPECT_EQ(far->MainWgoPartData()->variationId, inSight->MainWgoPartData()->variationId);
    EXPECT_EQ(far->MainWgoPartData()->rotationIndex, inSight->MainWgoPartData()->rotationIndex);
    // The look is changed while the far piece has no parts to show it, so for now it can live in
    // the record alone.
    far->ApplyWgoPartState("end", 1);
    EXPECT_EQ(far->MainWgoPartData()->variationId, "end");
    EXPECT_EQ(far->MainWgoPartData()->rotationIndex, 1);

    // Bringing the keeper over brings the camera, and the wait inside gives the piece time to load
    // its parts.
    GoToTheBelts();
    const Ref<WgoPart> part = ViewOf(far)->MainWgoPart();
    ASSERT_TRUE(part);
    const Ref<WgoPartState> shown = part->CurrentWgoPartState();
    EXPECT_EQ(shown->variationId, "end");
    EXPECT_EQ(shown->rotationIndex, 1);
    // Beyond the state that the part reports, the object that draws this look must itself be
    // switched on in the scene.
    EXPECT_TRUE(part->LookOf(*shown)->IsActiveInHierarchy());
}

TEST_F(ConveyorPlayTest, TheKeeperTakesAPlankOffTheBelt) {
    GoToTheBelts();
    LayBelt(3);
    RunFor(0.2f);
    // The treadwheel is left idle in this test, so a plank put on the middle piece stays there
    // until the keeper takes it.
    const Ref<ConveyorWgoData> middle = Cells()[1];
    middle->GetInventory()->AddItemToInventory(New<Item>("plank", 1));
    const Ref<Wgo> view = ViewOf(middle);
    ASSERT_TRUE(view);

    ASSERT_TRUE(StandAt(view));
    Screenshot("conveyor_take_hint");
    // The key is held for a fifth of a second and then let go, so the game sees it down over
    // several frames.
    HoldKey(KeyCode::E);
    RunFor(0.2f);
    ReleaseKey(KeyCode::E);
    RunFor(0.5f);

    // The whole inventory must be empty, so a plank replaced by anything else would fail as well.
    EXPECT_TRUE(middle->GetInventory()->Data()->GetInventory().IsEmpty());
}

TEST_F(ConveyorPlayTest, TheChestAtTheEndOfTheBeltOpensItsWindow) {
    GoToTheBelts();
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

// Below the chest a belt leads away, so the chest's lower side feeds it and its upper side is fed by the first belt.
class ConveyorChestWindowPlayTest : public ConveyorPlayTest {
protected:
    using State = UIConveyorChestSlot::State;

    // The order matters: the belts come first so that the chest's sides are linked, then the
    // items, and the window opens last on a finished chest. If an assertion fails here, the test's
    // body is not run, so tests may use the window without checking it.
    void SetUp() override {
        ConveyorPlayTest::SetUp();
        GoToTheBelts();
        LayBelt(3);
        New<MireExpression>(
            Format("SpawnConveyorWgo(\"conveyor_cell\", {0}, 0, {1}, \"RuinedTemple\", \"\")", BELT_X, OUT_CELL_Z))
            ->EvaluateBool();
        RunFor(0.2f);
        // Two kinds of item with different counts let a test tell which one was chosen, sent or
        // moved.
        InventoryOf("conveyor_chest")->AddItemToInventory(New<Item>("plank", 2));
        InventoryOf("conveyor_chest")->AddItemToInventory(New<Item>("stick", 3));
        ASSERT_TRUE(StandAt(YardPlayTest::ViewOf("conveyor_chest")));
        PressKey(KeyCode::E);
        RunFor(0.5f);
        window = MireUI::GetWindow<UIConveyorChestWindow>();
        ASSERT_TRUE(window->IsShown());
    }

    // Looks through the open window for the slot on the given side of the chest, and gives null if
    // it has none.
    Ref<UIConveyorChestSlot> Side(Direction side) const {
        for (const Ref<UIConveyorChestSlot>& slot :
             window->GetSceneObject()->GetComponentsInChildren<UIConveyorChestSlot>())
            if (slot->ChestPosDirection() == side) return slot;
        return nullptr;
    }

    // The right-hand widget holds the chest's own cells, the left-hand one the keeper's. Empty
    // cells display no item and are skipped; the first match wins, and null means that the chest
    // shows no such item.
    Ref<UIItemCell> ChestCellShowing(std::string_view itemId) const {
        for (const Ref<InventoryWidget>& grid : window->RightWidget()->DrawnInventories()) {
            for (const Ref<UIItemCell>& cell : grid->Cells()) {
                if (cell->DisplayingItem() && cell->DisplayingItem()->id == itemId) return cell;
            }
        }
        return nullptr;
    }

    // The cell is looked up at every click, so earlier changes to the grid do no harm. A failed
    // assertion leaves just this helper, and the calling test carries on.
    void ClickChestCell(std::string_view itemId, KeyCode button = KeyCode::Mouse0) {
        const Ref<UIItemCell> cell = ChestCellShowing(itemId);
        ASSERT_TRUE(cell) << itemId;
        ClickAt(CenterOnScreen(cell), button);
        RunFor(0.1f);
    }

    static std::string ChosenItem() {
        const Ref<ConveyorWgoData> chest = As<ConveyorWgoData>(MainGame::GetWorldData()->GetWgoData("conveyor_chest"));
        // Slot 3 is the lower side, the one set by clicks on SideDown. Reading it from the chest's
        // record shows that a choice was stored and not merely drawn.
        return As<ConveyorChestComponent>(chest->GetConveyorComponent())->SlotsData()[3]->slotItemId;
    }

    static bool QuestionMarkShown(const Ref<UIConveyorChestSlot>& slot) {
        return slot->GetTransform()->Find("Question")->GetSceneObject()->IsActiveSelf();
    }

    // The third belt stands at -4.2. One step on, at -4.8, is the chest's place, and another 0.6
    // gives -5.4, so this belt joins the chest's lower side.
    static constexpr float OUT_CELL_Z = -5.4f;
    Ref<UIConveyorChestWindow> window;
};

TEST_F(ConveyorChestWindowPlayTest, EachSideShowsWhetherItsBeltLeadsInOrOut) {
    // A side's state follows the direction of its link: the belt above feeds the chest, while the
    // one below is fed by it and still waits for an item to be chosen.
    EXPECT_EQ(Side(Direction::Up)->GetState(), State::EmptyIn);
    EXPECT_EQ(Side(Direction::Down)->GetState(), State::EmptyOut);
    EXPECT_TRUE(QuestionMarkShown(Side(Direction::Down)));
    for (const Direction side : {Direction::Left, Direction::Right}) {
        EXPECT_EQ(Side(side)->GetState(), State::NotConnected);
        EXPECT_FALSE(Side(side)->ItemCell()->IsInteractable());
    }
    // A side that takes items in offers no choice either, so being linked is not enough to make
    // its cell clickable.
    EXPECT_FALSE(Side(Direction::Up)->ItemCell()->IsInteractable());
    Screenshot("conveyor_chest_window_sides");

    // The click is sent to an unlinked side all the same, to show that it starts no choice.
    Click("SideLeft/Cell");
    RunFor(0.1f);
    EXPECT_FALSE(window->IsItemSelectionModActive());
}

// Every cell of the keeper's pockets and of the chest shows whole inside its own side's list, at both sizes.
TEST_F(ConveyorChestWindowPlayTest, EachSidesCellsFitInsideItsList) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        ApplyScreenSize(width, height);
        RunFor(0.3f);
        // After the change of size the layout is brought up to date at once, so the rectangles
        // measured below belong to the new screen.
        Canvas::ForceUpdateCanvases();
        for (const char* side : {"Left", "Right"}) {
            SCOPED_TRACE(Format("{0} at {1}x{2}", side, width, height));
            const Rect list =
                RectTransform::Of(
                    window->GetTransform()->Find(Format("Frame/Content/{0}/List/Viewport", side))->GetSceneObject())
                    ->WorldRect();
            const Ref<MultiInventoryWidget> widget =
                std::string_view(side) == "Left" ? window->LeftWidget() : window->RightWidget();
            // With no grids drawn, the loops below would compare nothing and pass.
            ASSERT_FALSE(widget->DrawnInventories().IsEmpty());
            for (const Ref<InventoryWidget>& grid : widget->DrawnInventories()) {
                for (const Ref<UIItemCell>& cell : grid->Cells()) {
                    const Rect rect = RectTransform::Of(cell->GetSceneObject())->WorldRect();
                    // The left and right edges are compared, with half a unit allowed for
                    // rounding.
                    EXPECT_GE(rect.XMin(), list.XMin() - 0.5f);
                    EXPECT_LE(rect.XMax(), list.XMax() + 0.5f);
                }
            }
        }
        Screenshot(Format("conveyor_chest_window_grids-{0}x{1}", width, height));
    }
}

TEST_F(ConveyorChestWindowPlayTest, TheSideSendsOnlyTheItemPickedFromTheChest) {
    // Clicking the lower side does not set anything yet; it puts the window into a mode in which
    // the next click on a chest cell names the item.
    Click("SideDown/Cell");
    RunFor(0.1f);
    ASSERT_TRUE(window->IsItemSelectionModActive());
    EXPECT_EQ(Side(Direction::Down)->GetState(), State::OutDuringSelection);
    EXPECT_TRUE(FindShown("Belts/Choosing"));
    Screenshot("conveyor_chest_window_choosing");
    EXPECT_TRUE(window->OnAllToChestPressed());

    ClickChestCell("stick");
    EXPECT_FALSE(window->IsItemSelectionModActive());
    EXPECT_EQ(ChosenItem(), "stick");
    const Ref<UIConveyorChestSlot> down = Side(Direction::Down);
    EXPECT_EQ(down->GetState(), State::FilledOut);
    ASSERT_TRUE(down->ItemCell()->DisplayingItem());
    EXPECT_EQ(down->ItemCell()->DisplayingItem()->id, "stick");
    EXPECT_FALSE(QuestionMarkShown(down));
    // Choosing an item marks the side and takes nothing out of the chest, so all three sticks are
    // still there.
    EXPECT_EQ(InventoryOf("conveyor_chest")->Data()->GetTotalCountInInventory("stick"), 3);
    Screenshot("conveyor_chest_window_side_set");

    // The open window holds the game still.
    PressKey(KeyCode::Escape);
    WalkTheTreadwheel(2);
    RunFor(1);
    // Sorted by z, the belt below the chest at -5.4 comes after the three above it, so it is the
    // last.
    const Ref<WgoData> outCell = Cells().Last();
    // The chest holds planks too, and they were put in first, so a stick on the belt with no plank
    // shows that the choice decided what was sent.
    EXPECT_EQ(outCell->GetInventory()->Data()->GetTotalCountInInventory("stick"), 1);
    EXPECT_EQ(outCell->GetInventory()->Data()->GetTotalCountInInventory("plank"), 0);
}

TEST_F(ConveyorChestWindowPlayTest, RightClickClearsTheItemAndBackLeavesTheChoiceWithoutClosing) {
    Click("SideDown/Cell");
    RunFor(0.1f);
    ClickChestCell("plank");
    ASSERT_EQ(ChosenItem(), "plank");

    // The right button on the side clears its item at once, without opening the choice.
    Click("SideDown/Cell", KeyCode::Mouse1);
    RunFor(0.1f);
    EXPECT_EQ(ChosenItem(), "");
    EXPECT_EQ(Side(Direction::Down)->GetState(), State::EmptyOut);
    EXPECT_TRUE(QuestionMarkShown(Side(Direction::Down)));

    // A cleared side can be chosen again at once.
    Click("SideDown/Cell");
    RunFor(0.1f);
    ASSERT_TRUE(window->IsItemSelectionModActive());
    // Escape goes to the innermost thing open: here it ends the choice and leaves the window, and
    // pressed again at the end of the test it closes the window.
    PressKey(KeyCode::Escape);
    RunFor(0.1f);
    EXPECT_FALSE(window->IsItemSelectionModActive());
    EXPECT_TRUE(window->IsShown());
    EXPECT_EQ(Side(Direction::Down)->GetState(), State::EmptyOut);
    EXPECT_FALSE(FindShown("Belts/Choosing"));

    // The chest's cells move items to the keeper again.
    ClickChestCell("stick", KeyCode::Mouse1);
    // The same cell that would have named an item during the choice now hands one stick over,
    // three becoming two, and the side stays unset.
    EXPECT_EQ(ChosenItem(), "");
    EXPECT_EQ(InventoryOf("conveyor_chest")->Data()->GetTotalCountInInventory("stick"), 2);

    PressKey(KeyCode::Escape);
    RunFor(0.1f);
    EXPECT_FALSE(window->IsShown());
}

TEST_F(ConveyorPlayTest, AnEmptyTransporterStationWantsACarriedZombie) {
    // The keeper is brought near the station first and given time there, so that its view can be
    // found and walked up to.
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

    // The keeper carries no zombie, so using the station must leave it without a worker.
    EXPECT_FALSE(station->Data()->Worker());
}

TEST_F(ConveyorPlayTest, ABeltPieceTakenAwayLeavesAGapAndOneLaidAgainClosesIt) {
    player->SetPosition({BELT_X + 1.5f, 0, -3.5f}, true, true);
    RunFor(0.5f);
    LayBelt(3);
    RunFor(0.2f);
    // Both ends are held by reference before the middle piece goes. Afterwards the list has two
    // entries, and index 2 would be out of range.
    const Ref<ConveyorWgoData> first = Cells()[0];
    const Ref<ConveyorWgoData> last = Cells()[2];
    const auto children = [](const Ref<ConveyorWgoData>& cell) {
        return As<ConveyorCellComponent>(cell->GetConveyorComponent())->connectedWgoDataUniqueId.Count();
    };

    MainGame::GetWorldData()->RemoveWgoDataFromGameScene(Cells()[1]);
    RunFor(0.2f);
    // The gap is checked from both sides: the first belt feeds nothing and the last is fed by
    // nothing, so no link to the removed record is left.
    EXPECT_EQ(children(first), 0);
    EXPECT_TRUE(last->GetConveyorComponent()->ParentsConnectionsData().IsEmpty());

    // The new piece goes to -3.0 minus 0.6, which is -3.6, the very spot that was cleared.
    New<MireExpression>(Format("SpawnConveyorWgo(\"conveyor_cell\", {0}, 0, {1}, \"RuinedTemple\", \"\")", BELT_X,
                               FIRST_CELL_Z - CELL_DEPTH))
        ->EvaluateBool();
    RunFor(0.2f);
    // Exactly one link at each end: the line has closed again, and no old link was kept beside the
    // new one.
    EXPECT_EQ(children(first), 1);
    EXPECT_EQ(last->GetConveyorComponent()->ParentsConnectionsData().Count(), 1);
}

// The pallet of wine and beer hands the belt on its right the barrels that the keeper picks from its load.
TEST_F(ConveyorPlayTest, TheWineAndBeerPalletSendsThePickedItemToTheBeltOnItsRight) {
    // A step north of the panic reduction machine, whose reach ends a keeper's width short of the pallet's south side.
    constexpr Vector3 PALLET{BELT_X - 3, 0, -4.4f};
    GoToTheBelts();
    const std::string spawn = "SpawnConveyorWgo(\"{0}\", {1}, 0, {2}, \"RuinedTemple\", \"\")";
    New<MireExpression>(Format(spawn, "conveyor_wine_beer_pallet", PALLET.x, PALLET.z))->EvaluateBool();
    // The pallet stands at x 12 and this belt one step east at 12.6, so it joins the pallet's
    // right side and no other.
    New<MireExpression>(Format(spawn, "conveyor_cell", PALLET.x + CELL_DEPTH, PALLET.z))->EvaluateBool();
    RunFor(0.2f);
    InventoryOf("conveyor_wine_beer_pallet")->AddItemToInventory(New<Item>("stick", 3));
    ASSERT_TRUE(StandAt(YardPlayTest::ViewOf("conveyor_wine_beer_pallet")));
    PressKey(KeyCode::E);
    RunFor(0.5f);
    const Ref<UIConveyorWineChestWindow> window = MireUI::GetWindow<UIConveyorWineChestWindow>();
    ASSERT_TRUE(window->IsShown());

    Click("SideRight/Cell");
    RunFor(0.1f);
    // As with the chest, the click on the side opens the choice, and the item is then picked from
    // the grid on the right.
    ASSERT_TRUE(window->IsItemSelectionModActive()) << "the slot opens the choice";
    Ref<UIItemCell> stick;
    for (const Ref<InventoryWidget>& grid : window->RightWidget()->DrawnInventories()) {
        for (const Ref<UIItemCell>& cell : grid->Cells()) {
            if (cell->DisplayingItem() && cell->DisplayingItem()->id == "stick") stick = cell;
        }
    }
    ASSERT_TRUE(stick);
    ClickAt(CenterOnScreen(stick));
    RunFor(0.1f);
    const Ref<ConveyorWgoData> pallet =
        As<ConveyorWgoData>(MainGame::GetWorldData()->GetWgoData("conveyor_wine_beer_pallet"));
    const List<Ref<ConveyorChestSlotData>>& slots =
        As<ConveyorChestOutComponent>(pallet->GetConveyorComponent())->SlotsData();
    // The pallet has a single slot, whichever side its belt is on, and the count is asserted
    // before the first entry is read.
    ASSERT_EQ(slots.Count(), 1);
    EXPECT_EQ(slots.First()->slotItemId, "stick");
    Screenshot("conveyor_wine_pallet_slot_set");

    // The choice has already ended with the pick, so one Escape closes the window and lets the
    // game run on.
    PressKey(KeyCode::Escape);
    WalkTheTreadwheel(2);
    RunFor(1);
    // Fewer than three is all that is asked, since how many sticks leave within a second depends
    // on the belt's timing.
    EXPECT_LT(InventoryOf("conveyor_wine_beer_pallet")->Data()->GetTotalCountInInventory("stick"), 3)
        << "the belt takes the sticks";
}

}  // namespace
}  // namespace hollowmere
