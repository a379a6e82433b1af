/*
 * Plays through the embalming table by simulated input: a body gets onto the table, the window
 * opens over it, a pocket's cell opens a picker, and the item picked there starts a craft that
 * holding F works off. The item leaves the keeper when the craft starts and lies in the body's own
 * inventory once the work is done. What happened is read back from the table's data and the
 * keeper's PlayerData, besides what the screen shows. The order matters: a keeper carrying a body
 * must lay it down before the window can be opened, and F has work to do just while the craft is
 * started. The last test drives no input and asks the window's data directly what may be embalmed.
 */
#include "engine/input/KeyCode.h"
#include "engine/input/Pad.h"
#include "engine/ui/RectTransform.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/definitions/BodyDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/localization/MireLoc.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/windows/inventory/BodyInventoryWidgets.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIMultiInventoryWindow.h"
#include "game/ui/windows/stations/UIEmbalmWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/KeyPromptOnScreen.h"
#include "support/game/Localized.h"
#include "support/game/PlayLanguage.h"
#include "support/game/WindowParts.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

// The morgue's embalming table as the keeper uses it: a body laid on it and embalmed through its window.
class EmbalmPlayTest : public YardPlayTest {
protected:
    // Serves two lookups: the walk up to the table in the world, and the fetch of its data alone
    // in the test that needs no window.
    static constexpr char TABLE_ID[] = "embalming_table_1";

    // Tests assert the result before going on, since the table's inventory and craft component are
    // both reached through it.
    Ref<Wgo> Table() { return GoUpTo(TABLE_ID); }

    // With a body overhead the keeper's first press lays it down, so tests that carry one press E
    // before calling this. Tests that put the body straight into the table's inventory can call it
    // at once.
    Ref<UIEmbalmWindow> OpenWindow() { return OpenWithTheKey<UIEmbalmWindow>(); }

    // Returns the first body in the table's own inventory, or null when there is none, which lets
    // the tests use it both to prove a body was laid and to prove it was taken away. Embalming
    // goods end up inside the returned item, so they are counted on it and not on the table.
    static Ref<Item> BodyOn(const Ref<Wgo>& table) {
        for (const Ref<Item>& item : table->Data()->GetInventory()->Data()->GetInventory()) {
            // Null and empty entries are passed over before the definition is asked for its group.
            if (item && !item->IsEmpty() && item->Definition()->IsInGroup("body")) return item;
        }
        return nullptr;
    }

    // Works the table by holding F as WorkUntilDone does, and fails on each frame where a label rising from the keeper
    // (the energy each stroke costs) is drawn over the table's key prompt.
    void WorkWatchingTheRisingLabels(const Ref<Wgo>& table, const Ref<CraftComponent>& craft) {
        // The checks below compare what was drawn, so drawing is switched on for the work and set
        // back to skipped afterwards.
        SetDrawing(Drawing::On);
        HoldKey(KeyCode::F);
        int seenTogether = 0;
        bool reported = false;
        // Ends when the craft stops or after twenty seconds' worth of frames, so work that never
        // finishes cannot hang the test. The caller checks afterwards whether the craft really
        // ended.
        for (int frame = 0; frame < 20 * FRAMES_PER_SECOND && craft->IsStarted(); ++frame) {
            Step();
            const std::optional<Rect> prompt = KeyPromptDrawn(table);
            const List<Rect> labels = RisingLabelsDrawn();
            // A frame with just the prompt or just labels has nothing to compare and does not
            // count as seen together.
            if (!prompt || labels.IsEmpty()) continue;
            // The counter passes ten once, so one picture is taken, after both have been on screen
            // together for ten frames.
            if (++seenTogether == 10) Screenshot("embalm-work-energy-label");
            for (const Rect& label : labels.Items()) {
                // The flag stays set after the first overlap, so a label that stays on the prompt
                // for many frames gives one failure and not hundreds.
                if (reported || !label.Overlaps(*prompt)) continue;
                ADD_FAILURE() << "a rising label " << label.ToString() << " on the prompt " << prompt->ToString()
                              << " after " << frame << " frames";
                reported = true;
            }
        }
        // Reached on both ways out of the loop, so F is not left held for the steps that follow.
        ReleaseKey(KeyCode::F);
        SetDrawing(Drawing::Skipped);
        // Without this count, a run in which no label ever rose would pass without having compared
        // anything.
        EXPECT_GT(seenTogether, 0) << "a label rose while the prompt showed";
    }

