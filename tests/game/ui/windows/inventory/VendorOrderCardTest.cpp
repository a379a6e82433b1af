/*
 * Tests the card of a vendor order: which parts it shows, what its buttons do and what its tooltip
 * says. A test builds an order, wraps it in a record with Record() and hands that to Show(), which
 * draws the card and steps once; the helpers then read the result back from the card's child
 * objects. Whether an order is locked depends on the vendor's tier as well, so curTier has to be
 * set before the card is drawn. Most tests draw several records on the same card, which also
 * proves that nothing of the record before remains. The warehouse test sets up a small world of
 * its own, and the last one only takes pictures.
 */
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Yaml.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/GameBalance.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/town/VendorSystem.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/TextStyleComponent.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIVendorOrderWidget.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/WgoPartBakedDataCollection.h"
#include "support/game/WindowParts.h"
#include "support/game/WindowTest.h"

namespace hollowmere {
namespace {

// Every part of the card that a state may show or hide, in the order the cases list them.
constexpr const char* PARTS[] = {"BtnGrey", "BtnGreen",  "DecorTop",  "ItemCell", "Plus",     "Completed",
                                 "Locked",  "Renewable", "TierBadge", "Urgent",   "DecorBot", "PopulationLock"};

// The state of an order as a test wants it; left alone, it is an open order with nothing
// delivered. Several tests fill it by position, as in {Finished, true, false, 8}, so swapping the
// two flags would still compile but change what those tests mean.
struct OrderState {
    VendorOrderState state = VendorOrderState::Default;
    bool finishedOnce = false;
    bool finishedThisWeek = false;
    int delivered = 0;
};

class VendorOrderCardTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        GameBalance::LoadGameBalance();
        card = AddCard({0, 0});
        village->id = "village";
    }

    // The position goes into the yaml as whole numbers, so fractions are cut off.
    Ref<UIVendorOrderWidget> AddCard(Vector2 position) {
        const std::string yaml = "{extends: inventory/vendor_order_card, rect: {position: [" +
                                 std::to_string(int(position.x)) + ", " + std::to_string(int(position.y)) + "]}}";
        return AddToRoot(yaml)->GetComponent<UIVendorOrderWidget>();
    }

    // The id picks the definition, such as the goods and the wanted count, while the tier and the
    // progress are set on the order itself. That lets a test lock an order by tier without a
    // definition of its own.
    Ref<VendorOrderData> Order(const std::string& id, int tier, OrderState with = {}) const {
        const Ref<VendorOrderData> order = New<VendorOrderData>(id);
        order->tier = tier;
        order->state = with.state;
        order->isFinishedOnce = with.finishedOnce;
        order->isFinishedThisWeek = with.finishedThisWeek;
        order->count = with.delivered;
        return order;
    }

    // The first flag in the forced pair says whether the buttons are forced at all, the second to
    // what: {true, false} turns them off, and {false, false} leaves the choice to the order. The
    // record carries the fixture's press action, so a press shows up in pressCount.
    Ref<UIVendorOrderWidgetData> Record(Ref<VendorOrderData> order, bool isRenewableGreen = true,
                                        std::pair<bool, bool> forced = {false, false}) {
        const int boardSlot = 0;
        return New<UIVendorOrderWidgetData>(village, std::move(order), false, forced, presses, boardSlot,
                                            isRenewableGreen);
    }

    void Show(const Ref<UIVendorOrderWidget>& shown, const Ref<UIVendorOrderWidgetData>& record) {
        shown->Draw(record);
        Step();
    }

    // The name must be that of an existing child, as the result of the search is used at once.
    Ref<SceneObject> Part(const Ref<UIVendorOrderWidget>& of, std::string_view name) const {
        return of->GetTransform()->Find(name)->GetSceneObject();
    }

    // Joins the names in the order of PARTS, not in that of the children, so an open order reads
    // "BtnGrey ItemCell DecorBot". A part missing from PARTS would go unnoticed here.
    std::string ShownParts(const Ref<UIVendorOrderWidget>& of) const {
        std::string shown;
        for (const char* name : PARTS) {
            if (!Part(of, name)->IsActiveSelf()) continue;
            shown += shown.empty() ? name : std::string(" ") + name;
        }
        return shown;
    }

    Ref<MireButton> Button(std::string_view name) const { return Part(card, name)->GetComponent<MireButton>(); }

    std::string Reward() const { return Part(card, "Reward")->GetComponent<TextLabel>()->Text(); }

