#pragma once

#include <gmock/gmock.h>

#include <map>

#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/definitions/CraftDefBase.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/VendorDef.h"
#include "game/localization/MireLoc.h"
#include "game/progression/PerkSystemData.h"
#include "game/ui/windows/stations/UIFuelCraftWindow.h"
#include "support/game/YardWorkersWeek.h"

namespace hollowmere {

// The days after the first week in the starter world: what the week's stock no longer holds, the keeper buys from the
// pedlar or makes in the yard. Each stage, like those of the first week, ends in the yard with the keeper in control.
class SecondWeekPlay : public YardWorkersWeek {
protected:
    SecondWeekPlay() { picturePrefix = "second_week_"; }

    // The meadow, and the old road it leads on to, held with the paid guard: the rewards of both come home with the
    // keeper after the second win, and lie at his feet until he picks them up.
    void HoldTheMeadowAndTheOldRoad() {
        PayTheTownGuard();
        TakeUpArmsAtTheArmouryChest();
        RingTheAlarmBell();
        ChooseTheGuardForTheFight();
        StartTheFightAtTheFieldDesk();
        HoldTheMeadow();
        HoldTheOldRoad();
        PickUpWhatLiesAround("old_coin");
        PickUpWhatLiesAround("collar_big");
        EXPECT_EQ(Pockets("old_coin"), 16) << "the coins of the meadow and of the road";
        EXPECT_EQ(Pockets("collar_big"), 1) << "the road's wide collar";
        ExpectSavesAlike("the old road held");
    }

    // From the last coin by the garden beds, round the alchemist's corner and the altar to the hut's door, where the
    // first week's way to the chapel begins: straight across the yard he would walk into the old temple's door.
    void ComeBackToTheHutDoor() {
        FollowWay({{3, -4.8f}, {3, -1.5f}, {7, -1.5f}, {7, 3.6f}, {-2.5f, 3.6f}, {-2.5f, 9.5f}, {-2.5f, 10.25f}});
    }

    // The window that follows the meadow's win starts the road; on the road its desk starts the fight, the guard holds
    // it, and the end of the chain takes the keeper home.
    void HoldTheOldRoad() {
        const Ref<FightingGameController> fights = FightingGameController::Instance();
        RunUntil(IsOpen<UIPrefightWindow>, 10);
        RunFor(0.3f);
        Press(MireUI::GetWindow<UIPrefightWindow>()->StartFightButton()->GetSceneObject(), PadButton::West);
        RunUntil([&] { return fights->CurrentLevelId() == "fight_C1_1" && HasControl(); }, 20);
        RunUntil([] { return !MireUI::Get<UIFade>()->IsFadeShowing(); }, 5);
        StartTheFightAtTheFieldDesk();
        RunUntil([&] { return fights->WasFinishedOnce(); }, 400);
        EXPECT_FALSE(fights->WereWeLost());
        RunFor(1);
        Look("road_won");
        Click("Frame/Ok/MouseFace");
        RunUntil([] { return Position().x < 150 && HasControl() && !MireUI::Get<UIFade>()->IsFadeShowing(); }, 30);
        EXPECT_EQ(fights->CurrentFightState(), FightState::Disabled);
        EXPECT_TRUE(QuestDone("hold_the_meadow"));
        Look("home_from_the_road");
    }

    // Every drop of the yard that holds the item, walked to until the keeper has picked it up.
    void PickUpWhatLiesAround(std::string_view itemId) {
        for (int drop = 0; drop < 10; ++drop) {
            const Ref<DropData> lying = LyingDropOf(itemId);
            if (!lying) return;
            WalkTo(lying->Position().x, lying->Position().z);
            RunFor(1);
        }
        EXPECT_FALSE(LyingDropOf(itemId)) << itemId << " still lies about";
    }

    static Ref<DropData> LyingDropOf(std::string_view itemId) {
        return MainGame::GetWorldData()
            ->GetGameSceneDataById("RuinedTemple")
            ->droppedItems.Find([&](const Ref<DropData>& drop) { return drop->GetItem()->id == itemId; });
    }

