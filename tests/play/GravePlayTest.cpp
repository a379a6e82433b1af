/*
 * Plays the grave's window in the running game by mouse, keyboard and pad, and checks the grave's
 * record, the keeper's stock and the texts shown. The tests go up to the grave, open its window
 * with the key and press a part's place, which opens a picker or, for an installed part, an offer
 * to remove it. An accepted pick takes the part, closes the window and starts a craft that must be
 * worked with F held before the grave changes. A refused pick starts nothing and leaves the window
 * open with the reason in it. The record is looked up by id, and both burying and exhuming change
 * that id, so a lookup holds only for the grave's present state.
 */
#include "engine/input/KeyCode.h"
#include "engine/input/Pad.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/TextLabel.h"
#include "game/crafting/CraftComponent.h"
#include "game/gameflow/GameSettings.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/drops/DropData.h"
#include "game/localization/MireLoc.h"
#include "game/localization/MireLocBase.h"
#include "game/mods/ModsBootstrap.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/progression/AchievementsSystem.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/input/GameKey.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIMultiInventoryWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"
#include "game/ui/windows/stations/UICraftSelectionWindow.h"
#include "game/ui/windows/stations/UIGraveWindow.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

// The old graveyard's filled grave as the keeper tends it: a cross set on it, taken down, and the body exhumed.
class GravePlayTest : public YardPlayTest {
protected:
    // Looks the record up afresh at each call and gives null once no record has this id. Tests
    // therefore assert GoToGrave before they read through it.
    Ref<WgoData> Grave() const { return MainGame::GetWorldData()->GetWgoData("grave_body"); }

    Ref<Wgo> GoToGrave() { return GoUpTo("grave_body"); }

    Ref<UIGraveWindow> OpenWindow() { return OpenWithTheKey<UIGraveWindow>(); }

    // As the settings switch it: the texts, and the labels of the windows already built.
    static void SwitchTo(const std::string& language) {
        // The language has to be set before the reload, so that the texts are loaded in the new
        // one.
        GameSettings::Instance()->language = language;
        ModsBootstrap::ReloadMods(false);
    }

    // The keeper works the grave's craft with his hands to its end.
    void WorkToTheEnd() {
        // The component is held for the whole wait, so the end of the craft is seen on the same
        // object whatever happens to the grave's id. A failed ASSERT in here only leaves this
        // helper; the calling test goes on.
        const Ref<CraftComponent> craft = Grave()->GetCraftComponent();
        ASSERT_TRUE(craft->IsStarted());
        HoldKey(KeyCode::F);
        // Gives up after 20 seconds without failing by itself. Callers check the effect of the
        // craft instead.
        RunUntil([&] { return !craft->IsStarted(); }, 20);
        ReleaseKey(KeyCode::F);
        RunFor(0.3f);
    }

    // The icons of the rows under a path, by their sprite name.
    static int IconsIn(std::string_view rowPath, std::string_view icon) {
        // Counts the visible labels that carry the icon's tag, so a label with the tag twice still
        // counts once. A hidden or absent row gives 0.
        const Ref<SceneObject> row = FindShown(rowPath);
        if (!row) return 0;
        // The quotes belong to the tag so that only whole names match: name="skull" is not found
        // in name="rskull", and red skulls are not counted as white ones.
        const std::string tag = Format("name=\"{0}\"", icon);
        const auto shown = row->GetComponentsInChildren<TextLabel>().FindAll([&](const Ref<TextLabel>& label) {
            return label->GetSceneObject()->IsActiveInHierarchy() && label->Text().find(tag) != std::string::npos;
        });
        return shown.Count();
    }

    // An empty string means that the counter is not shown.
    static std::string CounterText(std::string_view path) {
        const Ref<SceneObject> counter = FindShown(path);
        return counter ? counter->GetComponent<TextLabel>()->Text() : std::string();
    }

    static int Owned(std::string_view itemId) {
        return MainGame::GetPlayerData()->GetInventory()->Data()->GetTotalCountInInventory(itemId);
    }
};

