/*
 * Drives the crafting stations' windows with keys, pointer, pad and direct widget calls, then
 * compares what the windows show with what the station's CraftComponent holds. The usual path is
 * to put items into the player's inventories, open a station with the interaction key, press a
 * recipe cell to get its setup window, and start or queue from there. Windows are fetched by type
 * from MireUI and can be fetched while hidden, so the checks ask IsShown instead of relying on the
 * reference. Short RunFor calls let frames pass between an input and the checks that depend on it.
 * Several tests keep a reference to a window, a frame or a queue and read it again after a change,
 * so these must stay the live objects.
 */
#include "engine/input/KeyCode.h"
#include "engine/input/Pad.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/definitions/ConstDef.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/MireConstsBalance.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/items/NeedItemData.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/tooltips/widgets/UIProgressCellsInfoWidget.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/stations/UICraftItemCell.h"
#include "game/ui/windows/stations/UICraftPreviewItemCell.h"
#include "game/ui/windows/stations/UICraftQueueElementWidget.h"
#include "game/ui/windows/stations/UICraftRequirementWidget.h"
#include "game/ui/windows/stations/UICraftSelectionOutputItemCell.h"
#include "game/ui/windows/stations/UICraftSelectionWindow.h"
#include "game/ui/windows/stations/UICraftWindow.h"
#include "game/ui/windows/stations/UIFuelCraftWindow.h"
#include "game/ui/windows/stations/UISingleCraftWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/WindowParts.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

// The workbench's windows as the player uses them: recipes, their setup, the queue and its rows.
class StationWindowsPlayTest : public YardPlayTest {
protected:
    // Looks the view up at the moment of the call, so callers hold nothing from an earlier lookup.
    static Ref<Wgo> Workbench() { return ViewOf("workbench"); }

    Ref<UICraftWindow> OpenWorkbench() { return OpenStation("workbench"); }

    // Walks up to the station and uses it with the interaction key.
    Ref<UICraftWindow> OpenStation(std::string_view stationId) {
        const Ref<Wgo> station = ViewOf(stationId);
        if (!station) return nullptr;
        WalkUpTo(station);
        PressKey(KeyCode::E);
        RunFor(0.3f);
        // The window can exist while hidden, so being found is not enough. Null also comes back
        // when the station opens a window of another type, as the sawhorse does with
        // UISingleCraftWindow.
        const Ref<UICraftWindow> window = MireUI::GetWindow<UICraftWindow>();
        return window && window->IsShown() ? window : nullptr;
    }

    // Finds the first recipe cell whose CraftDef has this id. Cells without data or without a
    // definition are passed over before the id is read, and no match gives a null reference.
    static Ref<UICraftPreviewItemCell> RecipeCell(const Ref<UICraftWindow>& window, std::string_view craftId) {
        return window->CraftPreviewItemCells().Find([&](const Weak<UICraftPreviewItemCell>& cell) {
            return cell->Data() && cell->Data()->CraftDef && cell->Data()->CraftDef->id == craftId;
        });
    }

    // Null has two meanings here: the recipe has no cell, or its setup window did not show. A test
    // that expects null must first check that the cell exists, as the one for the unknown recipe
    // does.
    Ref<UICraftSelectionWindow> ChooseRecipe(const Ref<UICraftWindow>& window, std::string_view craftId) {
        const Ref<UICraftPreviewItemCell> cell = RecipeCell(window, craftId);
        if (!cell) return nullptr;
        // The press goes straight to the cell, so neither the pointer's place nor the pad's focus
        // matters.
        cell->ItemCell()->OnPress();
        RunFor(0.1f);
        const Ref<UICraftSelectionWindow> setup = MireUI::GetWindow<UICraftSelectionWindow>();
        return setup && setup->IsShown() ? setup : nullptr;
    }

