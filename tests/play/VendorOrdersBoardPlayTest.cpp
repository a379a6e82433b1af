/*
 * Plays the vendor orders board with simulated keys, mouse and pad, then compares what the windows
 * draw with what the save's vendor system holds. Each test opens the board through ReadTheBoard
 * and stops there if it gets null. The traders' lists are reached in two ways that behave
 * differently: from a free place, where choosing a card puts its order into that slot, or by the
 * traders key, where cards can only be looked at. Input takes effect over game time, so presses
 * and clicks are followed by a short run before anything is checked. The tests with a language
 * parameter repeat the tooltip checks per language, and measure at two screen sizes whether a
 * tooltip hides other cards.
 */
#include <set>

#include "engine/core/text/Strings.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Pad.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/gameflow/GameSettings.h"
#include "game/gameflow/MainGame.h"
#include "game/localization/MireLoc.h"
#include "game/localization/MireLocBase.h"
#include "game/mods/ModsBootstrap.h"
#include "game/player/PlayerData.h"
#include "game/progression/AchievementsSystem.h"
#include "game/saves/GameSave.h"
#include "game/town/TownSystem.h"
#include "game/town/VendorSystem.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/windows/inventory/UIVendorOrderWidget.h"
#include "game/ui/windows/inventory/UIVendorOrdersSelectionWindow.h"
#include "game/ui/windows/inventory/UIVendorOrdersWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"
#include "game/ui/windows/menus/tutorials/UITutorialWindow.h"
#include "game/world/objects/Wgo.h"
#include "support/game/Localized.h"
#include "support/game/RightToLeftPack.h"
#include "support/game/WindowParts.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

// Holds no state of its own: the helpers fetch windows, cards and orders from the running game at
// each call, so a test sees the current ones after a redraw or a reopened window. A Ref kept in a
// test's local is not refreshed that way.
class VendorOrdersBoardPlayTest : public YardPlayTest {
protected:
    // Reads the board by its script, the way a keeper does; the first time the commerce page comes first.
    Ref<UIVendorOrdersWindow> ReadTheBoard() {
        // Null comes back both when the board is not in the yard and when its window fails to open
        // in time, so callers must assert on the result before using it.
        const Ref<Wgo> board = ViewOf("town_chalk_board");
        if (!board) return nullptr;
        WalkUpTo(board);
        PressKey(KeyCode::E);
        const Ref<UITutorialWindow> tutorial = MireUI::GetWindow<UITutorialWindow>();
        const Ref<UIVendorOrdersWindow> window = Board();
        // Either window ends the wait, because only a first reading brings the tutorial. Waiting
        // for the board alone would use up the five seconds behind an open tutorial, and waiting
        // for the tutorial alone would do so on a later reading.
        RunUntil([&] { return tutorial->IsShown() || window->IsShown(); }, 5);
        if (tutorial->IsShown()) {
            RunFor(0.3f);
            tutorial->Close();
        }
        // When the tutorial came first, the board only shows after it closes, so this second wait
        // is the one that counts. On a later reading the condition already holds.
        RunUntil([&] { return window->IsShown(); }, 5);
        RunFor(0.3f);
        return window->IsShown() ? window : nullptr;
    }

    // Hands back the window whether or not it is shown, so it can be asked for IsShown before
    // opening and after closing.
    static Ref<UIVendorOrdersWindow> Board() { return MireUI::GetWindow<UIVendorOrdersWindow>(); }
    static Ref<UIVendorOrdersSelectionWindow> Selection() { return MireUI::GetWindow<UIVendorOrdersSelectionWindow>(); }
    static std::string HintLine() {
        // A missing hint node gives an empty text instead of a crash; a search for a phrase in it
        // then fails with the test's own message.
        const Ref<Transform> hint = Selection()->GetTransform()->Find("Frame/Content/Hint");
        return hint ? hint->GetComponent<TextLabel>()->Text() : std::string();
    }
    static Ref<VendorSystem> Vendors() { return MainGame::Instance()->GetGameSave()->vendorSystem; }

    // Keeps the order in which the window drew its widgets, which lets the first test use a
    // position in this list as a slot number. Only the card's own active flag is looked at, not
    // that of its parents.
    static List<Ref<UIVendorOrderWidget>> ShownCards(const Ref<UIVendorOrdersWindow>& window) {
        List<Ref<UIVendorOrderWidget>> shown;
        for (const Ref<UIVendorOrderWidget>& card : window->DrawnWidgets()) {
            if (card->GetSceneObject()->IsActiveSelf()) shown.Add(card);
        }
        return shown;
    }

    // Searches the lists of all traders and returns the first card with this id, or null. Cards
    // are not filtered by visibility, and each one passed on the way must already carry an order,
    // since its data is read unchecked.
    static Ref<UIVendorOrderWidget> ListedCard(std::string_view orderId) {
        for (const Ref<UIVendorOrdersListWidget>& list : Selection()->DrawnListWidgets()) {
            for (const Ref<UIVendorOrderWidget>& card : list->DrawnOrders()) {
                if (card->Data()->VendorOrderData->id == orderId) return card;
            }
        }
        return nullptr;
    }

    // The slot's card on the board, once drawn.
    static Ref<UIVendorOrderWidget> Slot(int index) {
        // Matches on the slot number in the card's data and not on its position, so hidden cards
        // or cards without data cannot shift the result. Call it again after a change instead of
        // keeping the card.
        for (const Ref<UIVendorOrderWidget>& card : ShownCards(Board())) {
            if (card->Data() && card->Data()->IndexInOrders == index) return card;
        }
        return nullptr;
    }

    // Clicks on the screen where the button stands and does not call its handler, so a card that
    // refuses input can be pressed too: the tests do so and then check that nothing happened. The
    // grey button is hit if its object is active, otherwise the green one. The card must not be
    // null.
    void Press(const Ref<UIVendorOrderWidget>& card) {
        ClickAt(CenterOnScreen(card->BtnGrey()->GetSceneObject()->IsActiveSelf() ? card->BtnGrey() : GreenOf(card)));
        RunFor(0.3f);
    }

