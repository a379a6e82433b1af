#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "engine/animation/Animator.h"
#include "engine/core/math/Bounds.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/building/ConveyorBuildPointer.h"
#include "game/building/WgoBuildPointer.h"
#include "game/conveyors/ConveyorMovableItemData.h"
#include "game/conveyors/ConveyorPickupOrder.h"
#include "game/conveyors/ConveyorSystem.h"
#include "game/conveyors/animation/ConveyorAnimatable.h"
#include "game/conveyors/animation/ConveyorSystemAnimationOrchestrator.h"
#include "game/conveyors/components/ConveyorWorkbenchComponent.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/player/PlayerView.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/rendering/sprites/GenericSprite.h"
#include "game/ui/hud/bubbles/UIInteractionHintWidget.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "support/game/ConveyorBuildPlayTest.h"
#include "support/game/Localized.h"
#include "support/game/StationSigns.h"

namespace hollowmere {
namespace {

Rect OnScreen(const Ref<Component>& part) { return RectTransform::Of(part->GetSceneObject())->WorldRect(); }

// The box that a label's words take within its rect, on the screen.
Rect WordsOf(const Ref<TextLabel>& label) {
    const Ref<RectTransform> area = RectTransform::Of(label->GetSceneObject());
    const Rect shown = area->WorldRect();
    const float scale = area->Size().x > 0 ? shown.width / area->Size().x : 1;
    const Vector2 words = label->PreferredSize(area->Size().x) * scale;
    const float left = shown.XMin() + (shown.width - words.x) * LeadingShare(label->GetAlignment(), Axis::Horizontal);
    const float top = shown.YMax() - (shown.height - words.y) * LeadingShare(label->GetAlignment(), Axis::Vertical);
    return {left, top - words.y, words.x, words.y};
}

// The red of a sign's cross, in a picture of the screen: far redder than the wood and the cream of a count.
bool IsCrossRed(Color32 pixel) { return pixel.r > pixel.g + 80 && pixel.r > pixel.b + 80; }

// A sign that shows how many its station makes shows that count where its red cross, drawn on the screen, leaves it
// to be read.
void ExpectTheCountClearOfTheCross(const Ref<MireWidgetBase>& sign, const Picture& screen) {
    const Ref<UIItemCell> cell = sign->GetComponentInChildren<UIItemCell>();
    ASSERT_TRUE(cell && cell->CounterLabel() && cell->StatusIcon());
    const Ref<TextLabel> count = cell->CounterLabel();
    ASSERT_FALSE(count->Text().empty()) << "the sign counts what it makes";
    ASSERT_TRUE(cell->StatusIcon()->IsActiveAndEnabled()) << "and marks that it waits";
    const Rect words = WordsOf(count);
    int crossed = 0;
    for (int y = static_cast<int>(words.YMin()); y < static_cast<int>(words.YMax()); ++y) {
        for (int x = static_cast<int>(words.XMin()); x < static_cast<int>(words.XMax()); ++x) {
            if (x >= 0 && y >= 0 && x < screen.width && y < screen.height && IsCrossRed(screen.At(x, y))) ++crossed;
        }
    }
    EXPECT_EQ(crossed, 0) << "pixels of the cross over the count " << count->Text() << " at " << words.ToString();
}

// Where a thing's standing pictures show on the screen, without their clear margins and their shadow.
Rect PictureOnScreen(const Ref<Wgo>& thing) {
    std::optional<Rect> drawn;
    for (const Ref<SpriteRenderer>& part : thing->GetComponentsInChildren<SpriteRenderer>()) {
        if (!part->IsActiveAndEnabled() || !part->sprite || part->pose == SpritePose::Ground) continue;
        const Bounds bounds = part->GetBounds();
        const Vector3 low = CameraSystem::WorldToScreenPoint(bounds.Min());
        const Vector3 high = CameraSystem::WorldToScreenPoint(bounds.Max());
        const Rect whole = Rect::FromMinMax({std::min(low.x, high.x), std::min(low.y, high.y)},
                                            {std::max(low.x, high.x), std::max(low.y, high.y)});
        const Rect share = part->sprite->VisibleShare();
        const Rect shown(whole.x + share.x * whole.width, whole.y + share.y * whole.height, share.width * whole.width,
                         share.height * whole.height);
        drawn = drawn ? drawn->Union(shown) : shown;
    }
    return drawn.value_or(Rect());
}

// What a station's bubble shows, sign cards and key hint alike, lies clear of another thing's picture.
void ExpectTheBubbleClearOf(const Ref<Wgo>& station, const Ref<Wgo>& thing) {
    const Ref<UIObjectBubble> bubble = DisplayedBubbleOf(station);
    ASSERT_TRUE(bubble) << station->Data()->id << " hangs up its bubble";
    const Rect picture = PictureOnScreen(thing);
    ASSERT_GT(picture.width, 0) << thing->Data()->id << " is drawn";
    for (const Ref<RectTransform>& part : bubble->GetComponentsInChildren<RectTransform>()) {
        if (!part->GetSceneObject()->IsActiveInHierarchy() || part->WorldRect().width <= 0) continue;
        EXPECT_FALSE(part->WorldRect().Overlaps(picture))
            << part->GetSceneObject()->Path() << " at " << part->WorldRect().ToString() << " over the "
            << thing->Data()->id << " at " << picture.ToString();
    }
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

    // With the pallet emptied the bench waits for logs: the keeper at its side reads what for under the key hint, and
    // the pointer on its sign shows the same words.
    player->SetPosition(bench->Position() + Vector3(1.6f, 0, 0), true, true);
    RunFor(0.4f);
    HoldKey(KeyCode::A);
    RunFor(0.6f);
    ReleaseKey(KeyCode::A);
    RunFor(1);
    const auto signs = SignsOver(benchView);
    ASSERT_FALSE(signs.IsEmpty()) << "the bench shows a sign while the line brings it no logs";
    const Ref<UIInteractionHintWidget> hint =
        DisplayedBubbleOf(benchView)->GetComponentInChildren<UIInteractionHintWidget>();
    ASSERT_TRUE(hint) << "the keeper's key serves the bench";
    for (const auto& [widget, words] : signs) {
        EXPECT_NE(words.find(Localized("wood")), std::string::npos) << words;
        EXPECT_TRUE(ShowsIn(hint, words)) << "under the key hint: " << words;
        MoveMouse(CenterOnScreen(widget));
        RunFor(1);
        EXPECT_TRUE(ShowsIn(UITooltip::Instance(), words)) << "in the tooltip: " << words;
        // The sign shows the log it lacks; a number on it would count the logs, and the tooltip still says what a
        // run makes beside what it lacks.
        const Ref<TextLabel> count = widget->GetComponentsInChildren<TextLabel>().Find([](const Ref<TextLabel>& label) {
            return label->GetSceneObject()->Name() == "Count" && label->GetSceneObject()->IsActiveInHierarchy() &&
                   !label->Text().empty();
        });
        if (count) EXPECT_NE(words.find(Format("\u00D7{0}", count->Text())), std::string::npos) << count->Text();
        const std::string planks = Format("{0} \u00D7{1}", Localized("plank"), 2);
        EXPECT_TRUE(ShowsIn(UITooltip::Instance(), planks)) << "in the tooltip: " << planks;
    }
    Screenshot("conveyor_saw_bench_waits_for_logs");
    // Its sign and key hint hang over its own picture, not over the pallet up the line and the logs stacked on it.
    const Ref<Wgo> palletView = ViewOf("conveyor_pallet");
    ASSERT_TRUE(palletView);
    ExpectTheBubbleClearOf(benchView, palletView);

    // Walking a log up to the pallet from its west, the keeper has the pallet's key hint over his head and the bench's
    // sign beside it: he reads both whole, and the sign's count as well.
    ASSERT_TRUE(MainGame::GetPlayerData()->TryAddOverheadItemNoReplace(New<Item>("wood", 1)));
    player->SetPosition(Record("conveyor_pallet")->Position() + Vector3(-1.2f, 0, -0.27f), true, true);
    RunFor(0.5f);
    HoldKey(KeyCode::D);
    RunUntil([&] { return player->GetPlayerInteractionComponent()->WgoUnderInteraction() == palletView; }, 2);
    RunFor(0.6f);
    ReleaseKey(KeyCode::D);
    RunFor(0.5f);
    ASSERT_EQ(player->GetPlayerInteractionComponent()->WgoUnderInteraction(), palletView) << "walked up to the pallet";
    const Picture screen = Screenshot("conveyor_pallet_hint_beside_the_bench_sign");
    const Ref<UIObjectBubble> palletBubble = DisplayedBubbleOf(palletView);
    ASSERT_TRUE(palletBubble);
    const Ref<UIInteractionHintWidget> palletHint = palletBubble->GetComponentInChildren<UIInteractionHintWidget>();
    ASSERT_TRUE(palletHint) << "the key stacks the log on the pallet";
    const auto benchSigns = SignsOver(benchView);
    ASSERT_FALSE(benchSigns.IsEmpty()) << "the bench still waits for a log";
    for (const auto& [widget, words] : benchSigns) {
        EXPECT_FALSE(OnScreen(widget).Overlaps(OnScreen(palletHint)))
            << "the sign at " << OnScreen(widget).ToString() << " and the key hint at "
            << OnScreen(palletHint).ToString();
        ExpectTheCountClearOfTheCross(widget, screen);
    }
}

// A side of a thing in the line that the keeper walks at: from where, by which keys, and how far from the thing's
// middle its edge lies that way.
struct SideOfTheLine {
    const char* name;
    Vector3 start;
    Vector2 keys;
    float halfDepth;
};

// A saw bench set in the line is in the keeper's way like the pallet and the chest beside it: walked at from either
// end of the line or from either side, he stops at its edge, his head and chest over it, and never on its place;
// there its key hint is over his head with what its sign waits for.
TEST_F(ConveyorBuildPlayTest, ASawBenchInTheLineStopsTheKeeperAtItsEdgeFromEverySide) {
    constexpr float MOST_HIDDEN = 0.35f;
    constexpr float MOST_OF_THE_HEAD_HIDDEN = 0.1f;
    const Ref<Wgo> bench = SetASawBenchWaitingForLogs();
    ASSERT_TRUE(bench);
    const Vector3 at = bench->Data()->Position();
    const SideOfTheLine sides[] = {
        {"from the pallet's end", at + Vector3(0, 0, 0.62f), {0, -1}, 0.28f},
        {"from the chest's end", at + Vector3(0, 0, -0.62f), {0, 1}, 0.28f},
        {"from the west", at + Vector3(-1.3f, 0, 0), {1, 0}, 0.3f},
        {"from the east", at + Vector3(1.3f, 0, 0), {-1, 0}, 0.3f},
    };
    for (const SideOfTheLine& side : sides) {
        SCOPED_TRACE(side.name);
        const Vector3 stop = WalkFrom(side.start, side.keys);
        const float ahead = (stop.x - at.x) * side.keys.x + (stop.z - at.z) * side.keys.y;
        EXPECT_LT(ahead, -side.halfDepth) << "walked onto the bench: " << stop.ToString();
        const Coverage hidden = HiddenOfTheKeeper(player->View(), FiguresOf(bench), [this] {
            StepAndDraw();
            return Graphics::CaptureScreen();
        });
        EXPECT_LE(hidden.Share(), MOST_HIDDEN) << "stops at " << stop.ToString();
        EXPECT_LE(hidden.HeadShare(), MOST_OF_THE_HEAD_HIDDEN) << "stops at " << stop.ToString();
        const Ref<UIObjectBubble> bubble = DisplayedBubbleOf(bench);
        const Ref<UIInteractionHintWidget> hint =
            bubble ? bubble->GetComponentInChildren<UIInteractionHintWidget>() : nullptr;
        ASSERT_TRUE(hint) << "no key hint of the bench at " << stop.ToString();
        const auto signs = SignsOver(bench);
        ASSERT_FALSE(signs.IsEmpty()) << "the bench waits for logs";
        for (const auto& [widget, words] : signs) EXPECT_TRUE(ShowsIn(hint, words)) << "under the key hint: " << words;
    }
}

// The saw bench that waits for logs hangs its sign over the pallet up its line, and the sign shows a log, crossed out
// in its corner: what the keeper is to stack there.
TEST_F(ConveyorBuildPlayTest, TheSawBenchsSignOverThePalletShowsTheLogItWaitsFor) {
    const Ref<Wgo> bench = SetASawBenchWaitingForLogs();
    ASSERT_TRUE(bench);
    player->SetPosition(ViewOf("conveyor_pallet")->Data()->Position() + Vector3(1.2f, 0, 0), true, true);
    RunFor(0.5f);
    EXPECT_TRUE(ExpectTheSignShowsTheGoodItNames(bench)) << "the bench waits for logs";
    EXPECT_EQ(StationSignText::LackingGoodsOfCraft(bench->Data()->GetCraftComponent()).First().itemId, "wood");
    Screenshot("saw-bench-sign-over-the-pallet");
}

// A step north of the pallet with a log, the keeper reads where he would put it down; the saw bench's sign over the
// pallet goes up clear of that hint rather than over its words.
TEST_F(ConveyorBuildPlayTest, TheSawBenchsSignLeavesTheKeepersOwnHintReadable) {
    ASSERT_TRUE(SetASawBenchWaitingForLogs());
    const Ref<Wgo> bench = ViewOf("conveyor_workbench");
    const Vector3 pallet = ViewOf("conveyor_pallet")->Data()->Position();
    ASSERT_TRUE(MainGame::GetPlayerData()->TryAddOverheadItemNoReplace(New<Item>("wood", 1)));
    int looked = 0;
    for (float north = 0.9f; north <= 1.61f; north += 0.35f) {
        player->SetPosition(pallet + Vector3(0, 0, north), true, true);
        RunFor(0.6f);
        StepAndDraw();
        Ref<UIObjectBubble> own;
        const SGuid keeper = player->View()->BubbleDrawableUniqueId();
        if (!UIObjectBubbleManager::Instance()->TryGetDisplayedBubble(keeper, own)) continue;
        for (const ShownSign& sign : SignsOver(bench)) {
            ++looked;
            const Rect drawn = sign.widget->GetRectTransform()->WorldRect();
            const Rect hint = own->ShownArea();
            EXPECT_FALSE(drawn.Overlaps(hint)) << north << " north: the sign at " << drawn.y << " (" << drawn.height
                                               << " high) over the keeper's hint at " << hint.y;
        }
        Screenshot(Format("saw-bench-sign-and-the-keepers-hint-{0}", looked));
    }
    EXPECT_GT(looked, 0) << "the keeper's own hint and the bench's sign were both shown";
}

// With a saw bench in the line, the keeper carrying a log has the pallet's key hint from each side he can stand at,
// the belt between the pallet and the bench too.
TEST_F(ConveyorBuildPlayTest, CarryingALogTheKeeperHasThePalletsKeyHintFromEverySide) {
    ASSERT_TRUE(SetASawBenchWaitingForLogs());
    const Ref<Wgo> pallet = ViewOf("conveyor_pallet");
    ASSERT_TRUE(pallet);
    const Vector3 at = pallet->Data()->Position();
    const SideOfTheLine sides[] = {
        {"from the north", at + Vector3(0.27f, 0, 1.0f), {0, -1}, 0.28f},
        {"from the belt before it", at + Vector3(0, 0, -0.55f), {0, 1}, 0.28f},
        {"from the west", at + Vector3(-1.2f, 0, 0), {1, 0}, 0.3f},
        {"from the east", at + Vector3(1.2f, 0, 0), {-1, 0}, 0.3f},
    };
    const Ref<PlayerData> keeper = MainGame::GetPlayerData();
    for (const SideOfTheLine& side : sides) {
        SCOPED_TRACE(side.name);
        ASSERT_TRUE(keeper->TryAddOverheadItemNoReplace(New<Item>("wood", 1)));
        const Vector3 stop = WalkFrom(side.start, side.keys);
        const Ref<UIObjectBubble> bubble = DisplayedBubbleOf(pallet);
        EXPECT_TRUE(bubble && bubble->GetComponentInChildren<UIInteractionHintWidget>())
            << "no key hint of the pallet at " << stop.ToString();
        while (keeper->HasOverheadItem()) keeper->RemoveOverheadItem();
    }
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

// A piece with nothing on it holds its machine's ways in and out along its own turn, as an item that runs over it
// would set them: the next item then changes nothing, and the piece stays with the pieces that look like it.
TEST_F(ConveyorBuildPlayTest, AnEmptyPieceOfEveryTurnPointsItsMachineAlongItsTurn) {
    // A piece of the first turn faces down the screen; each turn of the rotate key turns it a quarter on.
    const std::map<int, Direction> wayOfTurn{
        {0, Direction::Down}, {1, Direction::Left}, {2, Direction::Up}, {3, Direction::Right}};
    GivePlayer("plank", 4);
    ChooseAtDesk([](const BuildData& build) { return build.definition && build.definition->id == "conveyor_cell_cp"; });
    for (int piece = 0; piece < 4; ++piece) {
        // A cell apart, so that no two of them join.
        PointAt({BELT_X + 1, 0, -2 - 2 * CELL_DEPTH * static_cast<float>(piece)});
        ASSERT_TRUE(Controller()->GetBuildPointer()->PointerObject()->ShownAsActive()) << "piece " << piece;
        Click();
        PressKey(KeyCode::R);
        RunFor(0.2f);
    }
    Click(KeyCode::Mouse1);
    if (const Ref<UIBuildingWindow> window = MireUI::GetWindow<UIBuildingWindow>()) window->Close();
    WalkTheTreadwheel(2);
    RunFor(2.5f);

    std::set<int> turns;
    for (const Ref<ConveyorWgoData>& cell : Cells()) {
        const int turn = cell->MainWgoPartData()->rotationIndex;
        SCOPED_TRACE(Format("the piece of turn {0}", turn));
        ASSERT_TRUE(wayOfTurn.contains(turn));
        turns.insert(turn);
        ASSERT_EQ(ItemOn(cell), "");
        const Ref<ConveyorCellAnimator> animator = AnimatorOf(cell);
        ASSERT_TRUE(animator && animator->IsRegistered());
        const Ref<Animator> machine = animator->GetAnimator();
        const auto way = static_cast<float>(wayOfTurn.at(turn));
        EXPECT_EQ(machine->GetFloat("directionIn"), way);
        EXPECT_EQ(machine->GetFloat("directionOut"), way);
    }
    EXPECT_EQ(turns.size(), 4u) << "a piece of each turn";
}

}  // namespace
}  // namespace hollowmere
