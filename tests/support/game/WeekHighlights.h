#pragma once

#include <array>

#include "engine/input/KeyCode.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/EventSystem.h"
#include "game/crafting/CraftComponent.h"
#include "game/player/fishing/FishingMiniGame.h"
#include "game/player/fishing/PlayerFishingComponent.h"
#include "game/saves/GameSave.h"
#include "game/town/TownSystem.h"
#include "game/town/VendorSystem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/windows/character/MapPageWidget.h"
#include "game/ui/windows/character/UIMapWindow.h"
#include "game/ui/windows/character/map/MapVirtualCursor.h"
#include "game/ui/windows/character/map/UIMapMilestone.h"
#include "game/ui/windows/inventory/InventoryWidget.h"
#include "game/ui/windows/inventory/MultiInventoryWidget.h"
#include "game/ui/windows/inventory/UIFixedTypeItemCell.h"
#include "game/ui/windows/inventory/UIMultiInventoryWindow.h"
#include "game/ui/windows/inventory/UIVendorOrderWidget.h"
#include "game/ui/windows/inventory/UIVendorOrdersSelectionWindow.h"
#include "game/ui/windows/inventory/UIVendorOrdersWindow.h"
#include "game/ui/windows/inventory/UIVendorWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"
#include "game/ui/windows/menus/tutorials/UITutorialWindow.h"
#include "game/ui/windows/stations/UIAlchemyWindow.h"
#include "game/ui/windows/stations/UIFishingWindow.h"
#include "game/ui/windows/stations/UIPrayReportWindow.h"
#include "game/ui/windows/stations/UIPrayWindow.h"
#include "game/ui/windows/stations/UIResourceBasedCraftWindow.h"
#include "game/ui/windows/stations/UISurveyResultWindow.h"
#include "support/game/FirstFightPlay.h"
#include "support/game/PlayLanguage.h"
#include "support/game/WindowParts.h"

namespace hollowmere {

// The week's highlights in the starter world, each a stage that a player reaches with the keys and the mouse from
// the yard. Each stage ends outside in the yard with the keeper's control in hand, and checks that saving, reading and
// saving again gives the same bytes.
//
// In the order of the week, with what each stage assumes:
//   TradeWithThePedlar         the berries left from the first day and the starting coins; buys the fishing rod, two
//                              worms and a sermon.
//   FishAtThePond              the rod and a worm from the pedlar.
//   FillAnOrderFromThePalette  a free slot on the orders board and two trees of the grove standing; fells them for
//                              three logs, so it needs daylight enough to work. Gives the village its first happiness.
//   HoldASermon                the day of pride after its morning (the first day, or the seventh), the sermon from
//                              the pedlar and at least one happiness (the filled order's).
//   TravelBetweenTheMilestones nothing but the yard; may come at any time.
//   WinTheFirstFight           fifty coins for the guard and the meadow not yet won. The starting fifty pay him only
//                              before the pedlar's trade; after it the coins of the order's palette and of the
//                              sermon do not make them up alone. Ends at home with the meadow won and the old road
//                              waiting, its rewards kept for when the road is held too.
//   BrewAtTheAlchemyTable      the alchemist's crate as the world begins (two red mushrooms, a marsh herb and two
//                              faith are used) and energy enough to work the studies and the brew.
class WeekHighlights : public FirstFightPlay {
protected:
    WeekHighlights() { picturePrefix = "week_"; }

    static Ref<VendorSystem> Vendors() { return MainGame::Instance()->GetGameSave()->vendorSystem; }

