// The pedlar's trade by keys and pad: where the light goes, what the foot names, which tooltip shows.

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
#include "support/game/VendorPlayTest.h"
#include "support/game/WindowParts.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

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
