/*
 * Plays the workbench from the player's side: walks up, presses keys, moves the mouse or uses the
 * pad, lets game time pass, then checks the windows, the queue, the bubble and the drops.
 * OpenWorkbench, ChooseRecipe and QueueRecipe chain the steps from the yard to a queued craft, and
 * a step that fails shows as a null result or a failed assertion. The queue belongs to the bench's
 * CraftComponent, so it outlasts the window, whose Record leads to the same component. Presses and
 * clicks are followed by RunFor or Step so that the game can react before its state is read.
 */
#include "engine/input/KeyCode.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/audio/MireAudio.h"
#include "game/audio/SoundController.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftInteractionHandler.h"
#include "game/crafting/CraftParamsData.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/CraftDefBase.h"
#include "game/definitions/GameBalance.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/OutputItems.h"
#include "game/items/drops/DropData.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveSlotData.h"
#include "game/saves/SaveSystem.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/UIObjectBubbleManager.h"
#include "game/ui/hud/bubbles/UICraftHintWidget.h"
#include "game/ui/hud/bubbles/UIObjectBubble.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/stations/UICraftPreviewItemCell.h"
#include "game/ui/windows/stations/UICraftQueueElementWidget.h"
#include "game/ui/windows/stations/UICraftSelectionWindow.h"
#include "game/ui/windows/stations/UICraftWindow.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/Localized.h"
#include "support/game/WindowParts.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

// At the workbench of the first scene the player queues planks, works them and sees them drop.
class CraftingPlayTest : public YardPlayTest {
protected:
    // Walks up to the workbench and opens its recipes with the interaction key.
    Ref<UICraftWindow> OpenWorkbench() {
        // A missing bench gives null here rather than a failed assertion, so the caller has to
        // assert on the returned window before using it.
        const Ref<Wgo> bench = ViewOf("workbench");
        if (!bench) return nullptr;
        WalkUpTo(bench);
        PressKey(KeyCode::E);
        RunFor(0.3f);
        const Ref<UICraftWindow> window = MireUI::GetWindow<UICraftWindow>();
        // A window object can exist while it is hidden, so finding it does not prove that the key
        // opened it; a hidden one is reported as null too.
        return window && window->IsShown() ? window : nullptr;
    }

    // Presses the recipe's cell, which opens its setup window.
    Ref<UICraftSelectionWindow> ChooseRecipe(const Ref<UICraftWindow>& window, std::string_view craftId) {
        // Cells are matched by the id of their craft. A cell may stand without data or without a
        // craft, so both are tested before the id is read.
        const Ref<UICraftPreviewItemCell> cell =
            window->CraftPreviewItemCells().Find([&](const Weak<UICraftPreviewItemCell>& candidate) {
                return candidate->Data() && candidate->Data()->CraftDef && candidate->Data()->CraftDef->id == craftId;
            });
        if (!cell) return nullptr;
        cell->ItemCell()->OnPress();
        RunFor(0.1f);
        // The setup is looked up after the press has had time to act, and a hidden one counts as a
        // failure, as in OpenWorkbench.
        const Ref<UICraftSelectionWindow> setup = MireUI::GetWindow<UICraftSelectionWindow>();
        return setup && setup->IsShown() ? setup : nullptr;
    }

    // Goes through the setup window, so it covers the same path as a player's click. It returns
    // void because ASSERT_TRUE needs that, and a failed assertion leaves this helper but not the
    // calling test, which goes on and meets the missing element in its own checks.
    void QueueRecipe(const Ref<UICraftWindow>& window, std::string_view craftId) {
        const Ref<UICraftSelectionWindow> setup = ChooseRecipe(window, craftId);
        ASSERT_TRUE(setup) << craftId;
        setup->AddToQueueButton()->ForceOnClick();
        RunFor(0.1f);
    }

    // Takes the queue from the window's record. The current craft is an element of that queue as
    // well, so a bench with one craft in hand and one waiting gives 2.
    static int QueuedCount(const Ref<UIBaseCraftWindowData>& record) {
        return record->CraftComponent->CraftElementsQueue().Count();
    }

    // What the interaction key would act on now. Comparing it with the bench shows whether the
    // walk ended within reach.
    Ref<Wgo> Target() const { return player->GetPlayerInteractionComponent()->WgoUnderInteraction(); }

