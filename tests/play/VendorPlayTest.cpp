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

class VendorPlayTest : public YardPlayTest {
protected:
    Ref<UIVendorWindow> OpenThePedlarsWares() {
        const Ref<Wgo> pedlar = ViewOf("pedlar");
        if (!pedlar) return nullptr;
        WalkUpTo(pedlar);
        PressKey(KeyCode::E);
        RunUntil([] { return UIMultiAnswer::IsShowing() && UIMultiAnswer::Shown().First()->IsInteractable(); }, 15);
        const List<Ref<UIMultiAnswerOption>> answers = UIMultiAnswer::Shown().First()->AnswerOptions();
        for (const Ref<UIMultiAnswerOption>& answer : answers) {
            if (answer->AnswerId() == "pedlar_offer_trade") ClickInView(answer->GetSceneObject());
        }
        const Ref<UIVendorWindow> window = MireUI::GetWindow<UIVendorWindow>();
        RunUntil([window] { return window->IsShown(); }, 5);
        RunFor(0.3f);
        return window->IsShown() ? window : nullptr;
    }

    // The stick walks him up to the pedlar from the south, A talks, and the d-pad and A pick the trade.
    Ref<UIVendorWindow> OpenThePedlarsWaresByPad() {
        const Ref<Wgo> pedlar = ViewOf("pedlar");
        if (!pedlar) return nullptr;
        player->SetPosition(pedlar->Data()->Position() + Vector3(0, 0, -1.3f), true, true);
        RunFor(0.4f);
        MoveLeftStick({0, 1});
        RunFor(0.6f);
        MoveLeftStick({0, 0});
        RunFor(0.2f);
        PressButton(PadButton::South);
        RunUntil([] { return UIMultiAnswer::IsShowing() && UIMultiAnswer::Shown().First()->IsInteractable(); }, 15);
        // "Just passing by." comes first, "Show me your wares." under it.
        PressButton(PadButton::Down);
        RunFor(0.2f);
        PressButton(PadButton::South);
        const Ref<UIVendorWindow> window = MireUI::GetWindow<UIVendorWindow>();
        RunUntil([window] { return window->IsShown(); }, 5);
        RunFor(0.3f);
        return window->IsShown() ? window : nullptr;
    }

    static Ref<UIItemCell> CellShowing(const Ref<MultiInventoryWidget>& side, std::string_view itemId) {
        for (const Ref<InventoryWidget>& grid : side->DrawnInventories()) {
            for (const Ref<UIItemCell>& cell : grid->Cells()) {
                const Ref<Item> shown = cell->DisplayingItem();
                if (shown && shown->id == itemId && cell->GetSceneObject()->IsActiveInHierarchy()) return cell;
            }
        }
        return nullptr;
    }

    // The pointer comes to rest on the cell, as a player's hand does, and is not pressed.
    void HoverOver(const Ref<UIItemCell>& cell) {
        MoveMouse(CenterOnScreen(cell));
        Step(3);
    }

    // Turns the wheel over the wares, a notch at a time, until the cell stands whole in the list.
    void ScrollTheWaresDownTo(const Ref<UIVendorWindow>& window, const Ref<UIItemCell>& cell) {
        const Ref<RectTransform> list =
            RectTransform::Of(window->VendorInventoryWidget()->GetTransform()->Find("List/Viewport")->GetSceneObject());
        MoveMouse(CenterOnScreen(list));
        for (int notch = 0; notch < 30; ++notch) {
            Canvas::ForceUpdateCanvases();
            const Rect shown = list->WorldRect();
            const Rect wanted = cell->GetRectTransform()->WorldRect();
            if (wanted.YMin() >= shown.YMin() && wanted.YMax() <= shown.YMax()) break;
            TurnWheel(-1);
            Step(2);
        }
        RunFor(0.5f);
    }

    static bool TooltipStandsAt(const Ref<UIItemCell>& cell) {
        return UITooltip::Instance() && UITooltip::Instance()->GetSceneObject()->IsActiveInHierarchy() &&
               UITooltip::IsTooltipShowingAtTarget(cell->GetRectTransform());
    }

