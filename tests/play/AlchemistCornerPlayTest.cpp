/*
 * Plays the alchemist's corner with keys, clicks and walking, then checks windows, inventories and
 * world records. Use brings the keeper to a station and presses the interaction key, and the tests
 * go on from the window or effect that follows. Input takes effect over the following frames, so
 * nearly every press or click is followed by RunFor or RunUntil before anything is read. Goods may
 * end up in a bag, in a station or on the ground, and several tests add these places up instead of
 * relying on one of them.
 */
#include "engine/input/KeyCode.h"
#include "engine/ui/text/TextLabel.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/SurveyDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/drops/DropData.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/speech/UIDialogBubble.h"
#include "game/ui/windows/inventory/InventoryWidget.h"
#include "game/ui/windows/inventory/MultiInventoryWidget.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIMultiInventoryWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"
#include "game/ui/windows/stations/UIAlchemyBoostsWindow.h"
#include "game/ui/windows/stations/UIAlchemyFolioWindow.h"
#include "game/ui/windows/stations/UIAlchemyWindow.h"
#include "game/ui/windows/stations/UIPorterStationWindow.h"
#include "game/ui/windows/stations/UIResourceBasedCraftWindow.h"
#include "game/ui/windows/stations/UISurveyResultWindow.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/PlayLanguage.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

// The keeper's way through the alchemist's corner, as a player takes it: study, read, brew.
class AlchemistCornerPlayTest : public YardPlayTest {
protected:
    static Ref<PlayerData> Keeper() { return MainGame::GetPlayerData(); }
    static Ref<WgoData> Record(std::string_view id) { return MainGame::GetWorldData()->GetWgoData(id); }
    // Counts the keeper's own inventory; things lying on the ground have to be added by the
    // caller.
    static int Carried(std::string_view itemId) {
        return Keeper()->GetInventory()->Data()->GetTotalCountInInventory(itemId);
    }

    // The folio's lectern stands behind a garden bed, and is walked up to from the west.
    void Use(std::string_view id) {
        // Sets the keeper down 1.5 units from the station and lets the scene settle for half a
        // second, so that the last stretch is really walked and the station comes into reach as it
        // does in play.
        PlacePlayer("RuinedTemple", Record(id)->Position() + Vector3(0, 0, -1.5f), "outdoor");
        RunFor(0.5f);
        if (id == "alchemy_folio") {
            WalkUpFromTheWest(ViewOf(id));
        } else {
            WalkUpTo(ViewOf(id));
        }
        PressKey(KeyCode::E);
        // Gives the window time to open, since callers check IsShown straight after Use.
        RunFor(0.4f);
    }

    void Study(const std::string& itemId) {
        Use("survey_table");
        const Ref<UIResourceBasedCraftWindow> survey = MireUI::GetWindow<UIResourceBasedCraftWindow>();
        // A failed assertion here leaves Study but not the test that called it, so later checks in
        // that test still run.
        ASSERT_TRUE(survey->IsShown());
        PickThrough(survey->MainIngredient(), itemId);
        ClickAt(CenterOnScreen(survey->CraftButton()));
        RunFor(0.3f);
        const Ref<UISurveyResultWindow> result = MireUI::GetWindow<UISurveyResultWindow>();
        // The craft button just starts the study; the work is done while F is held, until the
        // result window appears. The key is released before the click, so that it does not keep
        // working behind the window.
        HoldKey(KeyCode::F);
        RunUntil([&] { return result->IsShown(); }, 30);
        ReleaseKey(KeyCode::F);
        RunFor(0.3f);
        ClickAt(CenterOnScreen(result->OkButton()->GetMireButton()));
        RunFor(0.3f);
    }

    // Takes the crate's herbs, faith and fuel, as the keeper would through its window.
    static void EmptyTheCrate() {
        for (const std::string itemId : {"red_mushroom", "marsh_herb", "faith", "fire"}) {
            // Walks the list of removed items, so what reaches the keeper is exactly what left the
            // crate. The flasks are not in the list of ids and stay on the shelf, where brewing
            // takes them from.
            for (const Ref<Item>& item : Record("alchemy_shelf")->GetInventory()->RemoveItemById(itemId))
                Keeper()->GetInventory()->AddItemToInventory(item);
        }
    }
};