    static Ref<MireButton> GreenOf(const Ref<UIVendorOrderWidget>& card) {
        return card->GetTransform()->Find("BtnGreen")->GetComponent<MireButton>();
    }

    // Reads the save's side of a slot, not the drawn card. An empty slot gives null; the index
    // itself is not checked, so it must lie within the current orders.
    static Ref<VendorOrderData> SlottedOrder(int slot) { return Vendors()->GetCurrentOrders()[slot].first; }

    // Right through the traders' lists, as a keyboard player browses them, until the order's card is lit.
    bool LightTheListedCard(std::string_view orderId) {
        // The light is tested before Right is pressed, so an order that is lit already costs no
        // key press. The limit of 16 steps turns an order that cannot be reached into false
        // instead of an endless walk.
        for (int step = 0; step < 16; ++step) {
            const Ref<GamepadNavigationItem> lit = Selection()->GetGamepadNavigationController()->FocusedItem();
            // The light may rest on something that is no order card, or on nothing. Both give a
            // null card and the walk simply goes on.
            const Ref<UIVendorOrderWidget> card = lit ? lit->GetComponentInParent<UIVendorOrderWidget>() : nullptr;
            if (card && card->Data() && card->Data()->VendorOrderData && card->Data()->VendorOrderData->id == orderId)
                return true;
            PressKey(KeyCode::RightArrow);
            RunFor(0.2f);
        }
        return false;
    }
};

TEST_F(VendorOrdersBoardPlayTest, TheBoardTakesAnOrderIntoASlotAndPaysItsRewardOnceFinished) {
    // Asserted apart from ReadTheBoard, whose null would not tell a missing board from a window
    // that failed to open.
    ASSERT_TRUE(ViewOf("town_chalk_board")) << "the board stands by the pedlar's cart";
    WalkUpTo(ViewOf("town_chalk_board"));
    Screenshot("vendor-orders-board-in-the-yard");
    const Ref<UIVendorOrdersWindow> window = ReadTheBoard();
    ASSERT_TRUE(window);
    const Ref<PlayerData> keeper = MainGame::GetPlayerData();
    EXPECT_EQ(keeper->GetResInt("chalk_board_enabled"), 1) << "closing the commerce page opens the board";
    EXPECT_TRUE(keeper->interactedWithChalkBoardOnce);

    // A new town has two open slots; the other three wait for 40, 60 and 100 people.
    const List<Ref<UIVendorOrderWidget>> cards = ShownCards(window);
    // Must be fatal, since the lines below index up to card 4.
    ASSERT_EQ(cards.Count(), 5);
    EXPECT_TRUE(cards[0]->Data()->IsEmpty && !cards[0]->Data()->IsPopulationLocked);
    EXPECT_TRUE(cards[1]->Data()->IsEmpty && !cards[1]->Data()->IsPopulationLocked);
    for (int slot = 2; slot < 5; ++slot) {
        EXPECT_TRUE(cards[slot]->Data()->IsPopulationLocked) << slot;
        // Thresholds are indexed by slot like the cards, so the card for slot 2 has to ask for the
        // number at index 2, with no offset for the two slots that start open.
        EXPECT_EQ(cards[slot]->Data()->PopulationRequired, VendorSystem::SlotQualityThresholds[slot]);
    }
    Screenshot("vendor-orders-board");

    Press(Slot(0));
    ASSERT_TRUE(Selection()->IsShown());
    const Ref<UIVendorOrderWidget> locked = ListedCard("planks_for_the_chapel");
    ASSERT_TRUE(locked);
    Screenshot("vendor-orders-selection");
    // The click lands on a card that is drawn but not to be had. A pick closes the lists, so their
    // staying open is the sign that it was refused.
    Press(locked);
    EXPECT_TRUE(Selection()->IsShown()) << "an order of a higher tier than the village's cannot be picked";

    Press(ListedCard("flour_every_week"));
    EXPECT_FALSE(Selection()->IsShown());
    // The order is asserted first because the next line reads its id.
    ASSERT_TRUE(SlottedOrder(0));
    EXPECT_EQ(SlottedOrder(0)->id, "flour_every_week");
    EXPECT_EQ(Slot(0)->Data()->VendorOrderData, SlottedOrder(0));
    MoveMouse(CenterOnScreen(Slot(0)));
    RunFor(0.4f);
    EXPECT_TRUE(TooltipSays(Localized("flour_d"))) << testing::PrintToString(ShownTooltipTexts());
    EXPECT_TRUE(TooltipSays(Localized("ui_vendor_order_renewable_mark"))) << "the arrows of a weekly order";

    // The slot's order is no longer on offer for the other slot.
    Press(Slot(1));
    ASSERT_TRUE(Selection()->IsShown());
    // The lists were opened for slot 1 here, so cards can be picked in general; the flour's button
    // is off because slot 0 holds that order.
    EXPECT_FALSE(ListedCard("flour_every_week")->BtnGrey()->Interactable());
    Selection()->Close();
    RunFor(0.3f);
    EXPECT_TRUE(SlottedOrder(1) == nullptr) << "closing without a pick leaves the slot free";

    // The vendors fill it from the warehouse overnight; the board then pays out its happiness.
    const Ref<VendorOrderData> flour = SlottedOrder(0);
    // The night is not played: the state is set directly on the order held by the save. The open
    // window is then redrawn by hand, so that the card is up to date before its tooltip is read.
    flour->SetState(VendorOrderState::Finished);
    window->Redraw();
    RunFor(0.1f);
    MoveMouse(CenterOnScreen(Slot(0)));
    RunFor(0.4f);
    // Named for the keys too: the card is taken with the key that the window's foot names.
    EXPECT_TRUE(TooltipSays(MireLocBase::L("ui_vendor_order_done_mark", "[Enter]")))
        << "the tick is explained: " << testing::PrintToString(ShownTooltipTexts());
    EXPECT_TRUE(TooltipSays("[Enter]")) << "with its key";
    const Ref<AchievementsSystem> achievements = AchievementsSystem::Instance();
    // Both values are read before the payout, because the checks below are about the increase by
    // one and not about totals, which depend on what the save brought along.
    const int ordersDone = achievements->GetCountProgress("ach_orders_25");
    const float happiness = keeper->GetRes("happiness");
    Press(Slot(0));
    // Paying out leaves two separate marks: the state returns to Default with a count of 0, so the
    // order can be filled again, while isFinishedThisWeek stays set, and the slot is emptied on
    // the card and in the save alike.
    EXPECT_TRUE(flour->isFinishedThisWeek);
    EXPECT_EQ(flour->state, VendorOrderState::Default) << "a renewable order comes back";
    EXPECT_EQ(flour->count, 0);
    EXPECT_TRUE(Slot(0)->Data()->IsEmpty);
    EXPECT_TRUE(Vendors()->currentOrders[0].IsEmpty());
    EXPECT_EQ(achievements->GetCountProgress("ach_orders_25"), ordersDone + 1);
    EXPECT_TRUE(achievements->IsCompleted("ach_first_town_order"));
    // The happiness arrives some time after the click, unlike the order's state, which is checked
    // at once. The wait ends at the first rise, and the next line then makes sure that the rise
    // was exactly one point.
    RunUntil([&] { return keeper->GetRes("happiness") > happiness; }, 5);
    EXPECT_EQ(keeper->GetRes("happiness"), happiness + 1) << "the flour's one point flies home";

    // Done this week, it waits for the weekly reset.
    Press(Slot(0));
    ASSERT_TRUE(Selection()->IsShown());
    Press(ListedCard("flour_every_week"));
    // Open lists mean the pick was refused, although slot 0 is free again and the flour is no
    // longer on the board.
    EXPECT_TRUE(Selection()->IsShown());
    MoveMouse(CenterOnScreen(ListedCard("flour_every_week")));
    RunFor(0.4f);
    EXPECT_TRUE(TooltipSays(Localized("ui_vendor_order_done_this_week")));
    // The lists lie over the board, so they are closed first.
    Selection()->Close();
    RunFor(0.2f);
    window->Close();
}