    static std::string Foot() {
        const Ref<SceneObject> tips = FindShown("Tips");
        return tips ? tips->GetComponent<TextLabel>()->Text() : std::string();
    }

    static Ref<Vendor> Pedlar() { return MainGame::Instance()->GetGameSave()->vendorSystem->GetVendor("pedlar"); }

    static int Held(std::string_view itemId) {
        return MainGame::GetPlayerData()->GetInventory()->Data()->GetTotalCountInInventory(itemId);
    }
};

// Without a mouse: the trade opens with a ware of the pockets lit, the first arrow key moves on, and H settles the deal
// the keys put together.
TEST_F(VendorPlayTest, TheKeysMoveTheTradesFocusAndItsOwnKeyAcceptsTheDeal) {
    const Ref<PlayerData> keeper = MainGame::GetPlayerData();
    keeper->SetRes("money", 500);
    keeper->GetInventory()->AddItemToInventory(New<Item>("berries", 1));
    const Ref<UIVendorWindow> window = OpenThePedlarsWares();
    ASSERT_TRUE(window);
    const Ref<GamepadNavigationController> navigation = window->GetGamepadNavigationController();
    const Ref<GamepadNavigationItem> first = navigation->FocusedItem();
    ASSERT_TRUE(first) << "the trade opens lit";
    EXPECT_TRUE(first->GetTransform()->IsChildOf(window->PlayerInventoryWidget()->GetTransform())) << "on the pockets";
    const Ref<UIItemCell> firstCell = first->GetSceneObject()->GetComponent<UIItemCell>();
    EXPECT_TRUE(firstCell && firstCell->DisplayingItem() && !firstCell->DisplayingItem()->IsEmpty());
    PressKey(KeyCode::RightArrow);
    RunFor(0.3f);
    EXPECT_TRUE(navigation->FocusedItem());
    EXPECT_NE(navigation->FocusedItem(), first);

    const Ref<UIItemCell> flour = CellShowing(window->VendorInventoryWidget(), "flour");
    ASSERT_TRUE(flour);
    ClickAt(CenterOnScreen(flour), KeyCode::Mouse1);
    RunFor(0.3f);
    const std::string foot = FindShown("Tips")->GetComponent<TextLabel>()->Text();
    EXPECT_NE(foot.find("[H] "), std::string::npos) << foot;
    Screenshot("vendor-window-keys");
    const int flourBefore = keeper->GetInventory()->Data()->GetTotalCountInInventory("flour");
    PressKey(KeyCode::H);
    RunFor(0.3f);
    EXPECT_EQ(keeper->GetInventory()->Data()->GetTotalCountInInventory("flour"), flourBefore + 1);
}

