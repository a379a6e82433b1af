// The pedlar's trade: what moves into the deal, what it costs and what settling it does.

#include "support/game/VendorPlayTest.h"

#include <utility>

#include "engine/input/KeyCode.h"
#include "engine/input/Pad.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/town/Trading.h"
#include "game/town/VendorSystem.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/UINotificator.h"
#include "game/ui/hud/notifications/UIBaseNotification.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/windows/inventory/InventoryHeaderWidget.h"
#include "game/ui/windows/inventory/InventoryWidget.h"
#include "game/ui/windows/inventory/MultiInventoryWidget.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIItemCountWindow.h"
#include "game/ui/windows/inventory/UIVendorWindow.h"
#include "game/ui/windows/menus/UIMultiAnswer.h"
#include "game/ui/windows/menus/answers/UIMultiAnswerOption.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/GalleryPlayTest.h"
#include "support/game/Localized.h"
#include "support/game/WindowParts.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

// The trade hushes the pick-up notices while it is open. A run that ends with the trade open leaves the next game
// with its notices told.
TEST_F(VendorPlayTest, AGameAfterARunEndedInTheTradeTellsItsPickUps) {
    ASSERT_TRUE(OpenThePedlarsWares());
    // Nothing closes the trade before this. UINotificator::isSilent is a static, so it outlives
    // the game torn down here, and a flag still raised would carry over into the next one.
    Shutdown();
    BootToMenu();
    StartNewGame();
    UINotificator::Instance()->HandleAddItems({New<Item>("wood", 3)});
    // The three wood arrive as one Item, so one notification is expected, not three. A count of 0
    // would be the sign that the notices are still hushed.
    EXPECT_EQ(UINotificator::Instance()->GetTransform()->GetComponentsInChildren<UIBaseNotification>().Count(), 1);
}

// Carrot seeds come in lots of four: asked how many, the count window says so beside the seeds, and its
// foot names the step its arrows take. Berries, sold one by one, say nothing of lots.
TEST_F(VendorPlayTest, TheCountWindowSaysWhenAWareComesInLotsAndItsFootNamesTheStep) {
    const Ref<PlayerData> keeper = MainGame::GetPlayerData();
    keeper->SetRes("money", 500);
    keeper->GetInventory()->AddItemToInventory(New<Item>("berries", 3));
    const Ref<UIVendorWindow> window = OpenThePedlarsWares();
    ASSERT_TRUE(window);
    const Ref<UIItemCountWindow> count = MireUI::GetWindow<UIItemCountWindow>();
    // The line is looked up afresh on each call, and a hidden one reads as "". Without the check
    // for being active, text kept from the seeds could pass for a line shown beside the berries.
    const auto lotLine = [&]() -> std::string {
        const Ref<SceneObject> lot = count->GetTransform()->Find("Frame/Content/Lot")->GetSceneObject();
        return lot->IsActiveInHierarchy() ? lot->GetComponent<TextLabel>()->Text() : "";
    };
    const auto tips = [&] { return count->GetTransform()->Find("Frame/Tips")->GetComponent<TextLabel>()->Text(); };

    const Ref<UIItemCell> seeds = CellShowing(window->VendorInventoryWidget(), "carrot_seed");
    ASSERT_TRUE(seeds);
    ClickAt(CenterOnScreen(seeds));
    RunFor(0.4f);
    ASSERT_TRUE(count->IsShown());
    EXPECT_EQ(count->ChosenCount(), 4);
    EXPECT_EQ(lotLine(), Format(MireLocBase::L("count_dialog_lot"), 4));
    // The search takes in the bracket that closes the key's name, so the figure has to stand right
    // after a key and not somewhere else in the foot.
    EXPECT_NE(tips().find("] +4"), std::string::npos) << tips();
    EXPECT_NE(tips().find("] -4"), std::string::npos) << tips();
    Screenshot("vendor-count-in-lots");
    // One press is one lot: the window opened at 4, so the choice goes to 8 and not to 5.
    PressKey(KeyCode::RightArrow);
    EXPECT_EQ(count->ChosenCount(), 8) << "the step the foot names";
    // The fast keys move three lots, the whole lots nearest ten, and the foot says so.
    EXPECT_NE(tips().find("] +12"), std::string::npos) << tips();
    EXPECT_NE(tips().find("] -12"), std::string::npos) << tips();
    // Ten pieces would be two and a half lots of four; the tie goes up to three, which makes the
    // fast step 12 and not 8. From 8 that leads to 20, and the same step down leads back to 8.
    PressKey(KeyCode::PageUp);
    EXPECT_EQ(count->ChosenCount(), 20);
    PressKey(KeyCode::PageDown);
    EXPECT_EQ(count->ChosenCount(), 8);
    // Backing out drops the choice. The wait lets the window go before the next click, because the
    // same window object is opened again for the berries and `count` is read for both wares.
    PressKey(KeyCode::Escape);
    RunFor(0.3f);

    const Ref<UIItemCell> berries = CellShowing(window->PlayerInventoryWidget(), "berries");
    ASSERT_TRUE(berries);
    ClickAt(CenterOnScreen(berries));
    RunFor(0.4f);
    ASSERT_TRUE(count->IsShown());
    EXPECT_EQ(lotLine(), "") << "berries come one by one";
    // With a step of one the foot shows the bare sign, with spaces where the figure would stand.
    EXPECT_NE(tips().find("] +  "), std::string::npos) << tips();
    EXPECT_EQ(tips().find("+4"), std::string::npos) << tips();
    // For single pieces the fast step is ten itself, and the foot names it although the pocket
    // holds just three berries.
    EXPECT_NE(tips().find("] +10"), std::string::npos) << tips();
    PressKey(KeyCode::Escape);
}

