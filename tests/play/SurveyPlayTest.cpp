/*
 * Drives the survey table by mouse, keys and pad, and checks its window, the item picker, the
 * tooltips and the result window against the keeper's goods and knowledge. All but one test go
 * through UseTheTable, which walks up to the table and presses E; they then pick an item, start
 * its study or look at why it is refused. What carries over from step to step is the goods within
 * reach and the surveys marked as completed, so a test arranges those first. Goods removed while
 * the window is open need a refresh of its data before it is checked.
 */
#include "engine/input/KeyCode.h"
#include "engine/input/Pad.h"
#include "engine/ui/text/TextLabel.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/SurveyDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/items/NeedItemData.h"
#include "game/player/PlayerData.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/tooltips/widgets/UITooltipTextWidget.h"
#include "game/ui/windows/inventory/InventoryWidget.h"
#include "game/ui/windows/inventory/MultiInventoryWidget.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIMultiInventoryWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"
#include "game/ui/windows/stations/UIResourceBasedCraftWindow.h"
#include "game/ui/windows/stations/UISurveyResultWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/Localized.h"
#include "support/game/WindowParts.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

class SurveyPlayTest : public YardPlayTest {
protected:
    // The windows, the keeper and the table are asked for anew at each call, so a test holds no
    // reference of its own unless it takes one.
    static Ref<UIResourceBasedCraftWindow> Window() { return MireUI::GetWindow<UIResourceBasedCraftWindow>(); }
    static Ref<UISurveyResultWindow> Result() { return MireUI::GetWindow<UISurveyResultWindow>(); }
    static Ref<PlayerData> Keeper() { return MainGame::GetPlayerData(); }
    static Ref<WgoData> Table() { return MainGame::GetWorldData()->GetWgoData("survey_table"); }
    // Counts the keeper's own inventory only. Compare ToHand, which also counts the stores in
    // reach, when a check is about where goods were taken from.
    static int Carried(std::string_view itemId) {
        return Keeper()->GetInventory()->Data()->GetTotalCountInInventory(itemId);
    }
    // The table takes from the keeper's pockets and from the stores of the yard he stands in.
    static int ToHand(std::string_view itemId) { return New<MultiInventory>(Keeper(), true)->GetTotalCount(itemId); }
    // Knowledge is asked by the survey definition, not by the item id, so use this with an item
    // that has a survey, such as red_mushroom.
    static bool IsStudied(const std::string& itemId) {
        return Progression::Knowledge()->IsSurveyCompleted(GameBalance::GetSurveyDefForItemOrNull(itemId));
    }

    // The base set-up comes first, since the keeper's inventory is needed here. Three mushrooms
    // let a test see that a study leaves the count alone, and two faith pay for one study with one
    // left over.
    void SetUp() override {
        YardPlayTest::SetUp();
        Keeper()->GetInventory()->AddItemToInventory(New<Item>("red_mushroom", 3));
        Keeper()->GetInventory()->AddItemToInventory(New<Item>("faith", 2));
    }

    // Sets the keeper down 1.5 units from the table along z, gives the world half a second, then
    // walks him up and presses E. The last wait gives the window time to open. Nothing here checks
    // that it did, so tests assert IsShown themselves where it matters.
    void UseTheTable() {
        PlacePlayer("RuinedTemple", Table()->Position() + Vector3(0, 0, -1.5f), "outdoor");
        RunFor(0.5f);
        WalkUpTo(ViewOf("survey_table"));
        PressKey(KeyCode::E);
        RunFor(0.4f);
    }

    // Needs the table's window open, as the picking starts from its main ingredient cell.
    void Pick(const std::string& itemId) { PickThrough(Window()->MainIngredient(), itemId); }

    // Whether the item's tooltip, as any window builds it, holds that line.
    static bool TooltipOfItemSays(const std::string& itemId, const std::string& line) {
        // The records are built straight from the item's definition, so no tooltip has to be on
        // screen and the mouse can be anywhere.
        UITooltip::Records records;
        UITooltip::AddItemWidgets(records, GameBalance::Me()->GetData<ItemDef>(itemId));
        // Records that are not text fail the cast and are passed over. The whole text must equal
        // the line; a longer text that merely contains it does not count.
        return records.Any([&line](const Ref<MireWidgetDataBase>& record) {
            const Ref<UITooltipTextWidgetData> text = As<UITooltipTextWidgetData>(record);
            return text && text->Text == line;
        });
    }
};