    // Counts what the keeper still holds. The tests give him two bunches, so 1 means an embalming
    // started and 2 means it was refused.
    static int HerbsOf(const Ref<PlayerData>& keeper) {
        return keeper->GetInventory()->Data()->GetTotalCountInInventory("embalming_herbs");
    }
};

// Follows one bunch of herbs the whole way: of two in the keeper's inventory, one is taken when
// the craft starts and is found in the body when the work is done.
TEST_F(EmbalmPlayTest, HerbsChosenForAPocketAreWorkedIntoTheBody) {
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    const Ref<PlayerData> keeper = MainGame::GetPlayerData();
    keeper->GetInventory()->AddItemToInventory(New<Item>("embalming_herbs", 2));
    keeper->AddOverheadItem(NewBody("villager"));
    PressKey(KeyCode::E);
    RunFor(0.3f);
    ASSERT_TRUE(BodyOn(table)) << "the first press lays the body down";
    ASSERT_TRUE(OpenWindow()) << "the second press opens the window";
    Screenshot("embalm-window-body");

    Click("Cells/Cell2");  // the villager's coin fills the first pocket
    RunFor(0.2f);
    Screenshot("embalm-picker");
    PressInThePicker("embalming_herbs", "the pocket's + cell opens the picker");
    // The choice in the picker closes the embalming window by itself, as nothing here calls Close.
    // The herb is paid for at this moment and not at the end of the work: 2 - 1 = 1.
    EXPECT_FALSE(MireUI::GetWindow<UIEmbalmWindow>()->IsShown());
    EXPECT_EQ(HerbsOf(keeper), 1) << "the started embalming took one bunch";
    const Ref<CraftComponent> craft = table->Data()->GetCraftComponent();
    ASSERT_TRUE(craft->IsStarted());

    WorkWatchingTheRisingLabels(table, craft);
    // The loop above may also have ended by running out of frames, so this is what proves that the
    // work was finished.
    EXPECT_FALSE(craft->IsStarted());
    // The body is looked up again after the work and its own inventory counted: one bunch here and
    // one still with the keeper make up the two he began with.
    EXPECT_EQ(BodyOn(table)->GetTotalCountInInventory("embalming_herbs"), 1) << "the herbs lie in the body";
}

