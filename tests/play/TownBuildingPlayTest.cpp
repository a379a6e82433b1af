/*
 * Drives the town building window as a player would: walk to a place, press E, pick a building,
 * then check the world, the stock and the texts on screen. The market tests start at the
 * signboard, while the bench test goes through an answer bubble first. The helpers keep no state
 * and look up the live window, keeper and tagged objects on each call, so they follow a place as
 * its buildings change. Fades and builds need time to run, so checks on them come after RunFor or
 * RunUntil.
 */
#include "engine/input/KeyCode.h"
#include "engine/input/Pad.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/TechDef.h"
#include "game/definitions/TownBuildingDef.h"
#include "game/definitions/VendorDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/items/NeedItemData.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/progression/GlobalEventsSystem.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/saves/GameSave.h"
#include "game/town/TownBuildingConstruction.h"
#include "game/town/TownBuildingWgoComponent.h"
#include "game/town/TownSystem.h"
#include "game/town/VendorSystem.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/menus/UIMultiAnswer.h"
#include "game/ui/windows/menus/answers/UIMultiAnswerOption.h"
#include "game/ui/windows/stations/UICraftItemCell.h"
#include "game/ui/windows/stations/UITownBuildingWidget.h"
#include "game/ui/windows/stations/UITownBuildingWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/PlayLanguage.h"
#include "support/game/WindowParts.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

class TownBuildingPlayTest : public YardPlayTest {
protected:
    static Ref<UITownBuildingWindow> Window() { return MireUI::GetWindow<UITownBuildingWindow>(); }
    static Ref<PlayerData> Keeper() { return MainGame::GetPlayerData(); }
    // A tag names a role at a place, not a certain building: "t_b_tent_market" finds the stall's
    // tent after the first build and the hall's after the second. Tests therefore look the tag up
    // again after a build and compare ids. An empty result is how they see that an object is gone.
    static Ref<WgoData> Tagged(std::string_view tag) {
        return MainGame::Instance()->GetGameSave()->worldData->GetWgoDataByCustomTag(tag);
    }
    static int Held(std::string_view itemId) {
        return Keeper()->GetInventory()->Data()->GetTotalCountInInventory(itemId);
    }
    static void Give(std::string_view itemId, int count) {
        Keeper()->GetInventory()->AddItemToInventory(New<Item>(std::string(itemId), count));
    }
    // The ids stand in the order of the window's entries, so comparing with a one-element list
    // also proves that nothing else is offered. The index passed to Build counts through the same
    // entries.
    static List<std::string> Offered() {
        List<std::string> ids;
        for (const Ref<UITownBuildingWidget>& widget : Window()->DisplayedBuildItems())
            ids.Add(widget->Data()->TownBuildingDef->id);
        return ids;
    }

    // Null means that the signboard has no view to walk to. Call this with the window closed: the
    // wait ends at once if it is already shown, which would prove nothing about the key.
    Ref<UITownBuildingWindow> OpenAtTheSignboard() {
        PlacePlayer("RuinedTemple", {5.6f, 0, 7.5f}, "outdoor");
        RunFor(0.5f);
        const Ref<Wgo> signboard = ViewOf("town_signboard");
        if (!signboard) return nullptr;
        WalkUpTo(signboard);
        PressKey(KeyCode::E);
        RunUntil([] { return Window()->IsShown(); }, 5);
        RunFor(0.3f);
        return Window();
    }

    // IsShowing is checked before the first bubble is asked for, so First is not called on an
    // empty list, and the click is held back until the bubble takes input. An id that matches no
    // option clicks nothing, which the caller notices in its next check.
    void Answer(std::string_view answerId) {
        RunUntil([] { return UIMultiAnswer::IsShowing() && UIMultiAnswer::Shown().First()->IsInteractable(); }, 15);
        for (const Ref<UIMultiAnswerOption>& answer : UIMultiAnswer::Shown().First()->AnswerOptions()) {
            if (answer->AnswerId() == answerId) ClickAt(CenterOnScreen(answer));
        }
    }

