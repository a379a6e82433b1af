/*
 * Plays the resurrection table from a laid corpse to a carried zombie, along with what its window
 * says when something is missing. The tests stock the table and the keeper's pockets by hand, open
 * the window with the interaction key or directly on a data record, and compare labels, tooltips
 * and hints with the localized texts. Outcomes are read from the world's data:
 * resurrection_prepared turns 1 when the body is prepared and 0 again once the zombie has risen,
 * and the carried item's unique id leads to the zombie's record. With a body overhead, the first
 * press at an empty table lays it down and the next opens the window.
 */
#include "support/game/ResurrectionPlayTest.h"

#include <gmock/gmock.h>

#include "engine/input/KeyCode.h"
#include "engine/input/Pad.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/definitions/BodyDef.h"
#include "game/definitions/GameBalance.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/localization/MireLoc.h"
#include "game/player/EnergySystem.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/player/PlayerResSystems.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/tooltips/TooltipLines.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIMultiInventoryWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"
#include "game/ui/windows/stations/UIResurrectionWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/interactions/IWGOInteractionHandler.h"
#include "game/world/objects/Wgo.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"
#include "support/LogCapture.h"
#include "support/game/Localized.h"
#include "support/game/PlayLanguage.h"
#include "support/game/WindowParts.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

// What a player meets from laying the body down to carrying the zombie away: the table draws each stage, its
// window and hint say that the prepared body rises while the keeper sleeps, and the name offered stays the same
// each time the window opens.
TEST_F(ResurrectionPlayTest, FromTheLaidCorpseToTheRisenZombieTheTableShowsAndSaysWhatComesNext) {
    // This test asks which picture the table shows at each stage, so drawing is switched on before
    // anything else.
    SetDrawing(Drawing::On);
    // Not const, because the table is looked up a second time after the night.
    Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    EXPECT_FALSE(ShowsPicture(table, "resurrection_table_body"));
    MainGame::GetPlayerData()->AddOverheadItem(Corpse());
    MainGame::GetPlayerData()->GetInventory()->AddItemToInventory(New<Item>("embalming_fluid", 1));
    MainGame::GetPlayerData()->GetInventory()->AddItemToInventory(New<Item>("collar_copper", 1));
    ASSERT_TRUE(StandAt(table));
    PressInteraction();
    EXPECT_TRUE(ShowsPicture(table, "resurrection_table_body")) << "the corpse lies on the table";
    Screenshot("resurrection-table-corpse-laid");

    // The keeper's hands are empty now, so the same key opens the window instead of laying
    // something down.
    PressInteraction();
    const Ref<UIResurrectionWindow> window = MireUI::GetWindow<UIResurrectionWindow>();
    ASSERT_TRUE(window->IsShown());
    // Kept to the end of the test: the reopened window, the hint over the risen zombie and the
    // zombie's own record must all agree with it.
    const std::string offered = NameInTheWindow();
    PressKey(KeyCode::Escape);
    RunFor(0.3f);
    ASSERT_FALSE(window->IsShown());
    PressInteraction();
    ASSERT_TRUE(window->IsShown());
    EXPECT_EQ(NameInTheWindow(), offered) << "opened again, the window offers the same name";

    // The body is on the table and the fluid in the pockets, so the collar is the only gap, and
    // the line about the next step stays empty until it is filled.
    EXPECT_EQ(FindShown("Frame/Content/NextStep")->GetComponent<TextLabel>()->Text(), "") << "a collar is missing";
    PickThrough(FindShown("Frame/Content/Zombie/Collar/Cell")->GetComponent<UIItemCell>(), "collar_copper");
    ASSERT_TRUE(window->IsShown());
    ExpectReads(FindShown("Frame/Content/NextStep"), "ui_resurrection_rises_in_sleep");
    Screenshot("resurrection-window-says-it-rises-in-sleep");

    Click("Frame/Content/Prepare");
    RunFor(0.3f);
    ASSERT_FALSE(window->IsShown());
    ASSERT_EQ(table->Data()->GetGameResInt("resurrection_prepared"), 1);
    EXPECT_TRUE(ShowsPicture(table, "resurrection_table_prepared")) << "the prepared body under its glowing sigil";
    // The prepared and the risen picture exclude each other; both are checked at this stage and
    // again after the night, so that one left showing is noticed.
    EXPECT_FALSE(ShowsPicture(table, "resurrection_table_risen"));
    EXPECT_EQ(HintOver(table), MireLoc::L("hint_rises_in_sleep")) << "the table says what it waits for";
    Screenshot("resurrection-table-prepared-hint");

    SleepTheNight();
    PlacePlayerInTheYard();
    // Looked up anew, so that the checks after the night do not rest on a view held since before
    // it.
    table = Table();
    ASSERT_TRUE(table);
    // The flag falls back to 0 when the zombie has risen. The wait ends as soon as that happens
    // and gives up after ten seconds, in which case the picture checks below tell of it.
    RunUntil([&] { return table->Data()->GetGameResInt("resurrection_prepared") == 0; }, 10);
    ASSERT_TRUE(StandAt(table));
    EXPECT_TRUE(ShowsPicture(table, "resurrection_table_risen")) << "the zombie lies awake on the table";
    EXPECT_FALSE(ShowsPicture(table, "resurrection_table_prepared"));
    EXPECT_NE(HintOver(table).find(MireLoc::L("hint_take")), std::string::npos) << HintOver(table);
    // The hint holds more than the name, so only its end is compared: a colon, a space and the
    // name offered the evening before.
    EXPECT_THAT(HintOver(table), testing::EndsWith(": " + offered)) << "the hint names the zombie it takes";
    Screenshot("resurrection-table-risen-zombie");

    PressInteraction();
    const Ref<Item> carried = MainGame::GetPlayerData()->OverheadItem();
    ASSERT_TRUE(carried);
    // The item overhead is only the body; the zombie's record is found through the unique id the
    // two share.
    const Ref<ZombieWgoData> zombie = MainGame::GetZombieSystemData()->GetZombie(carried->UniqueId());
    ASSERT_TRUE(zombie);
    EXPECT_EQ(MireLoc::L(zombie->Name()), offered) << "the zombie has the name the window offered";
    EXPECT_FALSE(ShowsPicture(table, "resurrection_table_risen"));
}