// With nothing lit, the first arrow lights a cell with something in it: the first Right the wares on the right, the
// first Down the pockets, or the wares while the pockets are empty. With the pointer resting on a ware, that ware looks
// lit, so the first arrow moves on from it as it would from the keys' light; and one cell looks lit, as the resting
// pointer's hover and its tooltip give way to the keys. Each ware the keys reach explains itself, and the explanation
// goes once the keys reach an empty cell or a button of the deal.
TEST_F(VendorPlayTest, TheFirstKeyLightsAWareOnItsSideAndTheRestingPointersHoverAndTooltipGiveWay) {
    const Ref<Inventory> pockets = MainGame::GetPlayerData()->GetInventory();
    pockets->Data()->GetInventory().Clear();
    const Ref<UIVendorWindow> window = OpenThePedlarsWares();
    ASSERT_TRUE(window);
    const Ref<GamepadNavigationController> navigation = window->GetGamepadNavigationController();
    const Ref<UIItemCell> flour = CellShowing(window->VendorInventoryWidget(), "flour");
    ASSERT_TRUE(flour);
    const auto litCell = [&] {
        const Ref<GamepadNavigationItem> lit = navigation->FocusedItem();
        return lit ? lit->GetSceneObject()->GetComponent<UIItemCell>() : nullptr;
    };
    // Where the key goes from the flour when the keys light it.
    const auto beyondTheFlour = [&](KeyCode key) {
        navigation->Enable(false);
        navigation->SetFocusedItem(flour->GetComponent<GamepadNavigationItem>());
        PressKey(key);
        const Ref<UIItemCell> reached = litCell();
        navigation->Disable();
        return reached;
    };

    const struct {
        KeyCode firstKey;
        bool pocketsHoldBerries;
        bool pointerOnTheFlour;
        bool lightsAWare;
    } cases[] = {{KeyCode::RightArrow, false, false, true}, {KeyCode::DownArrow, false, false, true},
                 {KeyCode::RightArrow, true, true, true},   {KeyCode::DownArrow, true, true, true},
                 {KeyCode::RightArrow, true, false, true},  {KeyCode::DownArrow, true, false, false}};
    // The last case leaves the light on the berries, for the walk through the pockets below.
    for (const auto& [firstKey, pocketsHoldBerries, pointerOnTheFlour, lightsAWare] : cases) {
        SCOPED_TRACE(Format("{} with berries in the pockets: {}, the pointer on the flour: {}", firstKey,
                            pocketsHoldBerries, pointerOnTheFlour));
        if (pocketsHoldBerries && !CellShowing(window->PlayerInventoryWidget(), "berries")) {
            pockets->AddItemToInventory(New<Item>("berries", 1));
            window->RedrawLite();
        }
        const Ref<UIItemCell> expected = pointerOnTheFlour ? beyondTheFlour(firstKey) : nullptr;
        navigation->Disable();
        MoveMouse(CenterOnScreen(window->VendorInventoryWidget()));
        HoverOver(flour);
        RunFor(0.5f);
        ASSERT_TRUE(TooltipStandsAt(flour));
        if (!pointerOnTheFlour) MoveMouse({1, 1});
        RunFor(0.3f);
        PressKey(firstKey);
        RunFor(0.3f);
        const Ref<UIItemCell> lit = litCell();
        ASSERT_TRUE(lit) << "the first key lights a cell";
        EXPECT_EQ(lit->GetTransform()->IsChildOf(window->VendorInventoryWidget()->GetTransform()), lightsAWare);
        EXPECT_NE(lit, flour);
        if (pointerOnTheFlour) {
            EXPECT_EQ(lit, expected) << "the first key moves on from the ware the pointer lights";
        } else {
            EXPECT_TRUE(lit->DisplayingItem() && !lit->DisplayingItem()->IsEmpty()) << "one with something in it";
        }
        EXPECT_FALSE(flour->IsHovered()) << "the ware under the resting pointer no longer looks lit";
        EXPECT_FALSE(TooltipStandsAt(flour));
        if (lit->DisplayingItem() && !lit->DisplayingItem()->IsEmpty()) {
            EXPECT_TRUE(TooltipStandsAt(lit)) << "the lit cell explains itself";
        }
    }
    Screenshot("trade_first_key_lights_the_first_ware");

    const auto tooltipShown = [] {
        return UITooltip::Instance() && UITooltip::Instance()->GetSceneObject()->IsActiveInHierarchy();
    };
    bool sawAnEmptyCell = false;
    for (int press = 0; press < 12 && !sawAnEmptyCell; ++press) {
        PressKey(KeyCode::RightArrow);
        RunFor(0.3f);
        const Ref<UIItemCell> lit = litCell();
        sawAnEmptyCell = lit && (!lit->DisplayingItem() || lit->DisplayingItem()->IsEmpty());
    }
    ASSERT_TRUE(sawAnEmptyCell) << "Right reaches the empty pockets beside the berries";
    EXPECT_FALSE(tooltipShown()) << "an empty cell has nothing to explain";

    const auto dealIsLit = [&] {
        const Ref<Transform> lit = navigation->FocusedItem()->GetTransform();
        return lit->IsChildOf(window->ApplyDealBtn()->GetTransform()) ||
               lit->IsChildOf(window->CancelDealBtn()->GetTransform());
    };
    for (int press = 0; press < 12 && !dealIsLit(); ++press) PressKey(KeyCode::DownArrow);
    ASSERT_TRUE(dealIsLit()) << "Down reaches the deal's buttons under the baskets";
    RunFor(0.3f);
    EXPECT_FALSE(tooltipShown()) << "no ware's explanation stays over the deal's buttons";
}