    // Presses the building's entry and waits out the fade, the build and the fade back.
    void Build(int entry) {
        // The entry has to exist, counted from 0. The run after the click has a fixed length
        // because refused presses come through here too: the window then stays shown, and a wait
        // for it to close would last to its limit.
        ClickAt(CenterOnScreen(Window()->DisplayedBuildItems()[entry]));
        RunFor(4.5f);
    }
};

// The stages build on one another: planks left by the stall go into the hall, and the village's
// tier and trust add up. A changed price or gift therefore shifts the checks that follow it.
TEST_F(TownBuildingPlayTest, TheKeeperBuildsTheMarketStallThenItsHallAndTheVillageGrows) {
    const Ref<Vendor> village = MainGame::Instance()->GetGameSave()->vendorSystem->GetVendor("village");
    // Later checks are relative to this value: unchanged after the stall, one higher after the
    // hall, two higher after the fight.
    const int tier = village->curTier;
    // Read before anything is built, this gives the later check its meaning: the same tech has
    // enough resources once the village's trust stands at 10.
    EXPECT_FALSE(GameBalance::Me()->GetDataOrNull<TechDef>("good_neighbour")->EnoughResources());
    ASSERT_TRUE(OpenAtTheSignboard());
    EXPECT_EQ(Offered(), List<std::string>{"market_stall"}) << "the hall grows only from the stall";
    Screenshot("town-building-window");

    // Without the planks and stones a press builds nothing and the window stays.
    Build(0);
    EXPECT_TRUE(Window()->IsShown());
    // A successful build removes the object with this tag, so finding it here shows that the place
    // was left as it was.
    EXPECT_TRUE(Tagged("t_b_signboard_market"));

    Give("plank", 8);
    Give("stone", 4);
    Window()->Close();
    RunFor(0.3f);
    ASSERT_TRUE(OpenAtTheSignboard());
    Build(0);
    // A paid build closes the window by itself, unlike the refused press above.
    EXPECT_FALSE(Window()->IsShown());
    const Ref<WgoData> stall = Tagged("t_b_tent_market");
    // Kept for the checks after the hall is built, where the tag has to find this same object
    // again: the keeper is linked to the new building, not replaced.
    const Ref<WgoData> marketKeeper = Tagged("t_b_character_market");
    ASSERT_TRUE(stall);
    ASSERT_TRUE(marketKeeper);
    EXPECT_EQ(stall->id, "market_stall_tent");
    EXPECT_FALSE(Tagged("t_b_signboard_market")) << "the signboard gives way to the stall";
    EXPECT_TRUE(Tagged("t_b_yard_market"));
    EXPECT_EQ(Held("plank"), 2);
    EXPECT_EQ(Held("stone"), 0);
    EXPECT_TRUE(player->IsControlsEnabled()) << "the control comes back after the fade";
    EXPECT_TRUE(MainGame::Instance()->GetGameSave()->knowledgeSystem->IsVendorForOrdersUnlocked("village"));
    EXPECT_EQ(village->curTier, tier) << "the first build does not raise the village";
    Screenshot("town-building-stall");

    // The stall's keeper opens the window for the next level through her script.
    Give("plank", 8);
    // The stall used 6 of 8 planks, so the 2 left and the 8 new ones make 10. Those and the 6
    // nails are the hall's whole price.
    Give("nails", 6);
    WalkUpTo(ViewOf("market_keeper"));
    PressKey(KeyCode::E);
    // The window opens in response to this choice, so the wait for it has to come after the click.
    Answer("market_keeper_enlarge");
    RunUntil([] { return Window()->IsShown(); }, 5);
    RunFor(0.3f);
    // The stall has left the list now that it stands, and the hall is at index 0.
    EXPECT_EQ(Offered(), List<std::string>{"market_hall"});
    Screenshot("town-building-level-up");
    // The cells come from the pool that drew the stall's short counts in red; met counts are no longer red.
    for (const Ref<UICraftItemCell>& cell : Window()->DisplayedBuildItems()[0]->DisplayedIngredients())
        EXPECT_EQ(cell->ItemCell()->CounterLabel()->GetColor().ToHexRgb(), "F3E9CF");
    Build(0);
    const Ref<WgoData> hall = Tagged("t_b_tent_market");
    ASSERT_TRUE(hall);
    EXPECT_EQ(hall->id, "market_hall_tent");
    EXPECT_FALSE(Tagged("t_b_yard_market")) << "the stall's crates are taken down";
    EXPECT_TRUE(Tagged("t_b_decor_1_market"));
    EXPECT_EQ(marketKeeper->LinkedToTownBuildingUniqueId(), hall->UniqueId()) << "the keeper moves to the hall";
    EXPECT_EQ(Tagged("t_b_character_market"), marketKeeper);
    EXPECT_EQ(village->curTier, tier + 1);
    EXPECT_EQ(Held("nails"), 0);
    Screenshot("town-building-hall");
    // Building for the village earns the keeper its trust, and with it the tech that waits for it.
    EXPECT_EQ(Keeper()->GetNPCRep("village_REP"), 10);
    EXPECT_TRUE(GameBalance::Me()->GetDataOrNull<TechDef>("good_neighbour")->EnoughResources());

    // Every layout of the market is built: paying once more is refused before anything is taken.
    const Ref<TownBuildingDef> hallDef = GameBalance::Me()->GetDataOrNull<TownBuildingDef>("market_hall");
    // The hall used up both goods, so the stock is now exactly 10 planks and 6 nails, enough for
    // another hall. Missing goods cannot be the reason for the refusal.
    Give("plank", 10);
    Give("nails", 6);
    // Called directly, past the window. The run afterwards is as long as the one in Build, so a
    // build that went on after the call would show in the stock and the tag.
    EXPECT_FALSE(TownBuildingConstruction::TryBuild(hall, hallDef, hallDef->needItems, {}));
    RunFor(4.5f);
    EXPECT_EQ(Held("plank"), 10);
    EXPECT_EQ(Held("nails"), 6);
    EXPECT_EQ(Tagged("t_b_tent_market"), hall);
    EXPECT_TRUE(player->IsControlsEnabled());

    // Holding the meadow grows the village once more, to its last tier with the chapel's planks.
    GlobalEventsSystem::FireTrigger(GlobalEventsSystem::Event::Type::FightWon, "fight_A1_1");
    RunFor(1.5f);
    EXPECT_EQ(village->curTier, tier + 2);
    // The tier counts from 1 against this list: with 3 entries the last tier is 3, not 2.
    EXPECT_EQ(village->curTier, GameBalance::Me()->GetData<VendorDef>("village")->tierDataList.Count());
}