// The same road as the test before, but worked through the window's record and a craft started by
// hand, without picker, clicks or sleep. That leaves room to look at what is spent, when the
// zombie's record comes into being and which collar it wears.
TEST_F(ResurrectionPlayTest, ACorpseLaidOnTheTableIsPreparedInItsWindowAndRisesAsANamedZombie) {
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    MainGame::GetPlayerData()->AddOverheadItem(Corpse());
    ASSERT_TRUE(StandAt(table));
    PressInteraction();
    ASSERT_FALSE(MainGame::GetPlayerData()->HasOverheadItem()) << "the first press lays the corpse down";

    // The fluid lies in the table's own craft inventory here, not in the keeper's pockets; either
    // place must count.
    table->Data()->CraftInventory()->AddItemToInventory(New<Item>("embalming_fluid", 1));
    MainGame::GetPlayerData()->GetInventory()->AddItemToInventory(New<Item>("collar_copper", 1));
    PressInteraction();
    const Ref<UIResurrectionWindow> window = MireUI::GetWindow<UIResurrectionWindow>();
    ASSERT_TRUE(window->IsShown());
    Screenshot("resurrection-window-no-collar");

    // The window opened by the key keeps its record to itself, so it is closed and opened again on
    // one the test holds and can choose a collar on.
    const Ref<UIResurrectionWindowData> record = New<UIResurrectionWindowData>(table->Data());
    window->Close();
    RunFor(0.2f);
    window->Open(record);
    // Chosen after Open, so the window has to follow a change made to its record while it is
    // already showing. The collar is still in the pockets at this point and is spent only when the
    // body is prepared.
    record->ChooseCollar(MainGame::GetPlayerData()->GetInventory()->Data()->GetLastItemInInventory("collar_copper"),
                         New<MultiInventory>(MainGame::GetPlayerData(), true));
    RunFor(0.2f);
    Screenshot("resurrection-window-ready");
    // True means the press was accepted; a refusal would leave the flag at 0 and the collar
    // unspent.
    ASSERT_TRUE(window->StartResurrectionButtonPressed());
    RunFor(0.2f);
    EXPECT_FALSE(window->IsShown());
    EXPECT_EQ(table->Data()->GetGameResInt("resurrection_prepared"), 1);
    EXPECT_EQ(MainGame::GetPlayerData()->GetInventory()->Data()->GetTotalCountInInventory("collar_copper"), 0);
    // The zombie is already on record as soon as its body is prepared, before it has risen.
    EXPECT_EQ(MainGame::GetZombieSystemData()->zombieDrops.Count(), 1);

    // The night's resurrection runs the transition on the prepared table, as its script step does.
    const auto params = New<CraftParamsData>("corpse_zombie_transition", New<SharedValue<GameRes>>());
    const Ref<CraftComponent> craft = table->Data()->GetCraftComponent();
    ASSERT_TRUE(craft->TryStartCraft(New<CraftElement>("corpse_zombie_transition", 1, params)));
    // Long enough for the transition to finish; the flag checked next shows that it did.
    RunFor(12);
    EXPECT_EQ(table->Data()->GetGameResInt("resurrection_prepared"), 0);
    ASSERT_TRUE(StandAt(table));
    PressInteraction();
    const Ref<Item> carried = MainGame::GetPlayerData()->OverheadItem();
    ASSERT_TRUE(carried);
    // The corpse has become another item, and that item's unique id is the one the zombie is
    // recorded under.
    EXPECT_EQ(carried->id, "body_zombie");
    const Ref<ZombieWgoData> zombie = MainGame::GetZombieSystemData()->GetZombie(carried->UniqueId());
    ASSERT_TRUE(zombie) << "the carried body is the zombie's";
    // The collar taken from the pockets is not lost but worn by the zombie.
    EXPECT_EQ(zombie->Collar()->id, "collar_copper");
    Screenshot("resurrection-zombie-carried");
}

