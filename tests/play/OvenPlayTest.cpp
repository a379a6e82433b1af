/*
 * Plays through crafting in a yard of stations: recipes are queued at a furnace, a kitchen range
 * and a kiln, the game runs on, and the tests read the craft's status, the inventories, the posted
 * orders and the items dropped in the world. The usual path is to put goods into the chest or the
 * station, queue the recipe, see the craft reach Started, wait for ReadyToFinishAutoCraft, then
 * stand at the station and press F. That order matters, because the product counts as dropped only
 * after F. Other tests look at the furnace's visuals, the recipe definitions and the place of a
 * tooltip.
 */
#include "engine/animation/Animator.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Scene.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftInteractionHandler.h"
#include "game/crafting/CraftParamsData.h"
#include "game/crafting/Orders.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/CraftDefBase.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/items/OutputItems.h"
#include "game/items/drops/DropData.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/stations/UICraftPreviewItemCell.h"
#include "game/ui/windows/stations/UICraftSelectionWindow.h"
#include "game/ui/windows/stations/UICraftWindow.h"
#include "game/ui/windows/stations/UIFuelCraftWindow.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/interactions/WGOInteractionHandlerBase.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

// The yard's ovens bake by itself once it has its ingredients and its fire.
class OvenPlayTest : public YardPlayTest {
protected:
    static Ref<Wgo> Furnace() { return ViewOf("furnace"); }

    // Opens the station's recipes, sets one up and queues it.
    void QueueAt(const Ref<Wgo>& station, std::string_view craftId) {
        // The key press below acts on the station the player stands at, so the walk has to come
        // first.
        WalkUpTo(station);
        PressKey(KeyCode::E);
        RunFor(0.3f);
        const Ref<UICraftWindow> window = MireUI::GetWindow<UICraftWindow>();
        // A failed ASSERT here ends only this helper, not the test that called it. That is why the
        // callers check the current craft element or the craft's status themselves afterwards.
        ASSERT_TRUE(window && window->IsShown());
        Screenshot(station->Data()->id + "_recipes");
        const Ref<UICraftPreviewItemCell> cell =
            window->CraftPreviewItemCells().Find([&](const Weak<UICraftPreviewItemCell>& candidate) {
                // A cell may have no data, or data without a recipe, so both are tested before the
                // id is read.
                return candidate->Data() && candidate->Data()->CraftDef && candidate->Data()->CraftDef->id == craftId;
            });
        ASSERT_TRUE(cell) << craftId;
        cell->ItemCell()->OnPress();
        RunFor(0.1f);
        const Ref<UICraftSelectionWindow> setup = MireUI::GetWindow<UICraftSelectionWindow>();
        ASSERT_TRUE(setup && setup->IsShown());
        Screenshot(station->Data()->id + "_setup");
        // The amount stays as the setup window opened with it. The counts the tests expect, such
        // as one loaf of bread, rest on that.
        setup->AddToQueueButton()->ForceOnClick();
        RunFor(0.1f);
        // The recipes window is closed and given a moment to go, since callers next walk about or
        // press F in the yard.
        window->Close();
        RunFor(0.2f);
    }

    // The hint lines shown at the station, joined.
    static std::string Hints(const Ref<Wgo>& station) {
        // Each text is followed by a bar, so two hints read "a|b|" and a station without hints
        // gives an empty string. Callers search the result for one text, so the order of the hints
        // doesn't matter.
        std::string joined;
        for (const InteractionInfo& info :
             As<WGOInteractionHandlerBase>(station->InteractionHandler())->GetInteractionInfos().list)
            joined += info.text + "|";
        return joined;
    }

    // Counts the orders of one type that target this station, looked up by its unique id in the
    // zone it belongs to. The station must lie in a zone, as the zone's data is used without a
    // check.
    template <class Order>
    static int OrdersAt(const Ref<WgoData>& station) {
        return station->GetWorldZoneData()->FindOrdersByTarget(station->UniqueId(), &typeid(Order)).Count();
    }

    // Items of stars have the star in their id ("bread:3"): the id's start is matched.
    static int Dropped(std::string_view itemId) {
        // Adds up item counts, not drops: one drop of three flasks counts 3. The match is on the
        // start of the id alone, so "bread" also takes in any longer id that begins with it.
        int count = 0;
        for (const Ref<GameSceneData>& scene : MainGame::GetWorldData()->gameSceneDataList) {
            // Both lists of each scene are read, so a drop still waiting in the queue is counted
            // as well.
            for (const List<Ref<DropData>>* drops : {&scene->droppedItems, &scene->queuedDrops}) {
                for (const Ref<DropData>& drop : *drops) {
                    if (drop->GetItem()->id.starts_with(itemId)) count += drop->GetItem()->Count();
                }
            }
        }
        return count;
    }
};