// A repair asks first, and only a keeper the village trusts with thirty coins may go on to its window.
TEST_F(TownBuildingPlayTest, TheBrokenBenchAsksFirstAndIsMendedOnceTheKeeperHasTheMoney) {
    // Set outright, so the answer is unavailable for lack of money whatever a new game starts
    // with.
    Keeper()->SetRes("money", 0);
    PlacePlayer("RuinedTemple", {-7.8f, 0, 2.2f}, "outdoor");
    RunFor(0.5f);
    const Ref<Wgo> bench = ViewOf("broken_bench");
    ASSERT_TRUE(bench);
    WalkUpTo(bench);
    PressKey(KeyCode::E);
    // Answer waits in the same way, but here the options are inspected before one is clicked.
    RunUntil([] { return UIMultiAnswer::IsShowing() && UIMultiAnswer::Shown().First()->IsInteractable(); }, 15);
    EXPECT_FALSE(Window()->IsShown());
    // Stays null if the bubble lacks the option. The assertion after the loop tells a missing
    // option from one that is listed but unavailable, which is the state wanted here.
    Ref<UIMultiAnswerOption> build;
    for (const Ref<UIMultiAnswerOption>& answer : UIMultiAnswer::Shown().First()->AnswerOptions()) {
        if (answer->AnswerId() == "hint_build") build = answer;
    }
    ASSERT_TRUE(build);
    EXPECT_FALSE(build->Available()) << "the keeper has no money yet";
    Screenshot("town-repair-bubble");
    Answer("common_leave");
    RunFor(0.5f);
    EXPECT_FALSE(Window()->IsShown());
    EXPECT_TRUE(player->IsControlsEnabled());

    // Thirty coins meet the requirement exactly, while the two planks are used up: afterwards the
    // money is still 30 and the planks are 0.
    Keeper()->SetRes("money", 30);
    Give("plank", 2);
    WalkUpTo(bench);
    PressKey(KeyCode::E);
    Answer("hint_build");
    RunUntil([] { return Window()->IsShown(); }, 5);
    RunFor(0.3f);
    EXPECT_EQ(Offered(), List<std::string>{"repair_village_bench"});
    Build(0);
    const Ref<WgoData> mended = Tagged("t_b_tent_pond_bench");
    ASSERT_TRUE(mended);
    EXPECT_EQ(mended->id, "repair_village_bench");
    EXPECT_FALSE(Tagged("t_b_signboard_pond_bench"));
    EXPECT_EQ(Held("plank"), 0);
    EXPECT_EQ(Keeper()->GetResInt("money"), 30) << "the requirement is shown, not taken";
    EXPECT_EQ(Keeper()->GetNPCRep("village_REP"), 5) << "the village thanks the keeper for it";
}