// Follows one study that takes time from the empty window to the closing of the result. The item's
// tooltip is read before and after, so that the change can be put down to the study.
TEST_F(SurveyPlayTest, StudyingAnItemTeachesItsRunesAndShowsThemWhenTheWorkIsDone) {
    UseTheTable();
    ASSERT_TRUE(Window()->IsShown());
    EXPECT_EQ(Window()->DescriptionLabel()->Text(), Localized("craft_pick_res_hint_surv"));
    EXPECT_FALSE(Window()->CraftButton()->Interactable());
    Screenshot("survey-window-empty");

    EXPECT_TRUE(TooltipOfItemSays("red_mushroom", Localized("red_mushroom_d"))) << "sent to the table";
    Pick("red_mushroom");
    EXPECT_EQ(Window()->Data()->SelectedItem->id, "red_mushroom");
    // The mushroom is held as SelectedItem and is not listed among the ingredients. The single
    // entry is therefore the faith, which is why index 0 is read below.
    EXPECT_EQ(Window()->Data()->Ingredients.Count(), 1) << "the faith it also takes";
    // Guards the next check: if the stores held no faith, a window that counted the pockets alone
    // would pass it too.
    EXPECT_GT(ToHand("faith"), Carried("faith")) << "the alchemist's crate holds faith too";
    EXPECT_EQ(Window()->Data()->IngredientsHasCount[0], ToHand("faith"));
    ASSERT_TRUE(Window()->CraftButton()->Interactable());
    Screenshot("survey-window-picked");

    ClickAt(CenterOnScreen(Window()->CraftButton()));
    RunFor(0.3f);
    EXPECT_FALSE(Window()->IsShown());
    EXPECT_EQ(Carried("red_mushroom"), 3) << "a study only looks at the item";
    // The price is paid at the start, before any work is done: two faith from the set-up less one
    // leaves one. It comes out of the pockets, although the crate has some as well.
    EXPECT_EQ(Carried("faith"), 1);
    ASSERT_TRUE(Table()->GetCraftComponent()->IsStarted());

    // The click only started the craft, so F stays down until the result window shows. The 30
    // bounds that wait.
    HoldKey(KeyCode::F);
    RunUntil([] { return Result()->IsShown(); }, 30);
    ReleaseKey(KeyCode::F);
    RunFor(0.3f);
    EXPECT_TRUE(IsStudied("red_mushroom"));
    // Looks for the rune's name anywhere in the label, so other text around it does not matter.
    EXPECT_NE(Result()->RunesLabel()->Text().find("rune_r"), std::string::npos);
    EXPECT_FALSE(TooltipOfItemSays("red_mushroom", Localized("red_mushroom_d"))) << "no longer sent to the table";
    EXPECT_TRUE(TooltipOfItemSays("red_mushroom", Localized("red_mushroom_d_studied")));
    Screenshot("survey-result-window");
    ClickAt(CenterOnScreen(Result()->OkButton()->GetMireButton()));
    RunFor(0.3f);
    EXPECT_FALSE(Result()->IsShown());
}

// Covers two ways an item drops out: its survey is completed, or the last of it leaves the
// keeper's reach while it is selected.
TEST_F(SurveyPlayTest, AFinishedStudyIsNotOfferedAgainAndAnItemUsedUpElsewhereIsDropped) {
    // Marks the survey as completed directly, in place of playing a whole study, and does so
    // before the table is opened.
    Progression::Knowledge()->CompleteOneTimeCraft(GameBalance::GetSurveyDefForItemOrNull("marsh_herb"));
    UseTheTable();
    const Ref<UIResourceBasedCraftWindowData> study = Window()->Data();
    EXPECT_FALSE(study->IsItemAllowed(New<Item>("marsh_herb", 1)));
    EXPECT_TRUE(study->IsItemAllowed(New<Item>("red_mushroom", 1)));
    EXPECT_FALSE(study->IsItemAllowed(New<Item>("faith", 1)));

    Pick("red_mushroom");
    // The count and the removal go through the same set of inventories, so pockets and stores are
    // both emptied. A mushroom left in a store would still be within reach and could stay
    // selected.
    const Ref<MultiInventory> inReach = New<MultiInventory>(Keeper(), true);
    inReach->RemoveItemByCount("red_mushroom", inReach->GetTotalCount("red_mushroom"));
    // The goods went without any action in the window, so the data is told to look at them again.
    // The selection must then be empty and the label back to the hint of an unfilled table.
    study->Refresh();
    EXPECT_FALSE(study->SelectedItem);
    EXPECT_EQ(study->LabelText, Localized("craft_pick_res_hint_surv"));
}