    // The pedlar's answers lead to his wares; the keeper sells what the day left him and buys what the week needs.
    void TradeWithThePedlar() {
        const Ref<UIVendorWindow> window = OpenThePedlarsWares();
        ASSERT_TRUE(window);
        Look("trade_window");
        const int money = Record()->GetResInt("money");
        const int standing = Record()->GetNPCRep("pedlar_REP");
        const int berries = Pockets("berries");
        ASSERT_GT(berries, 1);
        MoveOneIntoTheDeal(window->PlayerInventoryWidget(), "berries");
        for (const char* wares : {"fishing_rod", "worm", "worm", "sermon_plain"}) {
            MoveOneIntoTheDeal(window->VendorInventoryWidget(), wares);
        }
        Look("trade_deal");
        ASSERT_TRUE(window->ApplyDealBtn()->Interactable()) << "the coins pay for it";
        ExpectReads(window->ApplyDealBtn()->GetSceneObject(), "btn_deal_accept");
        if (usesPad) {
            PressButton(PadButton::North);
        } else {
            ClickOn(window->ApplyDealBtn()->GetSceneObject());
        }
        RunFor(0.3f);
        EXPECT_EQ(Pockets("berries"), berries - 1);
        EXPECT_EQ(Pockets("fishing_rod"), 1);
        EXPECT_EQ(Pockets("worm"), 2);
        EXPECT_EQ(Pockets("sermon_plain"), 1);
        EXPECT_LT(Record()->GetResInt("money"), money);
        EXPECT_EQ(Record()->GetNPCRep("pedlar_REP"), standing + 2) << "the rod and the sermon from his cart please him";
        LeaveTheWindow();
        EXPECT_FALSE(IsOpen<UIVendorWindow>());
        ExpectSavesAlike("traded with the pedlar");
    }

    // The pond's east bank, the rod in hand and a worm on the hook: he strikes on the bite and reels the fish in.
    void FishAtThePond() {
        TakeInHand("fishing_rod");
        WalkTo(-3.4f, 6);
        const Ref<Wgo> pond = ViewOf("pond");
        ASSERT_TRUE(pond);
        ASSERT_TRUE(StepUntilInReach(WEST, pond)) << "the pond in reach from its bank";
        PressInteraction();
        const Ref<UIFishingWindow> window = MireUI::GetWindow<UIFishingWindow>();
        RunUntil([&] { return window->IsShown(); }, 8);
        RunFor(0.5f);
        usesPad ? PressButton(PadButton::RightBumper) : PressKey(KeyCode::X);
        ASSERT_EQ(window->SelectedBait()->id, "worm");
        Look("fishing_window");
        // A fish that gets away is tried for again, with the next worm or the bare hook.
        const int worms = Pockets("worm");
        for (int cast = 0; cast < 3 && Caught() == 0; ++cast) {
            usesPad ? PressButton(PadButton::West) : Click("Bait/Cast/MouseFace");
            ReelInTheFish();
            RunFor(1.5f);
        }
        RunUntil([] { return Caught() == 1; }, 5);
        Look("fish_caught");
        EXPECT_LT(Pockets("worm"), worms) << "a cast takes a worm";
        LeaveTheWindow();
        EXPECT_FALSE(window->IsShown());
        RunUntil(HasControl, 2);
        ExpectSavesAlike("a fish caught");
    }

    // The orders board takes the village's order for three logs, the warehouse's palette takes the logs as they are
    // carried, and the board pays the order's happiness.
    void FillAnOrderFromThePalette() {
        const Ref<UIVendorOrdersWindow> board = ReadTheBoard();
        ASSERT_TRUE(board);
        Look("orders_board");
        PressOrderCard(SlotCard(0));
        ASSERT_TRUE(IsOpen<UIVendorOrdersSelectionWindow>());
        Look("orders_to_choose");
        PressOrderCard(ListedCard("logs_for_the_hearths"));
        ASSERT_FALSE(IsOpen<UIVendorOrdersSelectionWindow>());
        const Ref<VendorOrderData> order = Vendors()->GetCurrentOrders()[0].first;
        ASSERT_TRUE(order);
        EXPECT_EQ(order->id, "logs_for_the_hearths");
        LeaveTheWindow();

        for (int logs : {2, 1}) {
            if (logs == 1) GoBackToTheWood();
            FellATree();
            for (int log = 0; log < logs; ++log) {
                if (log > 0) GoBackToTheWood();
                CarryALogToThePalette();
            }
        }
        EXPECT_EQ(order->state, VendorOrderState::Finished) << "the third log fills the order";
        Look("order_filled");

        const float happiness = Record()->GetRes("happiness");
        WalkTo(8, 5.3f);
        ASSERT_TRUE(ReadTheBoard());
        PressOrderCard(SlotCard(0));
        RunUntil([&] { return Record()->GetRes("happiness") > happiness; }, 5);
        EXPECT_EQ(Record()->GetRes("happiness"), happiness + 1) << "the order's reward";
        const std::string freePlace = Localized("tt_order_slot_free");
        EXPECT_TRUE(!UITooltip::IsTooltipShowingAtTarget(SlotCard(0)->GetRectTransform()) ||
                    TooltipSays(freePlace.substr(0, freePlace.find('\n'))))
            << "the emptied slot says under the pointer that it is free, and no longer shows the paid order";
        Look("order_paid");
        LeaveTheWindow();
        ExpectSavesAlike("an order filled");
    }