    // Adds up the item over the scenes of the world, whatever scene the player is in, and leaves
    // out what is held in inventories. Stack sizes are summed, not drops: a stack of 3 and a
    // single one give 4.
    static int Dropped(std::string_view itemId) {
        int count = 0;
        for (const Ref<GameSceneData>& scene : MainGame::GetWorldData()->gameSceneDataList) {
            // Both lists are read because a drop may still be queued when the test looks; counting
            // dropped items alone would make the result depend on the moment. Pointers keep the
            // lists from being copied.
            for (const List<Ref<DropData>>* drops : {&scene->droppedItems, &scene->queuedDrops}) {
                for (const Ref<DropData>& drop : *drops) {
                    if (drop->GetItem()->id == itemId) count += drop->GetItem()->Count();
                }
            }
        }
        return count;
    }

    static int DroppedPlanks() { return Dropped("plank"); }
};

// The recipes stand under the window's title and the bench's description; their tooltips hang below them.
TEST_F(CraftingPlayTest, ARecipesTooltipLeavesTheWindowsTitleAndDescriptionReadable) {
    const Ref<Wgo> bench = ViewOf("workbench");
    ASSERT_TRUE(bench);
    WalkUpTo(bench);
    PressKey(KeyCode::E);
    RunFor(0.3f);
    const Ref<UICraftWindow> window = MireUI::GetWindow<UICraftWindow>();
    ASSERT_TRUE(window && window->IsShown());
    const Ref<UICraftPreviewItemCell> firstRecipe = window->GetComponentsInChildren<UICraftPreviewItemCell>().First();
    // The first cell is enough to bring up a tooltip; the pointer then rests for a second so that
    // it can appear.
    MoveMouse(CenterOnScreen(firstRecipe));
    RunFor(1);
    ASSERT_TRUE(UITooltip::Instance()->GetSceneObject()->IsActiveInHierarchy()) << "the recipe explains itself";
    // The rectangle is read after the tooltip is known to be active, since the place of a hidden
    // one would prove nothing about what it covers.
    const Rect tooltip = UITooltip::Instance()->GetRectTransform()->WorldRect();
    for (const char* above : {"Frame/Header/Title", "Frame/Content/Info"}) {
        const Ref<SceneObject> part = FindShown(above);
        // Without this check a renamed or hidden part would have no rectangle to compare, and the
        // path in the message tells which of the two was not found.
        ASSERT_TRUE(part) << above;
        EXPECT_FALSE(tooltip.Overlaps(RectTransform::Of(part)->WorldRect())) << above << " is covered";
    }
    Screenshot("craft_window_recipe_tooltip");
}

// A recipe the keeper has not learnt yet is a locked square; under the pointer it names the tech that teaches it.
TEST_F(CraftingPlayTest, ALockedRecipeNamesTheTechThatTeachesIt) {
    const Ref<Wgo> bench = ViewOf("workbench");
    ASSERT_TRUE(bench);
    WalkUpTo(bench);
    PressKey(KeyCode::E);
    RunFor(0.3f);
    const Ref<UICraftWindow> window = MireUI::GetWindow<UICraftWindow>();
    ASSERT_TRUE(window && window->IsShown());
    Ref<UICraftPreviewItemCell> locked;
    for (const Ref<UICraftPreviewItemCell>& cell : window->GetComponentsInChildren<UICraftPreviewItemCell>()) {
        // The first match is kept, because the test on locked fails once it is set. Cells without
        // data are passed over.
        if (!locked && cell->Data() && cell->Data()->IsUnknown()) locked = cell;
    }
    ASSERT_TRUE(locked) << "a new keeper's workbench has recipes still to learn";
    // The tech is asked from the game by craft id, so the test holds whichever recipe happens to
    // be the first locked one.
    const std::string tech = KnowledgeSystem::TechThatTeachesCraft(locked->Data()->CraftDef->id);
    ASSERT_FALSE(tech.empty()) << locked->Data()->CraftDef->id;
    MoveMouse(CenterOnScreen(locked));
    RunFor(1);
    EXPECT_TRUE(TooltipSays(Localized("tt_recipe_unknown"))) << testing::PrintToString(ShownTooltipTexts());
    // The inner call turns the tech's id into its name in the current language, and the outer one
    // puts that name into the sentence, so the tooltip is compared with the finished text.
    EXPECT_TRUE(TooltipSays(MireLocBase::L("tt_recipe_unknown_tech", MireLocBase::L(tech))))
        << testing::PrintToString(ShownTooltipTexts());
    Screenshot("craft_window_locked_recipe_tooltip");
}

