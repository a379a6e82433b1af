/*
 * Plays the garden beds in the running game and checks the result in bed records, inventories and
 * open windows. Beds are picked by index from a list sorted by x, and the tests that work one by
 * hand place the player beside it until it is the interaction target, then press the interaction
 * key. What the hand holds decides what that press does: seeds start planting, compost feeds the
 * bed, and an empty hand opens the bed's window. World and windows change only as game time runs,
 * so actions are followed by a timed run before their outcome is read. One test leaves the work to
 * a zombie and watches the stores, and another checks the links of the approach points directly.
 * The last suite repeats one picker check over languages and screen sizes.
 */
#include <gmock/gmock.h>

#include "engine/input/KeyCode.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/GardenBedNavigation.h"
#include "game/crafting/Orders.h"
#include "game/fights/agents/HPComponent.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/GameSettings.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/mods/ModsBootstrap.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/navigation/graphs/GdPointsData.h"
#include "game/player/customization/SkinPresetHM2.h"
#include "game/player/customization/SkinPresetPartHM2.h"
#include "game/progression/PerkData.h"
#include "game/rendering/animation/AnimationComponentBase.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/tooltips/widgets/UITooltipTextWidget.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIMultiInventoryWindow.h"
#include "game/ui/windows/stations/UIGardenBedSlot.h"
#include "game/ui/windows/stations/UIGardenBedWindow.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/objects/Wgo.h"
#include "game/zombies/roles/ZombieGardenerRole.h"
#include "support/game/WindowParts.h"
#include "support/game/ZombieYardPlayTest.h"

namespace hollowmere {
namespace {

// The garden behind the build desk: the keeper sows a bed by hand and watches it ripen, and a gardener from the
// post sows and lifts the bed with the carrot tablet on its own.
class GardenPlayTest : public ZombieYardPlayTest {
protected:
    // The beds in the order they stand, west to east.
    static List<Ref<WgoData>> Beds() {
        List<Ref<WgoData>> beds;
        for (const Ref<WgoData>& record :
             MainGame::GetWorldData()->GetGameSceneDataById("RuinedTemple")->wgoDataList.Snapshot()) {
            if (GardenBedNavigation::IsGardenPlot(record)) beds.Add(record);
        }
        // Sorting by x makes an index stand for a place, whatever order the records are stored in:
        // 0 is the westernmost bed and 1 the middle of the three. The tests index up to 2, so the
        // scene must hold at least three plots.
        beds.Sort([](const Ref<WgoData>& a, const Ref<WgoData>& b) { return a->Position().x < b->Position().x; });
        return beds;
    }

    // Gives an empty list for a bed without point data, so callers can loop over the result
    // without a check of their own.
    static List<Ref<GDPointData>> ApproachesOf(const Ref<WgoData>& bed) {
        return bed->gdPointsData ? bed->gdPointsData->Snapshot().FindAll(GardenBedNavigation::IsApproachPoint)
                                 : List<Ref<GDPointData>>{};
    }

    // The walkway points that name one of the bed's approach points among their next ones, where that approach
    // point does not name them back.
    static int OneWayLinksInto(const Ref<WgoData>& bed) {
        // Counts pairs, not points: a walkway that names two approach points, neither of which
        // names it back, adds 2. A bed without approach points gives 0.
        int oneWay = 0;
        for (const Ref<GDPointData>& approach : ApproachesOf(bed)) {
            for (const Ref<GDPointData>& point : MainGame::GetWorldData()->gdPointsData->Points()) {
                const bool linksIn = point->NextNodeInstanceIds().Contains(approach->InstanceId());
                // The bool adds 0 or 1. If walkway W names approach A and A names W, the pair adds
                // 0; once A has dropped W while W still names A, it adds 1.
                oneWay += linksIn && !approach->NextNodeInstanceIds().Contains(point->InstanceId());
            }
        }
        return oneWay;
    }

    // The hand gets the entry that the inventory reports in `added`, not the item built here, so
    // using up what is in hand also lowers the inventory's count. The inventory must have room,
    // since the first reported entry is read without a check.
    void HoldInHand(std::string itemId, int count) {
        List<Ref<Item>> added;
        player->GetPlayerData()->inventory->AddItemToInventory(New<Item>(std::move(itemId), count), added);
        player->GetPlayerData()->SetInteractingItem(added[0]);
    }

