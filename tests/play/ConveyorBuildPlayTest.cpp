#include "engine/animation/Animator.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/text/TextLabel.h"
#include "game/building/BuildController.h"
#include "game/building/BuildData.h"
#include "game/building/BuildManager.h"
#include "game/building/BuildMoveHelper.h"
#include "game/building/BuildPointer.h"
#include "game/building/BuildPointerObject.h"
#include "game/building/ConveyorBuildPointer.h"
#include "game/building/WgoBuildPointer.h"
#include "game/conveyors/ConveyorMovableItemData.h"
#include "game/conveyors/ConveyorPickupOrder.h"
#include "game/conveyors/ConveyorSystem.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/animation/ConveyorAnimatable.h"
#include "game/conveyors/animation/ConveyorCellAnimator.h"
#include "game/conveyors/animation/ConveyorSystemAnimationOrchestrator.h"
#include "game/conveyors/components/ConveyorComponentWithChildren.h"
#include "game/conveyors/components/ConveyorWorkbenchComponent.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/items/NeedItemData.h"
#include "game/items/drops/DropData.h"
#include "game/items/drops/DropView.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/rendering/sprites/GenericSprite.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/inventory/UIConveyorChestWindow.h"
#include "game/ui/windows/stations/UIBuildingWidget.h"
#include "game/ui/windows/stations/UIBuildingWindow.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/BuildDeskPlayTest.h"
#include "support/game/DrawnOver.h"
#include "support/game/Localized.h"

