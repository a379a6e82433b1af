/*
 * Plays the panic reduction machine through its window, its bubble and the map's hints, and checks
 * what each step leaves in the keeper's resources, the resurrection zone's quality and the world's
 * records. A test sets the day, the coins and the potions first, then walks up to the machine and
 * opens its window, and then acts by key, pointer or pad. The tests share no stored objects: the
 * helpers ask the running game for the window, the keeper, the machine and the zone each time.
 * Input needs frames to take effect, so short runs of game time stand between an action and its
 * check.
 */
#include "engine/input/KeyCode.h"
#include "engine/input/Pad.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/definitions/MireConsts.h"
#include "game/environment/EnvironmentData.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/expressions/MireExpression.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/localization/MireLoc.h"
#include "game/player/PlayerData.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/UIObjectBubbleManager.h"
#include "game/ui/hud/bubbles/UIObjectBubble.h"
#include "game/ui/windows/character/CharacterWindow.h"
#include "game/ui/windows/character/map/UIMapActivityIconHint.h"
#include "game/ui/windows/inventory/InventoryWidget.h"
#include "game/ui/windows/inventory/MultiInventoryWidget.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIItemCountWindow.h"
#include "game/ui/windows/inventory/UIMultiInventoryWindow.h"
#include "game/ui/windows/stations/UIPanicReductionMachineWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/Localized.h"
#include "support/game/WindowParts.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

using MachineData = UIPanicReductionMachineWindowData;

// Machine() asks for the id "pr_machine_1", which an upgrade replaces with "pr_machine_2". After
// an upgrade, look the machine up by its tag or its new id, not through Machine() or
// UseTheMachine().
class PanicReductionMachinePlayTest : public YardPlayTest {
protected:
    static Ref<UIPanicReductionMachineWindow> Window() { return MireUI::GetWindow<UIPanicReductionMachineWindow>(); }
    static Ref<PlayerData> Keeper() { return MainGame::GetPlayerData(); }
    static Ref<WgoData> Machine() { return MainGame::GetWorldData()->GetWgoData("pr_machine_1"); }
    static Ref<WorldZoneData> Resurrection() { return MainGame::GetWorldData()->GetWorldZoneDataById("resurrection"); }
    static Ref<EnvironmentData> Environment() { return MainGame::Instance()->GetGameSave()->environmentData; }

    // Adds to the day until the day number reads exactly 3, and does nothing when it already does.
    // The loop has no other way out, so the day number has to come round to 3.
    static void GoToTheDayOfGluttony() {
        while (Environment()->CurrentDayNumber() != 3) Environment()->AddToDay();
    }

    // Places the keeper a step and a half from the machine on its negative z side, walks him up to
    // it and presses the use key. The world has to be ready beforehand, since the tests read the
    // window right after this returns.
    void UseTheMachine() {
        PlacePlayer("RuinedTemple", Machine()->Position() + Vector3(0, 0, -1.5f), "outdoor");
        RunFor(0.5f);
        WalkUpTo(ViewOf("pr_machine_1"));
        PressKey(KeyCode::E);
        RunFor(0.4f);
    }

    // Whether a text of the machine's bubble reads so.
    static bool BubbleOfTheMachineReads(const std::string& text) {
        Ref<UIObjectBubble> bubble;
        // With no bubble shown over the machine the answer is false, and the empty reference is
        // not touched.
        if (!UIObjectBubbleManager::Instance()->TryGetDisplayedBubble(Machine()->UniqueId(), bubble)) return false;
        // A label counts when the text stands anywhere in it, so words around the text do no harm.
        return bubble->GetSceneObject()->GetComponentsInChildren<TextLabel>().Any(
            [&](const Ref<TextLabel>& label) { return label->Text().find(text) != std::string::npos; });
    }

