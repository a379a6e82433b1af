#pragma once

#include <gmock/gmock.h>

#include <functional>

#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/definitions/CraftDef.h"
#include "game/environment/EnvironmentData.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/items/drops/DropData.h"
#include "game/items/drops/DropView.h"
#include "game/localization/MireLocBase.h"
#include "game/player/EnergySystem.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/ui/hud/UINotificator.h"
#include "game/ui/hud/UITutorialArrow.h"
#include "game/ui/hud/notifications/UITextNotifications.h"
#include "game/ui/windows/character/CharacterWindow.h"
#include "game/ui/windows/inventory/UIChestWindow.h"
#include "game/ui/windows/menus/UIMultiAnswer.h"
#include "game/ui/windows/menus/answers/UIMultiAnswerOption.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"
#include "game/ui/windows/stations/UICraftPreviewItemCell.h"
#include "game/ui/windows/stations/UICraftSelectionWindow.h"
#include "game/ui/windows/stations/UICraftWindow.h"
#include "support/game/KeeperPlayTest.h"

namespace hollowmere {

// The steps of the first day in the starter world, from the cell to the first morning, as a new player takes them.
class FirstDayPlay : public KeeperPlayTest {
protected:
    FirstDayPlay() { picturePrefix = "first_day_"; }

    // From the menu to the morning after the first night, with the keys and the mouse.
    void PlayTheFirstDay() {
        StartANewGameFromTheMenu();
        DoTheFirstDaysList();
        StayUpUntilNightfall();
        SleepInTheHut();
    }

    // The first day's quests, from the cell to the last before the night's sleep. At a slower pace each step takes
    // that many times as long as this walk through it: the keeper stands reading and looking about for the rest of it.
    void DoTheFirstDaysList(float pace = 1) {
        const auto step = [&](auto&& play) {
            const double began = Time::RealtimeAsDouble();
            play();
            if (pace > 1) RunFor(static_cast<float>((pace - 1) * (Time::RealtimeAsDouble() - began)));
        };
        step([&] { LeaveTheCellarByTheLadder(); });
        step([&] { TalkToThePedlar(); });
        step([&] { FellATree(); });
        EXPECT_TRUE(QuestDone("fell_a_tree"));
        step([&] { CarryTheLogsToTheWoodpile(); });
        step([&] { TakeTheHammerAndBerriesFromTheChest(); });
        step([&] { MakePlanksAtTheWorkbench(); });
        step([&] { PutThePlanksInTheChest(); });
        step([&] { LearnMasonry(); });
        step([&] { EatBerries(); });
    }

    static Ref<EnvironmentData> Clock() { return EnvironmentEngine::Instance()->Data(); }

    // Lets the day go by until the clock shows that time of day, today.
    void RunUntilTheClockReaches(float timeOfDay) {
        const float daySeconds = EnvironmentEngine::Instance()->gameplayDayInMinutes * 60;
        const float wait = (timeOfDay - Clock()->TimeOfDay()) * daySeconds;
        RunUntil([&] { return Clock()->TimeOfDay() >= timeOfDay; }, wait + 5);
    }

    // A day's work done early, the keeper stays up until dark, so that his sleep is the night's and not a nap by day.
    void StayUpUntilNightfall() {
        if (EnvironmentEngine::Instance()->GetTimeOfDayType() == TimeOfDayType::Day) RunUntilTheClockReaches(NIGHTFALL);
    }

    static constexpr float NIGHTFALL = 0.75f;  // where the clock's day turns to night

    static int InChest(std::string_view itemId) {
        return RecordOf("chest")->GetInventory()->Data()->GetTotalCountInInventory(itemId);
    }

    // The hint over what is in reach says what the key does there: where a door or ladder leads, what a box gives.
    void ExpectTheWayTold(std::string_view hintId, std::source_location caller = std::source_location::current()) {
        SCOPED_TRACE(testing::Message() << "the way told at line " << caller.line());
        const Ref<Wgo> way = Target();
        ASSERT_TRUE(way) << "a way in reach";
        RunUntil([&] { return !HintOver(way).empty(); }, 2);
        EXPECT_THAT(HintOver(way), testing::HasSubstr(Localized(hintId))) << way->Data()->id;
    }

    static bool TheCornerTells(const std::string& text) {
        return UINotificator::Instance()->DisplayingItems().Any([&](const Ref<UIBaseNotification>& shown) {
            const Ref<UISimpleTextWithIconNotification> told = As<UISimpleTextWithIconNotification>(shown);
            return told && told->Text() == text;
        });
    }