    // Through their setup windows, so that the bench has two rows.
    void QueuePlankAndStick(const Ref<UICraftWindow>& window) {
        // The order counts: plank ends up at index 0 and stick at index 1, and the tests that use
        // this helper rely on it. A failed ASSERT leaves just this function, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        for (const char* craftId : {"plank", "stick"}) {
            const Ref<UICraftSelectionWindow> setup = ChooseRecipe(window, craftId);
            ASSERT_TRUE(setup) << craftId;
            setup->AddToQueueButton()->ForceOnClick();
            RunFor(0.1f);
        }
    }

    // One at a time: logs do not stack.
    void Give(const std::string& itemId, int count) {
        for (int i = 0; i < count; ++i) player->GetPlayerData()->inventory->AddItemToInventory(New<Item>(itemId, 1));
    }

    // Reads the component from the bench's data, not from a window, so the queue can be checked
    // while the windows are closed.
    static Ref<CraftComponent> BenchQueue() { return Workbench()->Data()->GetCraftComponent(); }

    // For an ingredient the text is what is held over what is needed: "3/1" means three logs at
    // hand and one required.
    static std::string CountText(const Ref<UIItemCell>& cell) { return cell->CounterLabel()->Text(); }
};

// Follows three logs through two plank runs: the count goes from 1 to 2, the queue gets one
// element of 2, and one log is left once it is worked off.
TEST_F(StationWindowsPlayTest, ARecipeIsSetUpQueuedWithItsCountAndWorkedOutWhileItsRowFollows) {
    Give("wood", 3);
    // The plank recipe cannot start without a hammer on the tool belt, and the Craft button would
    // then stay grey.
    player->GetPlayerData()->toolBeltInventory->AddItemToInventory(New<Item>("hammer"));
    const Ref<UICraftWindow> window = OpenWorkbench();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->IsQueueUiEnabled());
    EXPECT_EQ(window->DisplayedTabs().Count(), 2) << "the default tab, then the tool rack's";
    // A separator stands between neighbouring tabs, so two tabs need one.
    EXPECT_EQ(window->DisplayedTabSeparators().Count(), 1);
    Screenshot("station_recipes");

    const Ref<UICraftSelectionWindow> setup = ChooseRecipe(window, "plank");
    ASSERT_TRUE(setup);
    const Ref<UICraftItemCell> wood = setup->DisplayedIngredients().First();
    ASSERT_TRUE(wood && wood->GetSceneObject()->IsActiveSelf());
    EXPECT_EQ(CountText(wood->ItemCell()), "3/1");
    // The argument is a step, not a total: 1 + 1 = 2 runs at one log each need 2, while the 3 held
    // stay the same.
    setup->ChangeCraftCount(1);
    EXPECT_EQ(CountText(wood->ItemCell()), "3/2") << "the need follows the count";
    EXPECT_TRUE(setup->StartCraftButton()->Interactable());
    Screenshot("station_setup_plank");

    setup->AddToQueueButton()->ForceOnClick();
    RunFor(0.1f);
    EXPECT_FALSE(setup->IsShown());
    // Two runs of one recipe make a single element with a count of 2, not two elements, and so a
    // single row.
    ASSERT_EQ(BenchQueue()->CraftElementsQueue().Count(), 1);
    EXPECT_EQ(BenchQueue()->CraftElementsQueue().First()->Count(), 2);
    ASSERT_EQ(window->CraftQueueElements().Count(), 1);
    const Ref<UICraftQueueElementWidget> row = window->CraftQueueElements().First();
    // The row is told of the hover by hand before its buttons are read; OnOut below ends it, so
    // that no hover is left over.
    row->OnOver();
    EXPECT_TRUE(row->PlusCraftButton()->Interactable());
    EXPECT_FALSE(row->QueueUpButton()->Interactable()) << "the first element has nowhere to go up";
    EXPECT_FALSE(row->QueueDownButton()->Interactable()) << "nor down while it is the only one";
    Screenshot("station_queue_row");
    row->OnOut();

    // The window has to go first, because the work is done out in the world by holding F at the
    // bench.
    window->Close();
    RunFor(0.2f);
    HoldKey(KeyCode::F);
    RunUntil([&] { return BenchQueue()->CraftElementsQueue().IsEmpty(); }, 30);
    ReleaseKey(KeyCode::F);
    // The inventory is wrapped in a MultiInventory just to count: 3 logs less two runs at one log
    // each leaves 1.
    EXPECT_EQ(New<MultiInventory>(player->GetPlayerData()->inventory)->GetTotalCount("wood"), 1)
        << "two runs took two logs";

    const Ref<UICraftWindow> reopened = OpenWorkbench();
    ASSERT_TRUE(reopened);
    EXPECT_TRUE(reopened->CraftQueueElements().IsEmpty());
    Screenshot("station_queue_done");
}