// Opened by E at the keyboard, the first building is lit with the foot naming its keys, so the first key acts on it.
TEST_F(TownBuildingPlayTest, ByTheKeysTheWindowOpensLitOnItsFirstBuilding) {
    ASSERT_TRUE(OpenAtTheSignboard());
    // Nothing is pressed after the window opens, so the focus found here is the one it sets
    // itself.
    const Ref<GamepadNavigationController> keys = Window()->GetGamepadNavigationController();
    ASSERT_FALSE(Window()->DisplayedBuildItems().IsEmpty());
    EXPECT_TRUE(keys->IsEnabled());
    EXPECT_EQ(keys->FocusedItem(), Window()->DisplayedBuildItems()[0]->GetComponent<GamepadNavigationItem>())
        << "lit as it opens";
    const std::optional<List<MireGameKeyTip>>& tips = Window()->ButtonTips()->CachedTips();
    // The tips are optional, so this has to stop the test before they are dereferenced below.
    ASSERT_TRUE(tips);
    EXPECT_TRUE(tips->Any([](const MireGameKeyTip& tip) { return tip.key == GameKey::Select; }));
    Screenshot("town-building-window-opens-lit");
}

// Return on a building the keeper cannot afford builds nothing, and the lit entry says what he lacks.
TEST_F(TownBuildingPlayTest, ByTheKeysABuildingOutOfReachSaysWhatIsMissing) {
    ASSERT_TRUE(OpenAtTheSignboard());
    ASSERT_FALSE(Window()->DisplayedBuildItems().IsEmpty());
    const Ref<UITownBuildingWidget> stall = Window()->DisplayedBuildItems()[0];
    // Settles the reason for the refusal beforehand: if the starting stock or the price changes so
    // that he can pay, the test stops here and not at the tooltip.
    ASSERT_FALSE(stall->Data()->MultiInventory->HasItemsById(stall->Data()->GetCurrentNeedItems(), 1))
        << "the fresh keeper cannot afford the first building";
    // Return acts on the focused entry, and the window opens with the first one focused.
    PressKey(KeyCode::Return);
    RunFor(0.5f);
    EXPECT_TRUE(Window()->IsShown()) << "nothing was built";
    EXPECT_TRUE(UITooltip::IsTooltipShowingAtTarget(stall->GetRectTransform()));
    const std::string missing = MireLocBase::L("ui_craft_status_missing_goods", std::string());
    const List<std::string> shown = ShownTooltipTexts();
    EXPECT_TRUE(shown.Any([&](const std::string& text) {
        // A search from the back limited to position 0 can match only at the start, so this is a
        // prefix test. The length check asks for something after the prefix: if that has 9
        // characters, a text of just those 9 fails and one of 15 passes.
        return text.rfind(missing, 0) == 0 && text.size() > missing.size();
    })) << testing::PrintToString(shown);
    Screenshot("town-building-window-refused-key");
}