    // The corner's notice of the way out of the cell, while it shows.
    static Ref<UISimpleTextWithIconNotification> WayOutNotice() {
        for (const Ref<UIBaseNotification>& shown : UINotificator::Instance()->DisplayingItems()) {
            const Ref<UISimpleTextWithIconNotification> told = As<UISimpleTextWithIconNotification>(shown);
            if (told && told->LocalizationKey() == "opening_way_out" && told->GetSceneObject()->IsActiveInHierarchy())
                return told;
        }
        return nullptr;
    }

    static bool TheWayOutIsTold() { return static_cast<bool>(WayOutNotice()); }

    static bool TheWayOutStandsWholeOnAClearScreen() {
        const Ref<UISimpleTextWithIconNotification> told = WayOutNotice();
        if (!told || UINotificator::IsScreenCovered()) return false;
        if (UINotificator::Instance()->GetComponent<CanvasGroup>()->Alpha() < 1) return false;
        const Rect shown = RectTransform::Of(told->GetSceneObject())->WorldRect();
        return Rect(0, 0, Screen::Width(), Screen::Height()).Intersection(shown) == shown;
    }

    static List<Ref<DropView>> LyingLogs() {
        return Scenes::FindComponents<DropView>().FindAll(
            [](const Ref<DropView>& view) { return view->Data() && view->Data()->GetItem()->id == "wood"; });
    }

    // With the pad, New game is where the menu's focus starts.
    void StartANewGameFromTheMenu() {
        if (!IsMainMenuShown()) BootToMenu();
        if (usesPad) ConnectPad();
        RunFor(1);
        Look("menu");
        if (usesPad) {
            StartAGameBy([this] { PressButton(PadButton::South); });
        } else {
            ClickInTheMenu("Column/NewGame");
        }
        ExpectANewGameInTheCell();
    }

    void ExpectANewGameInTheCell() {
        RunFor(0.5f);
        EXPECT_EQ(SceneId(), "Prison");
        const Ref<WgoData> pointedAt = UITutorialArrow::Instance()->Target();
        EXPECT_TRUE(pointedAt && pointedAt->id == "prison_ladder") << "the arrow shows the way out of the cell";
        EXPECT_TRUE(UITutorialArrow::Instance()->GetSceneObject()->IsActiveInHierarchy());
        EXPECT_TRUE(TheWayOutIsTold()) << "nothing is in reach, so the screen tells the way out";
        Look("cell");
        ExpectSavesAlike("new game");
    }

    void LeaveTheCellar() {
        WalkTo(103.1f, 3);
        WalkTo(103.1f, 0);
        WalkTo(90.32f, 0);
        WalkTo(90.32f, 5.5f);
        Face(NORTH);
        ASSERT_TRUE(Target()) << "the door in front at " << Position().x << ", " << Position().z;
        Look("cellar_door");
        ExpectTheWayTold("hint_door_to_yard");
        UseDoor("RuinedTemple");
        EXPECT_TRUE(QuestDone("out_of_the_cellar"));
        EXPECT_FALSE(UITutorialArrow::Instance()->Target()) << "out, the arrow has done its work";
        EXPECT_EQ(Light(), "outdoor");
        Look("yard");
        ExpectSavesAlike("out of the cellar");
    }

    // The other way out: up the ladder beside the cell, along the lane and in through its east gate to the yard.
    void LeaveTheCellarByTheLadder() {
        WalkTo(103.1f, 3);
        WalkTo(103.1f, 0);
        WalkTo(108.4f, 0);
        WalkUpTo("prison_ladder");
        Look("cellar_ladder");
        ExpectTheWayTold("hint_ladder_to_lane");
        UseDoor("NorthRuinedTemple");
        EXPECT_TRUE(QuestDone("out_of_the_cellar")) << "the ladder is a way out too";
        EXPECT_FALSE(UITutorialArrow::Instance()->Target()) << "out, the arrow has done its work";
        EXPECT_EQ(Light(), "outdoor");
        Look("lane");
        WalkUpTo("lane_east_gate");
        Look("lane_gate");
        ExpectTheWayTold("hint_door_to_yard");
        UseDoor("RuinedTemple");
        ExpectSavesAlike("out by the ladder");
    }

    // A click on the shown answer of that id, or with the pad the direction pad down to it and the select button.
    void ChooseAnswer(std::string_view answerId) {
        const List<Ref<UIMultiAnswerOption>> answers = UIMultiAnswer::Shown().First()->AnswerOptions();
        const int index =
            answers.FindIndex([&](const Ref<UIMultiAnswerOption>& answer) { return answer->AnswerId() == answerId; });
        ASSERT_GE(index, 0) << "an answer " << answerId << " is offered";
        if (!usesPad) {
            ClickOn(answers[index]->GetSceneObject());
            return;
        }
        for (int step = 0; step < index; ++step) PressDown();
        PressConfirm();
    }