// The trade takes the whole screen: its foot, with the key that settles the deal, must still find room under it.
// The trade hushes the pick-up notices while it is open. A run that ends with the trade open leaves the next game
// with its notices told.
TEST_F(VendorPlayTest, AGameAfterARunEndedInTheTradeTellsItsPickUps) {
    ASSERT_TRUE(OpenThePedlarsWares());
    Shutdown();
    BootToMenu();
    StartNewGame();
    UINotificator::Instance()->HandleAddItems({New<Item>("wood", 3)});
    EXPECT_EQ(UINotificator::Instance()->GetTransform()->GetComponentsInChildren<UIBaseNotification>().Count(), 1);
}

TEST_F(VendorPlayTest, TheFootOfTheTradeStandsUnderItsFrameAtEverySize) {
    MainGame::GetPlayerData()->SetRes("money", 500);
    const Ref<UIVendorWindow> window = OpenThePedlarsWares();
    ASSERT_TRUE(window);
    PressKey(KeyCode::DownArrow);
    ClickAt(CenterOnScreen(CellShowing(window->VendorInventoryWidget(), "flour")), KeyCode::Mouse1);
    for (const auto& [width, height] : {std::pair{800, 600}, {1280, 720}, {1920, 1080}}) {
        ApplyScreenSize(width, height);
        const std::string size = Format("{0}x{1}", width, height);
        ExpectTheFootUnderTheFrame(window, height, size);
        Screenshot("vendor-foot-" + size);
    }
}

// Both sides of the trade hold six columns of cells; each cell, the last column's right border included, lies inside
// the visible part of its list at a wide and at a small screen.
TEST_F(VendorPlayTest, EveryCellOfBothSidesLiesWholeInsideItsListAtEverySize) {
    const Ref<UIVendorWindow> window = OpenThePedlarsWares();
    ASSERT_TRUE(window);
    for (const auto& [width, height] : {std::pair{1280, 720}, {800, 600}}) {
        ApplyScreenSize(width, height);
        RunFor(0.3f);
        Canvas::ForceUpdateCanvases();
        const std::string size = Format("{0}x{1}", width, height);
        for (const Ref<MultiInventoryWidget>& side :
             {window->PlayerInventoryWidget(), window->VendorInventoryWidget()}) {
            const Rect shown =
                RectTransform::Of(side->GetTransform()->Find("List/Viewport")->GetSceneObject())->WorldRect();
            int cellsChecked = 0;
            for (const Ref<InventoryWidget>& grid : side->DrawnInventories()) {
                for (const Ref<UIItemCell>& cell : grid->Cells()) {
                    if (!cell->GetSceneObject()->IsActiveInHierarchy()) continue;
                    const Rect drawn = cell->GetRectTransform()->WorldRect();
                    EXPECT_GE(drawn.XMin(), shown.XMin()) << size << ": a cell at " << drawn.ToString()
                                                          << " sticks out left of its list at " << shown.ToString();
                    EXPECT_LE(drawn.XMax(), shown.XMax()) << size << ": a cell at " << drawn.ToString()
                                                          << " is cut by its list's right edge at " << shown.ToString();
                    ++cellsChecked;
                }
            }
            EXPECT_GE(cellsChecked, 6) << size << ": a side shows a whole row of cells";
        }
        Screenshot("vendor-columns-" + size);
    }
}

// The top of the picture that a cell draws, its sprite fitted into the icon's rect.
float DrawnPictureTop(const Ref<UIItemCell>& cell) {
    const Rect area = cell->Icon()->GetRectTransform()->WorldRect();
    const Ref<Sprite> sprite = cell->Icon()->ShownSprite();
    if (!sprite || sprite->Size().y <= 0) return area.YMax();
    const float aspect = sprite->Size().x / sprite->Size().y;
    const float drawnHeight = Math::Min(area.height, area.width / aspect);
    return area.Center().y + drawnHeight / 2;
}

// Where the lines of a cell's price end, under the top of the cell.
float PriceTextBottom(const Ref<UIItemCell>& cell) {
    const Ref<TextLabel> price = cell->PriceLabel();
    const Ref<RectTransform> rect = price->GetRectTransform();
    return rect->WorldRect().YMax() - rect->TransformVector({0, price->PreferredHeight(), 0}).y;
}