    // On the day of pride the chapel is ready: the sermon from the pedlar goes on the prayer stand, the parishioners
    // that the village's happiness brings come, and the report shows how it went. What they gave waits in the
    // donation box.
    void HoldASermon() {
        ASSERT_EQ(Record()->GetResInt("sermon_ready"), 1) << "the day of pride has come";
        ASSERT_GE(Record()->GetResInt("happiness"), 1) << "somebody to come to the sermon";
        GoIntoTheChapel();
        WalkUpTo("prayer_stand");
        PressInteraction();
        RunUntil(IsOpen<UIPrayWindow>, 3);
        RunFor(0.3f);
        Look("sermon_window");
        const Ref<UIPrayWindow> window = MireUI::GetWindow<UIPrayWindow>();
        Choose(window->PrayInsertionCell()->ItemCell()->GetSceneObject());
        RunUntil(IsOpen<UIMultiInventoryWindow>, 2);
        RunFor(0.3f);
        if (usesPad) {
            SelectCellByPad("sermon_plain", "MultiInventory");
        } else {
            ClickCell("sermon_plain", "MultiInventory");
        }
        RunUntil([] { return !IsOpen<UIMultiInventoryWindow>(); }, 2);
        ASSERT_TRUE(window->StartButton()->Interactable());
        ExpectReads(window->StartButton()->GetSceneObject(), "ui_pray_start");
        Look("sermon_chosen");
        Press(window->StartButton()->GetSceneObject(), PadButton::West);
        const Ref<UIPrayReportWindow> report = MireUI::GetWindow<UIPrayReportWindow>();
        RunUntil([&] { return report->IsShown(); }, 20);
        RunFor(0.3f);
        EXPECT_EQ(Record()->GetResInt("sermon_ready"), 0) << "the sermon is used up";
        EXPECT_EQ(Pockets("sermon_plain"), 1) << "the sermon is preached from and kept";
        Look("sermon_report");
        Press(report->OkButton()->GetSceneObject(), PadButton::South);
        RunUntil([&] { return !report->IsShown() && HasControl(); }, 5);
        EXPECT_EQ(SpokenThought(), "") << "closing the report leaves the stand alone";
        SayTheDaysSermonIsHeld();
        if (RecordOf("donation_box")->GetGameResInt("money") > 0) TakeTheDonations();
        LeaveTheChapel();
        ExpectSavesAlike("a sermon held");
    }

    // Asked again once its sermon is held, the stand has the keeper think that the day's sermon is preached, and not
    // that the day of pride is still to come.
    void SayTheDaysSermonIsHeld() {
        WalkUpTo("prayer_stand");
        PressInteraction();
        RunUntil([] { return !SpokenThought().empty(); }, 2);
        EXPECT_EQ(SpokenThought(), Localized("sermon_held_thought"));
        RunUntil([] { return !IsThoughtBeingTyped(); }, 5);
        Look("sermon_held_thought");
        EXPECT_FALSE(IsOpen<UIPrayWindow>());
        RunUntil([] { return SpokenThought().empty(); }, 15);
    }