    // The pedlar's full cart: the old coins go to him, and he sells what the week's raising and brew need.
    void SellTheCoinsAndBuyForTheWeek() {
        const Ref<UIVendorWindow> window = OpenThePedlarsWares();
        ASSERT_TRUE(window);
        EXPECT_EQ(Vendors()->GetVendor("pedlar")->CurTier(), 2) << "the meadow held, his cart is full";
        const int money = Record()->GetResInt("money");
        std::map<std::string, int> stock;
        for (const char* ware : BOUGHT_FOR_THE_WEEK) stock[ware] = HeldInTheWorld(ware);
        for (int coin = Pockets("old_coin"); coin > 0; --coin)
            MoveOneIntoTheDeal(window->PlayerInventoryWidget(), "old_coin");
        for (const char* ware : BOUGHT_FOR_THE_WEEK) MoveOneIntoTheDeal(window->VendorInventoryWidget(), ware);
        Look("coins_for_the_weeks_needs");
        ASSERT_TRUE(window->ApplyDealBtn()->Interactable()) << "the coins pay for it, with " << money << " in hand";
        ClickOn(window->ApplyDealBtn()->GetSceneObject());
        RunFor(0.3f);
        EXPECT_EQ(Pockets("old_coin"), 0) << "the coins sold";
        for (const char* ware : BOUGHT_FOR_THE_WEEK) {
            EXPECT_GE(Pockets(ware), 1) << ware;
            EXPECT_EQ(HeldInTheWorld(ware), stock[ware] + 1) << ware << " came from the cart, not from the yard";
        }
        LeaveTheWindow();
        ExpectSavesAlike("coins sold to the pedlar");
    }

    // The wares from the pedlar's cart, one piece for each time a ware is named, paid with the coins in hand.
    void BuyFromThePedlar(std::initializer_list<const char*> wares) {
        const Ref<UIVendorWindow> window = OpenThePedlarsWares();
        ASSERT_TRUE(window);
        const int money = Record()->GetResInt("money");
        std::map<std::string, int> expected;
        for (const char* ware : wares) expected.emplace(ware, Pockets(ware));
        for (const char* ware : wares) {
            ++expected[ware];
            MoveOneIntoTheDeal(window->VendorInventoryWidget(), ware);
        }
        Look("buying_from_the_pedlar");
        ASSERT_TRUE(window->ApplyDealBtn()->Interactable()) << "with " << money << " in hand";
        ClickOn(window->ApplyDealBtn()->GetSceneObject());
        RunFor(0.3f);
        for (const auto& [ware, count] : expected) EXPECT_EQ(Pockets(ware), count) << ware << " bought";
        EXPECT_LT(Record()->GetResInt("money"), money);
        LeaveTheWindow();
        ExpectSavesAlike("bought from the pedlar");
    }

    // The village's order for planks taken into the board's first slot, which the first week's paid order left free.
    void TakeTheOrderForPlanks() {
        ASSERT_TRUE(ReadTheBoard());
        PressOrderCard(SlotCard(0));
        ASSERT_TRUE(IsOpen<UIVendorOrdersSelectionWindow>());
        PressOrderCard(ListedCard(PLANKS_ORDER));
        ASSERT_FALSE(IsOpen<UIVendorOrdersSelectionWindow>());
        const Ref<VendorOrderData> order = Vendors()->GetCurrentOrders()[0].first;
        ASSERT_TRUE(order);
        EXPECT_EQ(order->id, PLANKS_ORDER);
        Look("planks_ordered");
        LeaveTheWindow();
    }

    // The keeper starts each log of the woodpile on the planks queued at the bench and its zombie saws on. The yard's
    // chests have no room left for them, so each log's planks wait on the bench until he takes them with the action
    // key.
    void SawPlanksAtTheWorkbench(int logs) {
        const int planks = Pockets("plank");
        WalkUpTo("workbench");
        PressInteraction();
        RunUntil(IsOpen<UICraftWindow>, 2);
        RunFor(0.3f);
        const Ref<SceneObject> recipe = RecipeCell("plank");
        ASSERT_TRUE(recipe);
        QueueTheRecipe(recipe, logs);
        while (IsOpen<UICraftWindow>()) LeaveTheWindow();
        const Ref<CraftComponent> bench = RecordOf("workbench")->GetCraftComponent();
        for (int log = 1; log <= logs; ++log) {
            HoldWork();
            RunUntil([&] { return bench->Status() == CraftComponentStatus::WaitingForWorkerPickUp; }, 60);
            ReleaseWork();
            if (log == 1) Look("planks_on_the_bench");
            usesPad ? PressButton(PadButton::West) : PressKey(KeyCode::F);
            RunUntil([&] { return Pockets("plank") >= planks + 4 * log; }, 2);
        }
        EXPECT_EQ(Pockets("plank"), planks + 4 * logs) << "four planks a log";
        Look("planks_sawn");
    }