TEST_F(AlchemistCornerPlayTest, StudiedIngredientsAppearInTheFolioAndBrewWithABoostTakingEachThingOnce) {
    EmptyTheCrate();
    Study("red_mushroom");
    Study("marsh_herb");
    // Six faith came from the crate and two studies leave 4, the number the boost is later paid
    // from.
    EXPECT_EQ(Carried("faith"), 6 - 2) << "each study took its faith";

    Use("alchemy_folio");
    const Ref<UIAlchemyFolioWindow> folio = MireUI::GetWindow<UIAlchemyFolioWindow>();
    ASSERT_TRUE(folio->IsShown());
    ASSERT_TRUE(folio->Data()->HasTab(AlchemyFormulaTab::RedRune));
    EXPECT_TRUE(folio->Data()->HasTab(AlchemyFormulaTab::GreenRune));
    // The folio is closed before the keeper is sent to the workbench, so that the next key press
    // does not meet an open window.
    folio->Close();
    RunFor(0.3f);

    Use("alchemy_workbench");
    const Ref<UIAlchemyWindow> table = MireUI::GetWindow<UIAlchemyWindow>();
    ASSERT_TRUE(table->IsShown());
    PickThrough(table->Ingredients()[0]->cell, "red_mushroom");
    PickThrough(table->Ingredients()[1]->cell, "marsh_herb");
    ClickAt(CenterOnScreen(table->BoostItemCell()));
    RunFor(0.3f);
    const Ref<UIAlchemyBoostsWindow> boosts = MireUI::GetWindow<UIAlchemyBoostsWindow>();
    // Asserted because the next click takes element 0.
    ASSERT_EQ(boosts->DisplayedBoostElements().Count(), 1);
    ClickAt(CenterOnScreen(boosts->DisplayedBoostElements()[0]->WidgetButton()));
    RunFor(0.3f);
    int redPips = 0;
    // The row holds unlit pips too, so the active ones are counted, each adding 1 to the sum.
    for (const Weak<SceneObject>& pip : table->PipsOf(0)) redPips += Ref<SceneObject>(pip)->IsActiveSelf();
    EXPECT_EQ(redPips, 2) << "the mushroom's rune and the boost's";
    ASSERT_TRUE(table->CreateButton()->Interactable());

    ClickAt(CenterOnScreen(table->CreateButton()));
    RunFor(0.3f);
    EXPECT_FALSE(table->IsShown());
    // Still counted from the full six: the study left the mushrooms alone, and the brew took one.
    // The herb goes from 4 to 3 in the same way.
    EXPECT_EQ(Carried("red_mushroom"), 6 - 1);
    EXPECT_EQ(Carried("marsh_herb"), 4 - 1);
    EXPECT_EQ(Carried("faith"), 4 - 1) << "the boost's faith";
    EXPECT_EQ(Record("alchemy_shelf")->GetInventory()->Data()->GetTotalCountInInventory("alchemy_flask"), 6 - 1);
    // The brew is already the current craft and not just waiting in the queue, so work on it can
    // begin at once.
    EXPECT_TRUE(Is<CraftElementMix>(Record("alchemy_workbench")->GetCraftComponent()->CurrentCraftElement()));
}