// Works out the expected cells from the balance data and the player's mastery, so that retuning
// either does not break the test.
TEST_F(StationWindowsPlayTest, TheSetupWindowShowsTheWorkersMasteryAsOneCellPerLock) {
    const Ref<UICraftWindow> window = OpenWorkbench();
    ASSERT_TRUE(window);
    const Ref<UICraftSelectionWindow> setup = ChooseRecipe(window, "plank");
    ASSERT_TRUE(setup);
    const Ref<CraftDef> plank = GameBalance::Me()->GetData<CraftDef>("plank");
    const int mastery = player->GetMasteryLevelForTalentBranch("talent_orange", plank);
    const int cellsPerHit = ConstDef::Get(MireConsts::ConstDefs::MAX_CRAFT_CELLS_PER_ONE_HIT)->IntValue();
    // Reaching the lock at least once means that one full cell or more is expected below, so the
    // test cannot pass on an empty bar.
    ASSERT_GE(mastery, plank->talentLock) << "the keeper can make planks from the start";

    const Ref<UIProgressCellsInfoWidget> widget =
        setup->GetSceneObject()->GetComponentInChildren<UIProgressCellsInfoWidget>();
    ASSERT_TRUE(widget && widget->GetSceneObject()->IsActiveInHierarchy());
    int shown = 0;
    int full = 0;
    for (const Ref<SceneObject>& cell : widget->GetTransform()->Find("Cells")->ChildObjects()) {
        // The container may hold more cells than are in use, so inactive ones are skipped and the
        // shown ones counted.
        if (!cell->IsActiveSelf()) continue;
        ++shown;
        if (cell->GetTransform()->Find("Green")->GetSceneObject()->IsActiveSelf()) ++full;
    }
    EXPECT_EQ(shown, cellsPerHit);
    // Whole-number division gives one full cell for each time the lock fits into the mastery: a
    // mastery of 7 against a lock of 3 would fill 7 / 3 = 2 cells. The minimum caps this at the
    // cells there are.
    EXPECT_EQ(full, std::min(mastery / plank->talentLock, cellsPerHit)) << "mastery " << mastery;
}

TEST_F(StationWindowsPlayTest, QueuedRowsMoveAndARowLoweredToNothingLeavesTheQueue) {
    Give("wood", 4);
    const Ref<UICraftWindow> window = OpenWorkbench();
    ASSERT_TRUE(window);
    ASSERT_NO_FATAL_FAILURE(QueuePlankAndStick(window));
    ASSERT_EQ(window->CraftQueueElements().Count(), 2);

    // Index 1 is the stick, because the helper queues the plank first.
    const Ref<UICraftQueueElementWidget> stickRow = window->CraftQueueElements()[1];
    stickRow->OnOver();
    ASSERT_TRUE(stickRow->QueueUpButton()->Interactable());
    // This calls the handler itself, so the assert above is what shows that a player could press
    // the button.
    stickRow->QueueUpButton()->onClick();
    RunFor(0.1f);
    // Taken by reference and read again after the later changes, so it shows the queue as it is
    // then, not as it was here.
    const auto& queue = BenchQueue()->CraftElementsQueue();
    EXPECT_EQ(queue[0]->CraftId(), "stick");
    EXPECT_EQ(window->CraftQueueElements().First()->Data()->CraftQueueElement->CraftId(), "stick")
        << "the rows follow the new order";

    // Fetched again after the move, since a row kept from before need not be the one now on top.
    const Ref<UICraftQueueElementWidget> first = window->CraftQueueElements().First();
    first->OnOver();
    // The stick's count falls from 1 to 0, which removes its element; the plank moves up from
    // index 1 to 0.
    first->ChangeCount(-1);
    RunFor(0.1f);
    ASSERT_EQ(queue.Count(), 1);
    EXPECT_EQ(queue[0]->CraftId(), "plank");
    EXPECT_EQ(window->CraftQueueElements().Count(), 1);
    Screenshot("station_queue_after_removal");
}