// The same Take button is pressed twice, once with the cross on the grave and once after its
// removal, so the cross is the only difference between refusal and dialog.
TEST_F(GravePlayTest, ACrossRaisesTheGravesQualityAndKeepsItsBodyUntilItIsTakenDown) {
    ASSERT_TRUE(GoToGrave());
    const Ref<PlayerData> keeper = MainGame::GetPlayerData();
    keeper->GetInventory()->AddItemToInventory(New<Item>("tombstone_wood", 1));
    // Two certificates, so that the 1 left at the end tells one used from all used.
    keeper->GetInventory()->AddItemToInventory(New<Item>("exhume_certificate", 2));
    const float before = Grave()->Quality();
    const Ref<UIGraveWindow> window = OpenWindow();
    ASSERT_TRUE(window) << "the key opens the grave";
    Screenshot("grave-window-body");

    Click("Tombstone/Insert/Cell");
    RunFor(0.2f);
    PressInThePicker("tombstone_wood", "an empty decoration opens the picker");
    EXPECT_FALSE(window->IsShown()) << "picking a part closes the window";
    // The cross leaves the keeper's stock when the craft starts, before any work is done on it.
    EXPECT_EQ(Owned("tombstone_wood"), 0);
    WorkToTheEnd();
    EXPECT_GT(Grave()->Quality(), before) << "the cross raises the grave's quality";
    Screenshot("grave-with-cross");

    ASSERT_TRUE(OpenWindow());
    Screenshot("grave-window-tombstone");
    Click("Corpse/Take");
    RunFor(0.2f);
    EXPECT_FALSE(MireUI::GetWindow<UIDialogWindow>()->IsShown()) << "a grave with a cross is not opened";
    EXPECT_EQ(Grave()->id, "grave_body");

    // The place that opened the picker while it was empty now holds the cross, so the same click
    // leads to the removal.
    Click("Tombstone/Insert/Cell");
    RunFor(0.2f);
    const Ref<UICraftSelectionWindow> removal = MireUI::GetWindow<UICraftSelectionWindow>();
    ASSERT_TRUE(removal->IsShown()) << "an installed part offers its removal";
    Screenshot("grave-part-removal");
    removal->OnAddToQueuePressed();  // the one button of a removal
    RunFor(0.2f);
    // Taking the cross down is a craft as well, and until it is worked to its end the body stays
    // locked in.
    WorkToTheEnd();

    ASSERT_TRUE(OpenWindow());
    Click("Corpse/Take");
    RunFor(0.2f);
    const Ref<UIDialogWindow> dialog = MireUI::GetWindow<UIDialogWindow>();
    ASSERT_TRUE(dialog->IsShown()) << "without the cross the grave may be opened";
    Screenshot("grave-exhume-dialog");
    dialog->ActiveButtons().First()->GetMireButton()->ForceOnClick();
    RunFor(0.3f);
    EXPECT_EQ(Owned("exhume_certificate"), 1) << "one certificate is used up";
    // Null because the exhumed grave goes by another id, which the next line looks up.
    EXPECT_EQ(Grave(), nullptr);
    EXPECT_TRUE(MainGame::GetWorldData()->GetWgoData("grave_exhume")) << "the grave lies open";
}