TEST_F(OvenPlayTest, TheFurnaceBakesByItselfWhileThePlayerIsAwayAndTheActionKeyCollectsTheBread) {
    const Ref<Wgo> furnace = Furnace();
    ASSERT_TRUE(furnace);
    const Ref<WgoData> station = furnace->Data();
    // The fire is put straight into the furnace, which skips the fuel step; the flour is left to
    // come from the chest.
    station->GetInventory()->AddItemToInventory(New<Item>("fire", 10));
    QueueAt(furnace, "bread");
    const Ref<CraftComponent> craft = station->GetCraftComponent();
    // The element is needed below for its progress, so a recipe that was never queued stops the
    // test here.
    ASSERT_TRUE(craft->CurrentCraftElement());

    // Moves the player about 7 units off (6 across, 4 back), so that nobody stands at the furnace
    // while it starts and bakes.
    player->SetPosition(station->Position() + Vector3(6, 0, -4), true, true);
    RunFor(1.5f);
    ASSERT_EQ(craft->Status(), CraftComponentStatus::Started) << "the chest's flour and the fire went in";
    EXPECT_LT(station->GetInventory()->Data()->GetTotalCountInInventory("fire"), 10);
    // Read only once the craft has started, so a later rise can come only from the stretch that
    // follows, in which no key is pressed.
    const int ticksAtStart = craft->CurrentCraftElement()->ProgressTicks();
    RunFor(11);
    EXPECT_GT(craft->CurrentCraftElement()->ProgressTicks(), ticksAtStart) << "it bakes with nobody at it";
    Screenshot("oven_baking_alone");

    RunUntil([&] { return craft->Status() == CraftComponentStatus::ReadyToFinishAutoCraft; }, 60);
    // Checked before F is pressed, so that the count of 1 below can be put down to the key and not
    // to the end of the bake.
    EXPECT_EQ(Dropped("bread"), 0) << "the loaf waits in the furnace";
    WalkUpTo(furnace);
    Screenshot("oven_bread_ready");
    PressKey(KeyCode::F);
    RunFor(0.5f);
    EXPECT_EQ(Dropped("bread"), 1) << "the action key took it out";
    EXPECT_NE(craft->Status(), CraftComponentStatus::ReadyToFinishAutoCraft);
    EXPECT_FALSE(station->Worker()) << "collecting leaves the furnace as it was";
}

// The furnace's look follows its rules: the mouth glows and the flame burns while it bakes, and wood lies stacked
// beside it while it holds anything.
TEST_F(OvenPlayTest, TheFurnaceGlowsOnlyWhileItBakesAndShowsItsPileWhileItHoldsAnything) {
    const Ref<Wgo> furnace = Furnace();
    ASSERT_TRUE(furnace && furnace->MainWgoPart());
    // The paths below are looked up from the furnace's main part. Each has to exist, because the
    // found transform is used at once.
    const Ref<Transform> look = furnace->MainWgoPart()->GetTransform();
    // Reads the object's own active flag and not that of its parents, so "Default/Lit" is judged
    // apart from the state of "Default".
    const auto shows = [&](std::string_view path) { return look->Find(path)->GetSceneObject()->IsActiveSelf(); };
    // The animator's "state" number is 0 while the flame is out and 1 while the furnace bakes.
    const auto flame = [&] { return look->Find("Default/Fire")->GetComponent<Animator>()->GetInteger("state"); };
    const Ref<WgoData> station = furnace->Data();
    // The test goes through four stages in order: empty, holding fire, baking and finished. Each
    // set of checks relies on the stage before it.
    EXPECT_FALSE(shows("Pile")) << "an empty furnace";
    EXPECT_FALSE(shows("Default/Lit"));

    station->GetInventory()->AddItemToInventory(New<Item>("fire", 10));
    // Gives the look a moment to follow the inventory; the same pause comes after each change of
    // status below.
    RunFor(0.2f);
    EXPECT_TRUE(shows("Pile")) << "the fire it holds";
    EXPECT_FALSE(shows("Default/Lit")) << "holding fire is not baking";
    EXPECT_EQ(flame(), 0);

    QueueAt(Furnace(), "bread");
    const Ref<CraftComponent> craft = station->GetCraftComponent();
    RunUntil([&] { return craft->Status() == CraftComponentStatus::Started; }, 3);
    ASSERT_EQ(craft->Status(), CraftComponentStatus::Started);
    RunFor(0.2f);
    EXPECT_TRUE(shows("Default/Lit"));
    EXPECT_EQ(flame(), 1);
    Screenshot("furnace_lit");

    RunUntil([&] { return craft->Status() == CraftComponentStatus::ReadyToFinishAutoCraft; }, 60);
    RunFor(0.2f);
    // The glow and the flame are back to what they were before the bake, though the loaf has not
    // been taken out yet.
    EXPECT_FALSE(shows("Default/Lit")) << "a finished loaf waits in a cold furnace";
    EXPECT_EQ(flame(), 0);
}