// One berry is set against one flour and one lot of seeds, and the deal is settled; then a second
// berry is offered and the window closed on it. The pedlar's money and flour are read before the
// first move, since goods leave their owner's stock as soon as they enter the deal and not when it
// is settled.
TEST_F(VendorPlayTest, ThePedlarsTradeMovesGoodsAndMoneyAsTheDealSaid) {
    const Ref<PlayerData> keeper = MainGame::GetPlayerData();
    keeper->SetRes("money", 500);
    keeper->GetInventory()->AddItemToInventory(New<Item>("berries", 3));
    const Ref<UIVendorWindow> window = OpenThePedlarsWares();
    ASSERT_TRUE(window);
    Screenshot("vendor-window-open");
    const Ref<Vendor> pedlar = Pedlar();
    const int pedlarMoney = pedlar->curMoney;
    const int flourInStock = pedlar->CurCount("flour");

    // A click on a stack of more than one opens the count picker; the right button moves one piece.
    const Ref<UIItemCell> berries = CellShowing(window->PlayerInventoryWidget(), "berries");
    ASSERT_TRUE(berries);
    ClickAt(CenterOnScreen(berries), KeyCode::Mouse1);
    RunFor(0.2f);
    const Ref<UIItemCell> flour = CellShowing(window->VendorInventoryWidget(), "flour");
    ASSERT_TRUE(flour);
    ClickAt(CenterOnScreen(flour), KeyCode::Mouse1);
    RunFor(0.2f);
    // Both sides are already one short with nothing settled: the berry (3 - 1 = 2) and the flour
    // lie in the baskets.
    EXPECT_EQ(Held("berries"), 2);
    EXPECT_EQ(pedlar->CurCount("flour"), flourInStock - 1);
    // This needs flour to spare. One piece is in the deal already, and the picker opens for a
    // stack of more than one, so the pedlar must have started with at least three.
    ClickAt(CenterOnScreen(flour));
    RunFor(0.2f);
    const Ref<UIItemCountWindow> picker = MireUI::GetWindow<UIItemCountWindow>();
    ASSERT_TRUE(picker);
    EXPECT_TRUE(picker->IsShown()) << "a click on the pedlar's flour opens no count picker";
    // The picker stands on top and takes the key. Had the trade got it, the deal would have been
    // cancelled and the flour would be back in stock, so the count of one less below tells the two
    // apart.
    PressKey(KeyCode::Escape);
    RunFor(0.2f);
    EXPECT_FALSE(picker->IsShown());
    EXPECT_TRUE(window->IsShown()) << "backing out of the picker closed the trade";
    EXPECT_EQ(pedlar->CurCount("flour"), flourInStock - 1);
    const Ref<TextLabel> price = window->SellDealInventoryWidget()->Cells()[0]->PriceLabel();
    ASSERT_TRUE(price);
    EXPECT_FALSE(price->Text().empty()) << "the offered berries show their price";
    Screenshot("vendor-window-deal");

    // Seeds come in fours.
    const Ref<UIItemCell> seeds = CellShowing(window->VendorInventoryWidget(), "carrot_seed");
    ASSERT_TRUE(seeds);
    // The same right click that moved a single flour moves a whole lot here.
    ClickAt(CenterOnScreen(seeds), KeyCode::Mouse1);
    RunFor(0.2f);
    EXPECT_EQ(window->BuyDealInventoryWidget()->ShownInventory()->Data()->GetTotalCountInInventory("carrot_seed"), 4);

    ASSERT_TRUE(window->ApplyDealBtn()->Interactable());
    ClickAt(CenterOnScreen(window->ApplyDealBtn()));
    RunFor(0.2f);
    EXPECT_EQ(Held("flour"), 1);
    EXPECT_EQ(Held("carrot_seed"), 4);
    // This is the net sum: the flour and four seeds less what the berry fetched. The pedlar must
    // gain exactly that much, so no money appears or is lost in settling.
    const int paid = 500 - keeper->GetResInt("money");
    EXPECT_GT(paid, 0);
    EXPECT_EQ(pedlar->curMoney, pedlarMoney + paid);
    EXPECT_FALSE(window->CancelDealBtn()->Interactable());

    // What lies in the baskets when the window closes goes back.
    ClickAt(CenterOnScreen(CellShowing(window->PlayerInventoryWidget(), "berries")), KeyCode::Mouse1);
    RunFor(0.2f);
    EXPECT_EQ(Held("berries"), 1);
    window->Close();
    RunFor(0.3f);
    // Two and not three: the berry from the settled deal is sold for good, and just the one still
    // in the basket comes back.
    EXPECT_EQ(Held("berries"), 2);
    // Closing the window has to lift the hush that the open trade put on the notices.
    EXPECT_FALSE(UINotificator::isSilent);
}