// The traders' lists show a filled order's tick too, but pay nothing: the lit card says where its reward
// is taken while it waits on the board, and once paid, that it is done, rather than offering a reward that no key
// there gives.
TEST_F(VendorOrdersBoardPlayTest, AFilledOrderInTheTradersListsSaysWhereItsRewardIsOrThatItIsPaid) {
    const Ref<UIVendorOrdersWindow> window = ReadTheBoard();
    ASSERT_TRUE(window);
    Press(Slot(0));
    ASSERT_TRUE(Selection()->IsShown());
    Press(ListedCard("logs_for_the_hearths"));
    ASSERT_TRUE(SlottedOrder(0));
    // Kept for the whole test, because after the payout the slot is empty and SlottedOrder(0)
    // would no longer lead to this order.
    const Ref<VendorOrderData> logs = SlottedOrder(0);
    ASSERT_EQ(logs->id, "logs_for_the_hearths");
    // The warehouse's palettes fill it overnight.
    logs->SetState(VendorOrderState::Finished);
    window->Redraw();
    RunFor(0.1f);

    // The same text is used both ways: it must be missing in the lists and present on the board.
    // The check on the board shows that the text is spelled as the game shows it, so its absence
    // elsewhere means something.
    const std::string rewardHere = MireLocBase::L("ui_vendor_order_done_mark", "[Enter]");
    // Starts and ends with the board in front and the lists closed, which is what allows it to run
    // twice: once with the reward still waiting, once after it was paid.
    const auto expectTheTradersCardSays = [&](std::string_view textId, std::string_view why) {
        PressKey(KeyCode::H);
        RunFor(0.5f);
        EXPECT_TRUE(Selection()->IsShown()) << "the traders key opens the lists";
        // A failed ASSERT returns from the lambda only, not from the test. The lists would then
        // still be open when the test goes on, so later failures may follow from this one.
        ASSERT_TRUE(LightTheListedCard("logs_for_the_hearths")) << "Right reaches the order in the lists";
        const std::string shown = Strings::Join(" | ", ShownTooltipTexts());
        EXPECT_FALSE(TooltipSays(rewardHere)) << "no reward is taken in the lists: " << shown;
        EXPECT_TRUE(TooltipSays(Localized(textId))) << why << ": " << shown;
        PressKey(KeyCode::Return);
        RunFor(0.3f);
        // Holds in both runs, so this order keeps the state Finished even after its reward was
        // paid. The renewable flour of the first test differs: its state goes back to Default.
        EXPECT_EQ(logs->state, VendorOrderState::Finished) << "Return in the lists pays nothing";
        PressKey(KeyCode::Escape);
        RunFor(0.3f);
        EXPECT_FALSE(Selection()->IsShown());
    };
    expectTheTradersCardSays("ui_vendor_order_done_on_board", "waiting on the board, it sends him there");

    // Taken after the first visit to the lists, so the rise measured below can only be counted
    // from the Return pressed on the board.
    const float happiness = MainGame::GetPlayerData()->GetRes("happiness");
    MoveMouse(CenterOnScreen(Slot(0)));
    RunFor(0.4f);
    EXPECT_TRUE(TooltipSays(rewardHere)) << "on the board the card pays";
    PressKey(KeyCode::Return);
    RunUntil([&] { return MainGame::GetPlayerData()->GetRes("happiness") > happiness; }, 5);
    EXPECT_EQ(MainGame::GetPlayerData()->GetRes("happiness"), happiness + 1) << "Return on the card takes the reward";
    ASSERT_TRUE(Vendors()->currentOrders[0].IsEmpty()) << "the paid order leaves the board";
    expectTheTradersCardSays("ui_vendor_order_done_paid", "paid and not wanted again, it says so");
    window->Close();
}