    void TalkToThePedlar() {
        WalkUpTo("pedlar");
        PressInteraction();
        RunUntil([] { return UIMultiAnswer::IsShowing() && UIMultiAnswer::Shown().First()->IsInteractable(); }, 15);
        Look("pedlar_answers");
        EXPECT_FALSE(HasControl()) << "the keys walk the answers now, not the keeper";
        // Down to his wares and round again to passing the time of day, which Return takes.
        PressDown();
        PressDown();
        PressConfirm();
        RunUntil([] { return !UIMultiAnswer::IsShowing(); }, 3);
        RunUntil(HasControl, 20);
        EXPECT_TRUE(QuestDone("meet_the_pedlar"));
        ExpectSavesAlike("after talking");
    }
    void FellATree() {
        const int lying = LyingLogs().Count();
        WalkUpTo("tree");
        HoldWork();
        RunUntil([&] { return LyingLogs().Count() == lying + 2; }, 30);
        ReleaseWork();
        RunFor(1);
        Look("felled_tree");
        ExpectSavesAlike("a tree felled");
    }

    // Goes round to the north of the log, so as not to kick it, and lifts it from there.
    void LiftALog() {
        const Ref<DropView> log = LyingLogs().First();
        const Vector3 lying = log->Data()->Position();
        WalkTo(lying.x, lying.z + 1.5f);
        WalkTo(lying.x, lying.z + 0.6f);
        Steer(SOUTH);
        const Ref<PlayerInteractionComponent> reach = Player()->GetPlayerInteractionComponent();
        for (int frame = 0; frame < FRAMES_PER_SECOND && reach->BigDropUnderInteraction() != log; ++frame) Step();
        Steer({0, 0});
        ASSERT_EQ(reach->BigDropUnderInteraction(), log) << "the log is in reach";
        PressInteraction();
        RunFor(0.3f);
        ASSERT_TRUE(Record()->HasOverheadItem());
    }

    // The way a player takes between the trees and the woodpile: through the yard's middle, north of the range and
    // south of the furnace and the bench, then up between the bench and the sawhorse to the gap between the tool rack
    // and the pile. Straight across, he walks into the range's side or the rack's back.
    static inline const List<Vector2> THROUGH_THE_YARD_TO_THE_WOODPILE{{-1.1f, 0}, {3.4f, 0.3f}, {3.4f, 2.2f}};
    static inline const List<Vector2> THROUGH_THE_YARD_FROM_THE_WOODPILE{{3.4f, 2.2f}, {3.4f, 0.3f}, {-1.1f, 0.3f}};

    // Each log stacked, the corner tells how full the woodpile is now.
    void CarryTheLogsToTheWoodpile() {
        const Ref<Item> pile = RecordOf("woodpile")->GetInventory()->Data();
        const int stacked = pile->GetTotalCountInInventory("wood");
        for (int log = 0; log < 2; ++log) {
            if (log > 0) FollowWay(THROUGH_THE_YARD_FROM_THE_WOODPILE);
            LiftALog();
            if (log == 0) Look("carrying_a_log");
            FollowWay(THROUGH_THE_YARD_TO_THE_WOODPILE);
            WalkUpTo("woodpile");
            PressInteraction();
            RunFor(0.3f);
            EXPECT_FALSE(Record()->HasOverheadItem()) << "stacked";
            const std::string told =
                MireLocBase::L("notice_stacked", Localized("woodpile"), stacked + log + 1, pile->InventorySize());
            EXPECT_TRUE(TheCornerTells(told)) << told;
        }
        EXPECT_EQ(RecordOf("woodpile")->GetInventory()->Data()->GetTotalCountInInventory("wood"), stacked + 2);
        Look("woodpile");
        ExpectSavesAlike("logs stacked");
    }

    void OpenTheChest() {
        WalkUpTo("chest");
        PressInteraction();
        RunUntil(IsOpen<UIChestWindow>, 2);
        RunFor(0.3f);
    }

    void TakeTheHammerAndBerriesFromTheChest() {
        OpenTheChest();
        Look("chest");
        MoveAcross("hammer", "Content/Right/");
        MoveAcross("berries", "Content/Right/");
        EXPECT_EQ(Pockets("hammer"), 1);
        EXPECT_EQ(Pockets("berries"), 6);
        LeaveTheWindow();
        EXPECT_FALSE(IsOpen<UIChestWindow>());

        TakeInHand("hammer");
        ExpectSavesAlike("the hammer taken");
    }