TEST_F(StationWindowsPlayTest, MissingIngredientsAndUnknownRecipesArePlainToSee) {
    const Ref<UICraftWindow> window = OpenWorkbench();
    ASSERT_TRUE(window);
    const Ref<UICraftPreviewItemCell> thrifty = RecipeCell(window, "plank_thrifty");
    // With the cell known to exist, the null from ChooseRecipe below can mean just one thing: no
    // setup window opened.
    ASSERT_TRUE(thrifty);
    EXPECT_TRUE(thrifty->Data()->IsUnknown());
    EXPECT_FALSE(ChooseRecipe(window, "plank_thrifty")) << "a recipe still to be learnt opens nothing";

    const Ref<UICraftSelectionWindow> setup = ChooseRecipe(window, "hammer");
    ASSERT_TRUE(setup);
    // A cell may be displaying no item, so that is checked before the id is read.
    const Ref<UICraftItemCell> stone = setup->DisplayedIngredients().Find([](const Weak<UICraftItemCell>& cell) {
        return cell->ItemCell()->DisplayingItem() && cell->ItemCell()->DisplayingItem()->id == "stone";
    });
    ASSERT_TRUE(stone) << "the chest has sticks, but no stone";
    EXPECT_EQ(CountText(stone->ItemCell()), "0/2");
    EXPECT_FALSE(setup->StartCraftButton()->Interactable()) << "nothing to make it from";
    Screenshot("station_setup_missing");

    const Ref<UICraftRequirementWidget> energy = setup->GetComponentInChildren<UICraftRequirementWidget>();
    ASSERT_TRUE(energy);
    energy->OnOver();
    RunFor(0.3f);
    EXPECT_TRUE(energy->IsHovered());
    Screenshot("station_setup_energy_tooltip");
    // No OnOut is sent to the row, so its hover can end here through the closing alone.
    setup->Close();
    EXPECT_FALSE(energy->IsHovered()) << "closing the window takes the row's tooltip with it";
}

// Covers the two ways the fuel window's count works: with an empty queue it sets up the next load,
// and with loads waiting it changes the queue directly.
TEST_F(StationWindowsPlayTest, TheFurnaceTakesALoadOfFuelAndItsWindowFollowsTheLoadsQueued) {
    Give("plank", 3);
    const Ref<UICraftWindow> window = OpenStation("furnace");
    ASSERT_TRUE(window);
    const Ref<UICraftPreviewItemCell> fire = RecipeCell(window, "fire");
    ASSERT_TRUE(fire);
    fire->ItemCell()->OnPress();
    RunFor(0.1f);
    const Ref<UIFuelCraftWindow> fuel = MireUI::GetWindow<UIFuelCraftWindow>();
    ASSERT_TRUE(fuel && fuel->IsShown()) << "a fuel recipe opens the fuel window";
    // The selection window is fetched too, to show that the fuel window opens in its place and not
    // along with it.
    EXPECT_FALSE(MireUI::GetWindow<UICraftSelectionWindow>()->IsShown());
    fuel->ChangeCraftCount(1);
    EXPECT_EQ(fuel->Record()->CraftsCount, 2) << "with nothing queued the count is the next load's";
    Screenshot("station_fuel_window");

    fuel->StartCraftButton()->ForceOnClick();
    RunFor(0.1f);
    EXPECT_FALSE(fuel->IsShown());
    const Ref<CraftComponent> furnace = ViewOf("furnace")->Data()->GetCraftComponent();
    ASSERT_FALSE(furnace->CraftElementsQueue().IsEmpty()) << "the load went in";
    // Starting may split a load into a running element and a waiting one, so the counts are
    // summed: 1 + 1 is still 2.
    int loaded = 0;
    for (const Ref<CraftElementBase>& element : furnace->CraftElementsQueue()) loaded += element->Count();
    EXPECT_EQ(loaded, 2) << "the running load and the one behind it";
    // Kept for the comparison after the plus below, which changes the last element of the queue.
    const int behind = furnace->CraftElementsQueue().Last()->Count();

    const Ref<UICraftWindow> again = OpenStation("furnace");
    ASSERT_TRUE(again);
    RecipeCell(again, "fire")->ItemCell()->OnPress();
    RunFor(0.1f);
    // The reference from the first opening is used again: the same window object is shown a second
    // time.
    ASSERT_TRUE(fuel->IsShown());
    EXPECT_EQ(fuel->QueuedTotal(), loaded) << "the window counts the loads already queued";
    // Unlike the first time, the step goes into the queue without the start button: a last element
    // of 1 becomes 2, while the record's own count stays at 1.
    fuel->ChangeCraftCount(1);
    EXPECT_EQ(furnace->CraftElementsQueue().Last()->Count(), behind + 1) << "plus adds to the queued load at once";
    EXPECT_EQ(fuel->Record()->CraftsCount, 1) << "the next load starts from one again";
    Screenshot("station_fuel_queued");
}