// Each ware's price reads above its picture, on both sides of the trade, at a small and at a wide screen.
TEST_F(VendorPlayTest, EveryPriceStandsAboveThePictureOfItsWare) {
    const Ref<UIVendorWindow> window = OpenThePedlarsWares();
    ASSERT_TRUE(window);
    for (const auto& [width, height] : {std::pair{800, 600}, {1280, 720}}) {
        ApplyScreenSize(width, height);
        RunFor(0.3f);
        Canvas::ForceUpdateCanvases();
        const std::string size = Format("{0}x{1}", width, height);
        int pricesChecked = 0;
        for (const Ref<MultiInventoryWidget>& side :
             {window->PlayerInventoryWidget(), window->VendorInventoryWidget()}) {
            for (const Ref<InventoryWidget>& grid : side->DrawnInventories()) {
                for (const Ref<UIItemCell>& cell : grid->Cells()) {
                    const Ref<TextLabel> price = cell->PriceLabel();
                    if (!cell->GetSceneObject()->IsActiveInHierarchy() || !price || price->Text().empty()) continue;
                    const Ref<Item> ware = cell->DisplayingItem();
                    EXPECT_LE(DrawnPictureTop(cell), PriceTextBottom(cell) + 0.5f)
                        << size << ": the price of " << (ware ? ware->ToString() : "?") << " covers its picture";
                    ++pricesChecked;
                }
            }
        }
        EXPECT_GE(pricesChecked, 12) << size << ": both sides show priced wares";
        Screenshot("vendor-prices-" + size);
    }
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
    EXPECT_NE(tips().find("] +4"), std::string::npos) << tips();
    EXPECT_NE(tips().find("] -4"), std::string::npos) << tips();
    Screenshot("vendor-count-in-lots");
    PressKey(KeyCode::RightArrow);
    EXPECT_EQ(count->ChosenCount(), 8) << "the step the foot names";
    // The fast keys move three lots, the whole lots nearest ten, and the foot says so.
    EXPECT_NE(tips().find("] +12"), std::string::npos) << tips();
    EXPECT_NE(tips().find("] -12"), std::string::npos) << tips();
    PressKey(KeyCode::PageUp);
    EXPECT_EQ(count->ChosenCount(), 20);
    PressKey(KeyCode::PageDown);
    EXPECT_EQ(count->ChosenCount(), 8);
    PressKey(KeyCode::Escape);
    RunFor(0.3f);

    const Ref<UIItemCell> berries = CellShowing(window->PlayerInventoryWidget(), "berries");
    ASSERT_TRUE(berries);
    ClickAt(CenterOnScreen(berries));
    RunFor(0.4f);
    ASSERT_TRUE(count->IsShown());
    EXPECT_EQ(lotLine(), "") << "berries come one by one";
    EXPECT_NE(tips().find("] +  "), std::string::npos) << tips();
    EXPECT_EQ(tips().find("+4"), std::string::npos) << tips();
    EXPECT_NE(tips().find("] +10"), std::string::npos) << tips();
    PressKey(KeyCode::Escape);
}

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
    EXPECT_EQ(Held("berries"), 2);
    EXPECT_EQ(pedlar->CurCount("flour"), flourInStock - 1);
    ClickAt(CenterOnScreen(flour));
    RunFor(0.2f);
    const Ref<UIItemCountWindow> picker = MireUI::GetWindow<UIItemCountWindow>();
    ASSERT_TRUE(picker);
    EXPECT_TRUE(picker->IsShown()) << "a click on the pedlar's flour opens no count picker";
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
    ClickAt(CenterOnScreen(seeds), KeyCode::Mouse1);
    RunFor(0.2f);
    EXPECT_EQ(window->BuyDealInventoryWidget()->ShownInventory()->Data()->GetTotalCountInInventory("carrot_seed"), 4);

    ASSERT_TRUE(window->ApplyDealBtn()->Interactable());
    ClickAt(CenterOnScreen(window->ApplyDealBtn()));
    RunFor(0.2f);
    EXPECT_EQ(Held("flour"), 1);
    EXPECT_EQ(Held("carrot_seed"), 4);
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
    EXPECT_EQ(Held("berries"), 2);
    EXPECT_FALSE(UINotificator::isSilent);
}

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
    keeper->GetInventory()->Data()->GetInventory().Clear();
    keeper->GetInventory()->AddItemToInventory(New<Item>("berries", 3));
    const Ref<UIVendorWindow> window = OpenThePedlarsWares();
    ASSERT_TRUE(window);
    ConnectPad();
    RunFor(0.2f);
    const Ref<UIItemCell> berries = CellShowing(window->PlayerInventoryWidget(), "berries");
    ASSERT_TRUE(berries);
    window->GetGamepadNavigationController()->SetFocusedItem(berries->GetGamepadNavigationItem());
    PressButton(PadButton::West);
    RunFor(0.1f);
    EXPECT_EQ(Held("berries"), 2);
    SetDrawing(Drawing::On);
    Screenshot("vendor-window-pad");
    SetDrawing(Drawing::Skipped);
    const int money = keeper->GetResInt("money");
    PressButton(PadButton::North);
    RunFor(0.2f);
    EXPECT_GT(keeper->GetResInt("money"), money);
    EXPECT_TRUE(window->SellDealInventoryWidget()->ShownInventory()->Data()->IsInventoryEmpty());
    window->Close();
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
    ClickAt(CenterOnScreen(flour), KeyCode::Mouse1);
    RunFor(0.2f);
    ASSERT_FALSE(window->ApplyDealBtn()->Interactable());
    const Ref<SceneObject> refusal = FindShown("Refusal");
    ASSERT_TRUE(refusal) << "the deal that can't close says why";
    EXPECT_EQ(refusal->GetComponent<TextLabel>()->Text(), Localized("trade_why_no_money"));
    Screenshot("vendor-refused-deal");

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
    for (const Ref<UIItemCell>& cell : grids[1]->Cells()) {
        if (cell->DisplayingItem() && !cell->DisplayingItem()->IsEmpty() && !later) later = cell;
    }
    ASSERT_TRUE(later);
    ScrollTheWaresDownTo(window, later);
    HoverOver(later);
    ASSERT_TRUE(TooltipStandsAt(later));
    EXPECT_TRUE(TooltipSays(Localized("trade_why_later_tier"))) << Strings::Join(" | ", ShownTooltipLines());
    Screenshot("vendor-refused-later-tier");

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