    // A hidden label gives an empty text, so that the tests can tell "no counter" from a counter
    // at zero.
    std::string Counter() const {
        const Ref<TextLabel> counter = card->GetTransform()->Find("ItemCell")->Find("Count")->GetComponent<TextLabel>();
        return counter->GetSceneObject()->IsActiveSelf() ? counter->Text() : "";
    }

    // Empty when the image has no sprite. The part's own visibility isn't looked at, so a test
    // that cares must check it separately.
    std::string ShownSprite(std::string_view part) const {
        const Ref<Sprite> sprite = Part(card, part)->GetComponent<Image>()->GetSprite();
        return sprite ? sprite->Name() : "";
    }

    Ref<UIVendorOrderWidget> card;
    Ref<Vendor> village = New<Vendor>();
    int pressCount = 0;
    // Captures the fixture and counts presses, whichever card they come from.
    UIVendorOrderWidgetData::PressAction presses{Unowned, [this](Ref<UIVendorOrderWidget>) { ++pressCount; }};
};

TEST_F(VendorOrderCardTest, EachStateOfAnOrderShowsItsOwnParts) {
    struct Case {
        std::string what, order;
        int vendorTier, orderTier;
        OrderState with;
        // Passed to Record() as isRenewableGreen: true stands for a card on the board, false for
        // one in the selection list.
        bool onBoard;
        std::string parts;
        bool rewardShown, greyInteractable;
    };
    // These differ in when the order was finished. The first was finished at some time but is open
    // again, the second is finished now, and the third is back in the default state but was done
    // this week, which still shows it as completed.
    const OrderState finishedBefore{VendorOrderState::Default, true};
    const OrderState finished{VendorOrderState::Finished, true};
    const OrderState doneThisWeek{VendorOrderState::Default, true, true};
    // An order is tier-locked when its tier is above the vendor's, as with 3 against 2 or 2
    // against 1. Locking hides the marks for renewable and urgent along with the reward. The
    // finished renewable order comes twice because only the place differs: green on the board,
    // grey in the selection list.
    const Case cases[] = {
        {"open", "planks_for_roofs", 1, 1, {}, true, "BtnGrey ItemCell DecorBot", true, true},
        {"urgent", "stone_for_the_well", 1, 1, {}, true, "BtnGrey ItemCell Urgent", true, true},
        {"renewable", "flour_every_week", 1, 1, {}, true, "BtnGrey ItemCell Renewable DecorBot", true, true},
        {"tier-locked renewable",
         "planks_for_the_chapel",
         2,
         3,
         {},
         true,
         "BtnGrey DecorTop ItemCell Locked TierBadge DecorBot",
         false,
         false},
        {"tier-locked urgent",
         "stone_for_the_well",
         1,
         2,
         {},
         true,
         "BtnGrey DecorTop ItemCell Locked TierBadge",
         false,
         false},
        {"finished single, selection list", "planks_for_roofs", 1, 1, finished, false,
         "BtnGreen ItemCell Completed DecorBot", true, true},
        {"finished renewable, board", "flour_every_week", 1, 1, finished, true,
         "BtnGreen ItemCell Completed Renewable DecorBot", true, true},
        {"finished renewable, selection list", "flour_every_week", 1, 1, finished, false,
         "BtnGrey ItemCell Completed Renewable DecorBot", true, true},
        {"done this week, urgent", "stone_for_the_well", 1, 1, doneThisWeek, false,
         "BtnGreen ItemCell Completed DecorBot", true, true},
        {"renewable finished before", "flour_every_week", 1, 1, finishedBefore, true,
         "BtnGrey ItemCell Renewable DecorBot", true, true},
    };
    for (const Case& c : cases) {
        // One card goes through the whole table, so a part left over from the row before makes the
        // next comparison fail.
        village->curTier = c.vendorTier;
        Show(card, Record(Order(c.order, c.orderTier, c.with), c.onBoard));
        EXPECT_EQ(ShownParts(card), c.parts) << c.what;
        EXPECT_EQ(!Reward().empty(), c.rewardShown) << c.what;
        EXPECT_EQ(Button("BtnGrey")->Interactable(), c.greyInteractable) << c.what;
        EXPECT_FALSE(card->GetTransform()->Find("ItemCell")->GetComponent<MireButton>()->Interactable())
            << c.what << ": the cell only shows the goods";
    }
}