TEST_F(StationWindowsPlayTest, WithAPadTheQueueIsAZoneOfItsOwnWhoseRowsMoveAndHoldTheirCounts) {
    Give("wood", 4);
    const Ref<UICraftWindow> window = OpenWorkbench();
    ASSERT_TRUE(window);
    ASSERT_NO_FATAL_FAILURE(QueuePlankAndStick(window));
    ConnectPad();
    PressButton(PadButton::South);
    RunFor(0.2f);
    // The South press may have opened the setup of the focused recipe. It is closed if so, because
    // the zone key is to be tried on the station window itself.
    if (MireUI::GetWindow<UICraftSelectionWindow>()->IsShown()) {
        MireUI::GetWindow<UICraftSelectionWindow>()->Close();
        RunFor(0.1f);
    }
    ASSERT_FALSE(window->IsQueueSelectedOnGamepad());

    PressButton(PadButton::RightStick);
    RunFor(0.1f);
    ASSERT_TRUE(window->IsQueueSelectedOnGamepad()) << "the zone key moves the focus to the queue";
    const auto& queue = BenchQueue()->CraftElementsQueue();
    EXPECT_EQ(queue[0]->CraftId(), "plank");
    Screenshot("station_queue_pad_focus");

    // The focused plank goes from index 0 to 1 and the stick takes its place; the checks that
    // follow therefore look at index 1.
    PressButton(PadButton::RightTrigger);
    RunFor(0.1f);
    EXPECT_EQ(queue[0]->CraftId(), "stick") << "the focused element moved one place later";
    const Ref<UICraftQueueElementWidget> focused = window->CraftQueueElements()[1];
    EXPECT_TRUE(focused->OutputItem()->GetGamepadNavigationItem()->IsFocused()) << "the focus stayed on it";

    // A hold this short counts as one step, from 1 to 2.
    HoldButton(PadButton::Up);
    RunFor(0.1f);
    ReleaseButton(PadButton::Up);
    RunFor(0.1f);
    EXPECT_EQ(queue[1]->Count(), 2) << "up raised the focused element's count by one";
    // From 2, the long hold must gain at least five to pass 6. The exact number hangs on how the
    // repeats fall within the time, so just a lower and an upper bound are checked.
    HoldButton(PadButton::Up);
    RunFor(2.2f);
    ReleaseButton(PadButton::Up);
    const int held = queue[1]->Count();
    EXPECT_GT(held, 6) << "holding steps faster";
    EXPECT_LE(held, 999);

    // The same button goes both ways: into the queue and back to the recipes.
    PressButton(PadButton::RightStick);
    RunFor(0.1f);
    EXPECT_FALSE(window->IsQueueSelectedOnGamepad()) << "and back to the recipes";
}

// A window focuses once it shows its contents; looking for something to focus before that finds nothing and is no
// fault.
TEST_F(StationWindowsPlayTest, AStationOpenedWithKeysOrWithAPadWarnsOfNothingAndThePadFindsARecipe) {
    Give("wood", 2);
    const Ref<UICraftWindow> window = OpenWorkbench();
    ASSERT_TRUE(window);
    window->Close();
    RunFor(0.2f);

    ConnectPad();
    RunFor(0.1f);
    // No walking is needed, since he still stands at the bench from the first opening.
    PressButton(PadButton::South);
    RunFor(0.3f);
    ASSERT_TRUE(window->IsShown()) << "the pad's interaction button opens the bench";
    const Ref<GamepadNavigationItem> focused = window->GetGamepadNavigationController()->FocusedItem();
    ASSERT_TRUE(focused);
    EXPECT_EQ(focused->group, 0) << "the pad starts on the recipes";
    // Read at the end, after both the opening by key and the one by pad.
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "no selectable items"));
}