TEST_F(VendorOrdersBoardPlayTest, ALockedBoardOnlyShowsAndTheTradersButtonOnlyBrowses) {
    const Ref<UIVendorOrdersWindow> window = ReadTheBoard();
    ASSERT_TRUE(window);
    // Has to come after ReadTheBoard, since reading the commerce page sets this value to 1. The
    // redraw then brings the open window in line with the changed value.
    MainGame::GetPlayerData()->SetRes("chalk_board_enabled", 0);
    window->Redraw();
    RunFor(0.2f);
    EXPECT_FALSE(Slot(0)->BtnGrey()->Interactable());
    Press(Slot(0));
    EXPECT_FALSE(Selection()->IsShown());
    Screenshot("vendor-orders-board-locked");

    // Opens the board again before leaving, and so shows that Escape closes the board itself when
    // no lists lie over it.
    MainGame::GetPlayerData()->SetRes("chalk_board_enabled", 1);
    window->Redraw();
    RunFor(0.2f);
    PressKey(KeyCode::Escape);
    RunFor(0.2f);
    EXPECT_FALSE(window->IsShown());
}

TEST_F(VendorOrdersBoardPlayTest, ALockedPlaceSaysWhatOpensItUnderThePointer) {
    // The pointer lies somewhere before the board opens, so that moving it onto the place is a move of the mouse.
    MoveMouse({2, 2});
    const Ref<UIVendorOrdersWindow> window = ReadTheBoard();
    ASSERT_TRUE(window);
    Ref<UIVendorOrderWidget> locked;
    for (const Ref<UIVendorOrderWidget>& card : ShownCards(window)) {
        // There is no break, so the last locked place is the one that is kept. In a new game slots
        // 2, 3 and 4 are locked, which makes it slot 4.
        if (card->Data() && card->Data()->IsPopulationLocked) locked = card;
    }
    ASSERT_TRUE(locked) << "a new game's board has places still to open";
    MoveMouse(CenterOnScreen(locked->BtnGrey()));
    Step(2);
    // The pointer is over the button, but the tooltip is attached to the whole card, so the card's
    // rectangle is the target to ask for.
    EXPECT_TRUE(UITooltip::IsTooltipShowingAtTarget(locked->GetRectTransform()));
    Screenshot("vendor-orders-locked-place-tooltip");
}

// Once the commerce page has been read the board takes orders, and its words say how, not that it is closed.
TEST_F(VendorOrdersBoardPlayTest, AnOpenBoardsFreePlaceAndItsTradersSayHowToTakeAnOrder) {
    const Ref<UIVendorOrdersWindow> window = ReadTheBoard();
    ASSERT_TRUE(window);
    const Ref<UIVendorOrderWidget> free = Slot(0);
    ASSERT_TRUE(free && free->Data()->IsEmpty);
    MoveMouse(CenterOnScreen(free->BtnGrey()));
    Step(2);
    EXPECT_TRUE(UITooltip::IsTooltipShowingAtTarget(free->GetRectTransform())) << "the + explains itself";
    Screenshot("vendor-orders-free-place-tooltip");

    Press(free);
    ASSERT_TRUE(Selection()->IsShown());
    // Both lines are built with the same icon, so they differ only in their wording and can be
    // compared with a label's text as a whole.
    const std::string closedLine = MireLocBase::L("ui_order_possible_days", UIExtensions::FontIcon("day_pride"));
    const std::string openLine = MireLocBase::L("ui_order_possible_days_open", UIExtensions::FontIcon("day_pride"));
    const List<Ref<TextLabel>> labels = Selection()->GetComponentsInChildren<TextLabel>();
    const auto shows = [&](const std::string& text) {
        return labels.Any([&](const Ref<TextLabel>& label) {
            // A label counts only if it and all its parents are active; a text sitting in a hidden
            // part of the window is not shown to the player.
            return label->GetSceneObject()->IsActiveInHierarchy() && label->Text() == text;
        });
    };
    EXPECT_FALSE(shows(closedLine)) << "orders are taken here now";
    EXPECT_TRUE(shows(openLine));
    Screenshot("vendor-orders-selection-open-line");
    Press(ListedCard("flour_every_week"));
    EXPECT_TRUE(SlottedOrder(0));
}