    // Takes a tool from the pockets into the hand in the character window, with the pad's inventory button or the key.
    void TakeInHand(std::string_view itemId) {
        usesPad ? PressButton(PadButton::North) : PressKey(KeyCode::I);
        RunUntil(IsOpen<CharacterWindow>, 2);
        if (usesPad) {
            SelectCellByPad(itemId, "CharacterWindow");
        } else {
            ClickCell(itemId, "CharacterWindow");
        }
        EXPECT_TRUE(IsInHand(itemId));
        LeaveTheWindow();
    }

    static Ref<SceneObject> RecipeCell(std::string_view craftId) {
        const Ref<UICraftPreviewItemCell> cell = MireUI::GetWindow<UICraftWindow>()->CraftPreviewItemCells().Find(
            [&](const Weak<UICraftPreviewItemCell>& candidate) {
                return candidate->Data() && candidate->Data()->CraftDef && candidate->Data()->CraftDef->id == craftId;
            });
        return cell ? cell->ItemCell()->GetSceneObject() : nullptr;
    }

    void MakePlanksAtTheWorkbench() {
        WalkUpTo("workbench");
        PressInteraction();
        RunUntil(IsOpen<UICraftWindow>, 2);
        RunFor(0.3f);
        Look("workbench");
        const Ref<SceneObject> planks = RecipeCell("plank");
        ASSERT_TRUE(planks);
        QueueTheRecipe(planks, 2);
        EXPECT_EQ(RecordOf("workbench")->GetCraftComponent()->CraftElementsQueue().Count(), 1);
        while (IsOpen<UICraftWindow>()) LeaveTheWindow();
        ASSERT_FALSE(IsOpen<UICraftWindow>());

        WorkUntilTheQueueIsDone("workbench");
        RunUntil([] { return Pockets("plank") == 8; }, 10);
        EXPECT_TRUE(QuestDone("saw_planks"));
        Look("planks_made");
        ExpectSavesAlike("planks made");
    }

    // Opens the recipe with a click or the pad's select button, sets how many times it is made with the plus button
    // or the direction pad, and adds it to the station's queue.
    void QueueTheRecipe(const Ref<SceneObject>& recipe, int times = 1) {
        Choose(recipe);
        RunFor(0.3f);
        const Ref<UICraftSelectionWindow> setup = MireUI::GetWindow<UICraftSelectionWindow>();
        if (usesPad && times > 1) {
            FocusByPad(setup->GetGamepadNavigationController(),
                       setup->OutputItem()->GetUIItemCell()->GetGamepadNavigationItem());
        }
        for (int more = 1; more < times; ++more) {
            usesPad ? PressButton(PadButton::Up) : Click("Output/Plus");
            RunFor(0.1f);
        }
        Look("recipe_setup");
        usesPad ? PressButton(PadButton::North) : Click("Content/AddToQueue");
        RunFor(0.3f);
    }

    void PutThePlanksInTheChest() {
        OpenTheChest();
        MoveAcross("plank", "Content/Left/");
        EXPECT_EQ(InChest("plank"), 8);
        EXPECT_EQ(Pockets("plank"), 0);
        Look("planks_in_the_chest");
        LeaveTheWindow();
        ExpectSavesAlike("planks in the chest");
    }

    void LearnMasonry() {
        RunUntil([] { return Record()->GetRes("tech_red") >= 3; }, 10);
        LearnTheTech("masonry", [this] { FocusMasonryByPad(); });
        EXPECT_TRUE(QuestDone("learn_masonry")) << "the tech is the step, with no stone needed";
        ExpectSavesAlike("masonry learnt");
    }

    // In the tech tree a click on the tech, or the pad's select button once its focus is led there, and the same on
    // the question's first button, which pays for it. A tech of another tab than the first is reached by a click on
    // that tab's button.
    void LearnTheTech(const std::string& techId, const std::function<void()>& focusByPad = {},
                      const std::string& tab = "") {
        OpenTheTechTree();
        if (!tab.empty()) {
            Click("tech_tab_" + tab);
            RunFor(0.3f);
        }
        if (usesPad) {
            focusByPad();
            PressButton(PadButton::South);
        } else {
            Click(techId + "(Available)");
        }
        RunFor(0.2f);
        Look(techId);
        usesPad ? PressButton(PadButton::South) : Click("Buttons/Button0/MouseFace");
        RunFor(0.3f);
        EXPECT_TRUE(Progression::Knowledge()->IsTechUnlocked(techId));
        Look(techId + "_learnt");
        LeaveTheWindow();
    }