// Without caretakers the keeper runs the kiln by hand; the orders it posted for them come and go with its craft.
TEST_F(OvenPlayTest, TheKilnAsksTheZoneForStoneAndTheKeeperStartsAndEmptiesItByHand) {
    const Ref<Wgo> kiln = ViewOf("kiln");
    ASSERT_TRUE(kiln);
    const Ref<WgoData> station = kiln->Data();
    // The orders counted below depend on this placer, so a kiln without one stops the test here.
    ASSERT_TRUE(station->GetAutoCrafterOrderPlacer());
    constexpr int stones = 3;
    // The stones go to the player and not to the kiln or the chest, so at first the kiln itself
    // still lacks them.
    for (int i = 0; i < stones; ++i) player->GetPlayerData()->inventory->AddItemToInventory(New<Item>("stone", 1));

    WalkUpTo(kiln);
    const auto params = New<CraftParamsData>("fired_block", station, CraftParamsData::CraftParamsType::Common, -1);
    const Ref<CraftElement> element =
        New<CraftElement>("fired_block", 1, GameBalance::GetCraftDefBase("fired_block")->needItems, params);
    // The recipe goes straight to the kiln's handler instead of through the windows that QueueAt
    // uses. The element carries the recipe's own needed items.
    As<CraftInteractionHandler>(kiln->InteractionHandler())->OnCraftPressed(element, false);
    RunFor(0.3f);
    const Ref<CraftComponent> craft = station->GetCraftComponent();
    // The order is posted although the player carries three stones: what he holds does not count
    // as delivered until he presses F.
    EXPECT_EQ(OrdersAt<DeliveryOrder>(station), 1) << "the zone is asked for the stone";
    // While stone is missing there is nothing to start, so no start order stands beside the
    // delivery order.
    EXPECT_EQ(OrdersAt<StartCraftOrder>(station), 0);
    // Compared with the localized text, so the check holds in whichever language the game runs.
    EXPECT_NE(Hints(kiln).find(Localized("hint_work")), std::string::npos) << Hints(kiln);
    Screenshot("kiln_waiting_for_stone");

    PressKey(KeyCode::F);
    RunFor(0.5f);
    ASSERT_EQ(craft->Status(), CraftComponentStatus::Started) << "the keeper's own stone started it";
    // The block uses two stones, so 3 - 2 leaves one with the player.
    EXPECT_EQ(player->GetPlayerData()->inventory->Data()->GetTotalCountInInventory("stone"), stones - 2);
    EXPECT_EQ(OrdersAt<DeliveryOrder>(station), 0) << "nothing is missing any more";
    EXPECT_FALSE(station->Worker());

    RunUntil([&] { return craft->Status() == CraftComponentStatus::ReadyToFinishAutoCraft; }, 40);
    // The finish order and the new hint are looked for a little after the craft is ready, not in
    // the same moment.
    RunFor(1.2f);
    EXPECT_EQ(OrdersAt<FinishCraftOrder>(station), 1) << "a caretaker would carry the block off";
    EXPECT_NE(Hints(kiln).find(Localized("hint_take_all")), std::string::npos) << Hints(kiln);
    Screenshot("kiln_blocks_ready");
    PressKey(KeyCode::F);
    RunFor(0.5f);
    EXPECT_EQ(Dropped("stone_block"), 1);
    // Emptying the kiln by hand also withdraws the order that asked a caretaker to do it.
    EXPECT_EQ(OrdersAt<FinishCraftOrder>(station), 0);
}