// Walked by the arrow keys, the foot names Return on a recipe it starts and not on a locked one, where Return does
// nothing and the tooltip says what to learn.
TEST_F(CraftingPlayTest, ByTheKeysTheFootNamesReturnOnlyOnARecipeThatTakesIt) {
    const Ref<Wgo> bench = ViewOf("workbench");
    ASSERT_TRUE(bench);
    WalkUpTo(bench);
    PressKey(KeyCode::E);
    RunFor(0.3f);
    const Ref<UICraftWindow> window = MireUI::GetWindow<UICraftWindow>();
    ASSERT_TRUE(window && window->IsShown());
    const auto litRecipe = [&] {
        // Focus sits on a navigation item, so the recipe is found by looking up through its
        // parents. Null means that nothing is lit or that the lit item is not part of a recipe.
        const Ref<GamepadNavigationItem> lit = window->GetGamepadNavigationController()->FocusedItem();
        return lit ? lit->GetComponentInParent<UICraftPreviewItemCell>() : nullptr;
    };
    const auto offersSelect = [&] {
        // The tips may not have been made yet; an empty optional counts as not offering Select.
        const std::optional<List<MireGameKeyTip>>& tips = window->ButtonTips()->CachedTips();
        return tips && tips->Any([](const MireGameKeyTip& tip) { return tip.key == GameKey::Select; });
    };
    bool sawLocked = false;
    bool sawKnown = false;
    // Ends as soon as both kinds have been seen, and after eight presses at the latest, so a
    // window with one kind of recipe cannot keep the test going. The first pass looks at the
    // recipe lit on opening, before an arrow is pressed.
    for (int press = 0; press < 8 && !(sawLocked && sawKnown); ++press) {
        const Ref<UICraftPreviewItemCell> recipe = litRecipe();
        ASSERT_TRUE(recipe) << "press " << press;
        const bool locked = recipe->Data()->IsUnknown();
        // The two must be opposites: a known recipe without the tip fails just as a locked one
        // with it does.
        EXPECT_EQ(offersSelect(), !locked) << recipe->Data()->CraftDef->id;
        if (locked) {
            sawLocked = true;
            EXPECT_TRUE(TooltipSays(Localized("tt_recipe_unknown")));
            Screenshot("craft_window_locked_recipe_by_keys");
        } else {
            sawKnown = true;
        }
        PressKey(KeyCode::RightArrow);
        RunFor(0.2f);
    }
    // Running out of presses ends the loop quietly, so this is where a walk that met one kind
    // alone fails.
    EXPECT_TRUE(sawLocked && sawKnown);
}

// Follows one run of planks from logs in the pockets to planks on the ground, by keys and windows,
// with the crafting itself done by holding the tool key.
TEST_F(CraftingPlayTest, TheWorkbenchQueuesPlanksFromLogsAndTheToolWorksThemOut) {
    const Ref<Wgo> bench = ViewOf("workbench");
    ASSERT_TRUE(bench);
    player->GetPlayerData()->inventory->AddItemToInventory(New<Item>("wood", 2));
    // The hammer goes to the tool belt, which is an inventory apart from the pockets that hold the
    // wood.
    player->GetPlayerData()->toolBeltInventory->AddItemToInventory(New<Item>("hammer"));
    WalkUpTo(bench);
    // Checked before the interaction key is pressed, so a walk that stopped short is told apart
    // from a window that does not open.
    ASSERT_EQ(Target(), bench) << "the player walked up to it";
    const Ref<CraftInteractionHandler> handler = As<CraftInteractionHandler>(bench->InteractionHandler());
    ASSERT_TRUE(handler);
    ASSERT_FALSE(handler->GetInteractionInfos().IsEmpty());
    // The end of the text is compared, so whatever stands before the hint does not matter to the
    // test.
    EXPECT_TRUE(handler->GetInteractionInfos().list.First().text.ends_with(Localized("hint_craft")));

    PressKey(KeyCode::E);
    RunFor(0.3f);
    const Ref<UICraftWindow> window = MireUI::GetWindow<UICraftWindow>();
    ASSERT_TRUE(window && window->IsShown());
    Screenshot("craft_window_workbench");

    QueueRecipe(window, "plank");
    const Ref<CraftComponent> craft = bench->Data()->GetCraftComponent();
    ASSERT_EQ(craft->CraftElementsQueue().Count(), 1);
    // The window is closed first, so that the held key goes to working the bench and not to an
    // open window.
    window->Close();
    RunFor(0.2f);

    bool heardTheHammer = false;
    HoldKey(KeyCode::F);
    RunUntil(
        [&] {
            // A blow's sound may be over by the time the planks fall, so the active sources are
            // looked at whenever the condition is tested, and the or-assignment keeps an earlier
            // hit.
            heardTheHammer |= MireAudio::Instance()->ActiveSources().Any(
                [](const Ref<SoundController>& sound) { return sound->id == "tool_hammer"; });
            return DroppedPlanks() > 0;
        },
        20);
    ReleaseKey(KeyCode::F);
    // The wait ends at the first plank seen, so the whole yield of the run has to be there by
    // then: four, whether in one stack or several. If the wait ran out instead, the count is 0 and
    // this fails.
    EXPECT_EQ(DroppedPlanks(), 4);
    EXPECT_TRUE(heardTheHammer) << "each blow of the hammer sounds";
    Screenshot("craft_workbench_planks_dropped");
}