// Picking for a free place, the foot names Return on an order it takes and leaves it out on one that waits for a
// higher tier or that the other place holds already, whose tooltip says why.
TEST_F(VendorOrdersBoardPlayTest, TheTradersFootNamesReturnOnlyOnAnOrderItTakesAndOnARefusedOneReturnSaysWhy) {
    const Ref<UIVendorOrdersWindow> window = ReadTheBoard();
    ASSERT_TRUE(window);
    PressKey(KeyCode::Return);
    RunFor(0.5f);
    ASSERT_TRUE(Selection()->IsShown()) << "Return on the lit free place opens the traders";
    ASSERT_TRUE(LightTheListedCard("flour_every_week"));
    PressKey(KeyCode::Return);
    RunFor(0.5f);
    ASSERT_FALSE(Selection()->IsShown());
    ASSERT_TRUE(SlottedOrder(0) && SlottedOrder(0)->id == "flour_every_week") << "the first place holds the flour";
    // After the pick the light is back on the first place, so a single Right brings it to the
    // second. That place is free, which is why Return opens the lists for picking again.
    PressKey(KeyCode::RightArrow);
    PressKey(KeyCode::Return);
    RunFor(0.5f);
    ASSERT_TRUE(Selection()->IsShown()) << "Return on the second free place opens the traders";
    const std::string pickLine = Localized("ui_order_possible_days_open");
    // The text holds a placeholder that is filled in on screen, so only the part before the first
    // '%' can be looked for. Without a '%', find gives npos and substr keeps the whole text.
    EXPECT_NE(HintLine().find(pickLine.substr(0, pickLine.find('%'))), std::string::npos)
        << "picking for a free place says how: " << HintLine();
    const auto footNamesReturn = [&] {
        // No foot, or a foot without tips, counts as not naming Return. On a card that can be
        // taken this fails the check, so a missing foot does not go unnoticed.
        const Ref<MireButtonTipsStr> foot = Selection()->ButtonTips();
        if (!foot || !foot->CachedTips()) return false;
        return foot->CachedTips()->Any([](const MireGameKeyTip& tip) {
            return tip.ToString().find(Localized("tip_select")) != std::string::npos;
        });
    };
    // Return on an order it refuses takes nothing and says why, where it was pressed.
    const auto returnSaysWhy = [&](const Ref<UIVendorOrderWidget>& card, const std::string& why) {
        // Walking onto a card can raise its tooltip as well. Hiding it first makes sure that the
        // one found below was brought up by Return.
        UITooltip::HideImmediately();
        RunFor(0.1f);
        PressKey(KeyCode::Return);
        RunFor(0.3f);
        EXPECT_TRUE(Selection()->IsShown()) << "a refused order is not taken";
        EXPECT_TRUE(UITooltip::IsTooltipShowingAtTarget(card->GetRectTransform())) << "Return says nothing";
        EXPECT_TRUE(TooltipSays(why)) << why << testing::PrintToString(ShownTooltipTexts());
        Screenshot(Format("traders-return-on-{0}", card->Data()->VendorOrderData->id));
    };
    // Only the first line of this text is compared below, up to its line break.
    const std::string lockedLine = Localized("tt_order_locked");
    int takeable = 0;
    int waiting = 0;
    int onTheBoard = 0;
    // Twelve steps with the card checked before each press, so the card that is lit on opening is
    // included. The flour must be met exactly once: a walk that came round to it again would count
    // 2 and fail at the end.
    for (int step = 0; step < 12; ++step) {
        const Ref<GamepadNavigationItem> lit = Selection()->GetGamepadNavigationController()->FocusedItem();
        const Ref<UIVendorOrderWidget> card = lit ? lit->GetComponentInParent<UIVendorOrderWidget>() : nullptr;
        if (card && card->Data() && card->Data()->VendorOrderData && card->Data()->Vendor) {
            // An order waits only if its tier is above the trader's: at curTier 1, tier 2 waits
            // and tier 1 can be taken. Equal tiers are enough.
            const bool waits = card->Data()->Vendor->curTier < card->Data()->VendorOrderData->tier;
            const bool held = card->Data()->VendorOrderData->id == "flour_every_week";
            EXPECT_EQ(footNamesReturn(), !waits && !held) << "step " << step;
            // Return is tried on the first waiting order only, which is enough for the message,
            // while the foot is checked on every order card the walk meets.
            if (waits && waiting == 0) returnSaysWhy(card, lockedLine.substr(0, lockedLine.find('\n')));
            if (held) returnSaysWhy(card, Localized("ui_vendor_order_already_on_board"));
            // Sorts each visited card into one of three counters. Being held is asked first, so
            // the flour never counts as takeable.
            ++(held ? onTheBoard : waits ? waiting : takeable);
        }
        PressKey(KeyCode::RightArrow);
        RunFor(0.2f);
    }
    EXPECT_GT(takeable, 0);
    EXPECT_GT(waiting, 0) << "the starter village lists orders of a higher tier";
    EXPECT_EQ(onTheBoard, 1);
    const auto orders = Vendors()->GetCurrentOrders();
    // A list shorter than two and a second entry without an order both mean that the place is
    // free, so the length is tested before the entry is read.
    EXPECT_TRUE(orders.Count() < 2 || !orders[1].first) << "nothing was taken for the second place";
    PressKey(KeyCode::Escape);
    RunFor(0.3f);
    window->Close();
}

// A language that takes a line from English, or spells it as English does, still has that line: the board's places
// explain themselves in it as they do in English.
class BoardPlacesInEachLanguagePlayTest : public VendorOrdersBoardPlayTest,
                                          public testing::WithParamInterface<const char*> {
protected:
    // The order matters: the base builds the game, the pack must be written before the reload that
    // is to find it, and the language is chosen before that reload too. The final ASSERT keeps the
    // test body from running in a wrong language, as a fatal failure in SetUp skips it.
    void SetUp() override {
        VendorOrdersBoardPlayTest::SetUp();
        WriteRightToLeftPack();
        GameSettings::Instance()->language = GetParam();
        ModsBootstrap::ReloadMods(false);
        RunFor(0.2f);
        ASSERT_EQ(MireLoc::CurrentLang(), GetParam());
    }

    // Compares the header line alone, the text before the first line break; a text without one is
    // compared whole. The place must not be null.
    void ExpectTheTooltipUnderThePointer(const Ref<UIVendorOrderWidget>& place, std::string_view textId) {
        MoveMouse(CenterOnScreen(place->BtnGrey()));
        Step(2);
        EXPECT_TRUE(UITooltip::IsTooltipShowingAtTarget(place->GetRectTransform())) << textId << " in " << GetParam();
        const std::string text = Localized(textId);
        EXPECT_TRUE(TooltipSays(text.substr(0, text.find('\n')))) << textId << " in " << GetParam();
    }
};

TEST_P(BoardPlacesInEachLanguagePlayTest, TheFreeAndTheLockedPlacesShowTheirTooltips) {
    const Ref<UIVendorOrdersWindow> window = ReadTheBoard();
    ASSERT_TRUE(window);
    const Ref<UIVendorOrderWidget> free = Slot(0);
    ASSERT_TRUE(free && free->Data()->IsEmpty);
    ExpectTheTooltipUnderThePointer(free, "tt_order_slot_free");
    Ref<UIVendorOrderWidget> locked;
    for (const Ref<UIVendorOrderWidget>& card : ShownCards(window)) {
        if (card->Data() && card->Data()->IsPopulationLocked) locked = card;
    }
    ASSERT_TRUE(locked);
    ExpectTheTooltipUnderThePointer(locked, "tt_order_slot_locked");
    Screenshot(Format("vendor-orders-locked-place-tooltip-{}", GetParam()));
}