    // Reads both milestones of the yard, which lights them on the map, and travels from the east one back to the
    // yard's by the keys, as by the pad, on its mark.
    void TravelBetweenTheMilestones() {
        FollowWay({{-2.5f, 3.6f}, {-2.5f, 9.5f}, {-5.6f, 9.5f}});
        ReadTheMilestone("milestone_yard");
        LeaveTheWindow();
        FollowWay({{-2.5f, 9.5f}, {-2.5f, 3.6f}, {7, 3.6f}, {7, -1.5f}, {17, -1.5f}});
        const Ref<MapPageWidget> map = ReadTheMilestone("milestone_east");
        const Ref<UIMapMilestone> yard = MilestoneMark(map, "milestone_yard");
        ASSERT_TRUE(yard && yard->IsInteractable()) << "the yard's milestone is lit and can be travelled to";
        Look("map_at_the_milestone");
        ChooseOnTheMap(map, yard);
        RunUntil([] { return !IsOpen<UIMapWindow>(); }, 2);
        RunUntil([] { return DistanceTo(RecordOf("milestone_yard")->Position()) < 1.5f && HasControl(); }, 10);
        RunUntil([] { return !MireUI::Get<UIFade>()->IsFadeShowing(); }, 5);
        Look("travelled_to_the_yard");
        ExpectSavesAlike("travelled on the map");
    }

    // The alchemist's corner: the keeper takes the herbs and the faith from its crate, the survey table teaches him
    // the runes of a red mushroom and a marsh herb, and the table brews their energy potion, worked by hand until it
    // comes out.
    void BrewAtTheAlchemyTable() {
        TakeFromTheAlchemistsCrate();
        StudyAtTheSurveyTable("red_mushroom");
        StudyAtTheSurveyTable("marsh_herb");
        BrewTheMix({"red_mushroom", "red_mushroom", "marsh_herb"}, "energy_potion");
    }

    // The table's three places filled from the pickers their cells open, the mix brewed and worked by hand until the
    // potion comes out. The table is reached from the north, past the crate.
    void BrewTheMix(const std::array<const char*, 3>& ingredients, std::string_view potionId) {
        const int potions = Pockets(potionId);
        WalkTo(6.4f, -4.4f);
        WalkUpTo("alchemy_workbench");
        PressInteraction();
        RunUntil(IsOpen<UIAlchemyWindow>, 3);
        RunFor(0.3f);
        const Ref<UIAlchemyWindow> table = MireUI::GetWindow<UIAlchemyWindow>();
        Look("alchemy_window");
        for (size_t place = 0; place < ingredients.size(); ++place)
            PickThrough(table->Ingredients()[place]->cell, ingredients[place]);
        ASSERT_TRUE(table->CreateButton()->Interactable()) << "the runes of the three make " << potionId;
        Look("alchemy_mix");
        Press(table->CreateButton()->GetSceneObject(), PadButton::West);
        RunFor(0.3f);
        ASSERT_FALSE(IsOpen<UIAlchemyWindow>());
        const Ref<CraftComponent> brewing = RecordOf("alchemy_workbench")->GetCraftComponent();
        ASSERT_TRUE(brewing->IsStarted());
        HoldWork();
        RunUntil([&] { return !brewing->IsStarted(); }, 30);
        ReleaseWork();
        RunUntil([&] { return Pockets(potionId) == potions + 1; }, 5);
        Look("potion_brewed");
        ExpectSavesAlike("a potion brewed");
    }

    // Helpers of the stages.

    Ref<UIVendorWindow> OpenThePedlarsWares() {
        WalkUpTo("pedlar");
        PressInteraction();
        RunUntil([] { return UIMultiAnswer::IsShowing() && UIMultiAnswer::Shown().First()->IsInteractable(); }, 15);
        ChooseAnswer("pedlar_offer_trade");
        const Ref<UIVendorWindow> window = MireUI::GetWindow<UIVendorWindow>();
        RunUntil([window] { return window->IsShown(); }, 5);
        RunFor(0.3f);
        return window->IsShown() ? window : nullptr;
    }

    void GoIntoTheChapel() {
        WalkUpTo("chapel_door");
        PressInteraction();
        RunUntil([] { return Position().x < -60 && HasControl() && !MireUI::Get<UIFade>()->IsFadeShowing(); }, 20);
        EXPECT_EQ(Light(), "indoor");
        chapelEntrance = Position();
    }

    // Back past the pews to where he came in, and out of the door from there.
    void LeaveTheChapel() {
        WalkTo(chapelEntrance.x, chapelEntrance.z - 0.5f);
        WalkTo(chapelEntrance.x, chapelEntrance.z);
        WalkUpTo("chapel_door_inside");
        PressInteraction();
        RunUntil([] { return Position().x > -60 && HasControl() && !MireUI::Get<UIFade>()->IsFadeShowing(); }, 20);
        EXPECT_EQ(Light(), "outdoor");
    }