// While the workbench has crafts queued, its bubble says what it makes, how far the run is and how many follow.
TEST_F(CraftingPlayTest, QueuedCraftsShowTheirOutputTicksAndQueueInABubbleThatFollowsTheCamera) {
    const Ref<Wgo> bench = ViewOf("workbench");
    ASSERT_TRUE(bench);
    player->GetPlayerData()->inventory->AddItemToInventory(New<Item>("wood", 4));
    player->GetPlayerData()->toolBeltInventory->AddItemToInventory(New<Item>("hammer"));
    const Ref<UICraftWindow> window = OpenWorkbench();
    ASSERT_TRUE(window);
    QueueRecipe(window, "plank");
    // Two runs are needed here: one to be in hand and one to wait behind it, which is what makes
    // the queue part of the bubble show.
    QueueRecipe(window, "plank");
    window->Close();
    // Half a second of work starts the first run and leaves it unfinished, so the bubble has
    // progress to show and both runs are still in the queue.
    HoldKey(KeyCode::F);
    RunFor(0.5f);
    ReleaseKey(KeyCode::F);
    RunFor(0.3f);

    Ref<UIObjectBubble> bubble;
    // Bubbles are looked up by the unique id of the object they belong to; the call fills in the
    // bubble and returns whether one is displayed.
    ASSERT_TRUE(UIObjectBubbleManager::Instance()->TryGetDisplayedBubble(bench->Data()->UniqueId(), bubble));
    const Ref<UICraftHintWidget> hint = bubble->GetComponentInChildren<UICraftHintWidget>();
    ASSERT_TRUE(hint);
    Screenshot("craft_bubble");
    for (const Ref<Image>& image : bubble->GetComponentsInChildren<Image>()) {
        // An enabled image with no sprite is drawn as a plain rectangle in its colour. It passes
        // if it is disabled, has a sprite or is fully transparent.
        EXPECT_TRUE(!image->IsEnabled() || image->ShownSprite() || image->GetColor().a == 0)
            << image->GetSceneObject()->Path() << " would be a blank square";
    }
    const Ref<RectTransform> output = RectTransform::Of(hint->GetTransform()->Find("Output"));
    const Ref<Image> outputIcon = output->Find("Icon")->GetComponent<Image>();
    EXPECT_EQ(outputIcon->GetSprite(), Sprite::Find("i_plank"));
    // Centres are compared in world rectangles, where the icon and its cell share one space; less
    // than one unit apart counts as centred.
    EXPECT_LT(Vector2::Distance(output->WorldRect().Center(), outputIcon->GetRectTransform()->WorldRect().Center()), 1)
        << "the icon sits in the middle of its cell";
    EXPECT_LE(outputIcon->GetRectTransform()->Size().x, output->Size().x) << "the icon's own size fits the cell";
    EXPECT_TRUE(hint->GetTransform()->Find("Cells/Bar")->GetSceneObject()->IsActiveInHierarchy()) << "the ticks";
    const Ref<Transform> queue = hint->GetTransform()->Find("Queue");
    EXPECT_TRUE(queue->GetSceneObject()->IsActiveSelf()) << "one more run waits";
    // The label is the multiplication sign and 2 for two queued runs, so it counts the run in hand
    // along with the waiting one.
    EXPECT_EQ(queue->Find("Label")->GetComponent<TextLabel>()->Text(), "\u00D72");

    // The distance on screen from the bench's projected anchor to the bubble. Depth is dropped,
    // and since both points should shift together as the camera moves, the difference should stay
    // the same.
    const auto offsetFromTheBench = [&] {
        return bubble->GetTransform()->Position().XY() -
               CameraSystem::WorldToScreenPoint(bench->BubbleDrawablePosition()).XY();
    };
    const Vector2 offset = offsetFromTheBench();
    // Kept from before the walk, to measure how far the bench itself has shifted on screen.
    const Vector3 benchOnScreen = CameraSystem::WorldToScreenPoint(bench->BubbleDrawablePosition());
    HoldKey(KeyCode::S);
    RunFor(1);
    ReleaseKey(KeyCode::S);
    // The pause after the key is released lets the camera and the bubble settle before they are
    // measured again.
    RunFor(0.5f);
    // If the view had not moved, a bubble fixed to the screen would pass the next check too, so
    // the bench must first have shifted by more than 20.
    ASSERT_GT(Vector3::Distance(CameraSystem::WorldToScreenPoint(bench->BubbleDrawablePosition()), benchOnScreen), 20)
        << "the camera followed the keeper";
    EXPECT_LT(Vector2::Distance(offsetFromTheBench(), offset), 1) << "the bubble stays over the bench";
}