// The body of a tooltip text, after its header line.
std::string BodyOf(const std::string& text) { return text.substr(text.rfind('\n') + 1); }

// Gives null when nothing is lit or when the light is on something outside a card, such as another
// button of the window.
Ref<UIVendorOrderWidget> LitCard(const Ref<GamepadNavigationController>& keys) {
    const Ref<GamepadNavigationItem> lit = keys->FocusedItem();
    return lit ? lit->GetSceneObject()->GetComponentInParent<UIVendorOrderWidget>() : nullptr;
}

// A new player walks the board and the traders' lists by the arrows alone: the light stops on every locked place and
// order, and each says what opens it, as the open ones do.
TEST_P(BoardPlacesInEachLanguagePlayTest, TheArrowsStopOnEveryLockedPlaceAndOrderAndEachSaysWhatOpensIt) {
    const Ref<UIVendorOrdersWindow> window = ReadTheBoard();
    ASSERT_TRUE(window);
    std::set<int> lockedPlacesLit;
    // One press more than there are slots, so the light is also pushed past the last place, where
    // it must still rest on a card.
    for (int press = 0; press < VendorSystem::MaxOrderSlots + 1; ++press) {
        PressKey(KeyCode::RightArrow);
        RunFor(0.3f);
        const Ref<UIVendorOrderWidget> card = LitCard(window->GetGamepadNavigationController());
        ASSERT_TRUE(card) << "Right number " << press + 1 << " lights a place of the board";
        if (!card->Data()->IsPopulationLocked) continue;
        // A set, because the walk may light the same place twice; only which places were reached
        // matters.
        lockedPlacesLit.insert(card->Data()->IndexInOrders);
        // BodyOf takes what follows the last line break: for "A\nB" rfind gives 1 and the result
        // is "B". Without a break, npos + 1 wraps to 0 and the whole text is kept.
        EXPECT_TRUE(TooltipSays(BodyOf(Localized("tt_order_slot_locked")))) << "place " << card->Data()->IndexInOrders;
    }
    EXPECT_EQ(lockedPlacesLit, (std::set<int>{2, 3, 4})) << "a new game's board has three places still to open";
    Screenshot(Format("vendor-orders-locked-place-by-keys-{}", GetParam()));

    PressKey(KeyCode::H);
    RunFor(0.3f);
    ASSERT_TRUE(Selection()->IsShown());
    List<std::string> lockedOrdersLit;
    for (int press = 0; press < 8; ++press) {
        PressKey(KeyCode::RightArrow);
        RunFor(0.3f);
        const Ref<UIVendorOrderWidget> card = LitCard(Selection()->GetGamepadNavigationController());
        if (!card || !card->Data()->VendorOrderData) continue;
        const Ref<VendorOrderData> order = card->Data()->VendorOrderData;
        // Skips orders the village can already take and those seen before, so each locked order is
        // checked and pictured once however often the light comes by.
        if (card->Data()->Vendor->curTier >= order->tier || lockedOrdersLit.Contains(order->id)) continue;
        lockedOrdersLit.Add(order->id);
        // The text depends on the tier the order needs: tier 2 looks up
        // tt_order_locked_village_tier_2.
        const std::string textId = Format("tt_order_locked_village_tier_{0}", order->tier);
        EXPECT_TRUE(TooltipSays(BodyOf(Localized(textId))))
            << order->id << " lit: " << Strings::Join(" | ", ShownTooltipTexts());
        Screenshot(Format("vendor-orders-locked-order-{}-{}", order->id, GetParam()));
    }
    // Unlike the set of places above, this list also fixes the order in which Right first reaches
    // the two, so moving a trader or an order in the lists changes the expected value.
    EXPECT_EQ(lockedOrdersLit, (List<std::string>{"iron_for_the_smithy", "planks_for_the_chapel"}));
}

// The cards of the traders' lists that are drawn.
List<Ref<UIVendorOrderWidget>> ListedCards() {
    List<Ref<UIVendorOrderWidget>> shown;
    for (const Ref<UIVendorOrdersListWidget>& list :
         MireUI::GetWindow<UIVendorOrdersSelectionWindow>()->DrawnListWidgets()) {
        for (const Ref<UIVendorOrderWidget>& card : list->DrawnOrders()) {
            // The parents count here, unlike in ShownCards: a card may be active itself inside a
            // list that is hidden, and a card out of sight cannot be covered.
            if (card->GetSceneObject()->IsActiveInHierarchy()) shown.Add(card);
        }
    }
    return shown;
}

// The cards other than the lit one that the shown tooltip lies over, with where it stands.
std::string CardsUnderTheTooltip(const List<Ref<UIVendorOrderWidget>>& cards, const Ref<UIVendorOrderWidget>& lit) {
    const Rect bubble = ShownTooltip();
    std::string covered;
    for (const Ref<UIVendorOrderWidget>& card : cards) {
        // The lit card is left out because the tooltip is its own; covering it takes nothing from
        // the player's view of the others.
        if (card == lit || !bubble.Overlaps(card->GetRectTransform()->WorldRect())) continue;
        covered += Format(" card at {0}", card->GetRectTransform()->WorldRect().ToString());
    }
    // Nothing covered gives an empty string. Callers compare with "", so a failure prints the
    // rectangles involved and not just false.
    return covered.empty() ? covered : "tooltip " + bubble.ToString() + " over" + covered;
}