// At the keys the foot names Return, the move key and Escape for the lit pocket stack, as the pad's foot names its
// buttons; once the deal holds something Escape puts it back.
TEST_F(VendorPlayTest, TheKeysFootNamesEveryKeyOfTheLitWare) {
    const Ref<PlayerData> keeper = MainGame::GetPlayerData();
    keeper->SetRes("money", 500);
    keeper->GetInventory()->Data()->GetInventory().Clear();
    keeper->GetInventory()->AddItemToInventory(New<Item>("berries", 3));
    const Ref<UIVendorWindow> window = OpenThePedlarsWares();
    ASSERT_TRUE(window);
    MoveMouse({1, 1});  // off the wares, so that the first key lights the berries
    PressKey(KeyCode::DownArrow);
    RunFor(0.2f);
    std::string foot = Foot();
    for (const char* tip : {"tip_select", "tip_item_action", "tip_back"}) {
        EXPECT_NE(foot.find(Localized(tip)), std::string::npos) << tip << " in " << foot;
    }
    PressKey(KeyCode::G);
    RunFor(0.2f);
    foot = Foot();
    for (const char* tip : {"tip_accept", "tip_cancel"}) {
        EXPECT_NE(foot.find(Localized(tip)), std::string::npos) << tip << " in " << foot;
    }
    Screenshot("vendor-keys-foot");
    window->Close();
}