    // The palette takes from the pockets what the slotted order asks for, and the order is done.
    void HandInThePlanksAtThePalette() {
        const Ref<VendorOrderData> order = Vendors()->GetCurrentOrders()[0].first;
        ASSERT_TRUE(order);
        const int wanted = order->Definition()->count;
        ASSERT_GE(Pockets("plank"), wanted);
        const int planks = Pockets("plank");
        FollowWay({NORTH_OF_THE_YARD});
        WalkUpTo("town_palette");
        const std::string plank = GameBalance::Me()->GetData<ItemDef>("plank")->GetHeader();
        RunUntil([&] { return !HintOver(ViewOf("town_palette")).empty(); }, 2);
        EXPECT_THAT(HintOver(ViewOf("town_palette")),
                    testing::HasSubstr(MireLoc::L("hint_hand_in_order", wanted, plank)));
        Look("planks_for_the_palette");
        PressInteraction();
        RunFor(0.3f);
        EXPECT_EQ(Pockets("plank"), planks - wanted) << "the order's planks handed in";
        EXPECT_EQ(order->state, VendorOrderState::Finished);
        ExpectSavesAlike("planks handed in");
    }

    // At the board the order's pay goes to the keeper with the first press, and its card's green button pays the
    // village's happiness and frees the slot.
    void CollectThePayForTheOrder() {
        const int money = Record()->GetResInt("money");
        const float happiness = Record()->GetRes("happiness");
        WalkTo(8, 5.3f);
        ASSERT_TRUE(ReadTheBoard());
        EXPECT_GT(Record()->GetResInt("money"), money) << "the order's coins were on the board";
        PressOrderCard(SlotCard(0));
        RunUntil([&] { return Record()->GetRes("happiness") > happiness; }, 5);
        Look("planks_paid");
        LeaveTheWindow();
    }

    // A tree of the wood felled, and its logs and those the first week left lying in the wood carried to the
    // warehouse palette, where the evening buys what no order took; its coins wait on the board.
    void SellTheWoodsLogsAtThePalette() {
        WalkTo(NORTH_OF_THE_YARD.x, NORTH_OF_THE_YARD.y);
        WalkTo(WOOD_EDGE.x, WOOD_EDGE.y);
        FellATree();
        const int logs = LyingLogs().Count();
        for (int log = 0; log < logs; ++log) {
            if (log > 0) GoBackToTheWood();
            LiftTheNearestLog();
            FollowWay({WOOD_EDGE, NORTH_OF_THE_YARD});
            WalkUpTo("town_palette");
            PressInteraction();
            RunFor(0.3f);
            EXPECT_FALSE(Record()->HasOverheadItem()) << "the log lies on the palette";
        }
        EXPECT_EQ(LyingLogs().Count(), 0) << "every log of the wood sold";
    }

    // The nearest log, reached from whichever side nothing blocks.
    void LiftTheNearestLog() {
        Ref<DropView> log;
        for (const Ref<DropView>& lying : LyingLogs()) {
            if (!log || DistanceTo(lying->Data()->Position()) < DistanceTo(log->Data()->Position())) log = lying;
        }
        ASSERT_TRUE(log);
        const Vector3 lying = log->Data()->Position();
        const Ref<PlayerInteractionComponent> reach = Player()->GetPlayerInteractionComponent();
        for (const Vector2 side : {NORTH, SOUTH, EAST, WEST}) {
            if (!TryWalkTo(lying.x + side.x * 1.5f, lying.z + side.y * 1.5f)) continue;
            if (!TryWalkTo(lying.x + side.x * 0.6f, lying.z + side.y * 0.6f)) continue;
            Steer(side * -1.0f);
            for (int frame = 0; frame < FRAMES_PER_SECOND && reach->BigDropUnderInteraction() != log; ++frame) Step();
            Steer({0, 0});
            if (reach->BigDropUnderInteraction() == log) break;
        }
        ASSERT_EQ(reach->BigDropUnderInteraction(), log) << "the log is in reach";
        PressInteraction();
        RunFor(0.3f);
        ASSERT_TRUE(Record()->HasOverheadItem());
    }