// Opened by the keys, the board and the traders light a card with its tooltip up; walked by Right, every lit card's
// tooltip leaves the other cards in sight, at a small screen and at a wide one.
TEST_P(BoardPlacesInEachLanguagePlayTest, TheLitCardsTooltipLeavesTheOtherCardsInSight) {
    for (const auto& [width, height] : {std::pair{800, 600}, {1280, 720}}) {
        // The size is set before the board opens, so that the windows and tooltips are laid out
        // for it from the start.
        ApplyScreenSize(width, height);
        const std::string size = Format("{0}x{1} {2}", width, height, GetParam());
        const Ref<UIVendorOrdersWindow> window = ReadTheBoard();
        ASSERT_TRUE(window) << size;
        // Looks first and presses afterwards, so round 0 tests the tooltip that opening alone
        // brought up, before any arrow was used.
        for (int press = 0; press <= VendorSystem::MaxOrderSlots; ++press) {
            const Ref<UIVendorOrderWidget> lit = LitCard(window->GetGamepadNavigationController());
            ASSERT_TRUE(lit) << size;
            // Belongs with the overlap check below: without a tooltip on screen there would be
            // nothing to cover a card, and that check would say little.
            EXPECT_FALSE(ShownTooltipTexts().IsEmpty()) << size << ": the lit place explains itself";
            EXPECT_EQ(CardsUnderTheTooltip(ShownCards(window), lit), "") << size << ", board, Right " << press;
            if (press == 0) Screenshot(Format("vendor-orders-board-first-tooltip-{}x{}-{}", width, height, GetParam()));
            PressKey(KeyCode::RightArrow);
            RunFor(0.3f);
        }
        PressKey(KeyCode::H);
        RunFor(0.5f);
        ASSERT_TRUE(Selection()->IsShown()) << size;
        for (int press = 0; press < 8; ++press) {
            const Ref<UIVendorOrderWidget> lit = LitCard(Selection()->GetGamepadNavigationController());
            ASSERT_TRUE(lit) << size;
            EXPECT_FALSE(ShownTooltipTexts().IsEmpty()) << size << ": the lit order explains itself";
            EXPECT_EQ(CardsUnderTheTooltip(ListedCards(), lit), "") << size << ", traders, Right " << press;
            if (press == 0)
                Screenshot(Format("vendor-orders-traders-first-tooltip-{}x{}-{}", width, height, GetParam()));
            PressKey(KeyCode::RightArrow);
            RunFor(0.3f);
        }
        PressKey(KeyCode::Escape);
        RunFor(0.3f);
        // Both windows are closed before the next size, because ReadTheBoard walks up to the board
        // and opens it afresh.
        window->Close();
        RunFor(0.3f);
    }
}