// Takes the one-recipe window through its cases: nothing queued, a queue with nothing started, and
// a queue with one run under way. The window is opened from data built here, without walking to a
// station.
TEST_F(StationWindowsPlayTest, TheOneRecipeWindowCreatesOrWritesTheNewTotalBackIntoTheQueue) {
    Give("wood", 6);
    player->GetPlayerData()->toolBeltInventory->AddItemToInventory(New<Item>("hammer"));
    const Ref<WgoData> bench = Workbench()->Data();
    const Ref<CraftComponent> craft = bench->GetCraftComponent();
    const Ref<CraftDef> plank = GameBalance::GetCraftDef("plank");
    ASSERT_TRUE(bench->TrySetWorker(player)) << "as the station's handler does, so that the keeper's logs count";
    const Ref<UISingleCraftWindow> window = MireUI::GetWindow<UISingleCraftWindow>();
    ASSERT_TRUE(window);
    int created = 0;
    // Just the second callback is filled. It notes the count and queues nothing, so the craft
    // queue is still empty after the first start and the later parts fill it themselves.
    const auto open = [&] {
        window->Open(New<UISingleCraftWindowData>(
            bench, plank, CraftSetupCallback{},
            CraftSetupCallback{Unowned, [&](Ref<CraftDef>, List<Ref<NeedItemData>>, Ref<CraftParamsData>, int count) {
                                   created = count;
                               }}));
        RunFor(0.1f);
    };
    // Gives the counts in queue order, so that a started run and the waiting ones can be told
    // apart: {1, 3}.
    const auto totals = [&] {
        return craft->CraftElementsQueue().Map([](const Ref<CraftElementBase>& element) { return element->Count(); });
    };

    open();
    EXPECT_EQ(window->Record()->CraftsCount, 1);
    // The step is added to the opening count: 1 + 2 = 3, the number the callback must receive.
    window->ChangeCraftCount(2);
    Screenshot("station_single_create");
    window->StartCraftButton()->ForceOnClick();
    EXPECT_EQ(created, 3) << "with nothing queued the button creates the count";
    EXPECT_FALSE(window->IsShown());

    // Put straight into the queue, past the window, so that the next opening finds 3 runs waiting
    // and none started.
    craft->AddToQueue(
        New<CraftElement>("plank", 3, plank->needItems,
                          New<CraftParamsData>("plank", bench, CraftParamsData::CraftParamsType::Common, -1)));
    open();
    EXPECT_EQ(window->Record()->CraftsCount, 3) << "the window opens at what is queued";
    window->ChangeCraftCount(-3);
    EXPECT_EQ(window->Record()->CraftsCount, 0) << "nothing has started, so all may go";
    const Ref<TextLabel> made = window->OutputItem()->GetUIItemCell()->CounterLabel();
    EXPECT_TRUE(made->GetSceneObject()->IsActiveSelf() && made->Text() == "0") << "the output cell says none are made";
    // Confirming a total of 0 writes it back by removing the waiting element.
    window->StartCraftButton()->ForceOnClick();
    EXPECT_TRUE(craft->CraftElementsQueue().IsEmpty());

    craft->AddToQueue(
        New<CraftElement>("plank", 4, plank->needItems,
                          New<CraftParamsData>("plank", bench, CraftParamsData::CraftParamsType::Common, -1)));
    // Starting takes one run out of the 4 into an element of its own and leaves 3 waiting behind
    // it.
    ASSERT_TRUE(craft->TryContinueFromQueue(false));
    ASSERT_EQ(totals(), (List<int>{1, 3})) << "one run started on top of three waiting";
    open();
    EXPECT_EQ(window->Record()->CraftsCount, 4);
    // 4 - 10 would be -6, but the count stops at the 1 run already started, which is also why the
    // minus button goes grey.
    window->ChangeCraftCount(-10);
    EXPECT_EQ(window->Record()->CraftsCount, 1) << "the started run stays";
    EXPECT_FALSE(window->MinusCraftButton()->Interactable());
    // 1 + 5 makes a total of 6. The started run is part of it, so the waiting element is set to 6
    // - 1 = 5.
    window->ChangeCraftCount(5);
    window->StartCraftButton()->ForceOnClick();
    EXPECT_EQ(totals(), (List<int>{1, 5})) << "the new total of six, the waiting element grown by two";
}