// The figure a text shows, its markup and icons left out; -1 when it shows none.
int ShownFigure(std::string_view text) {
    // Digits outside tags are joined into one number, so the text may show one figure at most:
    // "<b>12</b> of 30" would read as 1230. Signs and points are dropped as well: "-45" reads as
    // 45 and "0.6" as 6.
    std::string digits;
    bool inTag = false;
    for (const char letter : text) {
        if (letter == '<') inTag = true;
        if (!inTag && letter >= '0' && letter <= '9') digits += letter;
        if (letter == '>') inTag = false;
    }
    // std::stoi throws on an empty string, hence the early -1. No shown figure can be mistaken for
    // it, since a minus sign is never collected.
    return digits.empty() ? -1 : std::stoi(digits);
}

// The pedlar's planks grow dearer as his pile shrinks. The count window's total for eight of them is what the deal
// then asks and what settling it takes from the purse, though each plank on the list reads less.
TEST_F(VendorPlayTest, EightPlanksCostWhatTheCountWindowsTotalSaid) {
    const Ref<PlayerData> keeper = MainGame::GetPlayerData();
    keeper->SetRes("money", 500);
    // The tier is raised before the window opens, so that the planks are among the wares on sale
    // when the list is drawn.
    Pedlar()->ForceLevelUp();
    const Ref<UIVendorWindow> window = OpenThePedlarsWares();
    ASSERT_TRUE(window);
    const Ref<UIItemCell> planks = CellShowing(window->VendorInventoryWidget(), "plank");
    ASSERT_TRUE(planks) << "the pedlar's second tier sells planks";
    const int listedPrice = ShownFigure(planks->PriceLabel()->Text());
    ClickAt(CenterOnScreen(planks));
    RunFor(0.4f);
    const Ref<UIItemCountWindow> count = MireUI::GetWindow<UIItemCountWindow>();
    ASSERT_TRUE(count->IsShown());
    const auto shownTotal = [&] {
        return ShownFigure(count->GetTransform()->Find("Frame/Content/Price")->GetComponent<TextLabel>()->Text());
    };
    EXPECT_EQ(shownTotal(), listedPrice) << "one plank costs what the list says";
    // The choice starts at one plank and each press adds one, so seven presses make eight.
    for (int press = 0; press < 7; ++press) PressKey(KeyCode::RightArrow);
    ASSERT_EQ(count->ChosenCount(), 8);
    // The total is held against the deal's balance and the purse, not against eight times the
    // listed price, because each further plank costs more than the one before.
    const int total = shownTotal();
    Screenshot("vendor-eight-planks-total");
    // Return accepts the choice and puts all eight into the deal in one go, where Escape would
    // have dropped it.
    PressKey(KeyCode::Return);
    RunFor(0.3f);
    ASSERT_FALSE(count->IsShown());
    EXPECT_EQ(window->BuyDealInventoryWidget()->ShownInventory()->Data()->GetTotalCountInInventory("plank"), 8);
    const Ref<Transform> balance = window->GetTransform()->Find("Frame/Content/Deal/Balance/Label");
    ASSERT_TRUE(balance);
    // ShownFigure leaves out a minus sign, so the balance matches the total whether or not it is
    // written as a debt.
    EXPECT_EQ(ShownFigure(balance->GetComponent<TextLabel>()->Text()), total) << "the deal asks the same";
    ASSERT_TRUE(window->ApplyDealBtn()->Interactable());
    ClickAt(CenterOnScreen(window->ApplyDealBtn()));
    RunFor(0.2f);
    EXPECT_EQ(Held("plank"), 8);
    EXPECT_EQ(500 - keeper->GetResInt("money"), total) << "the purse paid what the count window showed";
}