// The yard offers every kind of recipe that a keeper meets, each at a station that stands there.
TEST_F(OvenPlayTest, TheYardHoldsEveryKindOfCraftAndTheToolRackHangsOnTheWorkbench) {
    // A recipe counts as starred if its first chance output is a star group, its gold level is
    // above 0 and the group has items for one, two and three stars. For a group "bread" these are
    // "bread:1", "bread:2" and "bread:3". Without output rows the answer is false before the first
    // row is read.
    const auto isStarred = [](const Ref<CraftDef>& craft) {
        const List<Ref<ChanceOutputItem>>& rows = craft->outputItems->chanceOutputItems;
        if (rows.IsEmpty() || !rows.First()->isStarGroup) return false;
        const std::string& group = rows.First()->id;
        const Ref<GameBalance> balance = GameBalance::Me();
        const bool hasThreeStars = balance->GetDataOrNull<ItemDef>(group + ":1") &&
                                   balance->GetDataOrNull<ItemDef>(group + ":2") &&
                                   balance->GetDataOrNull<ItemDef>(group + ":3");
        return craft->goldLevel > 0 && hasThreeStars;
    };
    // The kinds may overlap, and one recipe can answer for several of them. The name is used only
    // in the failure message. "manual" also asks for a station, since a recipe without any would
    // otherwise pass as offered in the yard.
    const std::vector<std::pair<std::string, std::function<bool(const Ref<CraftDef>&)>>> kinds = {
        {"manual", [](const Ref<CraftDef>& craft) { return !craft->isAuto && !craft->craftsIn.IsEmpty(); }},
        {"automatic", [](const Ref<CraftDef>& craft) { return craft->isAuto; }},
        {"star", isStarred},
        {"instant", [](const Ref<CraftDef>& craft) { return craft->skipQueue; }},
        {"fuel", [](const Ref<CraftDef>& craft) { return craft->isFuelCraft; }},
        {"one-time", [](const Ref<CraftDef>& craft) { return craft->isOneTimeCraft; }},
        {"demolition", [](const Ref<CraftDef>& craft) { return craft->isObjDestroyCraft; }},
        {"extension", [](const Ref<CraftDef>& craft) { return !craft->extensionNeedId.empty(); }},
    };
    // A craft without stations, such as taking an object down, is done wherever its object stands.
    const auto isOfferedInTheYard = [](const Ref<CraftDef>& craft) {
        // One standing station out of the recipe's list is enough.
        return craft->craftsIn.IsEmpty() || craft->craftsIn.Any([](const std::string& id) { return ViewOf(id); });
    };
    const List<Ref<CraftDef>>& crafts = GameBalance::Me()->craftDefs;
    for (const auto& [kind, isOfKind] : kinds) {
        const auto isOfKindInTheYard = [&](const Ref<CraftDef>& craft) {
            // Both conditions must hold for the same recipe; an automatic one made elsewhere does
            // not help a yard that has none.
            return isOfKind(craft) && isOfferedInTheYard(craft);
        };
        EXPECT_TRUE(crafts.Any(isOfKindInTheYard)) << "no " << kind << " craft in the yard";
    }

    const Ref<Wgo> bench = ViewOf("workbench");
    const Ref<Wgo> rack = ViewOf("tool_rack");
    ASSERT_TRUE(bench && rack && ViewOf("kitchen_oven"));
    // The link is kept on the workbench's side, as a collection of the unique ids of its
    // extensions.
    EXPECT_TRUE(bench->Data()->AttachedWorkbenchExtensions().Contains(rack->Data()->UniqueId()));
}

TEST_F(OvenPlayTest, TheKitchenRangeCooksAPotByItselfAndKeepsItUntilCollected) {
    const Ref<Wgo> range = ViewOf("kitchen_oven");
    ASSERT_TRUE(range);
    const Ref<WgoData> chest = MainGame::GetWorldData()->GetWgoData("chest");
    // Only the mushrooms are added here, so the apple named below has to be in the chest already.
    // Unlike the furnace, the range is given no fire.
    chest->GetInventory()->AddItemToInventory(New<Item>("red_mushroom", 2));
    QueueAt(range, "kitchen_stew");
    const Ref<CraftComponent> craft = range->Data()->GetCraftComponent();
    ASSERT_TRUE(craft->CurrentCraftElement());
    RunFor(1.5f);
    ASSERT_EQ(craft->Status(), CraftComponentStatus::Started) << "the chest's mushrooms and apple went in";
    // None left means that the stew took both mushrooms and that the chest held no others.
    EXPECT_EQ(chest->GetInventory()->Data()->GetTotalCountInInventory("red_mushroom"), 0);
    Screenshot("kitchen_range_cooking");

    RunUntil([&] { return craft->Status() == CraftComponentStatus::ReadyToFinishAutoCraft; }, 30);
    EXPECT_EQ(Dropped("mushroom_stew"), 0) << "the stew waits in the pot";
    WalkUpTo(range);
    PressKey(KeyCode::F);
    RunFor(0.5f);
    EXPECT_EQ(Dropped("mushroom_stew"), 1);
}