    void TakeTheDonations() {
        const int money = Record()->GetResInt("money");
        WalkUpTo("donation_box");
        ExpectTheWayTold("hint_take_money");
        Look("donation_box_with_coins");
        PressInteraction();
        RunUntil([&] { return Record()->GetResInt("money") > money; }, 3);
    }

    Ref<MapPageWidget> ReadTheMilestone(std::string_view milestoneId) {
        WalkUpTo(milestoneId);
        PressInteraction();
        RunUntil(IsOpen<UIMapWindow>, 3);
        RunFor(0.3f);
        EXPECT_EQ(RecordOf(milestoneId)->GetGameResInt("activated_milestone"), 1) << "reading lights it";
        return MireUI::GetWindow<UIMapWindow>()->MapPageWidget();
    }

    // With the keys an arrow lights a milestone to travel to and the next arrows walk them until the mark is lit, and
    // Return takes it; with the pad the stick leads the map's pointer onto it and the select button takes it.
    void ChooseOnTheMap(const Ref<MapPageWidget>& map, const Ref<UIMapMilestone>& mark) {
        if (!usesPad) {
            const KeyCode arrows[] = {KeyCode::RightArrow, KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::UpArrow};
            for (int press = 0; press < 8 && map->CurrentSelected() != mark; ++press) {
                PressKey(arrows[press % 4]);
                RunFor(0.1f);
            }
            ASSERT_EQ(map->CurrentSelected(), mark) << "the arrows light the mark";
            PressKey(KeyCode::Return);
            return;
        }
        const Ref<MapVirtualCursor> pointer = map->VirtualCursor();
        ASSERT_TRUE(pointer && pointer->GetSceneObject()->IsActiveInHierarchy()) << "the pad's pointer shows";
        for (int frame = 0; frame < 600 && map->CurrentSelected() != mark; ++frame) {
            const Vector3 toMark = mark->GetTransform()->Position() - pointer->CurrentPos();
            const Vector2 way{toMark.x, toMark.y};
            MoveLeftStick(way.Magnitude() > 0 ? way.Normalized() : Vector2{});
            Step();
        }
        MoveLeftStick({0, 0});
        ASSERT_EQ(map->CurrentSelected(), mark) << "the pointer rests on the mark";
        PressButton(PadButton::South);
    }

    static Ref<UIMapMilestone> MilestoneMark(const Ref<MapPageWidget>& map, std::string_view milestoneId) {
        const auto& marks = map->CreatedMilestones();
        return marks.Contains(milestoneId) ? Ref<UIMapMilestone>(marks[milestoneId]) : nullptr;
    }

    // Opens the picker from the cell and clicks the first offered cell of the item.
    void PickThrough(const Ref<UIItemCell>& opener, std::string_view itemId) {
        Choose(opener->GetSceneObject());
        RunUntil(IsOpen<UIMultiInventoryWindow>, 2);
        RunFor(0.3f);
        const Ref<UIMultiInventoryWindow> picker = MireUI::GetWindow<UIMultiInventoryWindow>();
        for (const Ref<InventoryWidget>& grid : picker->GetMultiInventoryWidget()->DrawnInventories()) {
            for (const Ref<UIItemCell>& cell : grid->Cells()) {
                const Ref<Item> shown = cell->DisplayingItem();
                if (shown && shown->id == itemId && cell->IsInteractable()) {
                    Choose(cell->GetSceneObject());
                    RunFor(0.3f);
                    return;
                }
            }
        }
        FAIL() << "the picker offers " << itemId;
    }

    void TakeFromTheAlchemistsCrate() {
        FollowWay({{7, -1.5f}, {4.8f, -1.5f}, {4.8f, -4.4f}});
        OpenTheAlchemistsCrate();
        Look("alchemists_crate");
        for (const char* itemId : {"red_mushroom", "marsh_herb", "faith"}) MoveAcross(itemId, "Content/Right/");
        EXPECT_EQ(Pockets("red_mushroom"), 6);
        EXPECT_EQ(Pockets("marsh_herb"), 4);
        EXPECT_EQ(Pockets("faith"), 6);
        LeaveTheWindow();
    }