// The brew is the keeper's work at the table: he works it by hand until the potion comes out.
TEST_F(AlchemistCornerPlayTest, WorkingABrewByHandGivesItsPotion) {
    EmptyTheCrate();
    // Marks both studies as done without playing them, so this test costs no faith and deals with
    // the brewing alone.
    for (const char* itemId : {"red_mushroom", "marsh_herb"})
        Progression::Knowledge()->CompleteOneTimeCraft(GameBalance::GetSurveyDefForItemOrNull(itemId));
    Use("alchemy_workbench");
    const Ref<UIAlchemyWindow> table = MireUI::GetWindow<UIAlchemyWindow>();
    PickThrough(table->Ingredients()[0]->cell, "red_mushroom");
    // The same herb may fill two places: two mushrooms and one marsh herb make the three
    // ingredients.
    PickThrough(table->Ingredients()[1]->cell, "red_mushroom");
    PickThrough(table->Ingredients()[2]->cell, "marsh_herb");
    ClickAt(CenterOnScreen(table->CreateButton()));
    RunFor(0.3f);
    // With the window still open the held key would not reach the table, and the wait below would
    // say nothing about the brew.
    ASSERT_FALSE(table->IsShown());
    const Ref<CraftComponent> crafts = Record("alchemy_workbench")->GetCraftComponent();
    HoldKey(KeyCode::F);
    // Relies on the craft being started by the create button; the wait is over as soon as it
    // stops.
    RunUntil([&] { return !crafts->IsStarted(); }, 30);
    ReleaseKey(KeyCode::F);
    RunFor(1);
    const Ref<GameSceneData> yard = MainGame::GetWorldData()->GetGameSceneDataById("RuinedTemple");
    // The potion may have dropped on the ground or already been picked up, so both places are
    // added. Exactly 1 also rules out a second potion.
    int potions = Carried("energy_potion");
    for (const Ref<DropData>& drop : yard->droppedItems) {
        if (drop->GetItem()->id == "energy_potion") potions += drop->GetItem()->Count();
    }
    EXPECT_EQ(potions, 1);
}

TEST_F(AlchemistCornerPlayTest, TheImprovedWellHandsOverItsWater) {
    Use("well_upgrade");
    RunFor(1);
    const Ref<GameSceneData> yard = MainGame::GetWorldData()->GetGameSceneDataById("RuinedTemple");
    // Sums the counts of the drops and not their number, since one drop can hold several waters.
    int dropped = 0;
    for (const Ref<DropData>& drop : yard->droppedItems) {
        if (drop->GetItem()->id == "water") dropped += drop->GetItem()->Count();
    }
    EXPECT_EQ(Record("well_upgrade")->GetInventory()->Data()->GetTotalCountInInventory("water"), 0);
    EXPECT_EQ(dropped + Carried("water"), 3) << "the well's three waters lie at its foot or in the keeper's bag";
}

// Held, the action key draws the bucket again and again: every draw puts two waters in the trough, which the
// interaction key hands over, and the blue knowledge it teaches comes to the keeper.
TEST_F(AlchemistCornerPlayTest, TheImprovedWellIsDrawnByHandForWaterAndBlueKnowledge) {
    const Ref<WgoData> well = Record("well_upgrade");
    const auto trough = [well] { return well->GetInventory()->Data()->GetTotalCountInInventory("water"); };
    // Adds bag and ground together, so the sum stays the same when the keeper picks up a drop
    // between two readings.
    const auto keepers = [] {
        int water = Carried("water");
        for (const Ref<DropData>& drop : MainGame::GetWorldData()->GetGameSceneDataById("RuinedTemple")->droppedItems) {
            if (drop->GetItem()->id == "water") water += drop->GetItem()->Count();
        }
        return water;
    };
    // Empties the well of the waters it starts with. The trough then begins at 0, and the baseline
    // taken below already includes them.
    Use("well_upgrade");
    ASSERT_EQ(trough(), 0) << "the first waters taken";
    const int carried = keepers();
    const int energy = Keeper()->GetResInt("energy");
    HoldKey(KeyCode::F);
    // Two draws of two waters make 4. The checks allow more, because the held key may finish
    // another draw before it is released.
    RunUntil([&] { return trough() >= 4; }, 30);
    ReleaseKey(KeyCode::F);
    EXPECT_GE(trough(), 4) << "two draws";
    EXPECT_LT(Keeper()->GetResInt("energy"), energy) << "drawing is work";
    Screenshot("well-drawn");
    // The knowledge can reach the keeper later than the water reaches the trough, so it is waited
    // for separately.
    RunUntil([] { return Keeper()->GetResInt("tech_blue") > 0; }, 10);
    EXPECT_GE(Keeper()->GetResInt("tech_blue"), 1) << "the draws taught blue knowledge";
    // Read after the wait and just before the handover, so a late draw is counted too: with 3
    // waters at first and 4 drawn, the keeper must end up with 7.
    const int drawn = trough();
    PressKey(KeyCode::E);
    RunFor(1);
    EXPECT_EQ(trough(), 0);
    EXPECT_EQ(keepers(), carried + drawn) << "the drawn water lies at the keeper's feet or in his bag";
}