    // Opens the character window's map, as a keeper who has read a milestone can, and hovers a day's icon.
    Ref<UIMapActivityIconHint> HoverTheMapsDayIcon(std::string_view day) {
        // Both days' icons are unlocked whichever is asked for, so one helper serves the gluttony
        // and the wrath tests.
        const Ref<KnowledgeSystem> knowledge = Progression::Knowledge();
        knowledge->UnlockCharTab(CharPage::Map);
        knowledge->UnlockMapDayIcon("day_gluttony");
        knowledge->UnlockMapDayIcon("day_wrath");
        // The key is pressed only when the window is closed; one that is already open is left as
        // it is.
        if (!MireUI::GetWindow<CharacterWindow>()->IsShown()) PressKey(KeyCode::M);
        RunFor(0.3f);
        // The machine's and the church's days lie at the map's east edge: the keys pan it there, as far as it goes.
        HoldKey(KeyCode::RightArrow);
        RunFor(1);
        ReleaseKey(KeyCode::RightArrow);
        Hover(std::string("Days/") + std::string(day));
        const Ref<SceneObject> icon = FindShown(std::string("Days/") + std::string(day));
        // Null when the day's icon is not on screen. The search takes in inactive objects, so a
        // hint that is found may still be hidden, and callers check both the reference and
        // IsShown().
        return icon ? icon->GetComponentInChildren<UIMapActivityIconHint>(Inactive::Include) : nullptr;
    }

    // Picks the potions in the picker that the load cell opens, and confirms the count the window offers.
    void Load(int count) {
        // A failed ASSERT here leaves only this helper, and the test that called it carries on to
        // its own checks.
        ClickAt(CenterOnScreen(Window()->LoadCell()));
        RunFor(0.3f);
        const Ref<UIMultiInventoryWindow> picker = MireUI::GetWindow<UIMultiInventoryWindow>();
        ASSERT_TRUE(picker->IsShown());
        for (const Ref<InventoryWidget>& grid : picker->GetMultiInventoryWidget()->DrawnInventories()) {
            for (const Ref<UIItemCell>& cell : grid->Cells()) {
                const Ref<Item> shown = cell->DisplayingItem();
                // Empty cells and other items are passed over, and the first stack of the potion
                // found is the one used.
                if (!shown || shown->id != "calm_potion") continue;
                ClickAt(CenterOnScreen(cell));
                RunFor(0.3f);
                const Ref<UIItemCountWindow> counter = MireUI::GetWindow<UIItemCountWindow>();
                ASSERT_TRUE(counter->IsShown());
                // The window may open on a count above or below the wanted one, so one of these
                // two loops steps towards it and the other does nothing. For Load(2), an offered 3
                // takes one press left and an offered 1 takes one press right. The limit of ten
                // presses ends the loop if the count does not move, and the ASSERT after them then
                // reports it.
                for (int step = 0; step < 10 && counter->ChosenCount() > count; ++step) PressKey(KeyCode::LeftArrow);
                for (int step = 0; step < 10 && counter->ChosenCount() < count; ++step) PressKey(KeyCode::RightArrow);
                ASSERT_EQ(counter->ChosenCount(), count);
                Click("Buttons/Ok");
                RunFor(0.3f);
                return;
            }
        }
        // Reached only when no cell held the potion, as the loop returns after the first one it
        // loads.
        FAIL() << "the picker offers the potion";
    }
};

// The day is left as the game starts it, so this holds only while that day is not number 3.
TEST_F(PanicReductionMachinePlayTest, OnAnotherDayTheLoadCellIsShutAndTheTextNamesTheLoadDay) {
    // The upgrade costs 20, as the upgrade tests show by going from 25 coins to 5, so 5 coins
    // leave its button shut.
    Keeper()->SetRes("money", 5);
    UseTheMachine();
    ASSERT_TRUE(Window()->IsShown());
    EXPECT_FALSE(Window()->Data()->CanLoadResources);
    EXPECT_FALSE(Window()->LoadCell()->IsInteractable());
    EXPECT_TRUE(Window()->PlusMarker()->IsActiveSelf());
    EXPECT_FALSE(Window()->WorkingImage()->GetSceneObject()->IsActiveSelf());
    EXPECT_TRUE(Window()->Data()->HasUpgrade);
    EXPECT_FALSE(Window()->UpgradeButton()->Interactable()) << "the keeper cannot pay yet";
    MoveMouse(CenterOnScreen(Window()->LoadCell()));
    RunFor(0.4f);
    EXPECT_TRUE(TooltipSays(Window()->Data()->LoadDescriptionText)) << "the shut cell names its day under the pointer";
    Screenshot("pr-machine-window-closed-day");
}