// Works on the bench's data directly, without windows or keys, so that the run stops at an exact
// tick before the save.
TEST_F(CraftingPlayTest, AHalfDoneRunAtTheWorkbenchResumesAfterSaveAndContinue) {
    const Ref<WgoData> bench = MainGame::GetWorldData()->GetWgoData("workbench");
    ASSERT_TRUE(bench);
    player->GetPlayerData()->inventory->AddItemToInventory(New<Item>("wood", 2));
    player->GetPlayerData()->toolBeltInventory->AddItemToInventory(New<Item>("hammer"));
    const auto params = New<CraftParamsData>("plank", bench, CraftParamsData::CraftParamsType::Common, -1);
    const Ref<CraftComponent> craft = bench->GetCraftComponent();
    ASSERT_TRUE(bench->TrySetWorker(player)) << "as the recipes window does";
    craft->AddToQueue(New<CraftElement>("plank", 2, GameBalance::GetCraftDefBase("plank")->needItems, params));
    // Queueing does not start the work; this takes the first run from the queue and makes it the
    // current one, so that the ticks below have something to advance.
    ASSERT_TRUE(craft->TryContinueFromQueue(false));
    // Two ticks leave the run part done: it is still the current one after loading, with its
    // progress at 2.
    craft->UpdateManual(2);
    bench->ClearWorker();
    // The id is kept because the bench has to be found again in the world that is loaded; the
    // record fetched above belongs to the game before the save.
    const SGuid benchId = bench->UniqueId();

    ASSERT_TRUE(SaveAndContinue());
    RunFor(0.5f);

    const Ref<WgoData> resumed = MainGame::GetWorldData()->GetWgoData(benchId);
    ASSERT_TRUE(resumed);
    const Ref<CraftComponent> resumedCraft = resumed->GetCraftComponent();
    const Ref<CraftElementBase> running = resumedCraft->CurrentCraftElement();
    ASSERT_TRUE(running);
    EXPECT_TRUE(running->IsStarted());
    EXPECT_EQ(running->ProgressTicks(), 2);
    EXPECT_EQ(resumedCraft->CraftElementsQueue().Count(), 2) << "the second run still waits behind it";

    // Two more ticks, on top of the two saved, finish the run. If the progress had been lost, the
    // same two would leave it half done, as they did before the save, and no planks would drop.
    resumedCraft->UpdateManual(2);
    RunFor(1);
    // Four planks are the yield of one run, so the second run has not delivered yet.
    EXPECT_EQ(DroppedPlanks(), 4);
}