// A player who sets up a stew by the keys lights its pot to change how many he cooks; the pot's tooltip, which
// would hang right below it, must leave the buttons around it uncovered.
TEST_F(OvenPlayTest, TheLitPotsTooltipInTheStewsSetupKeepsOffItsButtons) {
    const Ref<Wgo> range = ViewOf("kitchen_oven");
    ASSERT_TRUE(range);
    WalkUpTo(range);
    PressKey(KeyCode::E);
    RunFor(0.3f);
    for (const KeyCode key :
         {KeyCode::RightArrow, KeyCode::Return, KeyCode::RightArrow, KeyCode::RightArrow, KeyCode::RightArrow}) {
        // The order of the keys follows the layout of the windows: Right lights the stew, Return
        // opens its setup, and three more Rights reach the pot. The pause after each lets the
        // selection or the window change before the next key.
        PressKey(key);
        RunFor(0.2f);
    }
    const Ref<UICraftSelectionWindow> setup = MireUI::GetWindow<UICraftSelectionWindow>();
    ASSERT_TRUE(setup && setup->IsShown()) << "Right lit the stew and Return opened its setup";
    RunFor(0.5f);
    Screenshot("kitchen_stew_setup_output_lit");
    // A hidden tooltip could pass the overlap checks without proving anything, so it must be
    // showing first.
    ASSERT_TRUE(UITooltip::Instance()->GetSceneObject()->IsActiveInHierarchy()) << "the lit pot shows its tooltip";
    const Rect tooltip = UITooltip::Instance()->GetRectTransform()->WorldRect();
    EXPECT_FALSE(tooltip.Overlaps(setup->StartCraftButton()->GetRectTransform()->WorldRect())) << "cook button";
    EXPECT_FALSE(tooltip.Overlaps(setup->AddToQueueButton()->GetRectTransform()->WorldRect())) << "queue button";
    for (const std::string_view amountButton : {"Frame/Content/Output/Plus", "Frame/Content/Output/Minus"}) {
        // These two buttons are found by their path in the window, so renaming or moving them
        // there breaks the lookup.
        const Ref<Transform> button = setup->GetTransform()->Find(amountButton);
        ASSERT_TRUE(button) << amountButton;
        EXPECT_FALSE(tooltip.Overlaps(RectTransform::Of(button->GetSceneObject())->WorldRect())) << amountButton;
    }
}

// Everything the furnace bakes needs its fire, which only a load of fuel gives: a plank or a piece of coal from the
// yard's chest, placed through the fuel window, burns down by itself, and the action key puts the fire in.
TEST_F(OvenPlayTest, ALoadOfFuelPlacedThroughItsWindowBurnsIntoTheFurnacesFire) {
    // One load of fuel: the recipe to pick, the item it burns and the fire it should add to the
    // furnace.
    struct Case {
        const char* craftId;
        const char* fuelId;
        int fire;
    };
    const Ref<Wgo> furnace = Furnace();
    ASSERT_TRUE(furnace);
    const Ref<WgoData> station = furnace->Data();
    const Ref<CraftComponent> craft = station->GetCraftComponent();
    const auto fire = [&] { return station->GetInventory()->Data()->GetTotalCountInInventory("fire"); };
    // Both loads burn in the same furnace and the fire of the first stays there, so each gain is
    // measured from the amount before it. Starting from 0, the plank brings it to 10 and the coal
    // then to 30.
    for (const Case& load : {Case{"fire", "plank", 10}, Case{"coal_burning", "coal", 20}}) {
        SCOPED_TRACE(load.craftId);
        MainGame::GetWorldData()->GetWgoData("chest")->GetInventory()->AddItemToInventory(New<Item>(load.fuelId, 1));
        const int before = fire();
        WalkUpTo(furnace);
        PressKey(KeyCode::E);
        RunFor(0.3f);
        const Ref<UICraftWindow> window = MireUI::GetWindow<UICraftWindow>();
        ASSERT_TRUE(window && window->IsShown());
        const Ref<UICraftPreviewItemCell> cell = window->CraftPreviewItemCells().Find([&](const auto& candidate) {
            return candidate->Data() && candidate->Data()->CraftDef && candidate->Data()->CraftDef->id == load.craftId;
        });
        ASSERT_TRUE(cell);
        // This is a click at a point on the screen, unlike the direct press in QueueAt, so the
        // cell has to be visible there.
        ClickAt(CenterOnScreen(cell->ItemCell()));
        RunFor(0.3f);
        // A fuel recipe opens this window in place of the selection window that the other recipes
        // use.
        const Ref<UIFuelCraftWindow> fuel = MireUI::GetWindow<UIFuelCraftWindow>();
        ASSERT_TRUE(fuel && fuel->IsShown());
        ClickAt(CenterOnScreen(fuel->StartCraftButton()));
        RunFor(0.3f);
        RunUntil([&] { return craft->Status() == CraftComponentStatus::ReadyToFinishAutoCraft; }, 30);
        Screenshot(std::string("furnace_burnt_") + load.fuelId);
        // The player has not left the furnace since the start of this pass, so no walk is needed
        // before the key.
        PressKey(KeyCode::F);
        RunFor(0.5f);
        EXPECT_EQ(fire(), before + load.fire) << "the load's fire went into the furnace";
        // The furnace must be free again for the next load; a status still ready would end that
        // load's wait at once.
        EXPECT_NE(craft->Status(), CraftComponentStatus::ReadyToFinishAutoCraft);
    }
}