TEST_F(PanicReductionMachinePlayTest, LoadingAnIdleMachineRaisesTheZombieLimitOnceAndALateLoadEarnsADay) {
    GoToTheDayOfGluttony();
    Keeper()->GetInventory()->AddItemToInventory(New<Item>("calm_potion", 3));
    // The raise is set by hand to 4, so the check on the zone's quality has a known step to look
    // for.
    Keeper()->SetRes(MachineData::ZOMBIE_CAP_RAISE, 4);
    // Read before the load, because the checks compare against the zone's own starting quality and
    // not a fixed number.
    const int quality = Resurrection()->AdditionalQuality();
    UseTheMachine();
    ASSERT_TRUE(Window()->Data()->CanLoadResources);

    // Two of the three potions go in, each worth three days, which makes 6. The third is kept for
    // the second load.
    Load(2);
    EXPECT_EQ(Keeper()->GetResInt(MachineData::DAYS_LEFT), 2 * 3);
    EXPECT_EQ(Resurrection()->AdditionalQuality(), quality + 4);
    EXPECT_EQ(Keeper()->GetInventory()->Data()->GetTotalCountInInventory("calm_potion"), 1);
    EXPECT_TRUE(Window()->WorkingImage()->GetSceneObject()->IsActiveSelf());
    EXPECT_FALSE(Window()->PlusMarker()->IsActiveSelf());
    Screenshot("pr-machine-window-working");

    // Moves the clock to 95 hundredths of the day, late enough for a load to earn its extra day.
    // The day itself does not turn, so the 6 days from the first load still stand.
    Environment()->SetTimeOfDay(0.95f);
    // One more potion adds 3 days and the late hour 1, so 6 becomes 10. The quality stays 4 above
    // its start and does not go to 8, because the raise is applied only when an idle machine is
    // loaded.
    Load(1);
    EXPECT_EQ(Keeper()->GetResInt(MachineData::DAYS_LEFT), 6 + 3 + 1) << "the late load's extra day";
    EXPECT_EQ(Resurrection()->AdditionalQuality(), quality + 4) << "a working machine only gains days";
}

// The machine's bubble, the map's hint and the rule that finishes its craft find the machine by its tag.
TEST_F(PanicReductionMachinePlayTest, TheMachineFoundByItsTagShowsItsDaysOverItAndKeepsTheTagWhenImproved) {
    ASSERT_EQ(MainGame::GetWorldData()->GetWgoDataByCustomTag(MireConsts::WgoCustomTags::PANIC_REDUCTION_MACHINE_TAG),
              Machine());
    EXPECT_EQ(New<MireExpression>("TryFinishPanicReductionMachineCraft()")->Evaluate(), "False")
        << "the machine runs no craft, and is found";
    GoToTheDayOfGluttony();
    Keeper()->GetInventory()->AddItemToInventory(New<Item>("calm_potion", 2));
    UseTheMachine();
    Load(2);
    // The window is closed first, so that the bubble is read back in the yard.
    PressKey(KeyCode::Escape);
    RunFor(0.5f);
    EXPECT_TRUE(BubbleOfTheMachineReads(MireLoc::L("ui_map_craft_days_left", 6)));
    Screenshot("pr-machine-days-bubble");

    // The coins come only now, after the load, and 25 of them cover the price of 20.
    Keeper()->SetRes("money", 25);
    UseTheMachine();
    ClickAt(CenterOnScreen(Window()->UpgradeButton()));
    RunFor(0.3f);
    // Looked up again by the tag after the click: the tag must now lead to the improved machine's
    // record, whose id ends in 2.
    const Ref<WgoData> tagged =
        MainGame::GetWorldData()->GetWgoDataByCustomTag(MireConsts::WgoCustomTags::PANIC_REDUCTION_MACHINE_TAG);
    ASSERT_TRUE(tagged);
    EXPECT_EQ(tagged->id, "pr_machine_2");
}