// The function names each run after its language. GoogleTest accepts only letters, digits and
// underscores there, so a new id such as "pt-BR" would need converting first.
INSTANTIATE_TEST_SUITE_P(Languages, BoardPlacesInEachLanguagePlayTest, testing::Values("en", "de", RTL_PACK_ID),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST_F(VendorOrdersBoardPlayTest, ARisingTownOpensASlotWhileTheBoardIsOpen) {
    const Ref<UIVendorOrdersWindow> window = ReadTheBoard();
    ASSERT_TRUE(window);
    ASSERT_TRUE(Slot(2)->Data()->IsPopulationLocked);
    // 45 lies between the thresholds 40 and 60, so exactly one more slot opens: slot 2 becomes
    // free while slot 3 stays locked and shows 45 as its current number. The test calls no Redraw,
    // so the open board has to follow the change by itself.
    MainGame::Instance()->GetGameSave()->townSystem->SetQuality(45);
    RunFor(0.1f);
    EXPECT_FALSE(Slot(2)->Data()->IsPopulationLocked);
    EXPECT_TRUE(Slot(3)->Data()->IsPopulationLocked);
    EXPECT_EQ(Slot(3)->Data()->PopulationCurrent, 45);
    window->Close();
}

// Picked by keys, the order stays lit on the board with its tooltip up; the tooltip leaves the traders' button, which
// acts on the board's orders, and its key in sight.
TEST_F(VendorOrdersBoardPlayTest, ThePickedOrdersTooltipLeavesTheTradersButtonUncovered) {
    const Ref<UIVendorOrdersWindow> window = ReadTheBoard();
    ASSERT_TRUE(window);
    SetDrawing(Drawing::On);
    PressKey(KeyCode::Return);
    RunFor(0.3f);
    ASSERT_TRUE(Selection()->IsShown()) << "Return on the lit free place opens the traders' orders";
    // No arrow is pressed in between: the lists open with an order lit, and this second Return
    // takes it.
    PressKey(KeyCode::Return);
    RunFor(0.5f);
    ASSERT_FALSE(Selection()->IsShown());
    ASSERT_TRUE(SlottedOrder(0)) << "the lit order went onto the board";
    // A further wait after the pick, so that the tooltip's rectangle is read once it has had time
    // to come up and settle.
    RunFor(0.5f);
    const Rect tooltip = ShownTooltip();
    ASSERT_FALSE(ShownTooltipTexts().IsEmpty()) << "the lit order explains itself";
    const Rect traders = RectTransform::Of(FindShown("Traders"))->WorldRect();
    EXPECT_FALSE(tooltip.Overlaps(traders)) << tooltip.ToString() << " over the traders at " << traders.ToString();
    Screenshot("vendor-orders-picked-by-keys");
    SetDrawing(Drawing::Skipped);
    window->Close();
}

// The board opens lit on its first free place and the traders on their first order with its tooltip, so that the
// first key acts on what shows lit; each foot names the keys that work.
TEST_F(VendorOrdersBoardPlayTest, TheBoardAndTheTradersOpenLitWithTheirFootNamingTheKeys) {
    const Ref<UIVendorOrdersWindow> window = ReadTheBoard();
    ASSERT_TRUE(window);
    const auto lit = [](const Ref<MireWindowBase>& shown) {
        return shown->GetGamepadNavigationController()->FocusedItem();
    };
    // The foot must be on screen and none of its tips may be blank. It does not check which keys
    // are named; other tests look for those.
    const auto footNamesEveryKey = [](const Ref<MireWindowBase>& shown) {
        const Ref<MireButtonTipsStr> foot = shown->ButtonTips();
        if (!foot || !foot->CachedTips() || !foot->GetSceneObject()->IsActiveInHierarchy()) return false;
        return foot->CachedTips()->All([](const MireGameKeyTip& tip) { return !tip.ToString().empty(); });
    };
    ASSERT_TRUE(Slot(0));
    // Compares the navigation items themselves, so the light has to be on the item inside the card
    // for slot 0.
    EXPECT_EQ(lit(window), Slot(0)->GetComponentInChildren<GamepadNavigationItem>()) << "the first free place";
    EXPECT_TRUE(footNamesEveryKey(window));
    SetDrawing(Drawing::On);
    Screenshot("vendor-orders-board-opens-lit");

    PressKey(KeyCode::H);
    RunFor(0.5f);
    ASSERT_TRUE(Selection()->IsShown());
    const Ref<GamepadNavigationItem> order = lit(Selection());
    ASSERT_TRUE(order && order->IsAvailable()) << "the traders open lit";
    EXPECT_TRUE(order->GetComponentInParent<UIVendorOrderWidget>()) << "on an order";
    EXPECT_FALSE(ShownTooltipTexts().IsEmpty()) << "which explains itself";
    // The same line that HintLine reads, fetched here as an object because its rectangle is
    // needed.
    const Ref<SceneObject> helper = FindShown("Content/Hint");
    ASSERT_TRUE(helper);
    EXPECT_FALSE(ShownTooltip().Overlaps(RectTransform::Of(helper)->WorldRect()))
        << "the tooltip leaves the line under the lists readable: " << ShownTooltip().ToString();
    EXPECT_TRUE(footNamesEveryKey(Selection()));
    Screenshot("vendor-orders-traders-open-lit");
    SetDrawing(Drawing::Skipped);
    PressKey(KeyCode::Escape);
    RunFor(0.3f);
    window->Close();
}

// Without a pad the traders' button names its key, which opens the lists as the pad's button does.
TEST_F(VendorOrdersBoardPlayTest, TheKeysOpenTheTradersFromTheBoardAndCloseThemAgain) {
    const Ref<UIVendorOrdersWindow> window = ReadTheBoard();
    ASSERT_TRUE(window);
    const Ref<SceneObject> traders = FindShown("Traders");
    ASSERT_TRUE(traders);
    const std::string face = traders->GetComponentInChildren<TextLabel>()->Text();
    // Position 0 means the caption begins with the key. A caption without the key gives npos and
    // fails as well.
    EXPECT_EQ(face.find("[H] "), 0u) << face;
    SetDrawing(Drawing::On);
    Screenshot("vendor-orders-traders-keys");
    PressKey(KeyCode::H);
    RunFor(0.3f);
    ASSERT_TRUE(Selection()->IsShown()) << "the traders key opens the lists";
    const std::string browseLine = Localized("ui_order_browse_only");
    // Cut at the placeholder for the same reason as the picking line: the shown text has it filled
    // in.
    EXPECT_NE(HintLine().find(browseLine.substr(0, browseLine.find('%'))), std::string::npos)
        << "the line says the lists are only looked at: " << HintLine();
    const Ref<MireButtonTipsStr> foot = Selection()->ButtonTips();
    ASSERT_TRUE(foot && foot->CachedTips());
    // Goes through all tips, since a single one with the select text would promise an action that
    // browsing does not have.
    for (const MireGameKeyTip& tip : *foot->CachedTips()) {
        EXPECT_EQ(tip.ToString().find(Localized("tip_select")), std::string::npos)
            << "browsing takes no order, so Return is not named: " << tip.ToString();
    }
    Screenshot("vendor-orders-traders-list-keys");
    SetDrawing(Drawing::Skipped);
    PressKey(KeyCode::Escape);
    RunFor(0.3f);
    EXPECT_FALSE(Selection()->IsShown());
    EXPECT_TRUE(window->IsShown()) << "Escape closes the lists alone";
    window->Close();
}

TEST_F(VendorOrdersBoardPlayTest, ThePadBrowsesTheTradersAndPicksAnOrderForASlot) {
    const Ref<UIVendorOrdersWindow> window = ReadTheBoard();
    ASSERT_TRUE(window);
    // The pad is connected while the board is already open, so the window has to take up pad input
    // without being reopened.
    ConnectPad();
    RunFor(0.2f);
    PressButton(PadButton::North);
    RunFor(0.3f);
    ASSERT_TRUE(Selection()->IsShown()) << "the traders key opens the lists";
    const Ref<UIVendorOrderWidget> browsed = ListedCard("flour_every_week");
    ASSERT_TRUE(browsed);
    // The same flour order can be picked when the lists are opened from a free place; here it is
    // off because they were opened only to browse.
    EXPECT_FALSE(browsed->BtnGrey()->Interactable()) << "browsing leaves every card off";
    SetDrawing(Drawing::On);
    Screenshot("vendor-orders-traders-pad");
    SetDrawing(Drawing::Skipped);
    PressButton(PadButton::East);
    RunFor(0.3f);
    ASSERT_FALSE(Selection()->IsShown());

    // Puts the light on the slot directly instead of walking there, as this test is about the
    // pad's buttons. The navigation item sits on the grey button's own object, so that is where it
    // is fetched.
    window->GetGamepadNavigationController()->SetFocusedItem(Slot(0)->BtnGrey()->GetComponent<GamepadNavigationItem>());
    PressButton(PadButton::South);
    RunFor(0.3f);
    ASSERT_TRUE(Selection()->IsShown());
    const Ref<UIVendorOrderWidget> roofs = ListedCard("planks_for_roofs");
    ASSERT_TRUE(roofs);
    // The lists have a navigation controller of their own; setting the focus on the board's would
    // not move the light here.
    Selection()->GetGamepadNavigationController()->SetFocusedItem(
        roofs->BtnGrey()->GetComponent<GamepadNavigationItem>());
    PressButton(PadButton::South);
    RunFor(0.3f);
    EXPECT_FALSE(Selection()->IsShown());
    ASSERT_TRUE(SlottedOrder(0));
    EXPECT_EQ(SlottedOrder(0)->id, "planks_for_roofs");
    window->Close();
    // Undoes ConnectPad once the board is closed, so that the test ends with no pad attached.
    DisconnectPad();
}

}  // namespace
}  // namespace hollowmere