// H unfolds the lit building onto its cost cells, where Return does nothing: the foot names no Select there, and
// does again once H folds the cost back onto the building.
TEST_F(TownBuildingPlayTest, ByTheKeysTheFootOfACostCellNamesNoSelect) {
    ASSERT_TRUE(OpenAtTheSignboard());
    // Reads the tips anew on each call, since the foot changes with the focus. Absent tips count
    // as offering no Select.
    const auto offersSelect = [] {
        const std::optional<List<MireGameKeyTip>>& tips = Window()->ButtonTips()->CachedTips();
        return tips && tips->Any([](const MireGameKeyTip& tip) { return tip.key == GameKey::Select; });
    };
    const Ref<GamepadNavigationController> keys = Window()->GetGamepadNavigationController();
    const Ref<GamepadNavigationItem> stall = keys->FocusedItem();
    EXPECT_TRUE(offersSelect()) << "the building is built by Return";
    PressKey(KeyCode::H);
    RunFor(0.3f);
    const Ref<GamepadNavigationItem> cost = keys->FocusedItem();
    // An empty focus would differ from the stall too, so an item is asked for first.
    ASSERT_TRUE(cost && cost != stall) << "H unfolds onto the first cost cell";
    EXPECT_FALSE(offersSelect()) << "Return does nothing on a cost cell";
    Screenshot("town-building-cost-cell-foot");
    PressKey(KeyCode::H);
    RunFor(0.3f);
    EXPECT_EQ(keys->FocusedItem(), stall);
    EXPECT_TRUE(offersSelect());
}

// A place whose every layout is built takes nothing more: Return on its building, paid for in full, says so on the
// entry and takes nothing.
TEST_F(TownBuildingPlayTest, ByTheKeysAPlaceWithEveryTierBuiltSaysSo) {
    // This covers the stall's price, so a refusal cannot be put down to missing goods.
    Give("plank", 8);
    Give("stone", 4);
    ASSERT_TRUE(OpenAtTheSignboard());
    ASSERT_FALSE(Window()->DisplayedBuildItems().IsEmpty());
    const Ref<UITownBuildingWidget> stall = Window()->DisplayedBuildItems()[0];
    const Ref<WgoData> place = Tagged("t_b_signboard_market");
    ASSERT_TRUE(place);
    const Ref<TownBuildingWgoComponent> component = place->GetTownBuildingWgoComponent();
    ASSERT_TRUE(component && component->SceneConfiguration());
    // The count is one past the last index: with 2 layouts the indices are 0 and 1, and 2 leaves
    // no next one. It is set with the window already open, so the press has to go by the place's
    // present state.
    component->SetTierIndex(component->SceneConfiguration()->tierDataList.Count());
    ASSERT_FALSE(TownSystem::HasLayoutForNextTier(place));
    PressKey(KeyCode::Return);
    // As long as the run in Build, so a build begun by mistake would show before the stock is
    // counted.
    RunFor(4.5f);
    EXPECT_TRUE(Window()->IsShown()) << "nothing was built";
    EXPECT_EQ(Held("plank"), 8);
    EXPECT_EQ(Held("stone"), 4);
    EXPECT_TRUE(UITooltip::IsTooltipShowingAtTarget(stall->GetRectTransform()));
    EXPECT_TRUE(TooltipSays(MireLocBase::L("ui_town_building_every_tier_built"))) << "the keeper is told why";
    Screenshot("town-building-every-tier-built");
}