namespace hollowmere {
namespace {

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

TEST_F(ConveyorBuildPlayTest, TheBeltDeskOffersThePiecesOfALineAndMoveAndRemove) {
    const Ref<UIBuildingWindow> window = OpenBeltDesk();
    ASSERT_TRUE(window);
    for (const char* piece : {"conveyor_cell_cp", "conveyor_cell_underground_cp", "conveyor_cell_station_cp",
                              "conveyor_splitter_cp", "conveyor_chest_cp", "conveyor_chest_out_cp"}) {
        const Ref<UIBuildingWidget> entry = EntryOf(window, piece);
        ASSERT_TRUE(entry) << piece;
        EXPECT_EQ(entry->Data()->BuildData->buildingMode, BuildingDef::BuildingMode::ConveyorPlace) << piece;
    }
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
        EXPECT_EQ(entry->Data()->Description, Localized(std::string(piece) + "_d")) << piece;
    }
    MoveMouse({640, 350});
    TurnWheel(-4);
    RunFor(0.5f);
    const float scrolled = window->ListPosition();
    ASSERT_LT(scrolled, 0.99f) << "the list was scrolled down";
    const Ref<UIBuildingWidget> splitter = EntryOf(window, "conveyor_splitter_cp");
    ASSERT_TRUE(splitter);
    ClickAt(CenterOnScreen(splitter));
    RunFor(0.5f);
    ASSERT_TRUE(Controller()->IsBuildModeActive());
    ASSERT_TRUE(PointAtAFreeSpotOfTheBelts());
    Click();
    Click(KeyCode::Mouse1);
    RunFor(0.5f);
    ASSERT_TRUE(window->IsShown()) << "leaving build mode shows the desk again";
    EXPECT_NEAR(window->ListPosition(), scrolled, 0.01f) << "the list stays where the keeper had it";
    const Ref<UIBuildingWidget> move =
        EntryWhere(window, [](const BuildData& build) { return build.IsMoveSelection(); });
    ASSERT_TRUE(move);
    EXPECT_TRUE(move->CanBuildNow()) << "Move stays on offer";
    const Ref<TextLabel> moveName = move->GetComponentInChildren<TextLabel>();
    ASSERT_TRUE(moveName);
    EXPECT_EQ(moveName->GetColor(),
              EntryOf(window, "conveyor_cell_cp")->GetComponentInChildren<TextLabel>()->GetColor())
        << "and reads as bright as the other entries that can be chosen, not greyed";
    Screenshot("conveyor_belt_desk_after_a_placement");
}

// The garden's vegetable bags and the pallet of wine and beer are set down from the desk, and each opens the window
// of its kind: the bags one slot for each outlet, the pallet its one slot.
TEST_F(ConveyorBuildPlayTest, TheVegetableBagsAndTheBarrelPalletAreBuiltAtTheDeskAndOpenTheirWindows) {
    GivePlayer("plank", 7);
    for (const std::string store : {"garden_bags_storage_3", "conveyor_wine_beer_pallet"}) {
        SCOPED_TRACE(store);
        const std::string building = store + "_cp";
        ChooseAtDesk([&](const BuildData& build) { return build.definition && build.definition->id == building; });
        ASSERT_TRUE(PointAtAFreeSpotOfTheBelts());
        Click();
        Click(KeyCode::Mouse1);
        EXPECT_EQ(RecordCountOf(store), 1);
    }
    EXPECT_EQ(PlayerPlanks(), 0);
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

TEST_F(ConveyorBuildPlayTest, ABeltLaidAtTheDeskJoinsPalletAndChestAndRunsOnceTheTreadwheelTurns) {
    GivePlayer("plank", 5);
    LayCellsAtTheDesk(3);
    ASSERT_TRUE(Controller()->GetBuildPointer()->PointerObject());
    EXPECT_TRUE(Is<ConveyorBuildPointer>(Controller()->GetBuildPointer()->PointerObject()));
    PointAt(CellSpot(3) + Vector3{0.64f, 0, 0});
    Screenshot("conveyor_build_mode_belt");
    // The preview shows the way the belt will run through its cell's tint, and the rotate key turns it.
    const auto previewTurn = [] {
        const Ref<Wgo> preview = Scenes::FindComponents<Wgo>().Find([](const Ref<Wgo>& view) {
            return view->Data() && view->Data()->isTempObject && view->Data()->id == "conveyor_cell";
        });
        return preview ? preview->Data()->MainWgoPartData()->rotationIndex : -1;
    };
    const int turnBefore = previewTurn();
    ASSERT_NE(turnBefore, -1) << "a belt preview stands at the pointer";
    PressKey(KeyCode::R);
    RunFor(0.2f);
    EXPECT_NE(previewTurn(), turnBefore) << "the rotate key turns the preview";
    Screenshot("conveyor_build_mode_belt_turned");
    PressKey(KeyCode::R);
    PressKey(KeyCode::R);
    PressKey(KeyCode::R);
    RunFor(0.2f);
    ASSERT_EQ(previewTurn(), turnBefore) << "four turns bring it round";

    const List<Ref<ConveyorWgoData>> cells = Cells();
    ASSERT_EQ(cells.Count(), 3);
    EXPECT_EQ(PlayerPlanks(), 2) << "a plank for each piece";
    EXPECT_EQ(cells[0]->MainWgoPartData()->variationId, "start");
    EXPECT_EQ(cells[1]->MainWgoPartData()->variationId, "centre");
    EXPECT_EQ(cells[2]->MainWgoPartData()->variationId, "end");
    const List<Ref<ConveyorWgoData>> fedBy = cells[0]->GetConveyorComponent()->ParentObjects();
    ASSERT_EQ(fedBy.Count(), 1);
    EXPECT_EQ(fedBy[0]->id, "conveyor_pallet");
    EXPECT_EQ(ChildrenOf(cells[2]), (List<std::string>{"conveyor_chest"}));

    Click(KeyCode::Mouse1);
    if (const Ref<UIBuildingWindow> window = MireUI::GetWindow<UIBuildingWindow>()) window->Close();
    RunFor(0.3f);
    player->SetPosition({BELT_X + 1.5f, 0, -3.5f}, true, true);
    WalkTheTreadwheel(2);
    RunFor(2.55f);
    Screenshot("conveyor_belt_running");
    RunFor(12);
    EXPECT_EQ(PlanksIn("conveyor_chest"), 6);
    EXPECT_EQ(PlanksIn("conveyor_pallet"), 0);
}

// A station belt laid at the end of a line, short of the chest, stops what the belt brings and asks a transporter to
// carry it off.
TEST_F(ConveyorBuildPlayTest, AStationBeltAtTheEndOfALineHoldsWhatTheBeltBringsForATransporter) {
    GivePlayer("plank", 3);
    LayCellsAtTheDesk(1);
    Click(KeyCode::Mouse1);
    ChooseAtDesk(
        [](const BuildData& build) { return build.definition && build.definition->id == "conveyor_cell_station_cp"; });
    PointAt(CellSpot(1));
    ASSERT_TRUE(Controller()->GetBuildPointer()->PointerObject()->ShownAsActive());
    Click();
    Click(KeyCode::Mouse1);
    if (const Ref<UIBuildingWindow> window = MireUI::GetWindow<UIBuildingWindow>()) window->Close();
    RunFor(0.3f);

    const Ref<WgoData> station = Record("conveyor_cell_station");
    ASSERT_TRUE(station);
    EXPECT_EQ(PlayerPlanks(), 0) << "a plank for the belt and two for the station";
    EXPECT_EQ(ChildrenOf(Cells()[0]), (List<std::string>{"conveyor_cell_station"}));
    player->SetPosition({BELT_X + 1.5f, 0, -3.5f}, true, true);
    WalkTheTreadwheel(2);
    RunUntil([&] { return ItemOn(station) == "plank"; }, 20);
    RunFor(1);
    Screenshot("conveyor_station_belt");

    const List<Ref<OrderBase>> pickups =
        station->GetWorldZoneData()->Orders().FindAll([&](const Ref<OrderBase>& order) {
            return Is<ConveyorPickupOrder>(order) && order->TargetWgoUniqueId() == station->UniqueId();
        });
    ASSERT_EQ(pickups.Count(), 1);
    EXPECT_EQ(pickups[0]->GetItem()->id, "plank");
    EXPECT_EQ(PlanksIn("conveyor_chest"), 0) << "the station passes nothing on";
}

TEST_F(ConveyorBuildPlayTest, TheBeltsMoveTheirItemsOnOneClock) {
    RunALineOfThreeFromTheDesk();
    const List<Ref<ConveyorWgoData>> cells = Cells();
    const Ref<ConveyorCellAnimator> middle = AnimatorOf(cells[1]);
    ASSERT_TRUE(middle);
    EXPECT_TRUE(middle->IsRegistered());
    const Ref<ConveyorSystemAnimationOrchestrator> clock = ConveyorSystemAnimationOrchestrator::Registered();
    ASSERT_TRUE(clock);

    // Frame by frame until a plank slides out of the middle cell towards the chest, further down the belt.
    // Only a plank that goes into the chest is shown smaller: the others come from the pallet or a belt.
    const Ref<ConveyorCellAnimator> last = AnimatorOf(cells[2]);
    bool slid = false;
    bool middleScaled = false;
    bool lastScaledOut = false;
    for (int frame = 0; frame < 900 && !(slid && lastScaledOut); ++frame) {
        Step();
        const Ref<ConveyorMovableItemData> out = cells[1]->GetConveyorComponent()->OutItem();
        const bool sliding = clock->GlobalState() == "Out" && clock->Phase() > 0.3f;
        slid = slid || (out && sliding && middle->Displacement().z < -0.05f && middle->Displacement().x == 0);
        middleScaled = middleScaled || middle->ShouldEnableScaleIn() || middle->ShouldEnableScaleOut();
        lastScaledOut = lastScaledOut || last->ShouldEnableScaleOut();
    }
    EXPECT_TRUE(slid) << "the item never slid out towards the chest";
    EXPECT_TRUE(lastScaledOut);
    EXPECT_FALSE(middleScaled);
    EXPECT_FALSE(middle->IsItemIdleLocked());

    // The rollers of the piece show the frame that the clock's driving sprite shows.
    const Ref<ConveyorAnimatableSprite> rollers = middle->GetComponentInChildren<ConveyorAnimatableSprite>();
    ASSERT_TRUE(rollers);
    const std::string frame = ConveyorAnimator::GetIdxFromSpriteName(middle->DrivingSprite()->Name());
    EXPECT_EQ(rollers->Sprite()->GetSpriteRenderer()->sprite->Name(), "conveyor_belt_rollers_0_" + frame);
}

// Between two steps each piece shows what lies on it: the plank that came in, and nothing where one went out.
TEST_F(ConveyorBuildPlayTest, BetweenTwoStepsEachPieceShowsThePictureOfWhatLiesOnIt) {
    RunALineOfThreeFromTheDesk();
    const List<Ref<ConveyorWgoData>> cells = Cells();
    const Ref<ConveyorSystemAnimationOrchestrator> clock = ConveyorSystemAnimationOrchestrator::Registered();
    ASSERT_TRUE(clock);
    const std::string plankIcon = GameBalance::Me()->GetData<ItemDef>("plank")->iconId;
    int idleFramesWithAPlank = 0;
    int idleFramesWithAnEmptyPiece = 0;
    for (int frame = 0; frame < 900; ++frame) {
        Step();
        if (clock->GlobalState() != "Idle") continue;
        for (const Ref<ConveyorWgoData>& cell : cells) {
            const Ref<Transform> picture = AnimatorOf(cell)->GetSceneObject()->GetTransform()->Find("ItemMount/Item");
            ASSERT_TRUE(picture);
            const Ref<Sprite> shown = picture->GetSceneObject()->GetComponent<SpriteRenderer>()->sprite;
            const std::string held = ItemOn(cell);
            (held.empty() ? idleFramesWithAnEmptyPiece : idleFramesWithAPlank)++;
            ASSERT_EQ(shown ? shown->Name() : std::string(), held.empty() ? std::string() : plankIcon)
                << "frame " << frame << ", piece " << cells.IndexOf(cell) << " holds [" << held << "]";
        }
    }
    EXPECT_GT(idleFramesWithAPlank, 0);
    EXPECT_GT(idleFramesWithAnEmptyPiece, 0);
}

TEST_F(ConveyorBuildPlayTest, APlankThatCannotMoveOnStandsStillWhileTheBeltRuns) {
    GivePlayer("plank", 3);
    LayCellsAtTheDesk(3);
    Click(KeyCode::Mouse1);
    if (const Ref<UIBuildingWindow> window = MireUI::GetWindow<UIBuildingWindow>()) window->Close();
    // A chest full of stone takes no plank, so the planks pile up on the belt.
    Record("conveyor_chest")->GetInventory()->AddItemToInventory(New<Item>("stone", 400));
    WalkTheTreadwheel(2);
    RunFor(6);
    const List<Ref<ConveyorWgoData>> cells = Cells();
    ASSERT_EQ(ItemOn(cells[1]), "plank");
    const Ref<ConveyorCellAnimator> middle = AnimatorOf(cells[1]);
    const Ref<ConveyorSystemAnimationOrchestrator> clock = ConveyorSystemAnimationOrchestrator::Registered();

    bool seen = false;
    for (int frame = 0; frame < 120 && !seen; ++frame) {
        Step();
        seen = clock->GlobalState() == "Out" && clock->Phase() > 0.3f;
    }
    ASSERT_TRUE(seen);
    EXPECT_TRUE(middle->IsItemIdleLocked());
    EXPECT_TRUE(middle->GetAnimator()->GetCurrentStateInfo(0).IsName("Out")) << "the belt runs";
    EXPECT_TRUE(middle->GetAnimator()->GetCurrentStateInfo(1).IsName("Idle")) << "its plank does not";
    EXPECT_EQ(middle->Displacement().z, 0);
}

TEST_F(ConveyorBuildPlayTest, APieceLiftedFromTheBeltLeavesAGapAndLaidBackJoinsItsNeighboursAgain) {
    GivePlayer("plank", 3);
    LayCellsAtTheDesk(3);
    Click(KeyCode::Mouse1);
    if (const Ref<UIBuildingWindow> window = MireUI::GetWindow<UIBuildingWindow>()) window->Close();
    RunFor(0.3f);
    const List<Ref<ConveyorWgoData>> cells = Cells();

    ChooseAtDesk([](const BuildData& build) { return build.IsMoveSelection(); });
    PointAt(CellSpot(1));
    Click();
    ASSERT_TRUE(BuildMoveHelper::HasActiveMove());
    EXPECT_TRUE(Is<MoveConveyorPlacePointer>(Controller()->GetBuildPointer()->PointerObject()));
    const Vector3 aside = CellSpot(1) + Vector3{1.28f, 0, 0};
    PointAt(aside);
    Screenshot("conveyor_build_mode_move");
    ASSERT_TRUE(Controller()->GetBuildPointer()->PointerObject()->ShownAsActive());
    Click();

    EXPECT_FALSE(BuildMoveHelper::HasActiveMove());
    EXPECT_LT(Vector2::Distance(cells[1]->Position().XZ(), aside.XZ()), 0.4f);
    EXPECT_TRUE(ChildrenOf(cells[0]).IsEmpty()) << "the piece before the gap feeds nothing";
    EXPECT_TRUE(cells[2]->GetConveyorComponent()->ParentObjects().IsEmpty());
    EXPECT_EQ(cells[0]->MainWgoPartData()->variationId, "single");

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
    log.ExpectError("ConveyorBuildPointer could not find wgo def [{buildData.WgoId}]");
    GivePlayer("plank", 2);
    const Ref<BuildingDef> stray = New<BuildingDef>();
    stray->id = "sawhorse_cp";
    stray->wgoId = "sawhorse";
    stray->buildingMode = BuildingDef::BuildingMode::ConveyorPlace;
    stray->chooseCustomBuildAreaType = BuildingDef::BuildAreaChoosingType::None;
    stray->needItems.Add(New<NeedItemData>("plank", 2));
    const Ref<UIBuildingWindow> window = OpenBeltDesk();
    ASSERT_TRUE(window);
    window->Close();
    const int sawhorses = RecordCountOf("sawhorse");
    BuildManager::Instance()->EnableBuildMode(ViewOf("conveyor_build_desk"), BuildData::GetDataForBuild(stray),
                                              stray->needItems, std::nullopt);
    RunFor(0.5f);
    PointAt(CellSpot(1));
    ASSERT_TRUE(Controller()->GetBuildPointer()->PointerObject()->ShownAsActive());

    Click();
    EXPECT_EQ(PlayerPlanks(), 2);
    EXPECT_EQ(RecordCountOf("sawhorse"), sawhorses);
}

TEST_F(ConveyorBuildPlayTest, BeltsLaidBeyondThePowerStopTheLineUntilASecondZombieWalksTheTreadwheel) {
    const auto hasPower = [] { return MainGame::Instance()->conveyorSystem->HasEnoughPower(); };
    CarryNewZombie();
    ASSERT_TRUE(StandAt("conveyor_power_source"));
    PressInteraction();
    GivePlayer("plank", 3);
    LayCellsAtTheDesk(2);
    EXPECT_TRUE(hasPower()) << "one zombie drives two belts";

    PointAt(CellSpot(2));
    Click();
    ASSERT_EQ(Cells().Count(), 3);
    EXPECT_FALSE(hasPower());
    Click(KeyCode::Mouse1);
    if (const Ref<UIBuildingWindow> window = MireUI::GetWindow<UIBuildingWindow>()) window->Close();
    // Clear of the treadwheel's left dock, where the zombie walks.
    player->SetPosition({BELT_X + 1.2f, 0, -4.6f}, true, true);
    RunFor(3);
    Screenshot("conveyor_desk_belt_without_power");
    EXPECT_EQ(PlanksIn("conveyor_chest"), 0) << "the line stands still";

    CarryNewZombie();
    ASSERT_TRUE(StandAt("conveyor_power_source"));
    PressInteraction();
    EXPECT_TRUE(hasPower());
    RunFor(14);
    EXPECT_EQ(PlanksIn("conveyor_chest"), 6);
}

// The middle belt of a line from the pallet to the chest taken down, a saw bench from the desk, turned to face the
// belt, takes its place: it takes the logs stacked on the emptied pallet and sends two planks for each into the chest.
TEST_F(ConveyorBuildPlayTest, ASawBenchSetInTheLineSawsTheLogsFromThePalletIntoPlanksForTheChest) {
    GivePlayer("plank", 3);
    LayCellsAtTheDesk(3);
    Click(KeyCode::Mouse1);
    MireUI::GetWindow<UIBuildingWindow>()->Close();
    WalkTheTreadwheel(2);
    RunUntil([] { return PlanksIn("conveyor_chest") == 6; }, 30);

    ChooseAtDesk([](const BuildData& build) { return build.buildingMode == BuildingDef::BuildingMode::Remove; });
    PointAt(CellSpot(1));
    Click();
    EXPECT_EQ(Cells().Count(), 2) << "the belt went at once";
    EXPECT_EQ(DroppedCount("plank"), 1) << "and gave back its plank";
    Click(KeyCode::Mouse1);
    MireUI::GetWindow<UIBuildingWindow>()->Close();
    PickUpTheDroppedPlank();
    GivePlayer("plank", 2);
    ChooseAtDesk(
        [](const BuildData& build) { return build.definition && build.definition->id == "conveyor_workbench_cp"; });
    PointAt(CellSpot(1));
    PressKey(KeyCode::R);
    RunFor(0.2f);
    Screenshot("conveyor_saw_bench_placing");
    ASSERT_TRUE(Controller()->GetBuildPointer()->PointerObject()->ShownAsActive());
    // Turned the other way along the line, as on a line that runs north, its picture stands in its own place too.
    TurnTheGhostTwoQuarters();
    for (const Ref<ConveyorWgoData>& belt : Cells()) {
        SCOPED_TRACE(Format("the ghost turned the other way, over the belt at z {0}", belt->Position().z));
        ExpectMostOfTheBeltInView(belt,
                                  As<WgoBuildPointer>(Controller()->GetBuildPointer()->PointerObject())->Target());
    }
    TurnTheGhostTwoQuarters();
    Click();
    Click(KeyCode::Mouse1);
    if (const Ref<UIBuildingWindow> window = MireUI::GetWindow<UIBuildingWindow>()) window->Close();
    RunFor(0.3f);
    EXPECT_EQ(PlayerPlanks(), 0) << "three planks for the bench";

    const Ref<WgoData> bench = PlacedRecordOf("conveyor_workbench");
    ASSERT_TRUE(bench);
    const List<Ref<ConveyorWgoData>> cells = Cells();
    ASSERT_EQ(cells.Count(), 2);
    const Ref<ConveyorWorkbenchComponent> sawing =
        As<ConveyorWorkbenchComponent>(As<ConveyorWgoData>(bench)->GetConveyorComponent());
    ASSERT_TRUE(sawing);
    EXPECT_EQ(sawing->ConveyorInWgoDataList(), (List<Ref<ConveyorWgoData>>{cells[0]})) << "fed by the first belt";
    EXPECT_EQ(sawing->ConveyorOutWgoDataList(), (List<Ref<ConveyorWgoData>>{cells[1]})) << "feeding the second";

    StackALogOnThePallet();
    StackALogOnThePallet();
    player->SetPosition({BELT_X + 1.5f, 0, -3.5f}, true, true);
    RunUntil([] { return PlanksIn("conveyor_chest") == 10; }, 30);
    Screenshot("conveyor_saw_bench_sawing");
    EXPECT_EQ(Held("conveyor_pallet", "wood"), 0);

    // It stands in its own place on the line: over the belt that feeds it and the one it feeds, no more than the tip
    // of its hopper is drawn.
    const Ref<Wgo> benchView = GameScene::GetWgoViewGlobal(bench->UniqueId());
    ASSERT_TRUE(benchView);
    for (const Ref<ConveyorWgoData>& belt : cells) {
        SCOPED_TRACE(Format("the belt at z {0}", belt->Position().z));
        ExpectMostOfTheBeltInView(belt, benchView);
    }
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
    const Ref<ConveyorWgoData> last = Cells().Find(
        [](const Ref<ConveyorWgoData>& cell) { return std::abs(cell->Position().z - CellSpot(2).z) < 0.1f; });
    ASSERT_TRUE(last) << "the last belt lies right behind the chest";
    ExpectMostOfTheBeltInView(last, GameScene::GetWgoViewGlobal(Record("conveyor_chest")->UniqueId()));
}

// Like a belt, the chest at the line's end is lifted with Move and set down elsewhere, with what it holds.
TEST_F(ConveyorBuildPlayTest, TheBeltChestIsLiftedWithMoveAndSetDownElsewhereWithWhatItHolds) {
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
    EXPECT_LT(Vector2::Distance(Record("conveyor_chest")->Position().XZ(), aside.XZ()), 0.4f);
    EXPECT_EQ(PlanksIn("conveyor_chest"), 2);
}

// The underground belt in the middle of a line goes at once when taken down, with its plank and stone given back,
// and the belts on either side no longer feed or are fed through it.
TEST_F(ConveyorBuildPlayTest, AnUndergroundBeltTakenDownGoesAtOnceWithItsCostGivenBackAndLeavesAGap) {
    LayALineWithAnUndergroundBeltInTheMiddle();
    const List<Ref<ConveyorWgoData>> cells = Cells();
    ASSERT_EQ(cells.Count(), 2);
    EXPECT_EQ(ChildrenOf(cells[0]), (List<std::string>{"conveyor_cell_underground"}));
    EXPECT_EQ(ChildrenOf(UndergroundBelt()), (List<std::string>{"conveyor_cell"}));

    ChooseAtDesk(ChoosesRemove);
    PointAt(CellSpot(1));
    Screenshot("conveyor_build_mode_remove_underground");
    Click();
    EXPECT_EQ(RecordCountOf("conveyor_cell_underground"), 0) << "it went at once";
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
    EXPECT_EQ(RecordCountOf("conveyor_cell_underground"), 1);
}

// The game's own belt clock lets the pieces of a laid line that look alike share one look.
TEST_F(ConveyorBuildPlayTest, PiecesOfALaidLineThatLookAlikeShareOneLook) {
    RunALineOfThreeFromTheDesk();
    const List<Ref<ConveyorWgoData>> cells = Cells();
    bool followed = false;
    for (int frame = 0; frame < 900 && !followed; ++frame) {
        Step();
        for (const Ref<ConveyorWgoData>& cell : cells) followed = followed || AnimatorOf(cell)->FollowsAnotherLook();
    }
    EXPECT_TRUE(followed);
}

}  // namespace
}  // namespace hollowmere