// In German on a small screen, opened by the keys over a body whose organs the keeper cannot tell yet, the window
// lights a pocket that Return acts on, not a question mark; the marks, lit or hovered, say how to come to know them.
TEST_F(EmbalmPlayTest, InGermanAt800x600TheQuestionMarksSayHowToKnowTheOrgans) {
    // Language and screen size are set before the window opens, so it is laid out with the German
    // texts in the small space.
    PlayIn(PlayLanguage::German);
    ApplyScreenSize(800, 600);
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    MainGame::GetPlayerData()->AddOverheadItem(NewBody("villager"));
    PressKey(KeyCode::E);
    RunFor(0.3f);
    ASSERT_TRUE(BodyOn(table));
    const Ref<UIEmbalmWindow> window = OpenWindow();
    ASSERT_TRUE(window);
    const Ref<GamepadNavigationController> navigation = window->GetGamepadNavigationController();
    // The focused item counts just while key navigation is enabled. With navigation off this is
    // null, and the assertion below stops the test.
    const Ref<GamepadNavigationItem> lit = navigation->IsEnabled() ? navigation->FocusedItem() : nullptr;
    ASSERT_TRUE(lit);
    // The navigation item sits on the cell, so the pocket widget is searched for among its
    // parents.
    EXPECT_TRUE(lit->GetComponentInParent<BodyPocketInventoryWidget>()) << "a pocket, not a question mark";
    const Ref<UIItemCell> litCell = lit->GetComponent<UIItemCell>();
    EXPECT_TRUE(litCell && litCell->IsInteractable()) << "Return acts on it";

    // What the keeper reads beside the marks: both grids' headers, the body and its skulls, and the table's panel.
    const List<std::string> readParts{"Organs/Header",     "Pockets/Header",      "Corpse/Header", "Corpse/Portrait",
                                      "Corpse/Skulls/Red", "Corpse/Skulls/White", "Info"};
    // Hovers each mark in turn and holds its tooltip to three things: it says how to know the
    // organs, it lies wholly on the screen, and it covers none of the parts listed above.
    for (const char* organ : {"Slots/Bones/Cell", "Slots/Brain/Cell", "Slots/Heart/Cell"}) {
        Hover(organ);
        RunFor(0.3f);
        EXPECT_TRUE(TooltipSays(MireLoc::L("ui_organs_unknown"))) << organ;
        const Rect bubble = ShownTooltip();
        // The limits are the screen size set at the start, 800 by 600, so a bubble cut off at any
        // edge fails.
        EXPECT_GE(bubble.XMin(), 0);
        EXPECT_LE(bubble.XMax(), 800);
        EXPECT_GE(bubble.YMin(), 0);
        EXPECT_LE(bubble.YMax(), 600);
        for (const std::string& part : readParts.Items()) {
            // A part that cannot be found fails the test, so a renamed or hidden part does not
            // quietly drop out of the overlap check.
            const Ref<SceneObject> shown = FindShown(part);
            ASSERT_TRUE(shown) << part;
            EXPECT_FALSE(bubble.Overlaps(RectTransform::Of(shown)->WorldRect()))
                << organ << "'s tooltip at " << bubble.ToString() << " covers " << part << " at "
                << RectTransform::Of(shown)->WorldRect().ToString();
        }
        const std::string organName(organ);
        // Cuts the organ's name out of its path for the picture's name. In "Slots/Bones/Cell" the
        // name starts at 6, after "Slots/", and "/Cell" is found at 11, so 11 - 6 = 5 letters give
        // "Bones".
        Screenshot("embalm-window-unknown-organ-de-800x600-" + organName.substr(6, organName.find("/Cell") - 6));
    }
}

// Come to the table from the north, behind it, the keeper lays the body down and works its embalming there with F.
TEST_F(EmbalmPlayTest, FromBehindTheTableTheKeeperLaysTheBodyDownAndWorksIt) {
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    const Ref<PlayerData> keeper = MainGame::GetPlayerData();
    keeper->GetInventory()->AddItemToInventory(New<Item>("embalming_herbs", 1));
    keeper->AddOverheadItem(NewBody("villager"));
    // Sets him 1.4 north of the table's middle, then S walks him south against it. Where he ends
    // up is thus decided by walking into the table, as in play, and not by the placement.
    player->SetPosition(table->Data()->Position() + Vector3(0, 0, 1.4f), true, true);
    RunFor(0.4f);
    HoldKey(KeyCode::S);
    RunFor(0.8f);
    ReleaseKey(KeyCode::S);
    RunFor(0.2f);
    // The same line is used before and after the work: 0.8 north of the table's middle. Passing it
    // both times shows that neither the walk up nor the work took him off the back.
    const float behindTheTop = table->Data()->Position().z + 0.8f;
    ASSERT_GT(keeper->Position().z, behindTheTop) << "he stands behind the top, not under it";
    PressKey(KeyCode::E);
    RunFor(0.3f);
    ASSERT_TRUE(BodyOn(table)) << "the press from behind lays the body down";
    ASSERT_TRUE(OpenWindow());
    Click("Cells/Cell2");
    RunFor(0.2f);
    PressInThePicker("embalming_herbs", "the pocket's + cell opens the picker");
    const Ref<CraftComponent> craft = table->Data()->GetCraftComponent();
    ASSERT_TRUE(craft->IsStarted());

    // Unlike the first test, this one does not watch the labels while F is held.
    WorkUntilDone(craft);
    EXPECT_FALSE(craft->IsStarted()) << "F from behind works the embalming";
    EXPECT_GT(keeper->Position().z, behindTheTop) << "he worked it from behind";
    EXPECT_EQ(BodyOn(table)->GetTotalCountInInventory("embalming_herbs"), 1) << "the herbs lie in the body";
}