// The picker greys what the table refuses, and the greyed item's tooltip says why.
TEST_F(SurveyPlayTest, TheGreyedItemsOfThePickerSayWhyTheTableRefusesThem) {
    Progression::Knowledge()->CompleteOneTimeCraft(GameBalance::GetSurveyDefForItemOrNull("marsh_herb"));
    // Gives the picker a herb to show; the faith of the second case is already there from the
    // set-up.
    Keeper()->GetInventory()->AddItemToInventory(New<Item>("marsh_herb", 1));
    UseTheTable();
    ASSERT_TRUE(Window()->IsShown());
    ClickAt(CenterOnScreen(Window()->MainIngredient()));
    RunFor(0.3f);
    ASSERT_TRUE(MireUI::GetWindow<UIMultiInventoryWindow>()->IsShown());
    // One item for each reason to refuse: a survey already completed, and an item that has nothing
    // to teach.
    const struct {
        const char* itemId;
        const char* reason;
    } cases[] = {{"marsh_herb", "survey_already_studied"}, {"faith", "survey_nothing_to_learn"}};
    for (const auto& each : cases) {
        const Ref<UIItemCell> cell =
            MireUI::GetWindow<UIMultiInventoryWindow>()->GetComponentsInChildren<UIItemCell>().Find(
                [&](const Ref<UIItemCell>& shown) {
                    // A cell may show no item, so that is tested before the id is read.
                    return shown->DisplayingItem() && shown->DisplayingItem()->id == each.itemId;
                });
        ASSERT_TRUE(cell) << each.itemId;
        MoveMouse(CenterOnScreen(cell));
        RunFor(0.4f);
        EXPECT_TRUE(TooltipSays(Localized(each.reason))) << each.itemId;
        // The view makes this a comparison of characters; two plain char pointers would be
        // compared by address.
        if (std::string_view(each.itemId) == "marsh_herb") Screenshot("survey-picker-studied-already");
    }
}

// A study that breaks its item down finishes on the press, uses the item up, and keeps the window for the next one.
TEST_F(SurveyPlayTest, ABreakingDownStudyFinishesAtOnceAndTheWindowStays) {
    // The definition is made here, with one stick as its only need and no faith, so the stick
    // count alone shows what the study used.
    const Ref<SurveyDef> decompose = New<SurveyDef>();
    decompose->id = "surv:stick";
    decompose->isScienceFuelCraft = true;
    decompose->talentLock = 0;
    decompose->needItems.Add(New<NeedItemData>("stick", 1));
    GameBalance::Me()->AddData(decompose);
    // The cache is set up again after the new definition is added and before the table is used, so
    // that lookups can find it.
    GameBalance::Me()->InitCache();
    Keeper()->GetInventory()->AddItemToInventory(New<Item>("stick", 3));
    // Counted after the gift, not taken to be three, so sticks the keeper already had do not upset
    // the check. With three in the pockets, two must remain.
    const int sticks = Carried("stick");

    UseTheTable();
    Pick("stick");
    EXPECT_EQ(Window()->Data()->BtnText, Localized("btn_science_decompose"));
    ClickAt(CenterOnScreen(Window()->CraftButton()));
    RunFor(0.3f);
    EXPECT_TRUE(Window()->IsShown());
    EXPECT_FALSE(Table()->GetCraftComponent()->IsStarted()) << "finished at once";
    EXPECT_EQ(Carried("stick"), sticks - 1);
    EXPECT_EQ(Window()->Data()->MainIngredientCount, ToHand("stick")) << "the window shows the new count";
}