// The hammer is in the belt but no tool key is held: choosing the recipe must be enough to turn
// one plank into two sticks.
TEST_F(CraftingPlayTest, WhittlingAtTheWorkbenchSkipsTheQueueAndGivesTheSticksAtOnce) {
    const Ref<Inventory> pockets = player->GetPlayerData()->inventory;
    pockets->AddItemToInventory(New<Item>("plank"));
    player->GetPlayerData()->toolBeltInventory->AddItemToInventory(New<Item>("hammer"));  // the bench's own tool
    const Ref<UICraftWindow> window = OpenWorkbench();
    ASSERT_TRUE(window);
    // Pockets and ground are counted together because the sticks may end up in either. One
    // pocketed and one dropped add up to the same 2 as both pocketed, and sticks that were there
    // before are taken off by the starting count.
    const int sticksBefore = pockets->Data()->GetTotalCountInInventory("stick") + Dropped("stick");

    QueueRecipe(window, "whittle_stick");
    RunFor(0.3f);
    EXPECT_EQ(QueuedCount(window->Record()), 0) << "nothing waits in the queue";
    // The single plank given above must be used up, which shows that the sticks were paid for.
    EXPECT_EQ(pockets->Data()->GetTotalCountInInventory("plank"), 0);
    EXPECT_EQ(pockets->Data()->GetTotalCountInInventory("stick") + Dropped("stick"), sticksBefore + 2);
}

TEST_F(CraftingPlayTest, TheWorkbenchRecordListsEachCraftOnceUnderTheDefaultTabAndFollowsTheQueueWhileShown) {
    const Ref<UICraftWindow> window = OpenWorkbench();
    ASSERT_TRUE(window);
    const Ref<UIBaseCraftWindowData> record = window->Record();
    ASSERT_TRUE(record && record->CraftComponent);

    ASSERT_FALSE(record->CraftsByTabs.IsEmpty());
    EXPECT_EQ(record->CraftsByTabs.First().first, UIBaseCraftWindowData::DEFAULT_TAB_ID);
    const UIBaseCraftWindowData::CraftList shown = record->EnumerateDisplayedCrafts();
    // No tab or extension may hide a craft here, so the displayed list has to be as long as the
    // full one; a craft listed twice would make it longer.
    EXPECT_EQ(shown.Count(), record->AllCrafts.Count()) << "the workbench has no extension or tabbed crafts";
    EXPECT_TRUE(shown.Any([](const Ref<CraftDef>& craft) { return craft->id.find("plank") != std::string::npos; }));
    EXPECT_FALSE(record->IsAddToQueueDisabledForAllCrafts());

    EXPECT_TRUE(record->subscribedEvents);
    // Held apart from the window so that the listeners can still be counted once it has closed.
    const Ref<CraftComponent> craft = record->CraftComponent;
    // Taken while the record is already subscribed, so the number includes the record's own
    // listener. It serves twice: unchanged after a repeated subscription, and one lower after
    // closing.
    const int listeners = craft->OnCraftAddedToQueue.ListenerCount();
    record->SubscribeEvents();
    EXPECT_EQ(craft->OnCraftAddedToQueue.ListenerCount(), listeners) << "a second subscription adds nothing";

    QueueRecipe(window, "plank");
    QueueRecipe(window, "stick");
    // An assertion, since the element at index 1 is read below and would be out of range in a
    // shorter queue.
    ASSERT_EQ(QueuedCount(record), 2);
    EXPECT_EQ(window->CraftQueueElements().Count(), 2) << "a row for each queued element";

    const Ref<CraftElementBase> second = record->CraftComponent->CraftElementsQueue()[1];
    // The waiting craft is removed before the current one, so removal from behind the head and of
    // the head itself are both covered: 2, then 1, then 0.
    record->OnQueueElementRemovePressed(second);
    EXPECT_EQ(QueuedCount(record), 1);
    record->OnQueueElementRemovePressed(record->CraftComponent->CurrentCraftElement());
    EXPECT_EQ(QueuedCount(record), 0) << "the current craft had not started";

    window->Close();
    EXPECT_FALSE(record->subscribedEvents);
    EXPECT_EQ(craft->OnCraftAddedToQueue.ListenerCount(), listeners - 1) << "a closed window hears no more";
    // Both queued crafts were removed above, but the rows are checked after closing, when the
    // window must hold none.
    EXPECT_TRUE(window->CraftQueueElements().IsEmpty()) << "its rows went back to the pool";
}