    // In the morning the board holds what the palette sold in the evening, and the keeper takes it.
    void TakeTheBoardsMoney() {
        ASSERT_GT(BoardMoney(), 0) << "the evening bought the logs";
        const int money = Record()->GetResInt("money");
        ASSERT_TRUE(ReadTheBoard());
        EXPECT_GT(Record()->GetResInt("money"), money);
        LeaveTheWindow();
    }

    // Four planks mend the pedlar's cart; his thanks bring the farming techs to light.
    void MendThePedlarsCart() {
        ASSERT_GE(Pockets("plank"), 4);
        const int planks = Pockets("plank");
        WalkUpTo("pedlar");
        PressInteraction();
        RunUntil([] { return UIMultiAnswer::IsShowing() && UIMultiAnswer::Shown().First()->IsInteractable(); }, 15);
        Look("planks_for_the_cart");
        ChooseAnswer("pedlar_here_are_planks");
        RunUntil([] { return !UIMultiAnswer::IsShowing(); }, 5);
        RunUntil(HasControl, 20);
        EXPECT_TRUE(QuestDone("mend_the_cart"));
        EXPECT_EQ(Pockets("plank"), planks - 4);
    }

    // Sowing and Crop Lore, which the mended cart brought to light, at the farming tab. Crop Lore, paid in blue, lies
    // beyond the page's right edge: the arrows walk the cards to it and the page scrolls along, Return asks, and the
    // question, whose keys start on Cancel, learns it on its left button.
    void LearnTheFarmingTechs() {
        ASSERT_TRUE(QuestDone("mend_the_cart"));
        LearnTheTech("sowing", {}, "Farming");
        OpenTheTechTree();
        Click("tech_tab_Farming");
        RunFor(0.3f);
        const auto cropLoreLit = [] { return static_cast<bool>(FindShown("crop_lore(Available)/Face/Selection")); };
        for (int press = 0; press < 4 && !cropLoreLit(); ++press) {
            PressKey(KeyCode::RightArrow);
            RunFor(0.2f);
        }
        ASSERT_TRUE(cropLoreLit()) << "the arrows reach Crop Lore";
        Look("crop_lore_by_the_keys");
        PressKey(KeyCode::Return);
        RunFor(0.3f);
        PressKey(KeyCode::LeftArrow);
        PressKey(KeyCode::Return);
        RunFor(0.3f);
        EXPECT_TRUE(Progression::Knowledge()->IsTechUnlocked("crop_lore"));
        Look("crop_lore_learnt");
        LeaveTheWindow();
    }

    // Night after night until the week has come round to its day of pride again.
    void SleepUntilTheDayOfPride(int prideDayNumber) {
        SleepTheNight();
        while (Clock()->CurrentDayNumber() != prideDayNumber) {
            LeaveTheHut();
            SleepTheNight();
        }
    }

    static void LogTheCoins(std::string_view when) {
        Log::Message("[week two] {0}: {1} coins", when, Record()->GetResInt("money"));
    }

    static constexpr const char* PLANKS_ORDER = "planks_for_roofs";

    static constexpr const char* BOUGHT_FOR_THE_WEEK[] = {"embalming_fluid", "collar_copper", "marsh_herb",
                                                          "alchemy_flask", "pickaxe"};

    // The first week's three raisings took all the fluid the world began with, and its herbs and flasks went to the
    // pedlar with the leftovers: the week's raising and brew can only be made with what the pedlar sells again.
    static void ExpectNothingForTheWeekLeftFromTheFirstWeek() {
        for (const char* spent : {"embalming_fluid", "marsh_herb", "alchemy_flask"})
            EXPECT_EQ(HeldInTheWorld(spent), 0) << spent;
    }

    // The first week's potion left the rest of the alchemist's flasks in his crate; the keeper takes them along to
    // sell with the morning's leftovers, and comes back round the corner to the yard.
    void TakeTheFlasksFromTheAlchemistsCrate() {
        FollowWay({{7, -1.5f}, {4.8f, -1.5f}, {4.8f, -4.4f}});
        OpenTheAlchemistsCrate();
        const int flasks = HeldInZoneOf("alchemy_shelf", "alchemy_flask");
        ASSERT_GT(flasks, 0) << "the first week left flasks in the crate";
        MoveAcross("alchemy_flask", "Content/Right/");
        Look("flasks_from_the_crate");
        EXPECT_EQ(Pockets("alchemy_flask"), flasks);
        EXPECT_EQ(HeldInZoneOf("alchemy_shelf", "alchemy_flask"), 0);
        LeaveTheWindow();
        FollowWay({{4.8f, -4.4f}, {4.8f, -1.5f}, {7, -1.5f}, {7, 3.6f}});
    }