// Escape means two things here. With goods in the deal it sends them back and leaves the window
// open; with the deal empty it closes the window. The test therefore presses it twice and checks
// stock and window after the first press, when the flour must have gone from one less back to its
// old count.
TEST_F(VendorPlayTest, BackCancelsAnOpenDealAndClosesAnEmptyOne) {
    MainGame::GetPlayerData()->SetRes("money", 500);
    const Ref<UIVendorWindow> window = OpenThePedlarsWares();
    ASSERT_TRUE(window);
    const int flourInStock = Pedlar()->CurCount("flour");
    ClickAt(CenterOnScreen(CellShowing(window->VendorInventoryWidget(), "flour")), KeyCode::Mouse1);
    RunFor(0.2f);
    ASSERT_EQ(Pedlar()->CurCount("flour"), flourInStock - 1);

    PressKey(KeyCode::Escape);
    RunFor(0.2f);
    EXPECT_TRUE(window->IsShown());
    EXPECT_EQ(Pedlar()->CurCount("flour"), flourInStock);
    PressKey(KeyCode::Escape);
    RunFor(0.2f);
    EXPECT_FALSE(window->IsShown());
}

// The pad's move button sells the focused pocket stack a piece at a time, and its accept button closes the deal.
TEST_F(VendorPlayTest, ThePadMovesGoodsIntoTheDealAndAcceptsIt) {
    const Ref<PlayerData> keeper = MainGame::GetPlayerData();
    // Whatever a new game puts in the pockets is cleared first, which leaves the berries as the
    // one stack there.
    keeper->GetInventory()->Data()->GetInventory().Clear();
    keeper->GetInventory()->AddItemToInventory(New<Item>("berries", 3));
    const Ref<UIVendorWindow> window = OpenThePedlarsWares();
    ASSERT_TRUE(window);
    ConnectPad();
    RunFor(0.2f);
    const Ref<UIItemCell> berries = CellShowing(window->PlayerInventoryWidget(), "berries");
    ASSERT_TRUE(berries);
    // The focus is set straight on the berries, so the test does not depend on how the stick or
    // the cross would travel between cells.
    window->GetGamepadNavigationController()->SetFocusedItem(berries->GetGamepadNavigationItem());
    PressButton(PadButton::West);
    RunFor(0.1f);
    EXPECT_EQ(Held("berries"), 2);
    SetDrawing(Drawing::On);
    Screenshot("vendor-window-pad");
    SetDrawing(Drawing::Skipped);
    // The money is read after the berry went into the deal, so a rise can come from the accept
    // button alone.
    const int money = keeper->GetResInt("money");
    PressButton(PadButton::North);
    RunFor(0.2f);
    EXPECT_GT(keeper->GetResInt("money"), money);
    EXPECT_TRUE(window->SellDealInventoryWidget()->ShownInventory()->Data()->IsInventoryEmpty());
    window->Close();
    // The pad is taken away again so that it does not stay connected after the test.
    DisconnectPad();
}