// The skull numbers beside the future zombie say under the pointer what they count and what the collar does with
// them.
TEST_F(ResurrectionPlayTest, TheSkullNumbersSayWhatTheyCountUnderThePointer) {
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    table->Data()->GetInventory()->AddItemToInventory(Corpse());
    ASSERT_TRUE(StandAt(table));
    PressInteraction();
    ASSERT_TRUE(MireUI::GetWindow<UIResurrectionWindow>()->IsShown());
    // A second record over the same table, made only to read the expected counts from, so the test
    // need not know how many skulls the corpse gives.
    const Ref<UIResurrectionWindowData> body = New<UIResurrectionWindowData>(table->Data());
    // The icon and the number follow each other without a space, and the label must hold nothing
    // else.
    EXPECT_EQ(FindShown("Zombie/Skulls/Red")->GetComponent<TextLabel>()->Text(),
              Format("{0}{1}", TooltipLines::Icon("rskull"), body->RedSkulls));
    EXPECT_EQ(FindShown("Zombie/Skulls/White")->GetComponent<TextLabel>()->Text(),
              Format("{0}{1}", TooltipLines::Icon("skull"), body->WhiteSkulls));
    for (const char* skulls : {"Zombie/Skulls/Red", "Zombie/Skulls/White"}) {
        SCOPED_TRACE(skulls);
        MoveMouse(CenterOnScreen(FindShown(skulls)->GetComponent<RectTransform>()));
        Step(2);
        // One text explains both numbers, so the same key is expected over the white skulls as
        // over the red.
        EXPECT_TRUE(TooltipSays(MireLoc::L("ui_skulls_red"))) << testing::PrintToString(ShownTooltipTexts());
        Screenshot(Format("resurrection-window-skulls-tooltip-{0}", FindShown(skulls)->Name()));
    }
}