    void OpenTheAlchemistsCrate() {
        WalkUpTo("alchemy_shelf");
        PressInteraction();
        RunUntil(IsOpen<UIChestWindow>, 2);
        RunFor(0.3f);
    }

    // A study is worked by hand until its result shows the runes learnt. The table is reached from the north, past
    // the crate and the table of the brews.
    void StudyAtTheSurveyTable(std::string_view itemId) {
        FollowWay({{Position().x, -4.4f}, {9.4f, -4.4f}});
        WalkUpTo("survey_table");
        PressInteraction();
        RunUntil(IsOpen<UIResourceBasedCraftWindow>, 3);
        RunFor(0.3f);
        const Ref<UIResourceBasedCraftWindow> survey = MireUI::GetWindow<UIResourceBasedCraftWindow>();
        PickThrough(survey->MainIngredient(), itemId);
        ASSERT_TRUE(survey->CraftButton()->Interactable()) << "the faith from the crate pays for the study";
        Look("survey_window");
        Press(survey->CraftButton()->GetSceneObject(), PadButton::West);
        RunFor(0.3f);
        const Ref<UISurveyResultWindow> result = MireUI::GetWindow<UISurveyResultWindow>();
        HoldWork();
        RunUntil([&] { return result->IsShown(); }, 30);
        ReleaseWork();
        RunFor(0.3f);
        Look("survey_result");
        Press(result->OkButton()->GetMireButton()->GetSceneObject(), PadButton::South);
        RunUntil([&] { return !result->IsShown() && HasControl(); }, 3);
    }

    static Ref<UIItemCell> CellIn(const Ref<MultiInventoryWidget>& side, std::string_view itemId) {
        for (const Ref<InventoryWidget>& grid : side->DrawnInventories()) {
            for (const Ref<UIItemCell>& cell : grid->Cells()) {
                const Ref<Item> shown = cell->DisplayingItem();
                if (shown && shown->id == itemId && cell->GetSceneObject()->IsActiveInHierarchy()) return cell;
            }
        }
        return nullptr;
    }

    // The right button moves one piece of a stack into the deal; with the pad, the item's move button on its cell.
    // A ware below the fold of the list is scrolled to first.
    void MoveOneIntoTheDeal(const Ref<MultiInventoryWidget>& side, std::string_view itemId) {
        const Ref<UIItemCell> cell = CellIn(side, itemId);
        ASSERT_TRUE(cell) << "the trade window has a cell of " << itemId;
        const Ref<UIVendorWindow> window = MireUI::GetWindow<UIVendorWindow>();
        UseInWindow(cell->GetSceneObject(), KeyCode::Mouse1, PadButton::West, window->GetGamepadNavigationController());
    }

    // The fishing line is pulled with the interaction key, or the pad's select button.
    void HoldThePull() { usesPad ? HoldButton(PadButton::South) : HoldKey(KeyCode::E); }
    void ReleaseThePull() { usesPad ? ReleaseButton(PadButton::South) : ReleaseKey(KeyCode::E); }

    Ref<PlayerFishingComponent> Fishing() { return Player()->FishingComponent(); }

    // Waits for the bite, strikes, then reels while the fish rests and gives line while it fights.
    void ReelInTheFish() {
        RunUntil(
            [&] {
                const Ref<FishingMiniGame> game = Fishing()->MiniGame();
                return game && game->CurrentStage() == FishingMiniGame::Stage::Biting;
            },
            12);
        HoldThePull();
        const Ref<FishingMiniGame> game = Fishing()->MiniGame();
        RunUntil([&] { return game->CurrentStage() == FishingMiniGame::Stage::PlayingWithFish; }, 2);
        Look("fishing");
        RunUntil(
            [&] {
                if (game->IsFishResisting() || game->tension > 70) {
                    ReleaseThePull();
                } else {
                    HoldThePull();
                }
                return !game->IsActive();
            },
            60);
        ReleaseThePull();
        RunUntil([] { return MireUI::GetWindow<UIFishingWindow>()->IsBaitSelectionVisible(); }, 5);
    }