    // The tree's focus starts on the higher tech of its first column, and masonry stands to the right of it.
    void FocusMasonryByPad() {
        const auto isFocused = [] { return static_cast<bool>(FindShown("masonry(Available)/Face/Selection")); };
        for (int press = 0; press < 3 && !isFocused(); ++press) {
            PressButton(PadButton::Right);
            RunFor(0.2f);
        }
        ASSERT_TRUE(isFocused()) << "the direction pad reaches masonry";
    }

    // The key for the tech tree, or with the pad the character window's button and the next page.
    void OpenTheTechTree() {
        usesPad ? PressButton(PadButton::Back) : PressKey(KeyCode::T);
        RunUntil(IsOpen<CharacterWindow>, 2);
        if (usesPad) {
            PressButton(PadButton::RightBumper);
            RunFor(0.2f);
        }
    }

    void EatBerries() {
        const float hungry = Energy();
        usesPad ? PressButton(PadButton::North) : PressKey(KeyCode::I);
        RunUntil(IsOpen<CharacterWindow>, 2);
        if (usesPad) {
            SelectCellByPad("berries", "CharacterWindow");
        } else {
            ClickCell("berries", "CharacterWindow");
        }
        EXPECT_EQ(Pockets("berries"), 5);
        EXPECT_GT(Energy(), hungry);
        LeaveTheWindow();
        ExpectSavesAlike("berries eaten");
    }

    void SleepInTheHut() {
        WalkUpTo("hut_door");
        ExpectTheWayTold("hint_door_into_hut");
        PressInteraction();
        RunUntil([] { return Position().x < -60 && HasControl() && !MireUI::Get<UIFade>()->IsFadeShowing(); }, 20);
        EXPECT_EQ(Light(), "indoor");
        Look("hut");
        WalkUpTo("bed");
        ExpectTheWayTold("hint_sleep");
        PressInteraction();
        const Ref<EnergySystem> energy = Record()->energySystem;
        RunUntil([&] { return energy->IsSleeping(); }, 3);
        Look("asleep");
        RunUntil([&] { return !energy->IsSleeping() && HasControl(); }, 90);
        EXPECT_TRUE(PlayerEnergyGameResSystem::GetSystem()->HasMax()) << "rested";
        EXPECT_TRUE(QuestDone("first_night"));
        EXPECT_EQ(Light(), "indoor") << "still in the hut";
        Look("morning");
        ExpectSavesAlike("the morning");
    }

    // What the day leaves behind, as the player would find it again.
    struct DayState {
        std::string scene;
        Vector3 position;
        float energy = 0;
        int planksInTheChest = 0;
        int berries = 0;
        int trees = 0;
        bool hasHammerInHand = false;
        bool knowsMasonry = false;

        bool operator==(const DayState&) const = default;
    };

    static DayState Now() {
        int trees = 0;
        for (const Ref<WgoData>& record : MainGame::GetWorldData()->GetGameSceneDataById("RuinedTemple")->wgoDataList) {
            if (record->id == "tree") ++trees;
        }
        return {
            SceneId(),          Position(), Energy(),           InChest("plank"),
            Pockets("berries"), trees,      IsInHand("hammer"), Progression::Knowledge()->IsTechUnlocked("masonry")};
    }

    void QuitAndContinue() {
        const DayState left = Now();
        PressKey(KeyCode::Escape);
        RunFor(0.3f);
        Look("pause");
        Click("Column/ToMenu");
        RunFor(0.3f);
        Look("quit_question");
        ClickOn(MireUI::GetWindow<UIDialogWindow>()->ActiveButtons().First()->GetSceneObject());
        RunUntil(IsMainMenuShown, 20);
        RunFor(1);
        Look("menu_with_a_save");

        ClickInTheMenu("Column/Continue");
        RunFor(0.5f);
        Look("continued");
        const DayState found = Now();
        EXPECT_EQ(found.scene, left.scene);
        EXPECT_LT(Vector3::Distance(found.position, left.position), 0.05f);
        EXPECT_EQ(found.energy, left.energy);
        EXPECT_EQ(found.planksInTheChest, left.planksInTheChest);
        EXPECT_EQ(found.berries, left.berries);
        EXPECT_EQ(found.trees, left.trees);
        EXPECT_TRUE(found.hasHammerInHand);
        EXPECT_TRUE(found.knowsMasonry);
        EXPECT_EQ(Light(), "indoor");
        ExpectSavesAlike("continued");
    }
};

}  // namespace hollowmere