// Opened with the keys, even the first time, the window's foot names the key that prepares the body.
TEST_F(ResurrectionPlayTest, TheFirstTimeTheWindowOpensItsFootNamesThePrepareKey) {
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    ASSERT_TRUE(StandAt(table));
    // One press is enough, since the keeper carries nothing to lay down. The window is not closed
    // and opened again before the label is read, because the first opening is the one in question.
    PressInteraction();
    ASSERT_TRUE(MireUI::GetWindow<UIResurrectionWindow>()->IsShown());
    const std::string tip = FindShown("Frame/KeyTip")->GetComponent<TextLabel>()->Text();
    // Only this piece is searched for, so the label may name other keys beside it.
    EXPECT_NE(tip.find("[G] " + Localized("ui_prepare")), std::string::npos) << tip;
}

// A new keeper's first body, with neither the fluid nor a collar to hand: the window names both at once, and the
// prepare button's tooltip says where each is found.
TEST_F(ResurrectionPlayTest, EverythingMissingIsNamedAtOnceWithWhereItIsFound) {
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    MainGame::GetPlayerData()->AddOverheadItem(Corpse());
    ASSERT_TRUE(StandAt(table));
    // The first press lays the corpse on the table, the second opens the window.
    PressInteraction();
    PressInteraction();
    ASSERT_TRUE(MireUI::GetWindow<UIResurrectionWindow>()->IsShown());
    // The order is part of the check: the fluid first, then the collar, with a comma between. The
    // label under the window uses the short wordings, the tooltip the long ones that say where to
    // look.
    const std::string both =
        Localized("ui_resurrection_no_liquid_short") + ", " + Localized("ui_resurrection_no_collar_short");
    EXPECT_EQ(FindShown("Frame/Content/Reason")->GetComponent<TextLabel>()->Text(),
              MireLoc::L("ui_resurrection_missing", both));
    Hover("Frame/Content/Prepare");
    RunFor(0.5f);
    EXPECT_TRUE(TooltipSays(Localized("ui_resurrection_no_liquid")));
    EXPECT_TRUE(TooltipSays(Localized("ui_resurrection_no_collar")));
    Screenshot("resurrection-everything-missing");

    PressKey(KeyCode::Escape);
    // Put in the pockets while the window is closed; the reopened window must find it there and
    // name the collar alone.
    MainGame::GetPlayerData()->GetInventory()->AddItemToInventory(New<Item>("embalming_fluid", 1));
    PressInteraction();
    EXPECT_EQ(FindShown("Frame/Content/Reason")->GetComponent<TextLabel>()->Text(),
              MireLoc::L("ui_resurrection_missing", Localized("ui_resurrection_no_collar_short")))
        << "what is brought leaves the list";
}

// Without a body on the table the first thing missing is a body, which has no organ to lack yet.
TEST_F(ResurrectionPlayTest, AnEmptyTableAsksForABodyAndSaysWhereBodiesAreFound) {
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    ASSERT_TRUE(StandAt(table));
    PressInteraction();
    ASSERT_TRUE(MireUI::GetWindow<UIResurrectionWindow>()->IsShown());
    // The body leads the list, ahead of the fluid and the collar.
    const std::string all = Localized("ui_resurrection_no_body_short") + ", " +
                            Localized("ui_resurrection_no_liquid_short") + ", " +
                            Localized("ui_resurrection_no_collar_short");
    EXPECT_EQ(FindShown("Frame/Content/Reason")->GetComponent<TextLabel>()->Text(),
              MireLoc::L("ui_resurrection_missing", all));
    Hover("Frame/Content/Prepare");
    RunFor(0.5f);
    EXPECT_TRUE(TooltipSays(Localized("ui_resurrection_no_body")));
    // Organs are a fault of a body, so they may not be named while there is none.
    EXPECT_FALSE(TooltipSays(Localized("ui_resurrection_no_organs")));
    EXPECT_FALSE(FindShown("Content/Corpse/Take")) << "no body, so nothing to take";
    // The key's label may be hidden altogether, which is as good as not naming the key: the text
    // is then empty and the search below finds nothing.
    const Ref<SceneObject> keyTip = FindShown("Content/Corpse/KeyTip");
    const std::string tip = keyTip ? keyTip->GetComponent<TextLabel>()->Text() : std::string();
    EXPECT_EQ(tip.find(Localized("btn_take_body")), std::string::npos) << tip;
    Screenshot("resurrection-empty-table");

    // Remembered as the measure for the two openings that follow, so that no particular shade is
    // written into the test.
    const Color emptyHeader = FindShown("Content/Corpse/Header")->GetComponent<TextLabel>()->GetColor();
    PressKey(KeyCode::Escape);
    RunFor(0.3f);
    const Ref<Item> body = Corpse();
    // Put straight into the table while the window is closed, so the next press opens the window
    // and does not lay anything down.
    table->Data()->GetInventory()->AddItemToInventory(body);
    PressInteraction();
    ASSERT_TRUE(MireUI::GetWindow<UIResurrectionWindow>()->IsShown());
    EXPECT_NE(FindShown("Content/Corpse/Header")->GetComponent<TextLabel>()->GetColor(), emptyHeader)
        << "the header of an empty table is greyed, that of a body is not";
    PressKey(KeyCode::Escape);
    RunFor(0.3f);
    // Back to the empty table a second time. A header that is coloured for a body but never greyed
    // again would pass the first two openings and fail here.
    table->Data()->GetInventory()->RemoveItemById(body->id);
    PressInteraction();
    ASSERT_TRUE(MireUI::GetWindow<UIResurrectionWindow>()->IsShown());
    EXPECT_EQ(FindShown("Content/Corpse/Header")->GetComponent<TextLabel>()->GetColor(), emptyHeader)
        << "and greyed again once the body is gone";
}