// The same refusal in German on the smallest screen stands whole on the screen.
TEST_F(TownBuildingPlayTest, InGermanAt800x600ThePlaceWithEveryTierBuiltSaysSoOnTheScreen) {
    // Language and screen size are set before the window opens, so it and its tooltip are laid out
    // under both.
    PlayIn(PlayLanguage::German);
    ApplyScreenSize(800, 600);
    Give("plank", 8);
    Give("stone", 4);
    const Ref<WgoData> place = Tagged("t_b_signboard_market");
    ASSERT_TRUE(place);
    const Ref<TownBuildingWgoComponent> component = place->GetTownBuildingWgoComponent();
    // Here the layouts are used up before the window opens, the other way round from the test
    // above. The building still has to be listed for Return to be refused.
    component->SetTierIndex(component->SceneConfiguration()->tierDataList.Count());
    ASSERT_TRUE(OpenAtTheSignboard());
    PressKey(KeyCode::Return);
    RunFor(0.5f);
    EXPECT_TRUE(TooltipSays(MireLocBase::L("ui_town_building_every_tier_built")));
    const Rect bubble = ShownTooltip();
    // Touching an edge is allowed: a bubble from 500 to 800 across passes, one from 510 to 810
    // fails.
    EXPECT_GE(bubble.XMin(), 0);
    EXPECT_GE(bubble.YMin(), 0);
    EXPECT_LE(bubble.XMax(), 800);
    EXPECT_LE(bubble.YMax(), 600);
    Screenshot("town-building-every-tier-built-de-800x600");
}

// North is pressed three times: to unfold the cost, to fold it back, and to unfold it again for
// the mouse to fold.
TEST_F(TownBuildingPlayTest, ThePadReachesTheCostCellsOnlyAfterFold) {
    ASSERT_TRUE(OpenAtTheSignboard());
    ConnectPad();
    RunFor(0.2f);
    const Ref<GamepadNavigationController> navigation = Window()->GetGamepadNavigationController();
    const Ref<UITownBuildingWidget> stall = Window()->DisplayedBuildItems()[0];
    // Put on the stall explicitly, so North acts on a known entry whatever connecting the pad did
    // to the focus.
    navigation->SetFocusedItem(stall->GetComponent<GamepadNavigationItem>());
    RunFor(0.1f);
    for (const Ref<UICraftItemCell>& cell : stall->DisplayedIngredients())
        EXPECT_FALSE(cell->GetGamepadNavigationItem()->Active()) << "folded cells take no focus";

    PressButton(PadButton::North);
    RunFor(0.1f);
    // One cell for planks and one for stones. The count is asserted before index 0 is read.
    ASSERT_EQ(stall->DisplayedIngredients().Count(), 2);
    EXPECT_EQ(navigation->FocusedItem(), stall->DisplayedIngredients()[0]->GetGamepadNavigationItem());
    SetDrawing(Drawing::On);
    Screenshot("town-building-window-pad");
    SetDrawing(Drawing::Skipped);

    PressButton(PadButton::North);
    RunFor(0.1f);
    EXPECT_EQ(navigation->FocusedItem(), stall->GetComponent<GamepadNavigationItem>()) << "Fold leads back";
    EXPECT_FALSE(Window()->FoldedElement());

    // After the second press nothing was unfolded, so without this one the check on the mouse
    // would pass with nothing to fold.
    PressButton(PadButton::North);
    RunFor(0.1f);
    DisconnectPad();
    MoveMouse({10, 10});
    RunFor(0.2f);
    EXPECT_FALSE(Window()->FoldedElement()) << "the mouse folds the building again";
    Window()->Close();
}

}  // namespace
}  // namespace hollowmere
