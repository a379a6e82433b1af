/*
 * Plays building, moving and taking down belt pieces as a player would, with mouse and keys, then
 * reads the world's records to see what came of it. A test picks an entry at the desk, points at a
 * spot and clicks; the right button then leaves build mode, which brings the desk's window back,
 * so tests that go on in the world close it first. Pieces are followed by references taken before
 * the change, so that a lifted piece and its old neighbours can still be told apart afterwards.
 * Links are read from both ends: what a piece feeds, and what it is fed by.
 */
#include "support/game/ConveyorBuildPlayTest.h"

#include "engine/ui/text/TextLabel.h"
#include "game/building/BuildManager.h"
#include "game/building/BuildMoveHelper.h"
#include "game/building/ConveyorBuildPointer.h"
#include "game/items/NeedItemData.h"
#include "game/ui/windows/inventory/UIConveyorChestWindow.h"
#include "support/game/Localized.h"

namespace hollowmere {
namespace {

TEST_F(ConveyorBuildPlayTest, TheBeltDeskOffersThePiecesOfALineAndMoveAndRemove) {
    const Ref<UIBuildingWindow> window = OpenBeltDesk();
    ASSERT_TRUE(window);
    for (const char* piece : {"conveyor_cell_cp", "conveyor_cell_underground_cp", "conveyor_cell_station_cp",
                              "conveyor_splitter_cp", "conveyor_chest_cp", "conveyor_chest_out_cp"}) {
        // The piece's id goes into the failure messages, since the loop would otherwise not say
        // which entry was missing. The assertion also stops the test before a null entry is read.
        const Ref<UIBuildingWidget> entry = EntryOf(window, piece);
        ASSERT_TRUE(entry) << piece;
        EXPECT_EQ(entry->Data()->BuildData->buildingMode, BuildingDef::BuildingMode::ConveyorPlace) << piece;
    }
    // Move is found by asking the build data what it does, not by an id as the pieces above are.
    EXPECT_TRUE(EntryWhere(window, [](const BuildData& build) { return build.IsMoveSelection(); }));
    Screenshot("conveyor_belt_desk_window");
    MoveMouse({640, 350});
    TurnWheel(-4);
    RunFor(0.5f);
    Screenshot("conveyor_belt_desk_window_scrolled");
}

// Placing a piece from far down the desk's list and leaving build mode brings the list back where it was, with
// Move still on offer, and each entry says what its piece is for.
TEST_F(ConveyorBuildPlayTest, TheDeskKeepsItsListWhereItWasAfterAPlacementAndSaysWhatEachPieceIsFor) {
    GivePlayer("plank", 4);
    const Ref<UIBuildingWindow> window = OpenBeltDesk();
    ASSERT_TRUE(window);
    for (const char* piece : {"conveyor_chest_cp", "conveyor_wine_beer_pallet_cp", "conveyor_chest_out_cp"}) {
        const Ref<UIBuildingWidget> entry = EntryOf(window, piece);
        ASSERT_TRUE(entry) << piece;
        // The description's text key is the entry's id with "_d" added, so "conveyor_chest_cp" is
        // looked up as "conveyor_chest_cp_d".
        EXPECT_EQ(entry->Data()->Description, Localized(std::string(piece) + "_d")) << piece;
    }
    MoveMouse({640, 350});
    TurnWheel(-4);
    RunFor(0.5f);
    // The position falls from 1 as the list is scrolled down. Requiring less than 0.99 here keeps
    // the later comparison from passing on a list that never moved.
    const float scrolled = window->ListPosition();
    ASSERT_LT(scrolled, 0.99f) << "the list was scrolled down";
    const Ref<UIBuildingWidget> splitter = EntryOf(window, "conveyor_splitter_cp");
    ASSERT_TRUE(splitter);
    // The point to click is worked out after the scroll has had its half second, so it is where
    // the entry now stands on screen.
    ClickAt(CenterOnScreen(splitter));
    RunFor(0.5f);
    ASSERT_TRUE(Controller()->IsBuildModeActive());
    ASSERT_TRUE(PointAtAFreeSpotOfTheBelts());
    // The left button sets the piece down, and the right one in the next step leaves build mode.
    Click();
    Click(KeyCode::Mouse1);
    RunFor(0.5f);
    ASSERT_TRUE(window->IsShown()) << "leaving build mode shows the desk again";
    EXPECT_NEAR(window->ListPosition(), scrolled, 0.01f) << "the list stays where the keeper had it";
    // Move is looked up afresh once the desk is back, so that the checks read the entry as it is
    // shown after the placement.
    const Ref<UIBuildingWidget> move =
        EntryWhere(window, [](const BuildData& build) { return build.IsMoveSelection(); });
    ASSERT_TRUE(move);
    EXPECT_TRUE(move->CanBuildNow()) << "Move stays on offer";
    const Ref<TextLabel> moveName = move->GetComponentInChildren<TextLabel>();
    ASSERT_TRUE(moveName);
    // The colour is compared with that of another entry on the same desk, so the test holds
    // whatever colour the window's style gives its names.
    EXPECT_EQ(moveName->GetColor(),
              EntryOf(window, "conveyor_cell_cp")->GetComponentInChildren<TextLabel>()->GetColor())
        << "and reads as bright as the other entries that can be chosen, not greyed";
    Screenshot("conveyor_belt_desk_after_a_placement");
}

// The garden's vegetable bags and the pallet of wine and beer are set down from the desk, and each opens the window
// of its kind: the bags one slot for each outlet, the pallet its one slot.
TEST_F(ConveyorBuildPlayTest, TheVegetableBagsAndTheBarrelPalletAreBuiltAtTheDeskAndOpenTheirWindows) {
    // Both pieces together use up every plank the player holds: the count is zero after the loop.
    // A piece set down without being paid for would leave planks over.
    GivePlayer("plank", 7);
    for (const std::string store : {"garden_bags_storage_3", "conveyor_wine_beer_pallet"}) {
        SCOPED_TRACE(store);
        // The desk's entry and the finished piece go by different ids: choosing
        // "garden_bags_storage_3_cp" gives a record named "garden_bags_storage_3".
        const std::string building = store + "_cp";
        // The definition is tested before its id is read, so an entry that carries none is passed
        // over.
        ChooseAtDesk([&](const BuildData& build) { return build.definition && build.definition->id == building; });
        ASSERT_TRUE(PointAtAFreeSpotOfTheBelts());
        Click();
        Click(KeyCode::Mouse1);
        EXPECT_EQ(RecordCountOf(store), 1);
    }
    EXPECT_EQ(PlayerPlanks(), 0);
    // Leaving build mode has brought the desk's window back, and it has to be out of the way
    // before the keeper walks up to a piece and presses E.
    MireUI::GetWindow<UIBuildingWindow>()->Close();
    RunFor(0.5f);

    ASSERT_TRUE(StandAt("garden_bags_storage_3"));
    PressKey(KeyCode::E);
    RunFor(0.4f);
    const Ref<UIConveyorVegetablesChestWindow> bags = MireUI::GetWindow<UIConveyorVegetablesChestWindow>();
    ASSERT_TRUE(bags && bags->IsShown());
    Screenshot("conveyor_vegetable_bags_window");
    bags->Close();
    RunFor(0.3f);

    ASSERT_TRUE(StandAt("conveyor_wine_beer_pallet"));
    PressKey(KeyCode::E);
    RunFor(0.4f);
    const Ref<UIConveyorWineChestWindow> wine = MireUI::GetWindow<UIConveyorWineChestWindow>();
    ASSERT_TRUE(wine && wine->IsShown());
    Screenshot("conveyor_wine_pallet_window");
}

// The middle one of three belts is moved out of the line and back again. After the first move both
// halves must have let go of it; after the second the links and the middle piece's look must be as
// in an unbroken line.
TEST_F(ConveyorBuildPlayTest, APieceLiftedFromTheBeltLeavesAGapAndLaidBackJoinsItsNeighboursAgain) {
    GivePlayer("plank", 3);
    LayCellsAtTheDesk(3);
    Click(KeyCode::Mouse1);
    if (const Ref<UIBuildingWindow> window = MireUI::GetWindow<UIBuildingWindow>()) window->Close();
    RunFor(0.3f);
    // Taken before the move and kept to the end: cells[1] goes on meaning the lifted piece
    // wherever it stands, while a list taken anew would be ordered by the new places.
    const List<Ref<ConveyorWgoData>> cells = Cells();

    ChooseAtDesk([](const BuildData& build) { return build.IsMoveSelection(); });
    PointAt(CellSpot(1));
    Click();
    ASSERT_TRUE(BuildMoveHelper::HasActiveMove());
    EXPECT_TRUE(Is<MoveConveyorPlacePointer>(Controller()->GetBuildPointer()->PointerObject()));
    // The new spot is 1.28 to the side, a little over two belt steps of 0.6, so the piece touches
    // neither of its old neighbours there.
    const Vector3 aside = CellSpot(1) + Vector3{1.28f, 0, 0};
    PointAt(aside);
    Screenshot("conveyor_build_mode_move");
    // The pointer has to accept the spot before the click. Otherwise a refused placement would
    // show up further down as a puzzling failure about links.
    ASSERT_TRUE(Controller()->GetBuildPointer()->PointerObject()->ShownAsActive());
    Click();

    EXPECT_FALSE(BuildMoveHelper::HasActiveMove());
    // The piece need not land exactly under the mouse, so 0.4 is allowed. One that had stayed in
    // the line would be 1.28 away and fail.
    EXPECT_LT(Vector2::Distance(cells[1]->Position().XZ(), aside.XZ()), 0.4f);
    EXPECT_TRUE(ChildrenOf(cells[0]).IsEmpty()) << "the piece before the gap feeds nothing";
    EXPECT_TRUE(cells[2]->GetConveyorComponent()->ParentObjects().IsEmpty());
    // With the next belt gone, the first piece changes its look too. The looks follow the links,
    // so a neighbour has to be refreshed although it was not touched itself.
    EXPECT_EQ(cells[0]->MainWgoPartData()->variationId, "single");

    // The move is finished but build mode is still on; it is left here before Move is chosen at
    // the desk a second time.
    Click(KeyCode::Mouse1);
    ChooseAtDesk([](const BuildData& build) { return build.IsMoveSelection(); });
    PointAt(aside);
    Click();
    ASSERT_TRUE(BuildMoveHelper::HasActiveMove());
    PointAt(CellSpot(1));
    Click();
    EXPECT_EQ(ChildrenOf(cells[0]), (List<std::string>{"conveyor_cell"}));
    EXPECT_EQ(ChildrenOf(cells[1]), (List<std::string>{"conveyor_cell"}));
    EXPECT_EQ(cells[1]->MainWgoPartData()->variationId, "centre");
}

TEST_F(ConveyorBuildPlayTest, AnEntryWhosePieceIsNoBeltPieceBuildsNothingAndCostsNothing) {
    // The error is announced before the click that raises it. Its braces are part of the text to
    // match and are not filled in.
    log.ExpectError("ConveyorBuildPointer could not find wgo def [{buildData.WgoId}]");
    GivePlayer("plank", 2);
    // An entry made by hand: it asks for the belt's way of placing but names a sawhorse, so the
    // belt pointer is handed something it has no belt definition for.
    const Ref<BuildingDef> stray = New<BuildingDef>();
    stray->id = "sawhorse_cp";
    stray->wgoId = "sawhorse";
    stray->buildingMode = BuildingDef::BuildingMode::ConveyorPlace;
    stray->chooseCustomBuildAreaType = BuildingDef::BuildAreaChoosingType::None;
    // The cost equals the two planks the player was given, so a lack of planks cannot be why
    // nothing is built.
    stray->needItems.Add(New<NeedItemData>("plank", 2));
    const Ref<UIBuildingWindow> window = OpenBeltDesk();
    ASSERT_TRUE(window);
    window->Close();
    const int sawhorses = RecordCountOf("sawhorse");
    // Build mode is entered directly with the handmade entry, since it is not one that the desk's
    // window lists.
    BuildManager::Instance()->EnableBuildMode(ViewOf("conveyor_build_desk"), BuildData::GetDataForBuild(stray),
                                              stray->needItems, std::nullopt);
    RunFor(0.5f);
    PointAt(CellSpot(1));
    // The spot itself is accepted, so it is the click that must come to nothing, with the planks
    // and the number of sawhorses unchanged.
    ASSERT_TRUE(Controller()->GetBuildPointer()->PointerObject()->ShownAsActive());

    Click();
    EXPECT_EQ(PlayerPlanks(), 2);
    EXPECT_EQ(RecordCountOf("sawhorse"), sawhorses);
}

// The chest at the line's end stands before the last belt piece, which leads into it from behind: the belt is seen
// running up to the chest's lid, not hidden under it.
TEST_F(ConveyorBuildPlayTest, TheChestAtTheLinesEndLeavesTheBeltLeadingIntoItInView) {
    GivePlayer("plank", 3);
    LayCellsAtTheDesk(3);
    Click(KeyCode::Mouse1);
    MireUI::GetWindow<UIBuildingWindow>()->Close();
    player->SetPosition({BELT_X + 1.5f, 0, -3.5f}, true, true);
    RunFor(0.5f);
    Screenshot("conveyor_chest_at_the_lines_end");
    // The last belt is found by its place. A tolerance of 0.1 is well below the 0.6 between
    // neighbours, so no other piece of the line can match.
    const Ref<ConveyorWgoData> last = Cells().Find(
        [](const Ref<ConveyorWgoData>& cell) { return std::abs(cell->Position().z - CellSpot(2).z) < 0.1f; });
    ASSERT_TRUE(last) << "the last belt lies right behind the chest";
    ExpectMostOfTheBeltInView(last, GameScene::GetWgoViewGlobal(Record("conveyor_chest")->UniqueId()));
}

// Like a belt, the chest at the line's end is lifted with Move and set down elsewhere, with what it holds.
TEST_F(ConveyorBuildPlayTest, TheBeltChestIsLiftedWithMoveAndSetDownElsewhereWithWhatItHolds) {
    // The planks go straight into the chest's record before the move, so finding two of them at
    // the end shows that the contents travelled along.
    Record("conveyor_chest")->GetInventory()->AddItemToInventory(New<Item>("plank", 2));
    const Vector3 standing = Record("conveyor_chest")->Position();
    ChooseAtDesk([](const BuildData& build) { return build.IsMoveSelection(); });
    PointAt(standing);
    Click();
    ASSERT_TRUE(BuildMoveHelper::HasActiveMove()) << "the chest is picked up";

    const Vector3 aside = standing + Vector3{0, 0, 1.2f};
    PointAt(aside);
    Screenshot("conveyor_build_mode_move_chest");
    ASSERT_TRUE(Controller()->GetBuildPointer()->PointerObject()->ShownAsActive());
    Click();
    EXPECT_FALSE(BuildMoveHelper::HasActiveMove());
    // The record is looked up again by id and must be near the new spot. As the move was 1.2 long,
    // a chest left standing would miss the 0.4 allowed.
    EXPECT_LT(Vector2::Distance(Record("conveyor_chest")->Position().XZ(), aside.XZ()), 0.4f);
    EXPECT_EQ(PlanksIn("conveyor_chest"), 2);
}

// The underground belt in the middle of a line goes at once when taken down, with its plank and stone given back,
// and the belts on either side no longer feed or are fed through it.
TEST_F(ConveyorBuildPlayTest, AnUndergroundBeltTakenDownGoesAtOnceWithItsCostGivenBackAndLeavesAGap) {
    LayALineWithAnUndergroundBeltInTheMiddle();
    const List<Ref<ConveyorWgoData>> cells = Cells();
    // The underground belt has an id of its own and is not among the cells, so a line of three
    // counts two: cells[0] before it and cells[1] after it.
    ASSERT_EQ(cells.Count(), 2);
    EXPECT_EQ(ChildrenOf(cells[0]), (List<std::string>{"conveyor_cell_underground"}));
    EXPECT_EQ(ChildrenOf(UndergroundBelt()), (List<std::string>{"conveyor_cell"}));

    ChooseAtDesk(ChoosesRemove);
    PointAt(CellSpot(1));
    Screenshot("conveyor_build_mode_remove_underground");
    Click();
    // No wait is put between the click and this count, so a removal left for later would fail
    // here.
    EXPECT_EQ(RecordCountOf("conveyor_cell_underground"), 0) << "it went at once";
    // The cost is looked for among the items dropped in the world, not in the player's pockets.
    EXPECT_EQ(DroppedCount("plank"), 1);
    EXPECT_EQ(DroppedCount("stone"), 1);
    EXPECT_TRUE(ChildrenOf(cells[0]).IsEmpty()) << "the belt before the gap feeds nothing";
    EXPECT_TRUE(cells[1]->GetConveyorComponent()->ParentObjects().IsEmpty());
    EXPECT_EQ(cells[0]->MainWgoPartData()->variationId, "single");
}

// Lifted with Move, the underground belt leaves a gap; set back down, it joins both of its neighbours again.
TEST_F(ConveyorBuildPlayTest, AnUndergroundBeltLiftedWithMoveLeavesAGapAndLaidBackJoinsItsNeighboursAgain) {
    LayALineWithAnUndergroundBeltInTheMiddle();
    const List<Ref<ConveyorWgoData>> cells = Cells();
    // Holding the record itself lets the test ask after the move where this very piece went and
    // what it feeds.
    const Ref<ConveyorWgoData> underground = UndergroundBelt();
    ASSERT_TRUE(underground);

    ChooseAtDesk([](const BuildData& build) { return build.IsMoveSelection(); });
    PointAt(CellSpot(1));
    Click();
    ASSERT_TRUE(BuildMoveHelper::HasActiveMove()) << "the underground belt is picked up";
    const Vector3 aside = CellSpot(1) + Vector3{1.28f, 0, 0};
    PointAt(aside);
    Screenshot("conveyor_build_mode_move_underground");
    ASSERT_TRUE(Controller()->GetBuildPointer()->PointerObject()->ShownAsActive());
    Click();
    EXPECT_FALSE(BuildMoveHelper::HasActiveMove());
    EXPECT_LT(Vector2::Distance(underground->Position().XZ(), aside.XZ()), 0.4f);
    EXPECT_TRUE(ChildrenOf(cells[0]).IsEmpty());
    // Set aside, the piece must have dropped its own link as well. A stale one would go on feeding
    // a belt it no longer touches.
    EXPECT_TRUE(ChildrenOf(underground).IsEmpty());
    EXPECT_TRUE(cells[1]->GetConveyorComponent()->ParentObjects().IsEmpty());

    Click(KeyCode::Mouse1);
    ChooseAtDesk([](const BuildData& build) { return build.IsMoveSelection(); });
    PointAt(aside);
    Click();
    ASSERT_TRUE(BuildMoveHelper::HasActiveMove());
    PointAt(CellSpot(1));
    Click();
    EXPECT_FALSE(BuildMoveHelper::HasActiveMove());
    EXPECT_EQ(ChildrenOf(cells[0]), (List<std::string>{"conveyor_cell_underground"}));
    EXPECT_EQ(ChildrenOf(underground), (List<std::string>{"conveyor_cell"}));
    // One record is left after two moves, so setting the piece down neither copied it nor left the
    // old one behind.
    EXPECT_EQ(RecordCountOf("conveyor_cell_underground"), 1);
}

}  // namespace
}  // namespace hollowmere