TEST_F(VendorOrderCardTest, TheRewardBadgeAndRenewableMarkFollowTheOrder) {
    Show(card, Record(Order("planks_for_roofs", 1)));
    EXPECT_EQ(Reward(), UIExtensions::FontIcon("happiness") + "+2");

    village->curTier = 2;
    Show(card, Record(Order("planks_for_the_chapel", 3)));
    EXPECT_EQ(ShownSprite("TierBadge"), "ui_order_tier_3");
    // No badge exists for tier 7, yet the order is still above the vendor's tier 2. The lock must
    // therefore not depend on the badge.
    Show(card, Record(Order("planks_for_the_chapel", 7)));
    EXPECT_FALSE(Part(card, "TierBadge")->IsActiveSelf()) << "a tier without a badge shows none";
    EXPECT_TRUE(Part(card, "Locked")->IsActiveSelf());

    Show(card, Record(Order("flour_every_week", 1)));
    EXPECT_EQ(ShownSprite("Renewable"), "ui_order_renewable_yellow") << "never finished";
    // Only finishedOnce differs from the order before, so the change from yellow to grey comes
    // from that flag alone.
    Show(card, Record(Order("flour_every_week", 1, {VendorOrderState::Default, true})));
    EXPECT_EQ(ShownSprite("Renewable"), "ui_order_renewable_grey") << "finished before";
}

TEST_F(VendorOrderCardTest, TheCounterShowsDeliveredOverWantedUntilTheOrderIsDone) {
    // Four delivered of the eight this order's definition asks for. While goods are missing, the
    // label also has the "bad" style.
    Show(card, Record(Order("planks_for_roofs", 1, {.delivered = 4})));
    EXPECT_EQ(Counter(), "4/8");
    const Ref<TextStyleComponent> style =
        card->GetTransform()->Find("ItemCell")->Find("Count")->GetComponent<TextStyleComponent>();
    EXPECT_EQ(style->CurrentTextStyle()->Name(), "style_small_bad");

    Show(card, Record(Order("planks_for_roofs", 1, {VendorOrderState::Finished, true, false, 8})));
    EXPECT_EQ(Counter(), "");
    // The delivered count is 0 here, so a card that looked only at the numbers would show "0/8".
    // The flag for this week has to hide the counter first.
    Show(card, Record(Order("planks_for_roofs", 1, {VendorOrderState::Default, true, true, 0})));
    EXPECT_EQ(Counter(), "") << "finished this week";
}

TEST_F(VendorOrderCardTest, AnEmptySlotShowsThePlusAndForgetsTheOrderBefore) {
    // An urgent order with a reward is drawn first, so that there is something to forget.
    Show(card, Record(Order("stone_for_the_well", 1)));
    // An empty slot is a record without an order and with the flag after it set. It still takes
    // the press action, and its grey button stays usable.
    const Ref<UIVendorOrderWidgetData> empty =
        New<UIVendorOrderWidgetData>(village, nullptr, true, std::pair{false, false}, presses, 2, true);
    Show(card, empty);
    EXPECT_EQ(ShownParts(card), "BtnGrey DecorTop ItemCell Plus DecorBot");
    EXPECT_EQ(Reward(), "");
    EXPECT_FALSE(card->GetTransform()->Find("ItemCell")->GetComponent<UIItemCell>()->DisplayingItem());
    EXPECT_TRUE(Button("BtnGrey")->Interactable());
}

TEST_F(VendorOrderCardTest, APopulationLockedSlotShowsThePopulationAndTakesTheKeysLight) {
    // This constructor takes no vendor, order or action. The last two numbers are the current and
    // the needed population, shown as "25/40".
    Show(card, New<UIVendorOrderWidgetData>(3, 25, 40));
    EXPECT_EQ(ShownParts(card), "BtnGrey DecorTop DecorBot PopulationLock");
    EXPECT_EQ(Part(card, "PopulationLock")->GetComponent<TextLabel>()->Text(),
              UIExtensions::FontIcon("reputation-citizens") + "\n25/40");
    // The button can't be pressed, but keys and gamepad must still be able to stop on it. The two
    // are separate, so switching off the button must not take it out of the navigation.
    EXPECT_FALSE(Button("BtnGrey")->Interactable());
    EXPECT_TRUE(Part(card, "BtnGrey")->GetComponent<GamepadNavigationItem>()->IsAvailable())
        << "the keys stop on it, so that its tooltip says what opens it";

    // The same card shows an open order next, so the lock text has to go and the slot must stay
    // reachable.
    Show(card, Record(Order("planks_for_roofs", 1)));
    EXPECT_FALSE(Part(card, "PopulationLock")->IsActiveSelf());
    EXPECT_TRUE(Part(card, "BtnGrey")->GetComponent<GamepadNavigationItem>()->IsAvailable()) << "the slot opened";
}