TEST_F(StationWindowsPlayTest, ARecipeListWithNothingToQueueTakesTheQueuesRoomUntilAQueueComesBack) {
    const Ref<UICraftWindow> window = OpenWorkbench();
    ASSERT_TRUE(window);
    const Ref<RectTransform> frame = window->GetTransform()->Find("Frame")->GetComponent<RectTransform>();
    const Ref<SceneObject> queue = window->GetTransform()->Find("Frame/Content/Queue")->GetSceneObject();
    // Measured in the normal layout, before anything is made compact; both later height checks are
    // made against it.
    const float fullHeight = frame->SizeDelta().y;
    ASSERT_TRUE(queue->IsActiveSelf());
    window->Close();
    RunFor(0.1f);

    // A copy, so that skipQueue is set on this test's recipe and not on the shared definition that
    // other tests read.
    const Ref<CraftDef> sweep = GameBalance::GetCraftDef("stick")->Copy();
    sweep->skipQueue = true;
    const auto record = New<UIBaseCraftWindowData>(Workbench(), Callback<void(Ref<CraftElement>)>{},
                                                   Callback<void(Ref<CraftElement>)>{});
    // Both lists are set before the sorting, which builds the tabs from them. With skipQueue on
    // the single recipe, nothing here can be queued.
    record->AllCrafts = {sweep};
    record->ExtensionCrafts = {};
    record->SortCraftsByTabs();
    window->Open(record);
    RunFor(0.1f);
    EXPECT_FALSE(window->IsQueueUiEnabled());
    EXPECT_TRUE(window->IsCompactLayoutApplied());
    EXPECT_FALSE(queue->IsActiveSelf());
    // Both amounts come off the height once: if the extra reduction were 100, a frame of 800 would
    // shrink to 800 - 136 = 664.
    EXPECT_FLOAT_EQ(frame->SizeDelta().y, fullHeight - (36 + UICraftWindow::CompactExtraHeightReduction))
        << "the list's bottom offset and the queue's own room";
    Screenshot("station_compact");
    window->Close();
    RunFor(0.1f);

    // The same window is opened the usual way again, so this checks that the compact layout is
    // undone in full and the height returns to the measured value.
    const Ref<UICraftWindow> again = OpenWorkbench();
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->IsCompactLayoutApplied());
    EXPECT_TRUE(queue->IsActiveSelf());
    EXPECT_FLOAT_EQ(frame->SizeDelta().y, fullHeight);
}