// The keeper ticks the berries at the lift, pulls the lever, and the crane's swing hands them to the storehouse.
TEST_F(AlchemistCornerPlayTest, TheLiftsCraneCarriesWhatIsTickedToTheStorehouse) {
    const Ref<WgoData> lift = Record("cargo_lift");
    const Ref<WgoData> storehouse = Record("storehouse_chest");
    ASSERT_TRUE(lift && storehouse);
    const auto storedBerries = [&] { return storehouse->GetInventory()->Data()->GetTotalCountInInventory("berries"); };
    // The storehouse may hold berries from the start, so the delivery is measured against this
    // number.
    const int before = storedBerries();
    Use("cargo_lift");
    const Ref<UIPorterStationWindow> ticks = MireUI::GetWindow<UIPorterStationWindow>();
    ASSERT_TRUE(ticks->IsShown()) << "the lift's window lists what it may carry";
    ExpectReads(FindShown("Frame/Header/Title"), "ui_cargo_lift_title");
    EXPECT_TRUE(ticks->GetComponentsInChildren<TextLabel>().Any([](const Ref<TextLabel>& label) {
        return label->IsActiveAndEnabled() && label->Text() == Localized("cargo_lift_d");
    })) << "the window says where the load comes from";
    Screenshot("cargo-lift-window");
    // Closed without ticking anything, which leaves the first pull of the lever with nothing to
    // carry.
    ticks->Close();
    RunFor(0.3f);

    Use("lift_lever");
    // Read right after Use, while the lever is still down; it needs the following second and a
    // half to return.
    EXPECT_EQ(Record("lift_lever")->GetGameResInt("lever_pulled"), 1) << "the pulled lever leans over";
    Screenshot("cargo-lift-lever-pulled");
    RunFor(1.5f);
    EXPECT_EQ(Record("lift_lever")->GetGameResInt("lever_pulled"), 0) << "and springs back";
    EXPECT_TRUE(lift->GetGameResStr().Get("target_storage_wgo").empty()) << "nothing is ticked yet";
    EXPECT_TRUE(UIDialogBubble::IsSpeakerOnScreen(player)) << "so the keeper says why nothing goes up";
    Screenshot("cargo-lift-nothing-ticked");
    // Waits for the speech bubble to go before the lever is used again, so the second pull does
    // not happen while the keeper is still talking.
    RunUntil([&] { return !UIDialogBubble::IsSpeakerOnScreen(player); }, 15);
    // Ticks the berries directly on the lift's record, where a 1 under the item's id means that it
    // may be carried.
    lift->SetGameRes("berries", 1);

    Use("lift_lever");
    Screenshot("cargo-lift-loaded");
    // The target is set while a load is under way and empty when the crane is at rest, so it
    // serves below as the sign that the swing has ended.
    EXPECT_EQ(lift->GetGameResStr().Get("target_storage_wgo"), "storehouse_chest");
    RunUntil([&] { return storedBerries() > before; }, 10);
    // The berries leave in one load of 4: a storehouse with 10 would hold 14. None may stay behind
    // in the lift, or pieces would have been loaded but not delivered.
    EXPECT_EQ(storedBerries(), before + 4) << "as many pieces as the lift has places";
    EXPECT_EQ(lift->GetInventory()->Data()->GetTotalCountInInventory("berries"), 0);
    RunUntil([&] { return lift->GetGameResStr().Get("target_storage_wgo").empty(); }, 5);
    Screenshot("cargo-lift-back-at-rest");
}

}  // namespace
}  // namespace hollowmere