// With a body and the fluid in place, only the collar is missing. The pad's button then has to
// open a dialog giving the reason, and the table must stay unprepared.
TEST_F(ResurrectionPlayTest, ThePadsPrepareButtonSaysWhatIsMissing) {
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    table->Data()->GetInventory()->AddItemToInventory(Corpse());
    table->Data()->CraftInventory()->AddItemToInventory(New<Item>("embalming_fluid", 1));
    ASSERT_TRUE(StandAt(table));
    PressInteraction();
    const Ref<UIResurrectionWindow> window = MireUI::GetWindow<UIResurrectionWindow>();
    ASSERT_TRUE(window->IsShown());
    // The pad is connected while the window is already open, so the window has to take up its
    // buttons without being opened again.
    ConnectPad();
    RunFor(0.2f);
    PressButton(PadButton::West);
    RunFor(0.3f);
    const Ref<UIDialogWindow> dialog = MireUI::GetWindow<UIDialogWindow>();
    ASSERT_TRUE(dialog->IsShown()) << "without a collar the prepare key explains instead";
    Screenshot("resurrection-why-not-pad");
    EXPECT_EQ(table->Data()->GetGameResInt("resurrection_prepared"), 0);
}

// Everything a resurrection needs is at hand except room on the table, so the lack of room is the
// only reason the window may give. Pressing Prepare then must spend nothing.
TEST_F(ResurrectionPlayTest, AnOverfullTableSaysItHasNoRoomAndRaisesNothing) {
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    const Ref<Item> tableItems = table->Data()->GetInventory()->Data();
    tableItems->InsertItemToInventory(Corpse());
    // A full table is not enough, it must be over its limit: with a size of 4, the loop still adds
    // a stick at a fill of 4 and stops at 5. It ends only because inserting into the item directly
    // is not held back by the size.
    while (tableItems->InventoryFillSize() <= tableItems->InventorySize())
        tableItems->InsertItemToInventory(New<Item>("stick", 1));
    table->Data()->CraftInventory()->AddItemToInventory(New<Item>("embalming_fluid", 1));
    MainGame::GetPlayerData()->GetInventory()->AddItemToInventory(New<Item>("collar_copper", 1));
    const Ref<UIResurrectionWindowData> record = New<UIResurrectionWindowData>(table->Data());
    const Ref<UIResurrectionWindow> window = MireUI::GetWindow<UIResurrectionWindow>();
    // Opened directly on the record, without walking up to the table, which also gives the test
    // the record on which to choose the collar.
    window->Open(record);
    record->ChooseCollar(MainGame::GetPlayerData()->GetInventory()->Data()->GetLastItemInInventory("collar_copper"),
                         New<MultiInventory>(MainGame::GetPlayerData(), true));
    RunFor(0.2f);

    // The whole label is compared, so a second reason beside the missing room would fail the
    // check.
    EXPECT_EQ(window->GetTransform()->Find("Frame/Content/Reason")->GetSceneObject()->GetComponent<TextLabel>()->Text(),
              MireLoc::L("ui_resurrection_missing", Localized("ui_resurrection_no_room_short")));
    const Ref<SceneObject> prepare = window->GetTransform()->Find("Frame/Content/Prepare")->GetSceneObject();
    // The pointer stays here for the click further down, which is sent as a bare mouse key without
    // a position.
    MoveMouse(RectTransform::Of(prepare)->WorldRect().Center());
    RunFor(0.3f);
    EXPECT_TRUE(TooltipSays(Localized("ui_resurrection_no_room")));
    Screenshot("resurrection-window-no-room");
    PressKey(KeyCode::Mouse0);
    RunFor(0.3f);
    EXPECT_TRUE(window->IsShown()) << "the click is refused";
    EXPECT_EQ(table->Data()->GetGameResInt("resurrection_prepared"), 0);
    // The refused click leaves the corpse on the table and, below, the collar in the pockets.
    EXPECT_EQ(tableItems->GetTotalCountInInventory("body_corpse"), 1);
    EXPECT_EQ(MainGame::GetPlayerData()->GetInventory()->Data()->GetTotalCountInInventory("collar_copper"), 1);
}