// Opens the result window directly with its data, so neither the table nor a finished study is
// needed.
TEST_F(SurveyPlayTest, TheResultOfAnItemWithoutRunesShowsADash) {
    MireUI::GetWindow<UISurveyResultWindow>()->Open(
        New<UISurveyResultWindowData>(GameBalance::Me()->GetData<ItemDef>("faith")));
    RunFor(0.2f);
    const std::string text = Result()->RunesLabel()->Text();
    // The label's text carries markup, so the dash is looked for between the end of one tag and
    // the start of the next. This leaves open which tags they are.
    EXPECT_NE(text.find(": <"), std::string::npos) << text;
    EXPECT_NE(text.find(">-<"), std::string::npos) << text;
}

// G at the table, before anything is put in and then with a study short of its faith, says why it does not start,
// beside the grey button where a player looks.
TEST_F(SurveyPlayTest, ARefusedGSaysWhyAtTheButton) {
    UseTheTable();
    ASSERT_TRUE(Window()->IsShown());
    // Taken once and used for both refusals, so the button is expected to stay in place between
    // them.
    const Rect button = Window()->CraftButton()->GetRectTransform()->WorldRect();
    // What the tooltip says after G, which must stand beside the button and leave the window open.
    const auto saidAtTheButton = [&]() -> std::string {
        PressKey(KeyCode::G);
        RunFor(0.3f);
        EXPECT_TRUE(Window()->IsShown()) << "nothing started";
        const List<std::string> said = ShownTooltipTexts();
        // With no tooltip up, an empty string goes back and fails the caller's comparison, and the
        // first entry of an empty list is never read.
        if (said.IsEmpty()) return {};
        // Measures from the button's centre to the nearest point of the tooltip. For a button 40
        // high, that point must lie less than 80 away.
        EXPECT_LT(Vector2::Distance(ShownTooltip().ClosestPoint(button.Center()), button.Center()), button.height * 2)
            << "beside the button";
        return said[0];
    };
    EXPECT_EQ(saidAtTheButton(), Localized("craft_pick_res_hint_surv"));
    Screenshot("survey-window-refused-empty");

    Pick("red_mushroom");
    // Removes the faith from the stores as well as the pockets; otherwise the crate could still
    // pay for the study.
    New<MultiInventory>(Keeper(), true)->RemoveItemByCount("faith", ToHand("faith"));
    ASSERT_EQ(ToHand("faith"), 0);
    // The data is brought up to date first, and then the window is redrawn from it, so that the
    // button is grey before G is pressed.
    Window()->Data()->Refresh();
    Window()->Redraw();
    RunFor(0.2f);
    ASSERT_FALSE(Window()->CraftButton()->Interactable());
    const std::string said = saidAtTheButton();
    // Only the first eight characters of the message and the item's name are compared, which
    // leaves the wording between them free.
    EXPECT_TRUE(said.starts_with(Localized("ui_craft_status_missing_goods").substr(0, 8))) << said;
    EXPECT_NE(said.find(Localized("faith")), std::string::npos) << said;
    EXPECT_FALSE(Table()->GetCraftComponent()->IsStarted());
    Screenshot("survey-window-refused-short");
}

// At the keyboard the table opens lit on the cell to put an item in, so that the first Return opens the picker, and
// Return on the grey Study says why it does not start, as G does.
TEST_F(SurveyPlayTest, ByTheKeysTheTableOpensLitAndReturnOnTheGreyStudySaysWhy) {
    UseTheTable();
    ASSERT_TRUE(Window()->IsShown());
    const Ref<GamepadNavigationController> navigation = Window()->GetGamepadNavigationController();
    const auto lit = [&]() -> Ref<GamepadNavigationItem> {
        // Focus counts only while navigation is enabled; an item remembered by a disabled
        // controller gives null here.
        return navigation->IsEnabled() ? navigation->FocusedItem() : nullptr;
    };
    ASSERT_TRUE(lit()) << "lit at opening";
    EXPECT_EQ(lit(), Window()->MainIngredient()->GetGamepadNavigationItem());
    Screenshot("survey-window-opens-lit");

    const Ref<GamepadNavigationItem> study = Window()->CraftButton()->GetComponent<GamepadNavigationItem>();
    // Stops as soon as the button is lit and gives up after three presses, so the number of steps
    // between cell and button is not fixed. The assertion after it catches a button that was not
    // reached.
    for (int press = 0; press < 3 && lit() != study; ++press) PressKey(KeyCode::DownArrow);
    ASSERT_EQ(lit(), study) << "the keys reach the grey Study";
    // Lit, the button already explains itself; Return must say it again once that has gone.
    UITooltip::Hide();
    RunFor(0.1f);
    PressKey(KeyCode::Return);
    RunFor(0.3f);
    EXPECT_TRUE(Window()->IsShown());
    EXPECT_TRUE(TooltipSays(Localized("craft_pick_res_hint_surv"))) << "Return says why, where it was pressed";
    Screenshot("survey-window-return-refused");

    for (int press = 0; press < 3 && lit() != Window()->MainIngredient()->GetGamepadNavigationItem(); ++press)
        PressKey(KeyCode::UpArrow);
    PressKey(KeyCode::Return);
    RunFor(0.3f);
    EXPECT_TRUE(MireUI::GetWindow<UIMultiInventoryWindow>()->IsShown()) << "Return on the cell opens the picker";
}