// Pressed against the table's back anywhere along it, F works the embalming from where he stands: he is never sent
// round to the front.
TEST_F(EmbalmPlayTest, AlongTheWholeBackOfTheTableFWorksTheEmbalmingFromBehind) {
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    const Ref<PlayerData> keeper = MainGame::GetPlayerData();
    keeper->GetInventory()->AddItemToInventory(New<Item>("embalming_herbs", 1));
    // The body goes straight into the table's inventory, so no press is spent on laying it down
    // and the window can be opened at once.
    table->Data()->GetInventory()->AddItemToInventory(NewBody("villager"));
    ASSERT_TRUE(OpenWindow());
    Click("Cells/Cell2");
    RunFor(0.2f);
    PressInThePicker("embalming_herbs", "the pocket's + cell opens the picker");
    const Ref<CraftComponent> craft = table->Data()->GetCraftComponent();
    ASSERT_TRUE(craft->IsStarted());

    // Taken once, as the fixed point from which each spot is set out and against which the
    // keeper's place is judged.
    const Vector3 middle = table->Data()->Position();
    int spots = 0;
    // The ends first: the short work may be done before the middle.
    for (const float along : {-0.4f, 0.4f, -0.2f, 0.2f, 0.0f}) {
        // With the work done F has nothing to work, and the remaining spots would prove nothing.
        // The count after the loop asks for four, which in this order are both ends and both
        // points 0.2 from the middle, so just the middle spot may be missed.
        if (!craft->IsStarted()) break;
        ++spots;
        SCOPED_TRACE(testing::Message() << along << " along the back");
        // Starts 1.6 north of the middle, clear of the table, and lets S press him against its
        // back at this distance along it.
        player->SetPosition(middle + Vector3(along, 0, 1.6f), true, true);
        RunFor(0.3f);
        HoldKey(KeyCode::S);
        RunFor(0.6f);
        ReleaseKey(KeyCode::S);
        RunFor(0.1f);
        // Checked before F is pressed, so that a failure after it can be put down to F and not to
        // the walk up.
        ASSERT_GT(keeper->Position().z, middle.z) << "he stands behind the table";
        // A short press, so that the short work lasts from end to end: sent round, he walks on to the front after
        // the key is let go.
        HoldKey(KeyCode::F);
        RunFor(0.1f);
        ReleaseKey(KeyCode::F);
        // Two seconds leave him time to walk round the table if F has sent him, so that his place
        // afterwards would show it.
        RunFor(2);
        const Vector3 after = keeper->Position();
        EXPECT_GT(after.z, middle.z) << "F sent him round to the front, to " << after.ToString();
    }
    EXPECT_GE(spots, 4) << "the embalming lasted for spots from end to end of the back";
}