// The empty collar cell is drawn anew when the window opens, which once dropped the handler of its click.
TEST_F(ResurrectionPlayTest, AClickOnTheEmptyCollarCellOpensThePickerAndTheChosenCollarShows) {
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    table->Data()->GetInventory()->AddItemToInventory(Corpse());
    table->Data()->CraftInventory()->AddItemToInventory(New<Item>("embalming_fluid", 1));
    MainGame::GetPlayerData()->GetInventory()->AddItemToInventory(New<Item>("collar_copper", 1));
    ASSERT_TRUE(StandAt(table));
    PressInteraction();
    const Ref<UIResurrectionWindow> window = MireUI::GetWindow<UIResurrectionWindow>();
    ASSERT_TRUE(window->IsShown());

    // A real click and not a call on the record, since the handler behind the cell is what is
    // being tried.
    Click("Frame/Content/Zombie/Collar/Cell");
    RunFor(0.3f);
    const Ref<UIMultiInventoryWindow> picker = MireUI::GetWindow<UIMultiInventoryWindow>();
    ASSERT_TRUE(picker && picker->IsShown()) << "the collar cell opens the picker";
    // The search runs over the cells of all windows, so cells that are not active are left out.
    // The window's own collar cell is still empty at this point and cannot be mistaken for the one
    // in the picker.
    const Ref<UIItemCell> collarCell = Scenes::FindComponents<UIItemCell>().Find([](const Ref<UIItemCell>& cell) {
        return cell->DisplayingItem() && cell->DisplayingItem()->id == "collar_copper" &&
               cell->GetSceneObject()->IsActiveInHierarchy();
    });
    ASSERT_TRUE(collarCell) << "the picker shows the keeper's collar";
    ClickAt(RectTransform::Of(collarCell->GetSceneObject())->WorldRect().Center());
    RunFor(0.3f);
    // Choosing closes the picker by itself and leaves the resurrection window open beneath it.
    EXPECT_FALSE(picker->IsShown());
    ASSERT_TRUE(window->IsShown());

    // The cell now shows a collar instead of being empty, and its click must still lead to the
    // picker.
    Click("Frame/Content/Zombie/Collar/Cell");
    RunFor(0.3f);
    EXPECT_TRUE(picker->IsShown()) << "a chosen collar can be changed with another click";
    // Leaving the picker without a choice must close only the picker and keep the collar chosen
    // before; the press on Prepare below would be refused if it were lost.
    PressKey(KeyCode::Escape);
    RunFor(0.3f);
    ASSERT_TRUE(window->IsShown());

    Click("Frame/Content/Prepare");
    RunFor(0.3f);
    EXPECT_EQ(table->Data()->GetGameResInt("resurrection_prepared"), 1) << "the chosen collar stayed";
    EXPECT_EQ(MainGame::GetPlayerData()->GetInventory()->Data()->GetTotalCountInInventory("collar_copper"), 0);
}