// The machine's panel tells the zombie limit and the graveyard's quality, which the machine's work depends on.
TEST_F(PanicReductionMachinePlayTest, ItsPanelShowsTheZombieLimitAndTheGraveyardsQuality) {
    UseTheMachine();
    ASSERT_TRUE(Window()->IsShown());
    // Finds a label by the end of its path. A missing or hidden label reads "(hidden)", so the
    // comparison fails with a readable text and no null is followed.
    const auto row = [](std::string_view path) {
        const Ref<TextLabel> label = Window()->GetComponentsInChildren<TextLabel>().Find(
            [&](const Ref<TextLabel>& candidate) { return candidate->GetSceneObject()->Path().ends_with(path); });
        return label && label->GetSceneObject()->IsActiveInHierarchy() ? label->Text() : std::string("(hidden)");
    };
    const Ref<WorldZoneData> graveyard = MainGame::GetWorldData()->GetWorldZoneDataById("zezovivez");
    ASSERT_TRUE(graveyard);
    EXPECT_EQ(row("Rows/Fuel/Label"), Resurrection()->GetQualityString());
    EXPECT_EQ(row("Rows/Fuel2/Label"), graveyard->GetQualityString());
    // Without these two checks, an empty label would match an empty quality text and the test
    // would prove nothing.
    EXPECT_FALSE(graveyard->GetQualityString().empty());
    EXPECT_FALSE(Resurrection()->GetQualityString().empty());
    Screenshot("pr-machine-window-zones");
}

// A craft already under way, of a length that the test picks.
class RunningCraft : public CraftElement {
public:
    explicit RunningCraft(int totalTicks) : totalTicks(totalTicks) {}
    int TotalProgressTicks() const override { return totalTicks; }
    // Says it is started by itself, since the test adds it with AddCraftNoStart.
    bool IsStarted() const override { return true; }

private:
    int totalTicks;
};

// The map counts the game days begun that the machine's craft still needs; an idle machine has none.
TEST_F(PanicReductionMachinePlayTest, TheMapsGluttonyHintCountsTheDaysBegunThatTheMachinesCraftNeeds) {
    const Ref<UIMapActivityIconHint> idle = HoverTheMapsDayIcon("Gluttony");
    ASSERT_TRUE(idle && idle->IsShown());
    EXPECT_EQ(idle->AdditionalInfoLabel()->Text(), MireLoc::L("ui_map_craft_days_left", 0)) << "an idle machine";
    // Closes the character window, so the later hover opens it afresh with a craft on the machine.
    PressKey(KeyCode::Escape);
    RunFor(0.3f);

    float tickSeconds = Machine()->AutoCraftTickDuration();
    // A tick length of zero or less would spoil the division below, so five seconds stand in for
    // it.
    if (tickSeconds <= 0) tickSeconds = 5;
    const float dayPerSecond = EnvironmentEngine::Existing()->ConvertDeltaTimeToGameplayTime01(1.0f);
    // Turns the share of a day that passes in a second into ticks per day. If a second were 0.002
    // of a day and a tick lasted 5 seconds, a tick would be 0.01 of a day and a day 100 ticks.
    const int ticksPerDay = Math::ToInt(Math::Round(1.0f / (dayPerSecond * tickSeconds)));
    // With very few ticks, whole-number division would blur the cases: at 1 tick a day, one and a
    // half days would also come out as 1 tick.
    ASSERT_GT(ticksPerDay, 4);
    // At 100 ticks a day these are 150, 50 and 100 ticks, so 2, 1 and 1 days: a part of a day
    // counts as a whole one, and an exact day is not rounded up to two. The order matters, because
    // the last craft stays on the machine and the map's hint is then expected to say 1.
    const std::pair<int, int> cases[] = {{ticksPerDay * 3 / 2, 2}, {ticksPerDay / 2, 1}, {ticksPerDay, 1}};
    for (const auto& [ticks, days] : cases) {
        const Ref<CraftComponent> craft = Machine()->GetCraftComponent();
        // Takes off the craft of the case before, so the new one becomes the current craft.
        craft->Clear();
        const Ref<RunningCraft> running = New<RunningCraft>(ticks);
        running->Construct("faith_boost", 1, Ref<CraftParamsData>());
        craft->AddCraftNoStart(running);
        ASSERT_TRUE(craft->CurrentCraftElement()) << ticks;
        EXPECT_EQ(UIMapActivityIconHint::GetPanicReductionMachineDaysLeft(), days) << ticks << " ticks";
    }
    const Ref<UIMapActivityIconHint> hint = HoverTheMapsDayIcon("Gluttony");
    ASSERT_TRUE(hint && hint->IsShown());
    EXPECT_TRUE(hint->AdditionalInfoLabel()->GetSceneObject()->IsActiveSelf());
    EXPECT_EQ(hint->AdditionalInfoLabel()->Text(), MireLoc::L("ui_map_craft_days_left", 1));
    Screenshot("map-gluttony-hint-machine-days");
    Machine()->GetCraftComponent()->Clear();
}