// A grave with every slot taken has no room for a cross: nothing starts, the keeper keeps it, and the tombstone's
// place says why while the window stays open.
TEST_F(GravePlayTest, AFullGraveTakesNoCrossAndItsPlaceSaysWhy) {
    ASSERT_TRUE(GoToGrave());
    MainGame::GetPlayerData()->GetInventory()->AddItemToInventory(New<Item>("tombstone_wood", 1));
    // The body already takes a slot, so the loop adds only as many stacks as there are free slots
    // left, and ends with none for a cross.
    const Ref<Inventory> grave = Grave()->GetInventory();
    while (grave->Data()->GetInventory().Count() < grave->Data()->InventorySize()) {
        grave->AddItemToInventory(New<Item>("stone", 20));  // a full stack to a slot
    }
    const Ref<UIGraveWindow> window = OpenWindow();
    ASSERT_TRUE(window);
    Click("Tombstone/Insert/Cell");
    RunFor(0.2f);
    PressInThePicker("tombstone_wood", "an empty decoration opens the picker");

    // A refusal leaves no trace in the game: no craft runs and the cross is still owned. Of the
    // two windows only the picker closes, because the reason is shown in the one beneath it.
    EXPECT_FALSE(Grave()->GetCraftComponent()->IsStarted());
    EXPECT_EQ(Owned("tombstone_wood"), 1) << "the keeper keeps his cross";
    EXPECT_TRUE(window->IsShown()) << "the window stays to say why";
    EXPECT_FALSE(MireUI::GetWindow<UIMultiInventoryWindow>()->IsShown());
    const Ref<SceneObject> reason = FindShown("Tombstone/Description");
    ASSERT_TRUE(reason);
    EXPECT_EQ(reason->GetComponent<TextLabel>()->Text(), MireLocBase::L("ui_craft_status_NotEnoughSpaceInWgo"));
    Screenshot("grave-window-no-room");
}

// A cross that is gone from the keeper's stock while the picker still shows it (taken from under the open picker, so
// it is not redrawn): the tombstone's place names what is lacking, as a recipe short of goods does, in English and in
// German.
TEST_F(GravePlayTest, APartTheKeeperNoLongerHasIsNamedWhereHePickedIt) {
    ASSERT_TRUE(GoToGrave());
    const Ref<Inventory> stock = MainGame::GetPlayerData()->GetInventory();
    // Kept so that the language found at the start can be put back after both passes.
    const std::string shipped = GameSettings::Instance()->language;
    for (const std::string language : {"en", "de"}) {
        SwitchTo(language);
        // Each pass puts in one cross and takes it out again below, so the second language starts
        // from the same stock as the first.
        stock->AddItemToInventory(New<Item>("tombstone_wood", 1));
        const Ref<UIGraveWindow> window = OpenWindow();
        ASSERT_TRUE(window) << language;
        Click("Tombstone/Insert/Cell");
        RunFor(0.2f);
        ASSERT_TRUE(MireUI::GetWindow<UIMultiInventoryWindow>()->IsShown()) << language;
        stock->Data()->RemoveItemFromInventoryById("tombstone_wood", 1);
        PressInThePicker("tombstone_wood", "the picker still shows the cross it opened with");

        EXPECT_FALSE(Grave()->GetCraftComponent()->IsStarted()) << language;
        EXPECT_TRUE(window->IsShown()) << language << ": the window stays to say why";
        const Ref<SceneObject> reason = FindShown("Tombstone/Description");
        ASSERT_TRUE(reason) << language;
        const std::string lacking = Format("{0} \u00D7{1}", MireLocBase::L("tombstone_wood"), 1);
        EXPECT_EQ(reason->GetComponent<TextLabel>()->Text(), MireLocBase::L("ui_craft_status_missing_goods", lacking))
            << language;
        Screenshot("grave-window-part-missing-" + language);
        // Closed so that the next pass opens the window anew and its reason cannot be one left
        // from this language.
        window->Close();
        RunFor(0.2f);
    }
    SwitchTo(shipped);
}