    // How many of the item the keeper has anywhere: in his pockets and his hand, and in every store, station and
    // heap of the world.
    static int HeldInTheWorld(std::string_view itemId) {
        int total = Pockets(itemId);
        for (const Ref<GameSceneData>& scene : MainGame::GetWorldData()->gameSceneDataList) {
            for (const Ref<WgoData>& wgo : scene->wgoDataList) {
                if (wgo == Record()) continue;
                if (const Ref<Inventory> inventory = wgo->GetInventory())
                    total += inventory->Data()->GetTotalCountInInventory(itemId);
            }
        }
        return total;
    }

    // The improved well, south of the garden: the action key draws the bucket until the trough holds its water, and
    // the interaction key hands it over. Each draw teaches a little of the blue knowledge that water carries.
    void DrawWaterAtTheWell() {
        const int blue = Record()->GetResInt("tech_blue");
        FollowWay({{7, 3.6f}, {7, -1.5f}, {3, -1.5f}, {3, -4.8f}});
        WalkUpTo("well_upgrade");
        const Ref<WgoData> well = RecordOf("well_upgrade");
        const auto trough = [well] { return well->GetInventory()->Data()->GetTotalCountInInventory("water"); };
        const int lying = trough();
        HoldKey(KeyCode::F);
        RunUntil([&] { return trough() >= lying + 4; }, 30);
        ReleaseKey(KeyCode::F);
        Look("well_drawn");
        PressInteraction();
        RunFor(1);
        PickUpWhatLiesAround("water");
        EXPECT_GE(Pockets("water"), 2) << "the drawn water in his bag";
        RunUntil([&] { return Record()->GetResInt("tech_blue") > blue; }, 10);
        EXPECT_GT(Record()->GetResInt("tech_blue"), blue) << "drawing taught blue knowledge";
        FollowWay({{3, -4.8f}, {3, -1.5f}, {7, -1.5f}, {7, 3.6f}});
    }

    // The calm potion's formula comes with the anatomy's second step, which asks the first.
    void LearnTheSoothingDraughts() {
        if (!Progression::Knowledge()->IsTechUnlocked("dissection")) LearnTheTech("dissection", {}, "Anatomy");
        LearnTheTech("soothing_draughts", {}, "Anatomy");
    }

    // At the morgue a body of the week, on the table with the pedlar's copper collar and fluid.
    void RaiseABodyWithWhatThePedlarSold() {
        WaitForABody("body_of_the_second_week");
        WalkTo(-2.5f, 3.6f);
        LiftTheBody();
        LayTheBodyOnTheResurrectionTable();
        PrepareTheResurrection("collar_copper");
        EXPECT_EQ(Pockets("embalming_fluid"), 0) << "the pedlar's fluid went on the table";
        ComeBackFromTheMorgue();
    }

    // The table fills its flasks only from what is set out in its corner, so the pedlar's flask goes into the
    // alchemist's crate beside it.
    void SetOutThePedlarsFlask() {
        OpenTheAlchemistsCrate();
        MoveAcross("alchemy_flask", "Content/Left/");
        Look("flask_set_out");
        EXPECT_EQ(Pockets("alchemy_flask"), 0);
        EXPECT_EQ(HeldInZoneOf("alchemy_shelf", "alchemy_flask"), 1) << "the pedlar's flask, and no other";
        LeaveTheWindow();
    }

    // In the alchemist's corner, the herbs and the flask from the pedlar and the well's water brew the calm potion.
    void BrewACalmPotion() {
        const auto flasks = [] {
            return Pockets("alchemy_flask") + HeldInZoneOf("alchemy_workbench", "alchemy_flask");
        };
        const int before = flasks();
        BrewTheMix({"marsh_herb", "water", "water"}, "calm_potion");
        EXPECT_EQ(flasks(), before - 1) << "the potion took a flask";
        EXPECT_EQ(HeldInTheWorld("alchemy_flask"), 0) << "the potion took the pedlar's flask";
        EXPECT_EQ(HeldInTheWorld("marsh_herb"), 0) << "the potion took the pedlar's herb";
    }