// The wrath day's hint tells the church's and the graveyard's quality; the graveyard is a zone of the world.
TEST_F(PanicReductionMachinePlayTest, TheMapsWrathHintReadsTheGraveyardsQuality) {
    const Ref<WorldZoneData> graveyard = MainGame::GetWorldData()->GetWorldZoneDataById("zezovivez");
    ASSERT_TRUE(graveyard);
    // Raised before the map is opened, so the hint has a quality of at least 7 to show and not a
    // bare zero.
    graveyard->SetAdditionalQuality(graveyard->AdditionalQuality() + 7);
    const Ref<UIMapActivityIconHint> hint = HoverTheMapsDayIcon("Wrath");
    ASSERT_TRUE(hint && hint->IsShown());
    const std::string text = hint->Label()->Text();
    // The graveyard's line is the second one. If the text had no line break, find would give npos,
    // adding 1 would wrap to 0, and the whole text would be searched.
    const std::string graveyardLine = text.substr(text.find('\n') + 1);
    EXPECT_NE(graveyardLine.find(Format("{0}", graveyard->GetTotalQuality())), std::string::npos) << text;
    EXPECT_GE(graveyard->GetTotalQuality(), 7.0f);
    Screenshot("map-wrath-hint");
}

TEST_F(PanicReductionMachinePlayTest, TheUpgradeRunsItsExpressionsWhenItCanBePaid) {
    Keeper()->SetRes("money", 25);
    UseTheMachine();
    ASSERT_TRUE(Window()->UpgradeButton()->Interactable());
    EXPECT_NE(Window()->UpgradeDescription()->Text().find("6"), std::string::npos);
    Screenshot("pr-machine-window-upgrade");
    ClickAt(CenterOnScreen(Window()->UpgradeButton()));
    RunFor(0.3f);
    // 25 coins less the price of 20.
    EXPECT_EQ(Keeper()->GetResInt("money"), 5);
    EXPECT_EQ(Keeper()->GetResInt(MachineData::ZOMBIE_CAP_RAISE), 6);
    EXPECT_TRUE(MainGame::GetWorldData()->GetWgoData("pr_machine_2")) << "the machine is the improved one";

    PressKey(KeyCode::Escape);
    RunFor(0.3f);
    // The improved machine has another id, so it is walked up to by name here; UseTheMachine()
    // looks for the old one.
    WalkUpTo(ViewOf("pr_machine_2"));
    PressKey(KeyCode::E);
    RunFor(0.4f);
    ASSERT_TRUE(Window() && Window()->IsShown());
    EXPECT_FALSE(Window()->Data()->HasUpgrade) << "the improved machine is the top one";
    EXPECT_FALSE(Window()->UpgradeArrow()->GetSceneObject()->IsActiveInHierarchy()) << "no arrow points up to nothing";
    Screenshot("pr-machine-window-top");
}