// With the pad alone: the stick walks the keeper to the pedlar, A talks and picks the trade, and the d-pad walks the
// wares. Each ware explains itself as the focus lands on it, one that can't be taken says why, and the foot offers
// the pad's buttons for the lit ware as the chest's does.
TEST_F(VendorPlayTest, ThePadWalksTheWaresAndEachExplainsItselfAsTheFocusLandsOnIt) {
    MainGame::GetPlayerData()->GetInventory()->AddItemToInventory(New<Item>("axe", 1));
    ConnectPad();
    const Ref<UIVendorWindow> window = OpenThePedlarsWaresByPad();
    ASSERT_TRUE(window);
    const List<std::string> reasons = {Localized("trade_why_not_bought"), Localized("trade_why_not_sold"),
                                       Localized("trade_why_later_tier"), Localized("trade_why_seed_pack")};
    int explained = 0;
    int refused = 0;
    const auto lookAtTheLitWare = [&](PadButton step) {
        SCOPED_TRACE(Format("after {0}", step));
        const Ref<GamepadNavigationItem> lit = window->GetGamepadNavigationController()->FocusedItem();
        const Ref<UIItemCell> cell = lit ? lit->GetComponent<UIItemCell>() : nullptr;
        if (!cell || !cell->DisplayingItem() || cell->DisplayingItem()->IsEmpty()) return;
        const std::string what = cell->DisplayingItem()->id;
        if (!TooltipStandsAt(cell)) {
            ADD_FAILURE() << what << " lit by the pad shows no tooltip";
            return;
        }
        ++explained;
        const bool takes = Foot().find("pad_a") != std::string::npos;
        const bool saysWhy = reasons.Any([](const std::string& reason) { return TooltipSays(reason); });
        EXPECT_EQ(saysWhy, !takes) << what << ": " << Strings::Join(" | ", ShownTooltipLines()) << " foot " << Foot();
        if (!takes) ++refused;
        if (takes) {
            for (const char* button : {"pad_x", "pad_b"}) EXPECT_NE(Foot().find(button), std::string::npos) << Foot();
        }
    };
    lookAtTheLitWare(PadButton::South);
    // Along the pockets to the wares' right edge, down to the first row of the better wares and along it.
    for (const auto& [button, presses] :
         {std::pair{PadButton::Right, 14}, {PadButton::Down, 4}, {PadButton::Left, 5}}) {
        for (int press = 0; press < presses; ++press) {
            PressButton(button);
            Step(3);
            lookAtTheLitWare(button);
        }
    }
    // Low on the screen, the first of the better wares has no room below: its tooltip stands beside it, clear of the
    // grid's header above.
    const Ref<UIItemCell> nails = CellShowing(window->VendorInventoryWidget(), "nails");
    ASSERT_TRUE(nails && TooltipStandsAt(nails));
    const Ref<InventoryHeaderWidget> header =
        nails->GetComponentInParent<InventoryWidget>()->GetInventoryHeaderWidget();
    EXPECT_FALSE(UITooltip::Instance()->RootTransform()->WorldRect().Overlaps(RectTransform::Of(header)->WorldRect()));
    EXPECT_GE(explained, 12);
    EXPECT_GE(refused, 6) << "the axe he doesn't buy, the carp he doesn't sell, the better wares not yet for sale";
    SetDrawing(Drawing::On);
    Screenshot("vendor-pad-later-tier");
    window->Close();
    DisconnectPad();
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
    for (int piece = 0; piece < 6; ++piece) {
        ClickAt(CenterOnScreen(planks), KeyCode::Mouse1);
        RunFor(0.1f);
    }
    ASSERT_TRUE(window->HappinessResultLabel()->GetSceneObject()->IsActiveInHierarchy());
    EXPECT_NE(window->HappinessResultLabel()->Text().find("0.6"), std::string::npos)
        << window->HappinessResultLabel()->Text();
    Screenshot("vendor-window-village");
    window->Close();
}