// What the pond and the pits bring in goes into the yard's ovens: a carp is baked at the range or in the furnace, the
// furnace blows flasks from sand and fires clay into blocks. The goods lie in the yard's chest, as the keeper leaves
// them there.
TEST_F(OvenPlayTest, TheYardsOvensBakeACarpAndTheFurnaceTurnsSandAndClayIntoFlasksAndBlocks) {
    // One bake: the station and recipe, the goods put into the chest for it, and the product with
    // the number expected to drop.
    struct Case {
        const char* stationId;
        const char* craftId;
        const char* goodId;
        int goods;
        const char* madeId;
        int made;
    };
    const Case cases[] = {{"kitchen_oven", "kitchen_carp", "carp", 1, "baked_carp", 1},
                          {"furnace", "baked_carp", "carp", 1, "baked_carp", 1},
                          {"furnace", "blown_flask", "sand", 2, "alchemy_flask", 3},
                          {"furnace", "fired_clay_block", "clay", 3, "stone_block", 1}};
    const Ref<WgoData> chest = MainGame::GetWorldData()->GetWgoData("chest");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.craftId);
        const Ref<Wgo> station = ViewOf(test.stationId);
        ASSERT_TRUE(station);
        // Each furnace recipe gets 2 fire of its own, so it does not depend on what an earlier one
        // left. The range needs none.
        if (station->Data()->id == "furnace") station->Data()->GetInventory()->AddItemToInventory(New<Item>("fire", 2));
        chest->GetInventory()->AddItemToInventory(New<Item>(test.goodId, test.goods));
        // Two rows make a baked carp and the earlier one may still lie on the ground, so only the
        // increase is compared: with 1 there before, the second row expects 2.
        const int before = Dropped(test.madeId);
        QueueAt(station, test.craftId);
        const Ref<CraftComponent> craft = station->Data()->GetCraftComponent();
        RunFor(1.5f);
        ASSERT_EQ(craft->Status(), CraftComponentStatus::Started) << "the chest's goods went in";
        RunUntil([&] { return craft->Status() == CraftComponentStatus::ReadyToFinishAutoCraft; }, 60);
        RunUntil(
            [&] {
                std::cout << "status " << static_cast<int>(craft->Status()) << std::endl;
                return craft->Status() == CraftComponentStatus::ReadyToFinishAutoCraft;
            },
            30);
        WalkUpTo(station);
        PressKey(KeyCode::F);
        RunFor(0.5f);
        EXPECT_EQ(Dropped(test.madeId), before + test.made);
    }
    // Energy is set to a known 10 so that any rise shows. The carp eaten is a new item and not one
    // of those baked above, so this tests only what eating it does.
    player->GetPlayerData()->SetRes("energy", 10);
    player->GetPlayerData()->UseItem(New<Item>("baked_carp", 1));
    EXPECT_GT(player->GetPlayerData()->GetRes("energy"), 10) << "a baked carp feeds the keeper";
}

}  // namespace
}  // namespace hollowmere