// Opened by E at the keyboard, the tombstone's place is lit where the first-visit hint points; each key acts at once:
// Return opens the tombstone picker, Down steps to the fence, Left to Exhume, and Return there asks to exhume.
TEST_F(GravePlayTest, ByTheKeysTheWindowOpensLitOnTheTombstoneAndEachKeyActsAtOnce) {
    ASSERT_TRUE(GoToGrave());
    MainGame::GetPlayerData()->GetInventory()->AddItemToInventory(New<Item>("tombstone_wood", 1));
    MainGame::GetPlayerData()->GetInventory()->AddItemToInventory(New<Item>("exhume_certificate", 1));
    const Ref<UIGraveWindow> window = OpenWindow();
    ASSERT_TRUE(window);
    const Ref<GamepadNavigationController> keys = window->GetGamepadNavigationController();
    // Names the lit place by comparing navigation items, because the tombstone's and the fence's
    // objects are both called Cell and a bare name could not tell them apart. For any other place
    // it falls back to the object's name, which makes a failure readable.
    const auto litPath = [&] {
        const Ref<GamepadNavigationItem> lit = keys->FocusedItem();
        if (!keys->IsEnabled() || !lit) return std::string("nothing");
        for (const char* path : {"Tombstone/Insert/Cell", "Fence/Insert/Cell", "Corpse/Take"}) {
            const Ref<SceneObject> shown = FindShown(path);
            if (shown && shown->GetComponent<GamepadNavigationItem>() == lit) return std::string(path);
        }
        return lit->GetSceneObject()->Name();
    };
    EXPECT_EQ(litPath(), "Tombstone/Insert/Cell") << "lit as it opens";
    Screenshot("grave-window-opens-lit");

    PressKey(KeyCode::Return);
    RunFor(0.3f);
    EXPECT_TRUE(MireUI::GetWindow<UIMultiInventoryWindow>()->IsShown()) << "the first Return opens the picker";
    PressKey(KeyCode::Escape);
    RunFor(0.3f);
    // The arrows below are meant for the grave's window, so the picker must be gone and this
    // window on top first.
    ASSERT_TRUE(window->IsShownAndTop());

    // The arrows are checked with no run of game time in between, so a focus that moved only after
    // a delay would fail here.
    PressKey(KeyCode::DownArrow);
    EXPECT_EQ(litPath(), "Fence/Insert/Cell");
    PressKey(KeyCode::LeftArrow);
    EXPECT_EQ(litPath(), "Corpse/Take");
    PressKey(KeyCode::Return);
    RunFor(0.3f);
    EXPECT_TRUE(MireUI::GetWindow<UIDialogWindow>()->IsShown()) << "Return on Exhume asks to exhume";
}

// With no cross or fence in his pockets, the picker that the keeper opens by the keys tells him where to get one
// instead of showing his pockets without a word.
TEST_F(GravePlayTest, WithoutAPartThePickerSaysWhereToGetOne) {
    ASSERT_TRUE(GoToGrave());
    const Ref<UIGraveWindow> window = OpenWindow();
    ASSERT_TRUE(window);
    const Ref<UIMultiInventoryWindow> picker = MireUI::GetWindow<UIMultiInventoryWindow>();
    // Each pass gives the key that leads to a place and the text its picker must show. The
    // tombstone is lit from the start and needs no step, so its entry holds Return itself.
    for (const auto& [key, textId] : {std::pair{KeyCode::Return, "ui_tombstone_none_carried"},
                                      std::pair{KeyCode::DownArrow, "ui_fence_none_carried"}}) {
        SCOPED_TRACE(textId);
        // Return is skipped here because the next line presses it for both passes; otherwise the
        // first pass would press it twice.
        if (key != KeyCode::Return) PressKey(key);
        PressKey(KeyCode::Return);
        RunFor(0.3f);
        ASSERT_TRUE(picker->IsShown());
        const Ref<TextLabel> note = picker->NothingToPickLabel();
        ASSERT_TRUE(note);
        EXPECT_TRUE(note->GetSceneObject()->IsActiveInHierarchy());
        EXPECT_EQ(note->Text(), MireLocBase::L(textId));
        const std::optional<List<MireGameKeyTip>>& tips = picker->ButtonTips()->CachedTips();
        ASSERT_TRUE(tips);
        // With nothing to choose the foot must not offer Select, but the way back still has to be
        // named.
        EXPECT_FALSE(tips->Any([](const MireGameKeyTip& tip) { return tip.key == GameKey::Select; }))
            << "nothing to select";
        EXPECT_TRUE(tips->Any([](const MireGameKeyTip& tip) { return tip.key == GameKey::Back; }));
        Screenshot(std::string("grave-picker-") + textId);
        PressKey(KeyCode::Escape);
        RunFor(0.3f);
        ASSERT_TRUE(window->IsShownAndTop());
    }
    // With a cross in his pockets the picker offers it, and the note would only stand over it.
    MainGame::GetPlayerData()->GetInventory()->AddItemToInventory(New<Item>("tombstone_wood", 1));
    // The second pass left the light on the fence, so Up leads back to the tombstone, the place a
    // cross fits.
    PressKey(KeyCode::UpArrow);
    PressKey(KeyCode::Return);
    RunFor(0.3f);
    ASSERT_TRUE(picker->IsShown());
    EXPECT_FALSE(picker->NothingToPickLabel()->GetSceneObject()->IsActiveInHierarchy()) << "a cross is carried";
}