TEST_F(PanicReductionMachinePlayTest, TheLevelIsWhatFollowsTheLastUnderscore) {
    const auto levelOf = [](std::string id) {
        // Only the id is filled in, as the level is read from the id's text alone. An id that ends
        // in an underscore and one without any both give an empty level.
        const Ref<WgoData> record = NewBare<WgoData>();
        record->id = std::move(id);
        return MachineData::GetWgoLevel(record);
    };
    EXPECT_EQ(levelOf("pr_machine_1"), "1");
    EXPECT_EQ(levelOf("pr_machine_"), "");
    EXPECT_EQ(levelOf("machine"), "");
}

TEST_F(PanicReductionMachinePlayTest, ThePadUpgradesWithTheSurveyKey) {
    Keeper()->SetRes("money", 25);
    UseTheMachine();
    // The pad is connected with the window already open. The West button then has to buy the
    // upgrade with no pointer or selection moved to the upgrade button first.
    ConnectPad();
    RunFor(0.2f);
    SetDrawing(Drawing::On);
    Screenshot("pr-machine-window-pad");
    SetDrawing(Drawing::Skipped);
    PressButton(PadButton::West);
    RunFor(0.3f);
    EXPECT_EQ(Keeper()->GetResInt("money"), 5);
}

// The keys light the load cell as the pointer does, and it tells them the same: what a load does on the day it takes
// one, and on any other day which day that is.
TEST_F(PanicReductionMachinePlayTest, TheLoadCellLitByTheKeysExplainsItselfAsUnderThePointer) {
    // The other day has to come first, since the day is only moved on to gluttony and not back.
    for (const bool dayOfGluttony : {false, true}) {
        SCOPED_TRACE(dayOfGluttony ? "the day of gluttony" : "another day");
        if (dayOfGluttony) GoToTheDayOfGluttony();
        UseTheMachine();
        ASSERT_TRUE(Window()->IsShown());
        EXPECT_EQ(Window()->Data()->CanLoadResources, dayOfGluttony);
        // Open, it names what it takes; shut, the day it opens.
        const std::string explanation = dayOfGluttony ? Localized("faith") : Window()->Data()->LoadDescriptionText;
        // Presses down until the cell is lit, four times at most, so a cell the keys cannot reach
        // fails the ASSERT and does not hang the test.
        for (int press = 0; press < 4 && !Window()->LoadCell()->IsHovered(); ++press) {
            PressKey(KeyCode::DownArrow);
            RunFor(0.2f);
        }
        ASSERT_TRUE(Window()->LoadCell()->IsHovered()) << "the keys reach the load cell";
        RunFor(0.4f);
        EXPECT_TRUE(TooltipSays(explanation)) << "the lit cell explains itself";
        // The tooltip must leave the lines about the load and the upgrade readable, so its
        // rectangle may not overlap any of theirs.
        const Rect bubble = ShownTooltip();
        for (const char* line : {"Content/Load/Top", "Content/Load/Days", "Content/Upgrade/Description"}) {
            EXPECT_FALSE(bubble.Overlaps(RectTransform::Of(FindShown(line))->WorldRect()))
                << "the tooltip at " << bubble.ToString() << " covers " << line;
        }
        Screenshot(dayOfGluttony ? "pr-machine-load-cell-lit-gluttony" : "pr-machine-load-cell-lit-shut");
        // The window must be closed before the second round, which walks up and presses the use
        // key again.
        PressKey(KeyCode::Escape);
        RunFor(0.4f);
        ASSERT_FALSE(Window()->IsShown());
    }
}

}  // namespace
}  // namespace hollowmere