// The squares of work under the energy sign are the swings the craft asks, each paid in energy.
TEST_F(CraftingPlayTest, TheSetupsSquaresOfWorkSayWhatTheyAreUnderThePointer) {
    const Ref<UICraftWindow> window = OpenWorkbench();
    ASSERT_TRUE(window);
    player->GetPlayerData()->inventory->AddItemToInventory(New<Item>("wood", 1));
    ASSERT_TRUE(ChooseRecipe(window, "plank"));
    const Ref<SceneObject> squares = FindShown("Content/Ticks");
    ASSERT_TRUE(squares);
    // The same rectangle is where the pointer goes and what the tooltip has to name as its target,
    // so a tooltip raised by a neighbour does not pass.
    const Ref<RectTransform> area = squares->GetComponent<RectTransform>();
    MoveMouse(CenterOnScreen(area));
    // Just two steps, where the recipe tooltips are given a full second: this tooltip has to come
    // up almost at once.
    Step(2);
    EXPECT_TRUE(UITooltip::IsTooltipShowingAtTarget(area));
    Screenshot("craft_setup_work_squares");
}

// The setup's start and queue, which have pad buttons, have keys too, and their tips under the buttons name them.
TEST_F(CraftingPlayTest, TheKeysStartAndQueueARecipeAndItsTipsNameThem) {
    const Ref<UICraftWindow> window = OpenWorkbench();
    ASSERT_TRUE(window);
    const Ref<UIBaseCraftWindowData> record = window->Record();
    player->GetPlayerData()->inventory->AddItemToInventory(New<Item>("wood", 4));
    player->GetPlayerData()->toolBeltInventory->AddItemToInventory(New<Item>("hammer"));
    // Fetched while still hidden; the same object is shown and hidden through the test, so the
    // lambda can ask it after each press.
    const Ref<UICraftSelectionWindow> setup = MireUI::GetWindow<UICraftSelectionWindow>();
    // The window opens lit on the first recipe, which stays lit while the setup is open over the window.
    const auto openTheLitRecipe = [&] {
        PressKey(KeyCode::Return);
        RunFor(0.3f);
        return setup->IsShown();
    };

    ASSERT_TRUE(openTheLitRecipe()) << "the first key acts on the recipe lit as the window opens";
    const std::string queueTip = FindShown("Content/AddToQueueTip")->GetComponent<TextLabel>()->Text();
    const std::string startTip = FindShown("Content/StartTip")->GetComponent<TextLabel>()->Text();
    // The key has to stand in brackets with a space after it, so a letter H somewhere in the words
    // of the tip does not pass.
    EXPECT_NE(queueTip.find("[H] "), std::string::npos) << queueTip;
    EXPECT_NE(startTip.find("[G] "), std::string::npos) << startTip;
    Screenshot("craft_setup_keys");
    PressKey(KeyCode::H);
    RunFor(0.3f);
    EXPECT_FALSE(setup->IsShown());
    EXPECT_EQ(QueuedCount(record), 1) << "H adds to the queue";

    // Opening again with Return also shows that the recipe stayed lit after the setup closed
    // itself.
    ASSERT_TRUE(openTheLitRecipe());
    PressKey(KeyCode::G);
    RunFor(0.3f);
    EXPECT_FALSE(setup->IsShown());
    EXPECT_EQ(QueuedCount(record), 2) << "G starts it, behind the one queued";
}

TEST_F(CraftingPlayTest, TheArrowKeysAndThePadQueueARecipe) {
    const Ref<UICraftWindow> window = OpenWorkbench();
    ASSERT_TRUE(window);
    const Ref<UIBaseCraftWindowData> record = window->Record();
    player->GetPlayerData()->inventory->AddItemToInventory(New<Item>("wood", 2));

    PressKey(KeyCode::Return);
    RunFor(0.1f);
    const Ref<UICraftSelectionWindow> setup = MireUI::GetWindow<UICraftSelectionWindow>();
    ASSERT_TRUE(setup && setup->IsShown()) << "the first key opens the recipe lit as the window opens";
    // Closed without a choice, to come back to the recipes with the same recipe in focus. The
    // count of 1 at the end also shows that this added nothing to the queue.
    setup->Close();
    RunFor(0.1f);

    ConnectPad();
    RunFor(0.2f);
    // No direction is pressed first, so the focus must have outlasted both the closed setup and
    // the change from keys to pad.
    PressButton(PadButton::South);
    RunFor(0.2f);
    ASSERT_TRUE(setup->IsShown()) << "the pad opens the recipe in focus";
    PressButton(PadButton::North);
    RunFor(0.2f);
    EXPECT_FALSE(setup->IsShown());
    EXPECT_EQ(QueuedCount(record), 1) << "the pad's add-to-queue key";
    Screenshot("craft_window_pad");
}