// A cell drawn red, or a deal that will not close, says in words why: the pedlar does not buy an axe, a keeper
// with one coin cannot pay for flour. The ware's bubble stands from the first rest of the pointer on it.
TEST_F(VendorPlayTest, ARefusedWareOrDealSaysWhyFromTheFirstHover) {
    const Ref<PlayerData> keeper = MainGame::GetPlayerData();
    keeper->SetRes("money", 1);
    keeper->GetInventory()->AddItemToInventory(New<Item>("axe", 1));
    const Ref<UIVendorWindow> window = OpenThePedlarsWares();
    ASSERT_TRUE(window);

    const Ref<UIItemCell> axe = CellShowing(window->PlayerInventoryWidget(), "axe");
    ASSERT_TRUE(axe);
    HoverOver(axe);
    ASSERT_TRUE(TooltipStandsAt(axe)) << "the first rest of the pointer shows the bubble";
    EXPECT_TRUE(TooltipSays(Localized("trade_why_not_bought"))) << Strings::Join(" | ", ShownTooltipLines());
    Screenshot("vendor-refused-pocket");

    const Ref<UIItemCell> flour = CellShowing(window->VendorInventoryWidget(), "flour");
    ASSERT_TRUE(flour);
    HoverOver(flour);
    ASSERT_TRUE(TooltipStandsAt(flour));
    EXPECT_FALSE(TooltipSays(Localized("trade_why_not_sold"))) << "a ware on sale gives no reason";
    // Flour he can't pay for still goes into the deal. The refusal comes at the settling, as a
    // button that can't be pressed and a line that gives the reason.
    ClickAt(CenterOnScreen(flour), KeyCode::Mouse1);
    RunFor(0.2f);
    ASSERT_FALSE(window->ApplyDealBtn()->Interactable());
    const Ref<SceneObject> refusal = FindShown("Refusal");
    ASSERT_TRUE(refusal) << "the deal that can't close says why";
    EXPECT_EQ(refusal->GetComponent<TextLabel>()->Text(), Localized("trade_why_no_money"));
    Screenshot("vendor-refused-deal");

    // The purse is filled from outside the window, so the flour is taken out of the basket and put
    // in again, which has the deal worked out anew against 500.
    keeper->SetRes("money", 500);
    ClickAt(CenterOnScreen(window->BuyDealInventoryWidget()->Cells()[0]), KeyCode::Mouse1);
    ClickAt(CenterOnScreen(flour), KeyCode::Mouse1);
    RunFor(0.2f);
    EXPECT_TRUE(window->ApplyDealBtn()->Interactable());
    EXPECT_FALSE(FindShown("Refusal")) << "a deal that can close shows no reason";
    window->Close();
}