    // Tries four spots around the record and stops at the first from which the interaction
    // component targets it. On false the player is left at the last spot tried.
    bool StandAtRecord(const Ref<WgoData>& record) {
        const Vector3 sides[] = {{0, 0, -0.8f}, {0, 0, -1.1f}, {0.9f, 0, 0}, {-0.9f, 0, 0}};
        for (const Vector3& side : sides) {
            player->SetPosition(record->Position() + side, true, true);
            RunFor(0.4f);
            // The target is read anew after each move, once 0.4 seconds have let it follow the
            // player. It is compared by record and not by id, because two beds with the same crop
            // share an id and a neighbour must not count.
            const Ref<Wgo> target = player->GetPlayerInteractionComponent()->WgoUnderInteraction();
            if (target && target->Data() == record) return true;
        }
        return false;
    }

    // What the zone's storages hold together; the gardener puts its crop into them in the zone's order.
    static int Stored(const Ref<WorldZoneData>& zone, std::string_view itemId) {
        // Sums over all the storages, so a test need not know which of them seeds are drawn from
        // or crops are put into.
        int total = 0;
        for (const Ref<WgoData>& storage : zone->MultiInventoryWgoDatas()) total += Held(storage, itemId);
        return total;
    }

    // An empty string stands both for a bed without a craft component and for one with no craft
    // under way, so a comparison fails with readable text instead of reading through null.
    static std::string CurrentCraft(const Ref<WgoData>& bed) {
        const Ref<CraftComponent> craft = bed->GetCraftComponent();
        const Ref<CraftElementBase> current = craft ? craft->CurrentCraftElement() : nullptr;
        return current ? current->CraftId() : std::string();
    }
};

// Sowing and growing are two crafts on one record. Planting is worked by holding F and ends with
// the id garden_carrot; growing then runs without the key and ends with garden_carrot_ready.
TEST_F(GardenPlayTest, TheKeeperSowsABedByHandAndItRipens) {
    const List<Ref<WgoData>> beds = Beds();
    ASSERT_EQ(beds.Count(), 3);
    const Ref<WgoData> bed = beds[1];
    player->SetPosition(bed->Position() + Vector3(0, 0, -1.6f), true, true);
    RunFor(1);
    Screenshot("garden-in-the-yard");

    player->GetPlayerData()->toolBeltInventory->AddItemToInventory(New<Item>("shovel"));
    HoldInHand("carrot_seed", 4);
    ASSERT_TRUE(StandAtRecord(bed));
    Screenshot("garden-bed-plant-hint");
    PressInteraction();
    ASSERT_EQ(CurrentCraft(bed), "garden_carrot_planting");

    HoldKey(KeyCode::F);
    // The wait gives up after 20 seconds and its outcome is not read here, so the assertion below
    // decides. F is released before it, because a failed ASSERT leaves the test at once and would
    // leave the key held.
    RunUntil([&] { return bed->id == "garden_carrot"; }, 20);
    ReleaseKey(KeyCode::F);
    ASSERT_EQ(bed->id, "garden_carrot");
    EXPECT_EQ(CurrentCraft(bed), "garden_carrot_growing");
    RunFor(0.5f);
    Screenshot("garden-bed-growing");

    // Taken while the bed grows, so the failure message can give this component's status beside
    // whatever craft the bed has by then.
    const Ref<CraftComponent> growth = bed->GetCraftComponent();
    // Runs second by second and leaves as soon as the bed is ripe, so 30 seconds is a limit and
    // not a fixed wait.
    for (int second = 0; second < 30 && bed->id != "garden_carrot_ready"; ++second) RunFor(1);
    ASSERT_EQ(bed->id, "garden_carrot_ready")
        << "status " << static_cast<int>(growth->Status()) << " craft " << CurrentCraft(bed);
    RunFor(0.5f);
    Screenshot("garden-bed-ripe");
}

// Follows one order through its stages: the tablet asks for carrots, a zombie is put to the post,
// stored seeds go into the bed, and the crop ends up in the zone's storages. Each stage is checked
// before the next, so a failure shows where the chain broke.
TEST_F(GardenPlayTest, AGardenerSowsTheTabletsBedFromStoredSeedsLiftsItAndUnloadsAtHome) {
    const Ref<WgoData> bed = Beds()[0];
    const Ref<WgoData> post = Record("zombie_garden_station");
    const Ref<WgoData> shed = Record("garden_chest");
    ASSERT_TRUE(post && shed);
    const Ref<WorldZoneData> yard = bed->GetWorldZoneData();
    // The tablet finds its bed once both are in view.
    player->SetPosition(bed->Position() + Vector3(0, 0, -1.6f), true, true);
    RunFor(1);
    // Without an order for this bed the gardener would have nothing to sow. Checking it first
    // gives that cause by name instead of a minute's wait that ends in an empty bed.
    ASSERT_FALSE(yard->FindOrdersByTarget(bed->UniqueId(), &typeid(PlantOrder)).IsEmpty())
        << "the tablet asks for carrots";
    // The storages may hold stock of their own, so the test compares with the count from before
    // the gardener starts and not with a fixed number.
    const int seedsBefore = Stored(yard, "carrot_seed");

    CarryNewZombie("shovel");
    ASSERT_TRUE(StandAt("zombie_garden_station"));
    PressInteraction();
    // The press hands the carried zombie over to the post, so it is read back from there as the
    // post's worker.
    const Ref<ZombieWgoData> gardener = As<ZombieWgoData>(post->Worker());
    ASSERT_TRUE(gardener);
    ASSERT_EQ(gardener->GetZombieType(), ZombieType::Gardener);
    const Ref<Wgo> gardenerView = GameScene::GetWgoViewGlobal(gardener->UniqueId());
    ASSERT_TRUE(gardenerView);
    const Ref<SkinPresetHM2> look = gardenerView->BoundAnimationComponent()->SkinPreset();
    ASSERT_TRUE(look && look->head);
    // Both ends of the range count, so the four ids 1800, 1801, 1802 and 1803 all pass.
    EXPECT_THAT(look->head->id, testing::AllOf(testing::Ge(1800), testing::Le(1803))) << "a gardener's hat";
    player->SetPosition(post->Position() + Vector3(1.5f, 0, 1.5f), true, true);

    bool sawItSow = false;
    // Leaves the loop when the bed's id changes or after 60 seconds. The sowing state is polled
    // once a second and could begin and end between two polls, so it only triggers a screenshot
    // and is not asserted.
    for (int second = 0; second < 60 && bed->id == "garden_empty"; ++second) {
        RunFor(1);
        if (!sawItSow && gardener->GardenerState() == ZombieGardenerState::PlantingSeeds) {
            sawItSow = true;
            Screenshot("gardener-sowing");
        }
    }
    ASSERT_EQ(bed->id, "garden_carrot") << "gardener state " << static_cast<int>(gardener->GardenerState());
    // One sowing takes two seeds out of the stores: 10 before would be 8 now.
    EXPECT_EQ(Stored(yard, "carrot_seed"), seedsBefore - 2);

    // Taken after the sowing and before the crop is lifted, so the difference later is this
    // harvest alone.
    const int carrotsBefore = Stored(yard, "carrot:1");
    bool sawItDig = false;
    for (int second = 0; second < 90; ++second) {
        RunFor(1);
        if (!sawItDig && gardener->GardenerState() == ZombieGardenerState::GatheringPlants) {
            sawItDig = true;
            Screenshot("gardener-lifting-carrots");
        }
        const int stored = Stored(yard, "carrot:1");
        // Both conditions are needed. The cargo is also empty before the lifting starts, and the
        // stored count already rises when only a part is unloaded: with 1 of the 4 carrots put
        // away the count has grown, but the cargo still holds the rest and the loop goes on.
        if (stored > carrotsBefore && ZombieGardenerRole(*gardener).GardenerCargoIsEmpty()) break;
    }
    EXPECT_EQ(Stored(yard, "carrot:1"), carrotsBefore + 4)
        << "gardener state " << static_cast<int>(gardener->GardenerState()) << " cargo "
        << gardener->GardenerCargo()->Data()->ToString();
    EXPECT_TRUE(ZombieGardenerRole(*gardener).GardenerCargoIsEmpty());
}

// Takes one bed through three states with the same window: fed through the picker, refused a
// second fertilizer, and then growing.
TEST_F(GardenPlayTest, TheBedWindowTakesCompostIntoASlotAndShowsTheTicksOfAGrowingBed) {
    const Ref<WgoData> bed = Beds()[2];
    // Two, so that the count of 1 checked below shows that feeding the bed takes exactly one.
    player->GetPlayerData()->inventory->AddItemToInventory(New<Item>("compost", 2));
    player->GetPlayerData()->toolBeltInventory->AddItemToInventory(New<Item>("shovel"));
    ASSERT_TRUE(StandAtRecord(bed));
    PressInteraction();
    const Ref<UIGardenBedWindow> window = MireUI::GetWindow<UIGardenBedWindow>();
    ASSERT_TRUE(window && window->IsShown()) << "with nothing in hand the bed shows its window";
    const std::string foot = window->ButtonTips()->GetComponent<TextLabel>()->Text();
    // Looking for the closing bracket right before the words checks that a key stands in front of
    // them, whichever key that is.
    EXPECT_NE(foot.find("] " + Localized("tip_back")), std::string::npos) << "no key without words: " << foot;
    Screenshot("garden-bed-window-empty");

    Click("Slots/Slot1/Cell");
    RunFor(0.2f);
    const Ref<UIMultiInventoryWindow> picker = MireUI::GetWindow<UIMultiInventoryWindow>();
    ASSERT_TRUE(picker->IsShown()) << "an empty slot opens the fertilizer picker";
    // Cells without an item are passed over before the id is read. When no cell shows compost,
    // Find gives null and the assertion below stops the test before the press.
    const Ref<UIItemCell> compost = picker->GetComponentsInChildren<UIItemCell>().Find(
        [](const Ref<UIItemCell>& cell) { return cell->DisplayingItem() && cell->DisplayingItem()->id == "compost"; });
    ASSERT_TRUE(compost);
    compost->OnPress();
    RunFor(0.2f);
    EXPECT_FALSE(picker->IsShown());
    ASSERT_TRUE(window->IsShown()) << "the window stays open on the fertilized bed";
    ASSERT_EQ(bed->ActivePerks().Count(), 1);
    // The name is the prefix perk_fertilize_ followed by the perk's own id,
    // perk_fertilize_compost, hence the repeated words. The value counts slots from 1, unlike
    // SlotIndex, which starts at 0.
    EXPECT_EQ(bed->GetGameResInt("perk_fertilize_perk_fertilize_compost"), 1) << "the perk shows in the first slot";
    EXPECT_EQ(player->GetPlayerData()->inventory->Data()->GetTotalCountInInventory("compost"), 1);
    Screenshot("garden-bed-window-fertilized");

    // Ashes want two; with one the new fertilizer cannot start, and the compost it was to replace stays.
    player->GetPlayerData()->inventory->AddItemToInventory(New<Item>("ashes", 1));
    // The slot is taken by now, and a click on it still opens the picker, so that another
    // fertilizer can be chosen in its place.
    Click("Slots/Slot1/Cell");
    RunFor(0.2f);
    ASSERT_TRUE(picker->IsShown());
    const Ref<UIItemCell> ashes = picker->GetComponentsInChildren<UIItemCell>().Find(
        [](const Ref<UIItemCell>& cell) { return cell->DisplayingItem() && cell->DisplayingItem()->id == "ashes"; });
    ASSERT_TRUE(ashes);
    ashes->OnPress();
    RunFor(0.2f);
    EXPECT_TRUE(picker->IsShown()) << "a fertilizer that fails leaves the picker open";
    ASSERT_EQ(bed->ActivePerks().Count(), 1);
    // The count alone would also be 1 if ashes had replaced the compost, so the id is checked as
    // well.
    EXPECT_EQ(bed->ActivePerks()[0]->id, "perk_fertilize_compost");
    // The picker lies over the bed's window and is closed first. Both must be gone before the
    // player acts in the world again.
    picker->Close();
    RunFor(0.2f);
    window->Close();
    RunFor(0.2f);

    HoldInHand("carrot_seed", 4);
    ASSERT_TRUE(StandAtRecord(bed));
    PressInteraction();
    ASSERT_EQ(CurrentCraft(bed), "garden_carrot_planting")
        << "status " << static_cast<int>(bed->GetCraftComponent()->Status());
    HoldKey(KeyCode::F);
    RunUntil([&] { return bed->id == "garden_carrot"; }, 20);
    ReleaseKey(KeyCode::F);
    // Gives the bed some growth to show while it is still far from ripe; the first test allows up
    // to 30 seconds for that.
    RunFor(3);
    // The hand is emptied first, since a press with an item in hand can act with that item instead
    // of opening the window.
    player->GetPlayerData()->RemoveInteractingItem();
    PressInteraction();
    ASSERT_TRUE(window->IsShown()) << "a growing bed shows its window";
    MoveMouse(Vector2(4, 4));
    RunFor(0.2f);
    Screenshot("garden-bed-window-growing");
    window->Close();
}

// Opened by E, the bed's window is lit on its first slot: the slot says what it takes, the foot names Return, and
// the first Return opens the fertilizer picker.
TEST_F(GardenPlayTest, TheBedWindowOpensLitOnItsSlotWhichSaysWhatItTakesAndReturnFillsIt) {
    const Ref<WgoData> bed = Beds()[2];
    player->GetPlayerData()->inventory->AddItemToInventory(New<Item>("compost", 2));
    // Settles the pointer before the window opens, so that its first report is not taken for a
    // move that would claim the light from the keys.
    MoveMouse({1, 1});
    Step();
    ASSERT_TRUE(StandAtRecord(bed));
    PressInteraction();
    RunFor(0.3f);
    const Ref<UIGardenBedWindow> window = MireUI::GetWindow<UIGardenBedWindow>();
    ASSERT_TRUE(window && window->IsShown());
    const Ref<GamepadNavigationController> navigation = window->GetGamepadNavigationController();
    // Null when the navigation is off, even if it still has a focused item. The one assertion on
    // the slot below thus covers three cases: navigation off, nothing focused, and a focus outside
    // the slots.
    const Ref<GamepadNavigationItem> lit = navigation->IsEnabled() ? navigation->FocusedItem() : nullptr;
    const Ref<UIGardenBedSlot> slot = lit ? lit->GetComponentInParent<UIGardenBedSlot>() : nullptr;
    ASSERT_TRUE(slot) << "the window opens with nothing lit";
    EXPECT_EQ(slot->SlotIndex(), 0);
    const std::string slotText = Localized("tt_garden_fertilizer_slot");
    // Looks only for the first line of the text. If the text has no line break, find gives npos
    // and substr takes the whole of it.
    EXPECT_TRUE(TooltipSays(slotText.substr(0, slotText.find('\n')))) << "the lit slot says nothing";
    const std::string foot = window->ButtonTips()->GetComponent<TextLabel>()->Text();
    const std::string returnKey = "[" + Localized("keycode_return") + "] ";
    // Select must stand right behind the Return key, while for going back any bracketed key will
    // do.
    EXPECT_NE(foot.find(returnKey + Localized("tip_select")), std::string::npos) << foot;
    EXPECT_NE(foot.find("] " + Localized("tip_back")), std::string::npos) << foot;
    Screenshot("garden-bed-window-opens-lit");

    PressKey(KeyCode::Return);
    RunFor(0.3f);
    EXPECT_TRUE(MireUI::GetWindow<UIMultiInventoryWindow>()->IsShown()) << "the first Return opens the picker";
    Screenshot("garden-fertilizer-picker-opens-lit");
}

// The bed's mastery is a bare leaf and a figure in the window's corner: under the pointer it says what it counts.
TEST_F(GardenPlayTest, TheBedsMasteryMarkSaysWhatItCountsUnderThePointer) {
    const Ref<WgoData> bed = Beds()[2];
    ASSERT_TRUE(StandAtRecord(bed));
    PressInteraction();
    const Ref<UIGardenBedWindow> window = MireUI::GetWindow<UIGardenBedWindow>();
    ASSERT_TRUE(window && window->IsShown());
    const Ref<SceneObject> mark = FindShown("Content/Bed/Talent");
    ASSERT_TRUE(mark);
    MoveMouse(CenterOnScreen(RectTransform::Of(mark)));
    RunFor(0.6f);
    // The first 8 bytes are enough to tell the text, and a shorter text is taken whole. They are
    // bytes and not letters, which matters if this is ever run in a language with letters outside
    // ASCII.
    EXPECT_TRUE(TooltipSays(Localized("tt_garden_3").substr(0, 8))) << "the leaf and its figure say nothing";
    Screenshot("garden-bed-mastery-tooltip");
}

TEST_F(GardenPlayTest, CompostInHandFertilizesABedAndTakesItsFirstSlot) {
    const Ref<WgoData> bed = Beds()[1];
    player->GetPlayerData()->toolBeltInventory->AddItemToInventory(New<Item>("shovel"));
    // Two, so that compost is still in hand at the second press. The window then opens because the
    // slot is taken, and not because the hand is empty.
    HoldInHand("compost", 2);
    ASSERT_TRUE(StandAtRecord(bed));
    PressInteraction();
    ASSERT_EQ(bed->ActivePerks().Count(), 1);
    EXPECT_EQ(bed->GetGameResInt("perk_fertilize_perk_fertilize_compost"), 1);
    EXPECT_EQ(player->GetPlayerData()->inventory->Data()->GetTotalCountInInventory("compost"), 1);
    PressInteraction();
    EXPECT_EQ(bed->ActivePerks().Count(), 1) << "the one slot the keeper has is taken: the window opens instead";
    EXPECT_TRUE(MireUI::GetWindow<UIGardenBedWindow>()->IsShown());
}

// Compost works on the bed already and nothing else to hand feeds it: the picker greys every item, says on each why,
// says what the bed wants, and names its keys at its foot.
TEST_F(GardenPlayTest, TheFertilizerPickerSaysWhyItGreysAnItemAndNamesItsKeys) {
    const Ref<WgoData> bed = Beds()[2];
    player->GetPlayerData()->toolBeltInventory->AddItemToInventory(New<Item>("shovel"));
    player->GetPlayerData()->inventory->AddItemToInventory(New<Item>("berries", 2));
    HoldInHand("compost", 2);
    ASSERT_TRUE(StandAtRecord(bed));
    PressInteraction();
    ASSERT_EQ(bed->ActivePerks().Count(), 1) << "the compost in hand is worked in";
    PressInteraction();
    const Ref<UIGardenBedWindow> window = MireUI::GetWindow<UIGardenBedWindow>();
    ASSERT_TRUE(window->IsShown());

    const Ref<UIMultiInventoryWindow> picker = MireUI::GetWindow<UIMultiInventoryWindow>();
    // The pointer's first report only says where it lies, so it lies in a corner before the keys act: each hover
    // below is then a move of the mouse, which takes the light back from the keys.
    MoveMouse({1, 1});
    Step();
    // Down puts the light on the slot and Return presses it. The run after each key lets the first
    // take effect before the second arrives.
    for (const KeyCode key : {KeyCode::DownArrow, KeyCode::Return}) {
        PressKey(key);
        RunFor(0.3f);
    }
    ASSERT_TRUE(picker->IsShown()) << "the keys reach the slot and open the picker";
    // Hidden cells are passed over, since the pointer could not hover one and no reason would show
    // for it.
    const auto shownCell = [&](std::string_view itemId) {
        return picker->GetComponentsInChildren<UIItemCell>().Find([&](const Ref<UIItemCell>& cell) {
            return cell->GetSceneObject()->IsActiveInHierarchy() && cell->DisplayingItem() &&
                   cell->DisplayingItem()->id == itemId;
        });
    };
    // Each item stands for another ground of refusal: berries are no fertilizer at all, while
    // compost is one but already works on this bed.
    const struct {
        const char* itemId;
        const char* reason;
    } greyed[] = {{"berries", "garden_not_a_fertilizer"}, {"compost", "garden_fertilizer_works_already"}};
    for (const auto& each : greyed) {
        const Ref<UIItemCell> cell = shownCell(each.itemId);
        ASSERT_TRUE(cell) << each.itemId;
        EXPECT_FALSE(cell->IsInteractable()) << each.itemId;
        MoveMouse(CenterOnScreen(cell));
        RunFor(0.4f);
        EXPECT_TRUE(TooltipSays(Localized(each.reason))) << each.itemId;
        Screenshot(std::string("garden-fertilizer-picker-") + each.itemId);
    }
    ASSERT_TRUE(picker->NothingToPickLabel());
    EXPECT_TRUE(picker->NothingToPickLabel()->GetSceneObject()->IsActiveInHierarchy());
    EXPECT_EQ(picker->NothingToPickLabel()->Text(), Localized("garden_no_fertilizer"));
    const std::string foot = picker->ButtonTips()->GetComponent<TextLabel>()->Text();
    EXPECT_NE(foot.find("[Esc] " + Localized("tip_back")), std::string::npos) << foot;
    EXPECT_TRUE(picker->ButtonTips()->GetSceneObject()->IsActiveInHierarchy()) << "the foot names the keys";
    PressKey(KeyCode::Escape);
    RunFor(0.3f);
    // One Escape closes one window, so the picker goes and the bed's window under it stays.
    EXPECT_FALSE(picker->IsShown());
    EXPECT_TRUE(window->IsShown()) << "Escape goes back to the bed";
}

// A gardener works a bed from an approach point with a way to it: one that is switched off gives way to the next
// with a link, not to the dock point beneath it. A bed moved away takes its points' links along.
TEST_F(GardenPlayTest, ABedIsWorkedFromAnApproachWithAWayAndItsLinksFollowTheBed) {
    const Ref<WgoData> bed = Beds()[1];
    // Its dock points take their places once its view is in sight.
    player->SetPosition(bed->Position() + Vector3(0, 0, -1.6f), true, true);
    RunFor(1);
    // As a bed that the keeper places beside a path: each of its approach points has a walkway half a step out.
    GardenBedNavigation::TryRebuild(bed);
    // The ids count up from here so that each walkway has its own. They must not meet the id of a
    // point already in the world, since links are kept by id.
    int walkwayId = 990001;
    for (const Ref<GDPointData>& approach : ApproachesOf(bed)) {
        // Points from the bed through the approach point, flattened to the ground, with a length
        // of 0.5. For a bed at (10, 0, 5) and an approach at (10, 0, 4.2) the difference is (0, 0,
        // -0.8), `out` is (0, 0, -0.5) and the walkway lands at (10, 0, 3.7).
        const Vector3 out = (approach->Position() - bed->Position()).WithY(0).Normalized() * 0.5f;
        MainGame::GetWorldData()->gdPointsData->AddScenePoint(
            New<GDPointData>(Format("walkway{0}", walkwayId), std::string(), walkwayId, approach->Position() + out,
                             Direction::Down, bed->WorldId(), true, true));
        ++walkwayId;
    }
    // The rebuild before the loop came too early to link the walkways, which did not exist yet.
    // This one ties them to the approach points.
    GardenBedNavigation::TryRebuild(bed);
    const List<Ref<GDPointData>> linked = ApproachesOf(bed).FindAll(GardenBedNavigation::HasEnabledLink);
    // At least two are needed, so that one is left to turn to when the first is switched off.
    ASSERT_GE(linked.Count(), 2);
    // The first in the list serves as the nearest because the queries below start from its own
    // position, at distance zero.
    const Ref<GDPointData> nearest = linked.First();
    Vector3 spot;
    Direction facing = Direction::Down;
    ASSERT_TRUE(GardenBedNavigation::TryGetOpenApproach(bed, nearest->Position(), spot, facing));
    EXPECT_EQ(spot, nearest->Position());

    // The query keeps its starting position, so the point that is now off would still win by
    // distance if its state were ignored.
    nearest->SetEnabledStateSilent(false);
    ASSERT_TRUE(GardenBedNavigation::TryGetOpenApproach(bed, nearest->Position(), spot, facing));
    EXPECT_NE(spot, nearest->Position());
    // The call gives back a position and no point, so the linked points are searched for one that
    // stands there.
    EXPECT_TRUE(linked.Any([&](const Ref<GDPointData>& other) {
        return other != nearest && other->Position() == spot;
    })) << "the spot is another linked approach point";
    // Switched on again so that the link counts below are taken with all the approach points in
    // their usual state.
    nearest->SetEnabledStateSilent(true);

    // The count must be 0 before the move too; otherwise the check after it would say nothing
    // about the move.
    ASSERT_EQ(OneWayLinksInto(bed), 0);
    // Four units are far more than the half step to the walkways, so those beside the old place
    // are no longer neighbours. One that still named an approach point would count as a one-way
    // link.
    bed->SetPosition(bed->Position() + Vector3(0, 0, -4));
    GardenBedNavigation::TryRebuild(bed);
    EXPECT_EQ(OneWayLinksInto(bed), 0) << "a walkway by its old place still leads to it";
}

// One case of the parameterised suite. The language is kept as a bare pointer, so it has to come
// from text that outlives the tests, as the literals below do.
struct PickerScreen {
    const char* language;
    int width;
    int height;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PickerScreen. Without it a failure would print the parameter as raw bytes.
void PrintTo(const PickerScreen& screen, std::ostream* out) {
    *out << screen.language << " " << screen.width << "x" << screen.height;
}

// The fertilizer picker as a new keeper meets it, in either language and on small and large screens.
class GardenPickerScreensPlayTest : public GardenPlayTest, public testing::WithParamInterface<PickerScreen> {
protected:
    // The language is set before the reload, so that the texts are loaded in it. The short run at
    // the end lets the layout settle at the new size before the test begins.
    void SetUp() override {
        GardenPlayTest::SetUp();
        GameSettings::Instance()->language = GetParam().language;
        ModsBootstrap::ReloadMods(false);
        ApplyScreenSize(GetParam().width, GetParam().height);
        RunFor(0.3f);
    }
    void TearDown() override {
        // The settings are one shared instance, so a language left here would carry over into the
        // tests that follow.
        GameSettings::Instance()->language = "en";
        GardenPlayTest::TearDown();
    }
};

// Compost kept in the garden's chest comes last in the picker, low on the screen, where its bubble has the least
// room: the bubble, a name alone, still shows the whole word on one line.
TEST_P(GardenPickerScreensPlayTest, TheLitCompostsBubbleShowsItsWholeNameOnOneLine) {
    const Ref<WgoData> bed = Beds()[2];
    // The pockets get no compost, so the lit cell can only show what lies in the chest.
    Record("garden_chest")->GetInventory()->AddItemToInventory(New<Item>("compost", 2));
    MoveMouse({1, 1});
    Step();
    ASSERT_TRUE(StandAtRecord(bed));
    PressKey(KeyCode::E);
    RunFor(0.3f);
    ASSERT_TRUE(MireUI::GetWindow<UIGardenBedWindow>()->IsShown());
    PressKey(KeyCode::Return);
    RunFor(0.5f);
    const Ref<UIMultiInventoryWindow> picker = MireUI::GetWindow<UIMultiInventoryWindow>();
    ASSERT_TRUE(picker->IsShown()) << "the first Return on the lit slot opens the picker";
    const Ref<GamepadNavigationItem> lit = picker->GetGamepadNavigationController()->FocusedItem();
    const Ref<UIItemCell> cell = lit ? lit->GetComponent<UIItemCell>() : nullptr;
    ASSERT_TRUE(cell && cell->DisplayingItem() && cell->DisplayingItem()->id == "compost") << "the picker lights it";
    ASSERT_TRUE(UITooltip::Instance()->GetSceneObject()->IsActiveSelf()) << "the lit compost explains itself";
    const std::string name = Localized("compost");
    // The height is only checked on a label that contains the name. Without this flag a bubble
    // that lacks the name would pass with nothing checked.
    bool named = false;
    for (const Ref<UITooltipTextWidget>& line : UITooltip::Instance()->GetComponentsInChildren<UITooltipTextWidget>()) {
        const Ref<TextLabel> label = line->GetComponent<TextLabel>();
        if (label->Text().find(name) == std::string::npos) continue;
        named = true;
        const float oneLine = label->PreferredSize().y;
        // The limit lies between one line and two: if one line is 20 high, the bound is 30, so 20
        // passes and a text broken over two lines, about 40, fails.
        EXPECT_LT(label->RenderedSize().y, oneLine * 1.5f) << label->Text() << " breaks over lines";
    }
    EXPECT_TRUE(named) << "the bubble names " << name;
    Screenshot(Format("garden-picker-compost-{0}-{1}x{2}", GetParam().language, GetParam().width, GetParam().height));
}

// GoogleTest wants unique names made of letters, digits and underscores, so the generator gives
// names such as de_800x600.
INSTANTIATE_TEST_SUITE_P(Screens, GardenPickerScreensPlayTest,
                         testing::Values(PickerScreen{"de", 800, 600}, PickerScreen{"en", 800, 600},
                                         PickerScreen{"en", 1280, 720}, PickerScreen{"de", 1600, 900}),
                         [](const testing::TestParamInfo<PickerScreen>& info) {
                             return Format("{0}_{1}x{2}", info.param.language, info.param.width, info.param.height);
                         });

}  // namespace
}  // namespace hollowmere