// Walked into either end of the table by the keys, F works the embalming from where he stands, facing the table: he
// is not sent round to its front or its back.
TEST_F(EmbalmPlayTest, AtEitherEndOfTheTableFWorksTheEmbalmingWhereHeStands) {
    constexpr float OUT = 1.6f;
    constexpr float WHERE_HE_STOOD = 0.25f;  // a short step to the spot he works from
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    const Ref<PlayerData> keeper = MainGame::GetPlayerData();
    keeper->GetInventory()->AddItemToInventory(New<Item>("embalming_herbs", 1));
    table->Data()->GetInventory()->AddItemToInventory(NewBody("villager"));
    ASSERT_TRUE(OpenWindow());
    Click("Cells/Cell2");
    RunFor(0.2f);
    PressInThePicker("embalming_herbs", "the pocket's + cell opens the picker");
    const Ref<CraftComponent> craft = table->Data()->GetCraftComponent();
    ASSERT_TRUE(craft->IsStarted());

    const Vector3 middle = table->Data()->Position();
    int ends = 0;
    // The sign mirrors one run for both ends: -1 puts him west of the table and walks him east
    // with D, 1 puts him east and walks him west with A.
    for (const float side : {-1.0f, 1.0f}) {
        if (!craft->IsStarted()) break;
        ++ends;
        SCOPED_TRACE(side < 0 ? "the west end" : "the east end");
        const KeyCode towards = side < 0 ? KeyCode::D : KeyCode::A;
        player->SetPosition(middle + Vector3(side * OUT, 0, 0), true, true);
        RunFor(0.3f);
        HoldKey(towards);
        RunFor(0.8f);
        ReleaseKey(towards);
        RunFor(0.1f);
        const Vector3 stood = keeper->Position();
        // Multiplying by the side makes the distance positive at both ends: 0.9 west of the middle
        // gives -0.9 * -1 = 0.9. Standing less than 0.6 out, or on the wrong side, fails.
        ASSERT_GT((stood.x - middle.x) * side, 0.6f) << "he stands at its end, at " << stood.ToString();
        HoldKey(KeyCode::F);
        RunFor(0.1f);
        ReleaseKey(KeyCode::F);
        RunFor(2);
        const Vector3 after = keeper->Position();
        // Measured from where the walk left him and not from the table, so a walk to the front or
        // the back shows as a distance whichever way he goes.
        EXPECT_LT(Vector3::Distance(after, stood), WHERE_HE_STOOD)
            << "F took him from " << stood.ToString() << " to " << after.ToString();
        const Vector2 facing = keeper->GetDirection();
        // The way to the table is east, (1, 0), from the west end and west, (-1, 0), from the east
        // end. For a facing of length one, a product above 0.7 means within about 45 degrees of
        // it.
        EXPECT_GT(Vector2::Dot(facing, {-side, 0}), 0.7f) << "he works facing " << facing.ToString();
    }
    // The loop leaves early when the work runs out, so this makes sure the second end was tried as
    // well.
    EXPECT_EQ(ends, 2) << "the embalming lasted for both ends";
}