// Planks queued with no logs in the pockets stand in the queue as planks, four of them, with the count in red and a
// small crossed-out sack in the corner: not a sack drawn over the whole cell.
TEST_F(CraftingPlayTest, ARecipeQueuedWithoutItsGoodsShowsWhatItMakesAndItsCountInRed) {
    // The pockets are emptied rather than taken to be empty, since goods the player starts with
    // could cover the recipe. The hammer is added so that goods are the one thing missing.
    player->GetPlayerData()->inventory->Data()->GetInventory().Clear();
    player->GetPlayerData()->toolBeltInventory->AddItemToInventory(New<Item>("hammer"));
    const Ref<UICraftWindow> window = OpenWorkbench();
    ASSERT_TRUE(window);
    QueueRecipe(window, "plank");
    RunFor(0.3f);
    const List<Ref<UICraftQueueElementWidget>> queued = window->GetComponentsInChildren<UICraftQueueElementWidget>();
    ASSERT_EQ(queued.Count(), 1);
    const Ref<UIItemCell> output = queued.First()->OutputItem();
    // The preview is null when the cell shows no output, so it is asserted before its item id is
    // read.
    ASSERT_TRUE(output->DisplayingOutputPreview());
    EXPECT_EQ(output->DisplayingOutputPreview()->itemId, "plank");
    ASSERT_TRUE(output->CounterLabel()->GetSceneObject()->IsActiveInHierarchy()) << "the count stands";
    EXPECT_EQ(output->CounterLabel()->Text(), "4");

    // The same craft's cell in the recipe list gives the usual colour of a count, so the test
    // compares two colours and does not depend on an exact shade of red.
    const Ref<UICraftPreviewItemCell> recipe =
        window->CraftPreviewItemCells().Find([](const Weak<UICraftPreviewItemCell>& candidate) {
            return candidate->Data() && candidate->Data()->CraftDef && candidate->Data()->CraftDef->id == "plank";
        });
    ASSERT_TRUE(recipe);
    EXPECT_NE(output->CounterLabel()->GetColor(), recipe->ItemCell()->CounterLabel()->GetColor())
        << "the short count is red";

    ASSERT_TRUE(output->IsStatusIconShown()) << "the missing goods are still marked";
    // Brings the layout up to date, so that the rectangles read next are those on screen and not
    // from before the last change.
    Canvas::ForceUpdateCanvases();
    const Rect cell = output->GetRectTransform()->WorldRect();
    const Rect badge = output->StatusIcon()->GetRectTransform()->WorldRect();
    EXPECT_FALSE(badge.Contains(cell.Center())) << "the mark leaves the planks to be seen";
    // The corner where the count stands: the last 30% of the width and the first 30% of the height
    // from YMin. For a cell from 0 to 100 both ways it runs from 70 to 100 across and from 0 to 30
    // in height.
    const Rect countCorner = Rect::FromMinMax({cell.XMax() - cell.width * 0.3f, cell.YMin()},
                                              {cell.XMax(), cell.YMin() + cell.height * 0.3f});
    EXPECT_FALSE(badge.Overlaps(countCorner)) << "nor covers the count";
    Screenshot("craft_queue_without_goods");

    // Without the hammer too, the corner shows the missing tool, and the red count still tells of the goods.
    player->GetPlayerData()->toolBeltInventory->Data()->GetInventory().Clear();
    // Closing and opening again makes the window build its rows anew from the bench's queue, which
    // still holds the planks, now with the belt empty.
    window->Close();
    RunFor(0.2f);
    const Ref<UICraftWindow> again = OpenWorkbench();
    ASSERT_TRUE(again);
    const Ref<UIItemCell> withoutTool =
        again->GetComponentsInChildren<UICraftQueueElementWidget>().First()->OutputItem();
    const Ref<UICraftPreviewItemCell> recipeAgain =
        again->CraftPreviewItemCells().Find([](const Weak<UICraftPreviewItemCell>& candidate) {
            return candidate->Data() && candidate->Data()->CraftDef && candidate->Data()->CraftDef->id == "plank";
        });
    ASSERT_TRUE(recipeAgain);
    EXPECT_NE(withoutTool->CounterLabel()->GetColor(), recipeAgain->ItemCell()->CounterLabel()->GetColor());
    Screenshot("craft_queue_without_goods_or_tool");
}

}  // namespace
}  // namespace hollowmere