    // What the pond gave, in the pockets or lying on the bank.
    static int Caught() {
        int count = Pockets("perch") + Pockets("carp");
        for (const Ref<DropData>& drop :
             MainGame::GetWorldData()->GetGameSceneDataById("RuinedTemple")->droppedItems.Items()) {
            if (drop->Id() == "perch" || drop->Id() == "carp") count += drop->GetItem()->Count();
        }
        return count;
    }

    // Reads the board; the first time its page on commerce comes first, and closing that opens the board. While the
    // board holds the village's money for goods, the first press hands that over instead.
    Ref<UIVendorOrdersWindow> ReadTheBoard() {
        WalkUpTo("town_chalk_board");
        const Ref<UITutorialWindow> tutorial = MireUI::GetWindow<UITutorialWindow>();
        const Ref<UIVendorOrdersWindow> window = MireUI::GetWindow<UIVendorOrdersWindow>();
        const auto opened = [&] { return tutorial->IsShown() || window->IsShown(); };
        if (BoardMoney() > 0) {
            const int money = Record()->GetResInt("money");
            PressInteraction();
            RunUntil([&] { return BoardMoney() == 0; }, 2);
            EXPECT_GT(Record()->GetResInt("money"), money) << "the board's money goes to the keeper";
            RunFor(0.5f);
        }
        PressInteraction();
        RunUntil(opened, 5);
        if (tutorial->IsShown()) {
            RunFor(0.3f);
            Look("commerce_page");
            LeaveTheWindow();
        }
        RunUntil([&] { return window->IsShown(); }, 5);
        RunFor(0.3f);
        return window->IsShown() ? window : nullptr;
    }

    static int BoardMoney() {
        return MainGame::GetWorldData()->GetWgoData(TownSystem::CHALK_BOARD_ID)->GetGameResInt("money");
    }

    static Ref<UIVendorOrderWidget> SlotCard(int index) {
        for (const Ref<UIVendorOrderWidget>& card : MireUI::GetWindow<UIVendorOrdersWindow>()->DrawnWidgets()) {
            if (card->GetSceneObject()->IsActiveSelf() && card->Data() && card->Data()->IndexInOrders == index)
                return card;
        }
        return nullptr;
    }

    static Ref<UIVendorOrderWidget> ListedCard(std::string_view orderId) {
        const Ref<UIVendorOrdersSelectionWindow> selection = MireUI::GetWindow<UIVendorOrdersSelectionWindow>();
        for (const Ref<UIVendorOrdersListWidget>& list : selection->DrawnListWidgets()) {
            for (const Ref<UIVendorOrderWidget>& card : list->DrawnOrders()) {
                if (card->Data()->VendorOrderData->id == orderId) return card;
            }
        }
        return nullptr;
    }

    // A card is pressed on its grey button, or on its green one once its order is done.
    void PressOrderCard(const Ref<UIVendorOrderWidget>& card) {
        ASSERT_TRUE(card);
        const Ref<MireButton> grey = card->BtnGrey();
        const bool greyShown = grey->GetSceneObject()->IsActiveSelf();
        Choose(greyShown ? grey->GetSceneObject() : card->GetTransform()->Find("BtnGreen")->GetSceneObject());
        RunFor(0.3f);
    }

    // The wood west of the yard, where the keeper fells his trees.
    static constexpr Vector2 WOOD_EDGE{-5, -0.5f};
    static constexpr Vector2 NORTH_OF_THE_YARD{2, 4.6f};

    // From the warehouse the keeper goes round the north of the yard's stations, which stand in a straight way.
    void GoBackToTheWood() { FollowWay({NORTH_OF_THE_YARD, WOOD_EDGE}); }

    void CarryALogToThePalette() {
        LiftALog();
        FollowWay({WOOD_EDGE, NORTH_OF_THE_YARD});
        WalkUpTo("town_palette");
        PressInteraction();
        RunFor(0.3f);
        EXPECT_FALSE(Record()->HasOverheadItem()) << "the log lies on the palette";
    }

    Vector3 chapelEntrance;
};

}  // namespace hollowmere