// The keeper's own marsh herbs are embalming goods; what is not, the window says, and the table shows its body.
TEST_F(EmbalmPlayTest, AMarshHerbFromThePocketsGoesIntoTheBodyLaidOnTheTable) {
    // Stays on for the whole test, which looks for the body's picture on the table as well as at
    // the windows.
    SetDrawing(Drawing::On);
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    const Ref<PlayerData> keeper = MainGame::GetPlayerData();
    keeper->GetInventory()->AddItemToInventory(New<Item>("marsh_herb", 2));
    keeper->GetInventory()->AddItemToInventory(New<Item>("berries", 3));
    // Shown to be missing on the bare table first, so that finding it later is due to the body.
    EXPECT_FALSE(ShowsPicture(table, "embalming_table_body"));
    keeper->AddOverheadItem(NewBody("villager"));
    PressKey(KeyCode::E);
    RunFor(0.3f);
    ASSERT_TRUE(BodyOn(table));
    EXPECT_TRUE(ShowsPicture(table, "embalming_table_body")) << "the body lies on the table";
    Screenshot("embalm-table-body-laid");

    ASSERT_TRUE(OpenWindow());
    ExpectReads(FindShown("Content/PocketsNote"), "ui_embalm_pockets_note");
    Click("Cells/Cell2");
    RunFor(0.2f);
    const Ref<UIMultiInventoryWindow> picker = MireUI::GetWindow<UIMultiInventoryWindow>();
    ASSERT_TRUE(picker->IsShown());
    // Searches the picker afresh at each call for the cell showing the item and gives null if
    // there is none. Cells without an item are skipped before their id is read.
    const auto cellOf = [&](std::string_view itemId) {
        return picker->GetComponentsInChildren<UIItemCell>().Find([&](const Ref<UIItemCell>& shown) {
            return shown->DisplayingItem() && shown->DisplayingItem()->id == itemId;
        });
    };
    // A refused good is still listed in the picker. It is greyed, not left out, so its cell must
    // exist before it can be tested.
    ASSERT_TRUE(cellOf("berries"));
    MoveMouse(CenterOnScreen(cellOf("berries")));
    RunFor(0.3f);
    Screenshot("embalm-picker-berries-refused");
    EXPECT_FALSE(cellOf("berries")->IsInteractable()) << "berries keep no body";
    ASSERT_TRUE(cellOf("marsh_herb"));
    ClickAt(CenterOnScreen(cellOf("marsh_herb")));
    RunFor(0.3f);
    EXPECT_FALSE(MireUI::GetWindow<UIEmbalmWindow>()->IsShown());
    // One of the two marsh herbs was taken when the craft started: 2 - 1 = 1.
    EXPECT_EQ(keeper->GetInventory()->Data()->GetTotalCountInInventory("marsh_herb"), 1);

    const Ref<CraftComponent> craft = table->Data()->GetCraftComponent();
    ASSERT_TRUE(craft->IsStarted());
    WorkUntilDone(craft);
    EXPECT_EQ(BodyOn(table)->GetTotalCountInInventory("marsh_herb"), 1) << "the herb lies in the body";
    EXPECT_TRUE(ShowsPicture(table, "embalming_table_body"));
    Screenshot("embalm-table-herb-laid-in");
    ASSERT_TRUE(OpenWindow());
    Screenshot("embalm-window-with-the-herb");
}

// The picker is opened while the table is free, and the table is then given other work, so that
// the choice arrives too late to start.
TEST_F(EmbalmPlayTest, ARefusedEmbalmingCostsNothing) {
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    const Ref<PlayerData> keeper = MainGame::GetPlayerData();
    keeper->GetInventory()->AddItemToInventory(New<Item>("embalming_herbs", 2));
    table->Data()->GetInventory()->AddItemToInventory(NewBody("villager"));
    ASSERT_TRUE(OpenWindow());
    Click("Cells/Cell2");
    RunFor(0.2f);
    // Meanwhile the table has begun other work, so the chosen embalming cannot start.
    const auto params = New<CraftParamsData>("embalm_embalming_herbs", New<SharedValue<GameRes>>());
    // This craft has an empty list of needs and is given a new item of its own, so starting it
    // takes nothing from the keeper. His two bunches can then shrink just through the refused
    // choice.
    const Ref<CraftElement> other = New<CraftElement>("embalm_embalming_herbs", 1, List<Ref<NeedItemData>>{}, params);
    other->SetCustomItems({New<Item>("embalming_herbs", 1)});
    ASSERT_TRUE(table->Data()->GetCraftComponent()->TryStartCraft(other));
    PressInThePicker("embalming_herbs", "the pocket's + cell opens the picker");
    // The item must be taken after a successful start or given back on a refused one. Taking it
    // regardless would leave 1 here.
    EXPECT_EQ(HerbsOf(keeper), 2) << "a refused start keeps the item";
}