TEST_F(StationWindowsPlayTest, TheSawhorseSetsUpItsOneRecipeAndLaterEditsWhatIsQueued) {
    Give("wood", 3);
    // The result is left unused: OpenStation looks for the recipe list window, which this station
    // does not show.
    OpenStation("sawhorse");
    const Ref<UISingleCraftWindow> window = MireUI::GetWindow<UISingleCraftWindow>();
    ASSERT_TRUE(window && window->IsShown()) << "a station with one recipe sets it up at once";
    EXPECT_FALSE(MireUI::GetWindow<UICraftWindow>()->IsShown());
    window->ChangeCraftCount(1);
    Screenshot("station_sawhorse_create");
    window->StartCraftButton()->ForceOnClick();
    RunFor(0.1f);
    EXPECT_FALSE(window->IsShown());
    const Ref<CraftComponent> craft = ViewOf("sawhorse")->Data()->GetCraftComponent();
    int queued = 0;
    // Summed over the elements because a started run may sit in one of its own; the total is 2
    // either way.
    for (const Ref<CraftElementBase>& element : craft->CraftElementsQueue()) queued += element->Count();
    EXPECT_EQ(queued, 2);

    OpenStation("sawhorse");
    ASSERT_TRUE(window->IsShown());
    // The opening count is the queued total, any run already started included, and not the usual
    // 1.
    EXPECT_EQ(window->Record()->CraftsCount, 2) << "it opens at what is queued";
    Screenshot("station_sawhorse_update");
}

}  // namespace
}  // namespace hollowmere
namespace hollowmere {
namespace {

// Without the hammer on the tool belt every bench recipe is under the cannot-start lock; its tooltip and the greyed
// Craft button of its setup say what is missing, and with the hammer in hand neither says it any more.
TEST_F(StationWindowsPlayTest, ALockedRecipeAndItsGreyedCraftButtonSayThatTheToolIsMissing) {
    Give("wood", 3);
    const std::string missingTool = MireLocBase::L("ui_craft_status_DoesntHaveRequiredTool");
    // The order matters: the hammer is added in the second pass and stays on the belt, so the pass
    // without it has to come first.
    for (const bool hasHammer : {false, true}) {
        SCOPED_TRACE(hasHammer ? "with the hammer" : "without the hammer");
        if (hasHammer) player->GetPlayerData()->toolBeltInventory->AddItemToInventory(New<Item>("hammer"));
        const Ref<UICraftWindow> window = OpenWorkbench();
        ASSERT_TRUE(window);
        const Ref<UICraftPreviewItemCell> planks = RecipeCell(window, "plank");
        ASSERT_TRUE(planks);
        EXPECT_EQ(planks->Data()->CanStart(), hasHammer);
        // The pointer is really moved here, instead of calling OnOver, and given time, so that the
        // tooltip appears as it would for the player.
        MoveMouse(CenterOnScreen(planks->ItemCell()));
        RunFor(0.5f);
        EXPECT_EQ(TooltipSays(missingTool), !hasHammer) << "the recipe's tooltip";
        Screenshot(hasHammer ? "workbench_with_hammer" : "workbench_without_hammer");

        const Ref<UICraftSelectionWindow> setup = ChooseRecipe(window, "plank");
        ASSERT_TRUE(setup);
        EXPECT_EQ(setup->StartCraftButton()->Interactable(), hasHammer);
        MoveMouse(CenterOnScreen(setup->StartCraftButton()));
        RunFor(0.5f);
        EXPECT_EQ(TooltipSays(missingTool), !hasHammer) << "the Craft button";
        Screenshot(hasHammer ? "setup_with_hammer" : "setup_without_hammer");
        // Moved off the button while the setup is still open, so the tooltip has to go because of
        // the pointer and not because the window closed.
        MoveMouse({0, 0});
        RunFor(0.2f);
        EXPECT_FALSE(TooltipSays(missingTool)) << "gone with the pointer";
        // One Escape need not close both windows, so it is pressed until neither is shown. The
        // next pass walks up to the bench and uses it afresh.
        while (MireUI::GetWindow<UICraftSelectionWindow>()->IsShown() || window->IsShown()) {
            PressKey(KeyCode::Escape);
            RunFor(0.2f);
        }
    }
}

// With its slots taken by other things the furnace takes no fuel: the Place button is grey and says why.
TEST_F(StationWindowsPlayTest, AFurnaceWithNoRoomLeftForFuelTakesNoLoadAtAllAndSaysWhy) {
    Give("plank", 2);
    const Ref<WgoData> furnace = ViewOf("furnace")->Data();
    // Four different items, so that they cannot stack on one another and leave a slot free for
    // fuel.
    for (const char* itemId : {"berries", "apple", "flour", "stick"}) {
        furnace->GetInventory()->AddItemToInventory(New<Item>(itemId, 1));
    }
    const Ref<UICraftWindow> window = OpenStation("furnace");
    ASSERT_TRUE(window);
    RecipeCell(window, "fire")->ItemCell()->OnPress();
    RunFor(0.1f);
    const Ref<UIFuelCraftWindow> fuel = MireUI::GetWindow<UIFuelCraftWindow>();
    ASSERT_TRUE(fuel->IsShown());
    EXPECT_FALSE(fuel->StartCraftButton()->Interactable());
    const std::string noRoom = MireLocBase::L("ui_craft_status_NotEnoughSpaceInWgo");
    MoveMouse(CenterOnScreen(fuel->StartCraftButton()));
    RunFor(0.5f);
    EXPECT_TRUE(TooltipSays(noRoom)) << "the grey Place button";
    Screenshot("station_fuel_no_room");

    // Calls the start handler directly, past the grey button, to show that the handler too queues
    // nothing when there is no room.
    fuel->Record()->OnCraftStarted();
    RunFor(0.1f);
    EXPECT_TRUE(furnace->GetCraftComponent()->CraftElementsQueue().IsEmpty()) << "no load of nothing is queued";
}

}  // namespace
}  // namespace hollowmere