    // The tenth morning's zombie, carried from the morgue round the garden to the clay pit behind it, where it is
    // handed the pedlar's pickaxe: from then on it digs at the pit's work points and carries the clay to the yard.
    void PutTheZombieToDigClay(const Ref<ZombieWgoData>& digger) {
        ASSERT_TRUE(digger);
        FollowWay({{20, -5.5f}, {20, -1.5f}});
        GoToTheGarden();
        FollowWay({{-8, -4.8f}, {-8, -9}});
        WalkUpTo("clay_zombie_crafter");
        PressInteraction();
        RunFor(0.5f);
        ASSERT_FALSE(Record()->HasOverheadItem()) << "set down at the clay pit";
        EXPECT_EQ(RecordOf("clay_zombie_crafter")->WorkerId(), digger->UniqueId());
        Look("digger_at_the_clay_pit");
        HandTheZombieATool(digger, "pickaxe");
        const int clay = HeldInTheYard("clay");
        RunUntil([&] { return HeldInTheYard("clay") >= clay + 4; }, 120);
        EXPECT_GE(HeldInTheYard("clay"), clay + 4) << "two loads of clay dug and stored";
        Look("clay_dug");
        ExpectSavesAlike("a zombie digs clay");
        FollowWay({{-8, -9}, {-8, -4.8f}, {-3.6f, -4.8f}, {3, -4.8f}, {3, -1.5f}});
    }

    // At the yard's furnace a load of the yard's coal burns into its fire, and three of the pit's clay, taken from
    // the yard's chest, are fired into a stone block. The action key takes out what the furnace has done.
    void FireAStoneBlockFromTheClay() {
        const int blocks = HeldInTheWorld("stone_block");
        const Ref<WgoData> furnace = RecordOf("furnace");
        const auto fire = [furnace] { return furnace->GetInventory()->Data()->GetTotalCountInInventory("fire"); };
        const int fireBefore = fire();
        OpenTheFurnace();
        Choose(RecipeCell("coal_burning"));
        RunUntil(IsOpen<UIFuelCraftWindow>, 2);
        RunFor(0.3f);
        Look("furnace_fuel");
        ClickOn(MireUI::GetWindow<UIFuelCraftWindow>()->StartCraftButton()->GetSceneObject());
        RunFor(0.3f);
        EXPECT_EQ(TakeWhatTheFurnaceHasDone(), "coal_burning");
        EXPECT_GT(fire(), fireBefore) << "the coal burnt into the furnace's fire";

        OpenTheFurnace();
        QueueTheRecipe(RecipeCell("fired_clay_block"));
        while (IsOpen<UICraftWindow>()) LeaveTheWindow();
        // The digger goes on bringing clay meanwhile, so the yard's count says little: what the furnace fired does.
        EXPECT_EQ(TakeWhatTheFurnaceHasDone(), "fired_clay_block");
        PickUpWhatLiesAround("stone_block");
        EXPECT_EQ(HeldInTheWorld("stone_block"), blocks + 1);
        EXPECT_GE(Pockets("stone_block"), 1) << "the block in his bag";
        ExpectSavesAlike("a stone block fired from clay");
    }

    void OpenTheFurnace() {
        WalkUpTo("furnace");
        PressInteraction();
        RunUntil(IsOpen<UICraftWindow>, 2);
        RunFor(0.3f);
        Look("furnace_recipes");
    }

    // Waits until the furnace is done and takes it out; tells which craft it was.
    std::string TakeWhatTheFurnaceHasDone() {
        const Ref<CraftComponent> craft = RecordOf("furnace")->GetCraftComponent();
        RunUntil([&] { return craft->Status() == CraftComponentStatus::ReadyToFinishAutoCraft; }, 60);
        const std::string done = craft->CurrentCraftElement()->Def()->id;
        Look("furnace_done");
        usesPad ? PressButton(PadButton::West) : PressKey(KeyCode::F);
        RunUntil([&] { return craft->Status() != CraftComponentStatus::ReadyToFinishAutoCraft; }, 2);
        RunFor(0.3f);
        return done;
    }
};

}  // namespace hollowmere