TEST_F(GravePlayTest, WithoutACertificateTheDialogOnlyTellsWhatIsMissing) {
    ASSERT_TRUE(GoToGrave());
    ASSERT_TRUE(OpenWindow());
    // The pad is connected with the window already open, so the window has to take up the new
    // device while it is shown.
    ConnectPad();
    RunFor(0.2f);
    Screenshot("grave-window-pad");
    PressButton(PadButton::North);
    RunFor(0.2f);
    const Ref<UIDialogWindow> dialog = MireUI::GetWindow<UIDialogWindow>();
    ASSERT_TRUE(dialog->IsShown());
    // An offer to exhume would need a second button to accept or decline; a single one can only be
    // acknowledged.
    EXPECT_EQ(dialog->ActiveButtons().Count(), 1) << "only OK";
    dialog->ActiveButtons().First()->GetMireButton()->ForceOnClick();
    RunFor(0.2f);
    // The grave is still found under its old id, so pressing OK opened nothing.
    EXPECT_TRUE(Grave()) << "nothing changed";
}

// The row's 11 places go to the red skulls first: 4 red ones leave 11 - 4 = 7 for the 9 white
// ones. The wreaths are split in a like way: of 5, 4 turn red to match the red skulls and 5 - 4 =
// 1 stays plain.
TEST_F(GravePlayTest, TheRowsShowTheBodysSkullsAndTheDecorationsWreathsWithWhatOverflows) {
    ASSERT_TRUE(GoToGrave());
    const Ref<Item> body = New<Item>("body_corpse", 1);
    for (int i = 0; i < 4; i++) body->AddItemToInventory(New<Item>("surgeon_mistake_heart", 1));
    for (int i = 0; i < 9; i++) body->AddItemToInventory(New<Item>("bones", 1));
    const Ref<Inventory> grave = Grave()->GetInventory();
    // The shipped body is taken out first, so that the skulls shown come only from the body built
    // above.
    grave->Data()->RemoveItemFromInventoryById("body_corpse");
    grave->AddItemToInventory(body);
    grave->AddItemToInventory(New<Item>("tombstone_wood", 1));
    grave->AddItemToInventory(New<Item>("grave_fence", 1));
    ASSERT_TRUE(OpenWindow());
    Screenshot("grave-window-skulls");
    EXPECT_EQ(IconsIn("Quality/Rows/BodyRed", "rskull"), 4);
    EXPECT_EQ(IconsIn("Quality/Rows/BodyWhite", "skull"), 7) << "the row holds 11 places";
    EXPECT_EQ(CounterText("BodyCounter/Value"), "+1") << "13 skulls are one past a full row and one";
    EXPECT_EQ(IconsIn("Quality/Rows/RedWreaths", "wr_red"), 4) << "as many red wreaths as red skulls";
    EXPECT_EQ(IconsIn("Quality/Rows/Wreaths", "wr"), 1) << "the cross and the fence give five";
    // Five wreaths fit in their rows, so the decorations have no counter at all, not one that
    // reads zero.
    EXPECT_FALSE(FindShown("DecorationCounter/Value"));

    // The window is closed before the body changes, so that opening it again draws the rows anew
    // from the changed contents.
    MireUI::GetWindow<UIGraveWindow>()->Close();
    RunFor(0.2f);
    // The grave keeps a copy of what was put in.
    const Ref<Item> buried =
        grave->Data()->GetInventory().Find([](const Ref<Item>& item) { return item->id == "body_corpse"; });
    // Two bones fewer leave 4 red and 7 white skulls, exactly the 11 that the row holds.
    buried->RemoveItemFromInventoryById("bones", 2);
    ASSERT_TRUE(OpenWindow());
    EXPECT_FALSE(FindShown("BodyCounter/Value")) << "11 skulls fill the row without a counter";
    EXPECT_EQ(IconsIn("Quality/Rows/BodyWhite", "skull"), 7) << "icons of the last opening went back to the pool";
}