// With the list of free names empty, a roll makes a name up and may come upon the same one again.
// The roll still counts as done, and the log has to give the reason.
TEST_F(ResurrectionPlayTest, RollingANameWithNoFreeNamesLeftSaysWhyItMayStayTheSame) {
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    table->Data()->GetInventory()->AddItemToInventory(Corpse());
    // Emptied before the window is opened, so that each roll below meets an empty list.
    MainGame::Instance()->GetGameSave()->knowledgeSystem->freeZombieNames.Clear();
    const Ref<UIResurrectionWindow> window = MireUI::GetWindow<UIResurrectionWindow>();
    window->Open(New<UIResurrectionWindowData>(table->Data()));
    RunFor(0.2f);
    ::engine::LogCapture capture;
    bool warned = false;
    // Chance decides when the warning comes, so the loop stops at the first one and gives up after
    // 200 rolls.
    for (int roll = 0; roll < 200 && !warned; ++roll) {
        ASSERT_TRUE(window->OnDiceButtonPressed());
        warned = capture.Contains("reason:[freeZombieNames was empty");
    }
    EXPECT_TRUE(warned) << "forty made-up names repeat within 200 rolls";
    // A name given up in a roll must not be put on the list of free names when it was only made
    // up.
    EXPECT_TRUE(MainGame::Instance()->GetGameSave()->knowledgeSystem->freeZombieNames.IsEmpty())
        << "made-up names go nowhere";
}

// Takes a zombie to the bench and back without the resurrection before it. What has to hold is its
// identity: the body carried in, the worker at the bench and the body carried out share one unique
// id.
TEST_F(ResurrectionPlayTest, ARaisedZombieWorksTheWorkbenchAndComesBackAsTheSameCarriedBody) {
    const Ref<Item> body = Corpse();
    const Ref<Item> zombieBody = New<Item>("body_zombie", 1);
    // The zombie's body is given a corpse's parts, since a new item has none of its own.
    for (const Ref<Item>& part : body->GetInventory()) zombieBody->InsertItemToInventory(part);
    const Ref<ZombieWgoData> zombie = MainGame::GetZombieSystemData()->CreateZombieDrop(
        "zombie", 0, 0, 0, "RuinedTemple", zombieBody, "collar_copper", true);
    // The very item the zombie was created with, so that the bench can tell from it whose body is
    // being set down.
    MainGame::GetPlayerData()->AddOverheadItem(zombieBody);

    const Ref<WgoData> bench = MainGame::GetWorldData()->GetWgoData("workbench");
    // Set down a step in front of the bench, then given a second before StandAt takes the exact
    // place.
    player->SetPosition(bench->Position() + Vector3(0, 0, -1.5f), true, true);
    RunFor(1);
    ASSERT_TRUE(StandAt(ViewOf("workbench")));
    PressInteraction();
    EXPECT_FALSE(MainGame::GetPlayerData()->HasOverheadItem());
    // Setting the zombie down changes both sides: it becomes a crafter, and the bench records it
    // as its worker.
    EXPECT_EQ(zombie->GetZombieType(), ZombieType::Crafter);
    EXPECT_EQ(bench->WorkerId(), zombie->UniqueId());
    RunFor(0.5f);
    Screenshot("zombie-on-workbench");

    const Ref<Wgo> zombieView = ViewOf("zombie");
    ASSERT_TRUE(zombieView);
    // Taken back through the zombie's own view and its interaction handler, not through the bench
    // and not with the key.
    ASSERT_TRUE(zombieView->InteractionHandler()->Interact(player));
    EXPECT_EQ(zombie->GetZombieType(), ZombieType::Free);
    // Both sides are undone again; a bench that still named its worker would hold on to a zombie
    // the keeper is carrying.
    EXPECT_TRUE(bench->WorkerId().IsEmpty());
    EXPECT_EQ(MainGame::GetPlayerData()->OverheadItem()->UniqueId(), zombie->UniqueId());
}