TEST_F(VendorOrderCardTest, AForcedStateDecidesBothButtonsWhateverTheOrder) {
    const std::pair<bool, bool> forcedOff{true, false};
    // Open, finished and done this week: between them these would turn on the grey or the green
    // button if nothing were forced.
    const OrderState states[] = {{}, {VendorOrderState::Finished, true}, {VendorOrderState::Default, true, true}};
    for (const OrderState& with : states) {
        Show(card, Record(Order("flour_every_week", 1, with), true, forcedOff));
        EXPECT_FALSE(Button("BtnGrey")->Interactable());
        EXPECT_FALSE(Button("BtnGreen")->Interactable());
    }
    // The order's tier 2 is above the vendor's 1, so without the forced pair the grey button would
    // be off.
    village->curTier = 1;
    Show(card, Record(Order("iron_for_the_smithy", 2), true, {true, true}));
    EXPECT_TRUE(Button("BtnGrey")->Interactable()) << "forcing on opens even a tier-locked card";
}

TEST_F(VendorOrderCardTest, APressRunsTheRecordsActionEvenWhenItRedrawsTheCard) {
    Show(card, Record(Order("planks_for_roofs", 1)));
    Button("BtnGrey")->ForceOnClick();
    EXPECT_EQ(pressCount, 1);

    // The board redraws a card from inside its press; the next press must find the new record's action.
    int redrawn = 0;
    // A finished single order shows the green button, while the record drawn by its action shows
    // the grey one. That is why the two presses below go to different buttons.
    const Ref<UIVendorOrderWidgetData> record = Record(Order("planks_for_roofs", 1, {VendorOrderState::Finished}));
    record->OnPress = {Unowned, [&](Ref<UIVendorOrderWidget> pressed) {
                           ++redrawn;
                           // Runs while the card is still handling the press and replaces the very
                           // record whose action is being run. The card has to bear that and must
                           // not put the old record back afterwards.
                           pressed->Draw(Record(Order("planks_for_roofs", 1)));
                       }};
    Show(card, record);
    Button("BtnGreen")->ForceOnClick();
    EXPECT_EQ(redrawn, 1);
    Button("BtnGrey")->ForceOnClick();
    // One press from the start of the test and one after the redraw. The green press ran the
    // replaced action and so didn't count here.
    EXPECT_EQ(pressCount, 2);

    Show(card, New<UIVendorOrderWidgetData>(3, 25, 40));
    Button("BtnGrey")->ForceOnClick();
    EXPECT_EQ(pressCount, 2) << "a locked slot has no action";
}

TEST_F(VendorOrderCardTest, HoveringAnOpenOrderExplainsItAndALockedOrderOrPlaceSaysWhatOpensIt) {
    Show(card, Record(Order("stone_for_the_well", 1)));
    Button("BtnGrey")->ForceOnEnter();
    Step();
    // The tooltip belongs to the whole card although the pointer enters the button, so the card's
    // rect is the target to ask for.
    EXPECT_TRUE(UITooltip::IsTooltipShowingAtTarget(card->GetRectTransform()));
    card->GetSceneObject()->SetActive(false);
    // Checked without a step in between: the tooltip has to go at the moment the card is hidden,
    // not a frame later.
    EXPECT_FALSE(UITooltip::IsTooltipShowingAtTarget(card->GetRectTransform())) << "hidden with the card";
    card->GetSceneObject()->SetActive(true);

    Show(card, Record(Order("stone_for_the_well", 2)));
    Button("BtnGrey")->ForceOnEnter();
    Step();
    EXPECT_TRUE(UITooltip::IsTooltipShowingAtTarget(card->GetRectTransform())) << "tier-locked";
    const std::string tierText = MireLocBase::L("tt_order_locked_village_tier_2");
    // Looks only for the last line of the text, the part after the final line break: "a\nb" gives
    // "b". Without a break, rfind returns npos, and adding 1 wraps to 0, so the whole text is
    // used.
    EXPECT_TRUE(TooltipSays(tierText.substr(tierText.rfind('\n') + 1))) << testing::PrintToString(ShownTooltipTexts());

    Show(card, New<UIVendorOrderWidgetData>(3, 25, 40));
    Button("BtnGrey")->ForceOnEnter();
    Step();
    EXPECT_TRUE(UITooltip::IsTooltipShowingAtTarget(card->GetRectTransform())) << "population-locked";
}

// The goods waiting on the palettes of both warehouse zones count as delivered.
constexpr const char* WAREHOUSE_ROWS = R"(
itemDefs: [{id: empty}, {id: inventory}, {id: plank, stackCount: 20}]
wgoDefs: [{id: town_palette, interactionType: TownPalette, inventorySize: 4}]
vendorOrderDefs: [{id: roof, itemId: plank, count: 20, happinessReward: 1}]
worldZoneDefs: [{id: warehouse}, {id: warehouse_cellar}]
)";