// The strip over the body says it is the grave's quality, and its track stands only when a slider fills it.
TEST_F(GravePlayTest, TheQualityStripIsCaptionedAndItsTrackShowsOnlyWhenFilled) {
    ASSERT_TRUE(GoToGrave());
    // The rest depends on this start: with a quality above zero the track would be filled at the
    // first opening.
    ASSERT_LE(Grave()->Quality(), 0) << "the shipped grave starts with nothing on it";
    ASSERT_TRUE(OpenWindow());
    Screenshot("grave-window-quality-strip");
    const Ref<SceneObject> caption = FindShown("Quality/Box/Caption");
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->GetComponent<TextLabel>()->Text(), MireLocBase::L("ui_grave_quality"));
    EXPECT_FALSE(FindShown("Quality/Column")) << "an empty track reads as a scroll bar";

    MireUI::GetWindow<UIGraveWindow>()->Close();
    RunFor(0.2f);
    // The cross goes straight into the grave's inventory, without a craft, and the quality follows
    // from what lies there.
    Grave()->GetInventory()->AddItemToInventory(New<Item>("tombstone_wood", 1));
    ASSERT_GT(Grave()->Quality(), 0);
    ASSERT_TRUE(OpenWindow());
    // The slider lies inside the column, so finding it shows that the track is there as well.
    EXPECT_TRUE(FindShown("Quality/Column/White"));
}

// A body carried to one of the dug graves is buried there: the grave is filled over it, the village's certificate for
// the dead falls beside it, and the first burial counts.
TEST_F(GravePlayTest, ABodyLoweredIntoADugGraveIsBuriedAndItsCertificateLeftBeside) {
    // Burying changes the id on this same record, so the reference is kept and watched. A lookup
    // of grave_body could give the graveyard's other filled grave instead.
    const Ref<WgoData> dug = MainGame::GetWorldData()->GetWgoData("grave_empty");
    ASSERT_TRUE(dug) << "the old graveyard has a dug grave";
    const Ref<PlayerData> keeper = MainGame::GetPlayerData();
    ASSERT_TRUE(keeper->TryAddOverheadItemNoReplace(NewBody("villager")));
    ASSERT_TRUE(GoUpTo("grave_empty"));
    Screenshot("grave-dug");
    PressKey(KeyCode::E);
    // Waits for the id to change, up to 10 seconds; the checks below then read the record in its
    // filled state.
    RunUntil([&] { return dug->id == "grave_body"; }, 10);
    EXPECT_FALSE(keeper->HasOverheadItem());
    EXPECT_TRUE(dug->GetInventory()->Data()->GetTotalCountInInventory("body_corpse") == 1) << "the body lies in it";

    const Ref<GameSceneData> scene = MainGame::GetWorldData()->GetGameSceneDataById(dug->WorldId());
    // The certificate belongs to the scene's dropped items and not to the grave's inventory, so it
    // is searched for there. Drops without an item are passed over before the id is read.
    const Ref<DropData> certificate = scene->droppedItems.Find(
        [](const Ref<DropData>& drop) { return drop->GetItem() && drop->GetItem()->id == "burial_certificate"; });
    ASSERT_TRUE(certificate) << "the certificate lies beside the grave";
    // Finding the drop only shows that it is somewhere in the scene; the distance ties it to this
    // grave.
    EXPECT_LT(Vector3::Distance(certificate->Position(), dug->Position()), 2.5f);
    EXPECT_TRUE(AchievementsSystem::Instance()->IsCompleted("first_burial"));
    RunFor(0.5f);
    Screenshot("grave-filled");
}

}  // namespace
}  // namespace hollowmere