// The pointer rests on the flour while the keys light the berries in the pockets and offer them through the count
// window. Once it closes, the tooltip is the lit berries', not the flour's over the "You offer" header; moved on, the
// pointer shows the ware it comes to.
TEST_F(VendorPlayTest, AfterTheCountWindowTheTooltipFollowsTheKeysAndNotTheRestingPointer) {
    const Ref<PlayerData> keeper = MainGame::GetPlayerData();
    keeper->SetRes("money", 500);
    keeper->GetInventory()->Data()->GetInventory().Clear();
    keeper->GetInventory()->AddItemToInventory(New<Item>("berries", 3));
    const Ref<UIVendorWindow> window = OpenThePedlarsWares();
    ASSERT_TRUE(window);
    const Ref<UIItemCell> flour = CellShowing(window->VendorInventoryWidget(), "flour");
    ASSERT_TRUE(flour);
    HoverOver(flour);
    ASSERT_TRUE(TooltipStandsAt(flour));
    const auto litWare = [&] {
        const Ref<GamepadNavigationItem> lit = window->GetGamepadNavigationController()->FocusedItem();
        return lit ? lit->GetComponent<UIItemCell>() : nullptr;
    };
    // The keys start from the flour under the pointer, and walk left to the berries in the pockets.
    const Ref<UIItemCell> berries = CellShowing(window->PlayerInventoryWidget(), "berries");
    ASSERT_TRUE(berries);
    for (int press = 0; press < 12 && litWare() != berries; ++press) PressKey(KeyCode::LeftArrow);
    RunFor(0.2f);
    ASSERT_EQ(litWare(), berries);
    PressKey(KeyCode::Return);
    RunFor(0.4f);
    ASSERT_TRUE(MireUI::GetWindow<UIItemCountWindow>()->IsShown()) << "three berries ask how many";
    PressKey(KeyCode::Return);
    RunFor(0.6f);
    ASSERT_FALSE(MireUI::GetWindow<UIItemCountWindow>()->IsShown());
    ASSERT_EQ(litWare(), berries);
    EXPECT_FALSE(TooltipStandsAt(flour)) << "the resting pointer's ware came back";
    EXPECT_TRUE(TooltipStandsAt(berries)) << "the lit ware shows its tooltip";
    Screenshot("vendor-tooltip-after-the-count-window");

    const Ref<UIItemCell> ore = CellShowing(window->VendorInventoryWidget(), "iron_ore");
    ASSERT_TRUE(ore);
    HoverOver(ore);
    EXPECT_TRUE(TooltipStandsAt(ore)) << "the pointer moved on leads again";
    window->Close();
}

// A ware put into the deal redraws the grids; the keys still keep to the sides as they stand: Down from the bottom of
// what the keeper takes lights Deal beneath it, not a ware of the pedlar's. A right click puts the ware in; the keys
// then start from it as from their own light.
TEST_F(VendorPlayTest, AfterAWareIsTakenDownFromTheDealsCellsLightsDeal) {
    MainGame::GetPlayerData()->SetRes("money", 500);
    const Ref<UIVendorWindow> window = OpenThePedlarsWares();
    ASSERT_TRUE(window);
    const Ref<GamepadNavigationController> navigation = window->GetGamepadNavigationController();
    const Ref<UIItemCell> flour = CellShowing(window->VendorInventoryWidget(), "flour");
    ASSERT_TRUE(flour);
    const auto lit = [&] { return navigation->FocusedItem(); };
    const auto isIn = [&](const Ref<Component>& part) {
        return lit() && lit()->GetTransform()->IsChildOf(part->GetTransform());
    };
    ClickAt(CenterOnScreen(flour), KeyCode::Mouse1);
    RunFor(0.3f);
    const auto showsFlour = [](const Ref<UIItemCell>& cell) {
        return cell->DisplayingItem() && cell->DisplayingItem()->id == "flour";
    };
    ASSERT_TRUE(window->BuyDealInventoryWidget()->Cells().Any(showsFlour)) << "the flour is in the deal";

    const auto inTheDeal = [&] {
        return isIn(window->SellDealInventoryWidget()) || isIn(window->BuyDealInventoryWidget());
    };
    for (int press = 0; press < 4 && !inTheDeal(); ++press) PressKey(KeyCode::LeftArrow);
    ASSERT_TRUE(inTheDeal()) << "Left from the wares lights the deal's cells";
    for (int press = 0; press < 6 && inTheDeal(); ++press) PressKey(KeyCode::DownArrow);
    EXPECT_TRUE(isIn(window->ApplyDealBtn())) << "lit: " << (lit() ? lit()->GetSceneObject()->Name() : "nothing");
    EXPECT_FALSE(isIn(window->VendorInventoryWidget()));
}

}  // namespace
}  // namespace hollowmere