// Two zones side by side, one starting at 0 and the other at 20, so that a palette can be placed
// in either by its position.
constexpr const char* WAREHOUSE_SCENE = R"(
{id: Home, worldZones: [{id: warehouse, wholeZoneRect: [0, 0, 10, 10]},
                        {id: warehouse_cellar, wholeZoneRect: [20, 0, 10, 10]}]}
)";

TEST_F(VendorOrderCardTest, GoodsOnTheWarehousePalettesCountAsDelivered) {
    // Replaces the full balance loaded in SetUp with just the rows this test needs. It has to come
    // before anything that looks up a definition, such as the palettes, the planks and the order.
    GameBalance::Activate(Read<Ref<GameBalance>>(ParseYaml(WAREHOUSE_ROWS, "rows.yaml")));
    WgoPartBakedDataCollection::SetReference(New<WgoPartBakedDataCollection>());
    const Ref<MainGame> game =
        Instantiate(Template::Parse("{active: false, MainGame: {}}", "Game")->Root())->GetComponent<MainGame>();
    MainGame::SetInstance(game);
    MainGame::SetPlayerData(NewBare<PlayerData>());
    game->SetGameSave(New<GameSave>());
    const Ref<WorldData> world = game->GetGameSave()->worldData;
    // The scene must be part of the world before PrepareForGame runs, and the palettes are added
    // to it afterwards.
    world->AddGameSceneData(Read<Ref<GameSceneData>>(ParseYaml(WAREHOUSE_SCENE)));
    world->PrepareForGame();
    const Ref<GameSceneData> home = world->GetGameSceneDataById("Home");
    // One palette at x = 2 lies in the first zone, and one at x = 22 in the cellar. Different
    // amounts show which zone was left out if the sum is wrong.
    home->AddWgoData("town_palette", {2, 0, 2})->GetInventory()->AddItemToInventory(New<Item>("plank", 3));
    home->AddWgoData("town_palette", {22, 0, 2})->GetInventory()->AddItemToInventory(New<Item>("plank", 2));

    Show(card, Record(Order("roof", 1, {.delivered = 4})));
    // 4 already delivered, plus 3 and 2 from the palettes, makes 9 of the 20 wanted.
    EXPECT_EQ(Counter(), "9/20");
    // The instance is shared by the whole process, so it is cleared for the tests that follow. The
    // check above is an EXPECT, which lets this line run even when it fails.
    MainGame::SetInstance(nullptr);
}

TEST_F(VendorOrderCardTest, Screenshot) {
    // Seven cards in the upper row, 58 apart and centred on 0, and two below them at the same
    // distance.
    const Ref<UIVendorOrderWidget> cards[] = {AddCard({-174, 44}), AddCard({-116, 44}), AddCard({-58, 44}),
                                              AddCard({0, 44}),    AddCard({58, 44}),   AddCard({116, 44}),
                                              AddCard({174, 44}),  AddCard({-29, -36}), AddCard({29, -36})};
    // The fixture's own card sits at the centre and would get into the picture.
    card->GetSceneObject()->SetActive(false);
    // Locks the tier 3 order on the third card and leaves the tier 1 orders open.
    village->curTier = 2;
    Show(cards[0], New<UIVendorOrderWidgetData>(village, nullptr, true, std::pair{false, false}, presses, 0, true));
    Show(cards[1], New<UIVendorOrderWidgetData>(4, 25, 40));
    Show(cards[2], Record(Order("planks_for_the_chapel", 3)));
    Show(cards[3], Record(Order("planks_for_roofs", 1, {.delivered = 3})));
    Show(cards[4], Record(Order("stone_for_the_well", 1, {.delivered = 10})));
    Show(cards[5], Record(Order("flour_every_week", 1)));
    Show(cards[6], Record(Order("flour_every_week", 1, {VendorOrderState::Finished, true})));
    // The same order as on the card before, but as the selection list shows it, so both looks are
    // in one picture.
    Show(cards[7], Record(Order("flour_every_week", 1, {VendorOrderState::Finished, true}), false));
    Show(cards[8], Record(Order("iron_for_the_smithy", 1, {VendorOrderState::Default, true, true})));
    Screenshot("vendor-order-cards");
    cards[4]->BtnGrey()->ForceOnEnter();
    // Gives the tooltip several steps to appear before the second picture is taken.
    Step(10);
    Screenshot("vendor-order-card-tooltip");
}

}  // namespace
}  // namespace hollowmere