// The same pad button is pressed twice: over an empty table it must leave the window open, and
// over a body it must move the body to the keeper and close the window.
TEST_F(EmbalmPlayTest, AnEmptyTableShowsItsEmptyPanelAndTheBodyIsTakenByPad) {
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    ASSERT_TRUE(OpenWindow());
    Screenshot("embalm-window-empty");
    ConnectPad();
    PressButton(PadButton::North);  // the take key does nothing without a body
    RunFor(0.2f);
    EXPECT_TRUE(MireUI::GetWindow<UIEmbalmWindow>()->IsShown());
    // Closed by hand, as the button did nothing, and the pad is unplugged so that the second
    // opening starts from the keys like the first.
    MireUI::GetWindow<UIEmbalmWindow>()->Close();
    DisconnectPad();
    RunFor(0.2f);

    table->Data()->GetInventory()->AddItemToInventory(NewBody("villager"));
    ASSERT_TRUE(OpenWindow());
    ConnectPad();
    RunFor(0.2f);
    Screenshot("embalm-window-pad");
    PressButton(PadButton::North);
    RunFor(0.3f);
    // Checked at both ends of the move: the body is gone from the table and is now what the keeper
    // carries overhead.
    EXPECT_FALSE(BodyOn(table));
    EXPECT_TRUE(MainGame::GetPlayerData()->HasOverheadItem()) << "the keeper carries the body off";
    EXPECT_FALSE(MireUI::GetWindow<UIEmbalmWindow>()->IsShown());
}

// By the keys, the picker of a pocket greys what keeps no body; Return on the fluid, whose tooltip says where it
// belongs, keeps it and says so again once the tooltip has gone, and Return on the herbs embalms with them.
TEST_F(EmbalmPlayTest, ByTheKeysThePickerGreysWhatKeepsNoBodyAndReturnOnItSaysWhy) {
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    const Ref<PlayerData> keeper = MainGame::GetPlayerData();
    for (const char* good : {"embalming_fluid", "berries", "embalming_herbs"})
        keeper->GetInventory()->AddItemToInventory(New<Item>(good, 2));
    keeper->AddOverheadItem(NewBody("villager"));
    PressKey(KeyCode::E);
    RunFor(0.3f);
    ASSERT_TRUE(BodyOn(table));
    ASSERT_TRUE(OpenWindow());
    // No arrow key comes first, so this acts on the cell that the window lit when it opened.
    PressKey(KeyCode::Return);
    RunFor(0.3f);
    const Ref<UIMultiInventoryWindow> picker = MireUI::GetWindow<UIMultiInventoryWindow>();
    ASSERT_TRUE(picker->IsShown()) << "the first Return on the lit + opens the picker";
    const Ref<GamepadNavigationController> navigation = picker->GetGamepadNavigationController();
    // Gives the id of the item in the lit cell. Navigation switched off, nothing lit and a cell
    // without an item all give an empty id, so a comparison fails instead of following a null.
    const auto litGood = [&]() -> std::string {
        const Ref<GamepadNavigationItem> lit = navigation->IsEnabled() ? navigation->FocusedItem() : nullptr;
        const Ref<UIItemCell> cell = lit ? lit->GetComponent<UIItemCell>() : nullptr;
        return cell && cell->DisplayingItem() ? cell->DisplayingItem()->id : "";
    };
    EXPECT_EQ(litGood(), "embalming_herbs") << "opened lit on what the table takes";
    // Looks for the translated "tip_select" text among the tips at the picker's foot. A missing
    // foot or one without tips counts as not naming Return.
    const auto footNamesReturn = [&] {
        const Ref<MireButtonTipsStr> foot = picker->ButtonTips();
        if (!foot || !foot->CachedTips()) return false;
        return foot->CachedTips()->Any([](const MireGameKeyTip& tip) {
            return tip.ToString().find(Localized("tip_select")) != std::string::npos;
        });
    };
    EXPECT_TRUE(footNamesReturn()) << "Return takes the lit herbs";

    const struct {
        const char* good;
        const char* why;
    } refused[] = {{"berries", "embalm_refused_not_an_embalming_good"},
                   {"embalming_fluid", "embalm_refused_embalming_fluid"}};
    // Along the row one way, then the other, until the good is lit.
    const auto lightByTheKeys = [&](std::string_view good) {
        for (const KeyCode step : {KeyCode::LeftArrow, KeyCode::RightArrow}) {
            // The lit good is checked before each press, so no key is pressed once it is reached.
            // Up to twelve steps left are followed by up to twelve right, so the good is found
            // whichever side of the start it lies on.
            for (int press = 0; press < 12 && litGood() != good; ++press) PressKey(step);
        }
        // Lets the tooltip of the newly lit cell come up before the caller reads it.
        RunFor(0.3f);
        return litGood() == good;
    };
    for (const auto& [good, why] : refused) {
        ASSERT_TRUE(lightByTheKeys(good)) << good;
        EXPECT_TRUE(TooltipSays(MireLoc::L(why))) << good << ": lit, its tooltip says why";
        EXPECT_FALSE(footNamesReturn()) << good << ": the foot offers Return that takes nothing";
        // Hovering and Return give the same text. Hiding the tooltip first means that the one
        // found after the press was brought up by Return.
        UITooltip::Hide();
        RunFor(0.1f);
        PressKey(KeyCode::Return);
        RunFor(0.3f);
        EXPECT_TRUE(picker->IsShown()) << good;
        EXPECT_TRUE(TooltipSays(MireLoc::L(why))) << good << ": Return says why, where it was pressed";
    }
    Screenshot("embalm-picker-fluid-refused");
    // Return was pressed on the fluid and took none of it.
    EXPECT_EQ(keeper->GetInventory()->Data()->GetTotalCountInInventory("embalming_fluid"), 2);

    ASSERT_TRUE(lightByTheKeys("embalming_herbs"));
    // The foot follows the lit cell both ways: the tip went away on the refused goods and must
    // come back here.
    EXPECT_TRUE(footNamesReturn()) << "back on the herbs, the foot names Return again";
    PressKey(KeyCode::Return);
    RunFor(0.3f);
    EXPECT_FALSE(picker->IsShown());
    EXPECT_EQ(HerbsOf(keeper), 1) << "Return on the herbs started the embalming";
    EXPECT_TRUE(table->Data()->GetCraftComponent()->IsStarted());
}