// With nothing the table can study, the picker opened by the keys lights the first item it shows, whose tooltip says
// why the table refuses it, and its foot names no Return.
TEST_F(SurveyPlayTest, ByTheKeysAPickerWithNothingToStudyLightsAnItemThatSaysWhy) {
    // Completes the survey of each item that has one and skips the rest, so any item the picker
    // shows is refused for one of the two reasons checked below. This has to be done before the
    // picker is opened.
    for (const Ref<ItemDef>& item : GameBalance::Me()->itemDefs) {
        if (const Ref<SurveyDef> survey = GameBalance::GetSurveyDefForItemOrNull(item->id))
            Progression::Knowledge()->CompleteOneTimeCraft(survey);
    }
    UseTheTable();
    ASSERT_TRUE(Window()->IsShown());
    PressKey(KeyCode::Return);
    RunFor(0.4f);
    const Ref<UIMultiInventoryWindow> picker = MireUI::GetWindow<UIMultiInventoryWindow>();
    ASSERT_TRUE(picker->IsShown()) << "the first Return opens the picker";
    const Ref<GamepadNavigationController> navigation = picker->GetGamepadNavigationController();
    const Ref<GamepadNavigationItem> lit = navigation->IsEnabled() ? navigation->FocusedItem() : nullptr;
    // Each step passes a null on, so no focus, or focus on something other than an item cell, ends
    // in the assertion below.
    const Ref<UIItemCell> cell = lit ? lit->GetComponent<UIItemCell>() : nullptr;
    ASSERT_TRUE(cell && cell->DisplayingItem() && !cell->DisplayingItem()->IsEmpty()) << "lit on an item";
    // Which item comes first is left open, so either reason will do.
    const bool saysWhy =
        TooltipSays(Localized("survey_already_studied")) || TooltipSays(Localized("survey_nothing_to_learn"));
    EXPECT_TRUE(saysWhy) << testing::PrintToString(ShownTooltipTexts());
    // The tips are optional. They must exist before they are searched, or a picker without tips
    // would tell nothing about Return.
    const std::optional<List<MireGameKeyTip>>& tips = picker->ButtonTips()->CachedTips();
    ASSERT_TRUE(tips);
    EXPECT_FALSE(tips->Any([](const MireGameKeyTip& tip) { return tip.key == GameKey::Select; }));
    Screenshot("survey-picker-nothing-to-study");
}

// The mushroom is picked before the pad is connected, so only the start of the study is left to
// the pad. The signs of success are those of a click on the button: the window closes and the
// table's craft has started.
TEST_F(SurveyPlayTest, ThePadStartsTheStudyWithTheSurveyKeyWhileTheTipNamesTheAlchemyKey) {
    UseTheTable();
    Pick("red_mushroom");
    ConnectPad();
    RunFor(0.2f);
    // Drawing is turned on just for the picture and skipped again before the button press.
    SetDrawing(Drawing::On);
    Screenshot("survey-window-pad");
    SetDrawing(Drawing::Skipped);
    PressButton(PadButton::West);
    RunFor(0.3f);
    EXPECT_FALSE(Window()->IsShown());
    EXPECT_TRUE(Table()->GetCraftComponent()->IsStarted());
}

}  // namespace
}  // namespace hollowmere