// The wares of a later tier and seeds too few for a pack say why they can't be taken.
TEST_F(VendorPlayTest, WaresOfALaterTierAndTooFewSeedsSayWhy) {
    const Ref<UIVendorWindow> window = OpenThePedlarsWares();
    ASSERT_TRUE(window);
    const Ref<Vendor> pedlar = Pedlar();
    const List<Ref<InventoryWidget>> grids = window->VendorInventoryWidget()->DrawnInventories();
    ASSERT_GE(grids.Count(), 2) << "the pedlar shows his better wares";
    Ref<UIItemCell> later;
    // The first filled cell is kept: once `later` is set, `!later` turns the others down.
    for (const Ref<UIItemCell>& cell : grids[1]->Cells()) {
        if (cell->DisplayingItem() && !cell->DisplayingItem()->IsEmpty() && !later) later = cell;
    }
    ASSERT_TRUE(later);
    // The cell may lie below the visible part of the list, where the pointer could not rest on it.
    ScrollTheWaresDownTo(window, later);
    HoverOver(later);
    ASSERT_TRUE(TooltipStandsAt(later));
    EXPECT_TRUE(TooltipSays(Localized("trade_why_later_tier"))) << Strings::Join(" | ", ShownTooltipLines());
    Screenshot("vendor-refused-later-tier");

    // All but two seeds are taken, fewer than the lot of four: from a stock of 12, ten go. The
    // window is then closed and opened again, so that its cells are drawn from the smaller stock.
    pedlar->inventory->RemoveItemById("carrot_seed", pedlar->CurCount("carrot_seed") - 2);
    window->Close();
    const Ref<UIVendorWindow> again = OpenThePedlarsWares();
    ASSERT_TRUE(again);
    const Ref<UIItemCell> seeds = CellShowing(again->VendorInventoryWidget(), "carrot_seed");
    ASSERT_TRUE(seeds);
    ScrollTheWaresDownTo(again, seeds);
    HoverOver(seeds);
    ASSERT_TRUE(TooltipStandsAt(seeds));
    EXPECT_TRUE(TooltipSays(Localized("trade_why_seed_pack"))) << Strings::Join(" | ", ShownTooltipLines());
    again->Close();
}

// The village pays happiness for what it likes, and shows how much is left this week.
TEST_F(VendorPlayTest, TheVillageShowsTheHappinessADealEarns) {
    const Ref<PlayerData> keeper = MainGame::GetPlayerData();
    keeper->GetInventory()->AddItemToInventory(New<Item>("plank", 6));
    Trading::ShowVendorWindow("village", {});
    const Ref<UIVendorWindow> window = MireUI::GetWindow<UIVendorWindow>();
    RunFor(0.3f);
    ASSERT_TRUE(window->IsShown());
    const Ref<UIItemCell> planks = CellShowing(window->PlayerInventoryWidget(), "plank");
    ASSERT_TRUE(planks);
    // Each right click moves one plank, so it takes six to offer them all.
    for (int piece = 0; piece < 6; ++piece) {
        ClickAt(CenterOnScreen(planks), KeyCode::Mouse1);
        RunFor(0.1f);
    }
    ASSERT_TRUE(window->HappinessResultLabel()->GetSceneObject()->IsActiveInHierarchy());
    // Six planks earn 0.6, which comes to 0.1 apiece. The text is searched as it stands because
    // ShownFigure would lose the point and read 6.
    EXPECT_NE(window->HappinessResultLabel()->Text().find("0.6"), std::string::npos)
        << window->HappinessResultLabel()->Text();
    Screenshot("vendor-window-village");
    window->Close();
}

}  // namespace
}  // namespace hollowmere