TEST_F(EmbalmPlayTest, HerbsNeedAFreePocketAndATonicNeedsAZombie) {
    // The rules are asked of the table's data alone, so nobody walks up to it and no window is
    // opened.
    const Ref<WgoData> table = MainGame::GetWorldData()->GetWgoData(TABLE_ID);
    table->GetInventory()->AddItemToInventory(NewBody("villager"));
    const Ref<Item> herbs = New<Item>("embalming_herbs", 1);
    const Ref<Item> tonic = New<Item>("zombie_tonic", 1);
    const Ref<UIEmbalmWindowData> withCoin = New<UIEmbalmWindowData>(table);
    EXPECT_TRUE(withCoin->CanEmbalm(herbs));
    EXPECT_FALSE(withCoin->CanEmbalm(tonic)) << "a corpse has nobody to take the tonic in";
    EXPECT_FALSE(withCoin->CanEmbalm(New<Item>("brain", 1))) << "only embalming items go in";
    // An allowed item has an empty reason and a refused one a key. Two of these keys are the ones
    // whose translations the picker's tooltips show in the test before.
    EXPECT_EQ(withCoin->WhyNotEmbalmed(herbs), "");
    EXPECT_EQ(withCoin->WhyNotEmbalmed(tonic), "embalm_refused_tonic_needs_a_zombie");
    EXPECT_EQ(withCoin->WhyNotEmbalmed(New<Item>("brain", 1)), "embalm_refused_not_an_embalming_good");

    const Ref<Item> body = withCoin->bodyItem;
    // The villager brings one coin of his own, so five more make 1 + 5 = 6 and fill the six
    // pockets.
    for (int i = 0; i < 5; i++) body->AddItemToInventory(New<Item>("old_coin", 1));
    // Built anew after the coins went in, so the answers are for the body with its pockets full.
    // The same herbs were allowed above, so the pockets alone make the difference.
    const Ref<UIEmbalmWindowData> full = New<UIEmbalmWindowData>(table);
    EXPECT_FALSE(full->CanEmbalm(herbs)) << "six pockets are taken";
    EXPECT_EQ(full->WhyNotEmbalmed(herbs), "embalm_refused_pockets_full");
}

}  // namespace
}  // namespace hollowmere