// The next body comes while the last risen zombie still lies on the table: carried there, it finds no room, the
// table says the keeper needs his hands free for the zombie, and the key sets the body down instead of opening a
// window for the risen one.
TEST_F(ResurrectionPlayTest, ABodyCarriedToATableWithARisenZombieIsToldToFreeTheHandsFirst) {
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    const Ref<Item> zombieBody = New<Item>("body_zombie", 1);
    for (const Ref<Item>& part : Corpse()->GetInventory()) zombieBody->InsertItemToInventory(part);
    // A zombie made ready by hand in place of one raised overnight; its body is put on the table
    // below, as if it had just risen there.
    const Ref<ZombieWgoData> risen = MainGame::GetZombieSystemData()->CreateZombieDrop(
        "zombie", 0, 0, 0, "RuinedTemple", zombieBody, "collar_copper", true);
    ASSERT_TRUE(risen);
    table->Data()->GetInventory()->Data()->InsertItemToInventory(zombieBody);
    // A second corpse, separate from the one that gave the zombie its parts, now carried by the
    // keeper.
    const Ref<Item> corpse = Corpse();
    MainGame::GetPlayerData()->AddOverheadItem(corpse);
    ASSERT_TRUE(StandAt(table));
    RunFor(0.3f);

    // The name is asked for through the body, as that is what lies on the table.
    const std::string name = MainGame::GetZombieSystemData()->ShownNameOf(zombieBody);
    EXPECT_EQ(HintOver(table), MireLoc::L("hint_risen_needs_free_hands", name));
    Screenshot("resurrection-table-risen-hands-full");
    PressInteraction();
    // The window is meant for corpses. The press has to act on what the keeper carries and leave
    // the risen zombie where it is.
    EXPECT_FALSE(MireUI::GetWindow<UIResurrectionWindow>()->IsShown()) << "no window for the risen zombie";
    EXPECT_FALSE(MainGame::GetPlayerData()->HasOverheadItem()) << "the body set down";
    // The refusal is an ordinary part of play, so nothing may be logged as a problem on the way.
    EXPECT_EQ(log.ProblemCount(), 0);
}

// The keyboard rolls another name and takes the body back, and the window's foot names both keys.
TEST_F(ResurrectionPlayTest, TheKeysRollANameAndTakeTheBodyAndTheFootNamesThem) {
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    table->Data()->GetInventory()->AddItemToInventory(Corpse());
    ASSERT_TRUE(StandAt(table));
    PressInteraction();
    const Ref<UIResurrectionWindow> window = MireUI::GetWindow<UIResurrectionWindow>();
    ASSERT_TRUE(window->IsShown());
    // The label's object is tested for being active first, since a hidden foot could still hold
    // the right text.
    const Ref<SceneObject> footObject = window->ButtonTips()->GetSceneObject();
    EXPECT_TRUE(footObject->IsActiveInHierarchy());
    const std::string foot = footObject->GetComponent<TextLabel>()->Text();
    EXPECT_NE(foot.find("[K] " + Localized("tip_roll_zombie_name")), std::string::npos) << foot;
    for (const char* textId : {"tip_select", "tip_back"}) {
        // Searching from the closing bracket leaves open which key is named, but demands that its
        // words follow it.
        EXPECT_NE(foot.find("] " + Localized(textId)), std::string::npos) << "no key without words: " << foot;
    }
    Screenshot("resurrection-window-keys");

    const std::string first = NameInTheWindow();
    // A roll may give the name already shown, so up to five presses are allowed and the first
    // different name ends them.
    for (int roll = 0; roll < 5 && NameInTheWindow() == first; ++roll) PressKey(KeyCode::K);
    EXPECT_NE(NameInTheWindow(), first) << "the name key rolls another name";

    PressKey(KeyCode::H);
    RunFor(0.3f);
    // One key both moves the body from the table to the keeper's hands and closes the window,
    // which has no body left to prepare.
    EXPECT_TRUE(MainGame::GetPlayerData()->HasOverheadItem()) << "the take key puts the body on the keeper";
    EXPECT_FALSE(window->IsShown());
}

}  // namespace
}  // namespace hollowmere
