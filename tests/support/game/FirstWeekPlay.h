#pragma once

#include "game/definitions/BodyDef.h"
#include "game/definitions/GameBalance.h"
#include "game/environment/EnvironmentData.h"
#include "game/ui/windows/character/UIZombieWorkerWindow.h"
#include "game/ui/windows/inventory/UIMultiInventoryWindow.h"
#include "game/ui/windows/stations/UIResurrectionWindow.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"
#include "support/game/WeekHighlights.h"

namespace hollowmere {

// The days after the first in the starter world: the village's dead come to the morgue, rise on the resurrection
// table overnight and go to work at the yard's posts, and the keeper sleeps each night.
class FirstWeekPlay : public WeekHighlights {
protected:
    FirstWeekPlay() { picturePrefix = "first_week_"; }

    static std::string BodyItemId() { return GameBalance::Me()->GetDataOrNull<BodyDef>("villager")->linkedBodyItemId; }

    static Ref<DropView> LyingBody() {
        return Scenes::FindComponents<DropView>().Find(
            [](const Ref<DropView>& view) { return view->Data() && view->Data()->GetItem()->id == BodyItemId(); });
    }

    static bool IsDaytime() { return EnvironmentEngine::Instance()->GetTimeOfDayType() == TimeOfDayType::Day; }

    // Gets up in the hut after a night's sleep and goes out into the yard.
    void LeaveTheHut() {
        EXPECT_TRUE(IsDaytime()) << "a night's sleep ends in the morning, at "
                                 << EnvironmentEngine::Instance()->Data()->TimeOfDay();
        WalkUpTo("hut_door_inside");
        ExpectTheWayTold("hint_door_to_yard");
        PressInteraction();
        RunUntil([] { return Position().x > -60 && HasControl() && !MireUI::Get<UIFade>()->IsFadeShowing(); }, 20);
        EXPECT_EQ(Light(), "outdoor");
    }

    // The village brings its dead in the morning; the keeper waits by the door until one comes.
    static int BodiesOnThePallet() {
        return RecordOf("morgue_pallet")->GetInventory()->Data()->GetTotalCountInInventory(BodyItemId());
    }

    void WaitForABody(const std::string& picture) {
        RunUntil([] { return BodiesOnThePallet() > 0; }, 5 * 60);
        EXPECT_FALSE(LyingBody()) << "the village's body waits on the pallet, not on the ground";
        Look(picture);
        ExpectSavesAlike("a body delivered");
    }

    // Goes over to the morgue along the back of its tables to the pallet behind them, lifts the body off it from the
    // north and comes back round to the south of the tables.
    void LiftTheBody() {
        WalkTo(20, -1.5f);
        WalkTo(22.8f, -1.5f);
        const Ref<Wgo> pallet = GameScene::GetWgoViewGlobal(RecordOf("morgue_pallet")->UniqueId());
        ASSERT_TRUE(StepUntilInReach(SOUTH, pallet))
            << "the pallet is in reach, the keeper at " << Position().x << ", " << Position().z;
        const int waiting = BodiesOnThePallet();
        PressInteraction();
        RunFor(0.3f);
        ASSERT_TRUE(Record()->HasOverheadItem());
        EXPECT_EQ(Record()->OverheadItem()->id, BodyItemId());
        EXPECT_EQ(BodiesOnThePallet(), waiting - 1);
        Look("carrying_the_body");
        WalkTo(20, -1.5f);
        WalkTo(20, -5.5f);
        WalkTo(21.6f, -5.7f);
    }

    // The last keeper put collars and flasks of fluid by in the yard's chest, enough for his first workers. The
    // flasks come along all at once, the collars one at a time.
    void TakeACollarAndFluidFromTheChest() {
        WalkTo(-2.5f, 3.6f);
        OpenTheChest();
        MoveAcross("collar_copper", "Content/Right/");
        if (InChest("embalming_fluid") > 0) MoveAcross("embalming_fluid", "Content/Right/");
        EXPECT_EQ(Pockets("collar_copper"), 1);
        EXPECT_GE(Pockets("embalming_fluid"), 1);
        LeaveTheWindow();
    }

    void LayTheBodyOnTheResurrectionTable() {
        WalkUpTo("resurrection_table_1");
        PressInteraction();
        RunFor(0.3f);
        EXPECT_FALSE(Record()->HasOverheadItem()) << "laid down";
        EXPECT_EQ(RecordOf("resurrection_table_1")->GetInventory()->Data()->GetTotalCountInInventory(BodyItemId()), 1);
        Look("body_on_the_table");
        ExpectSavesAlike("the body on the table");
    }

    // The table's window takes the fluid from the keeper's pockets, and the collar from the picker its slot opens;
    // the pad's action button prepares.
    void PrepareTheResurrection(std::string_view collarId = "collar_copper") {
        PressInteraction();
        RunUntil(IsOpen<UIResurrectionWindow>, 2);
        RunFor(0.3f);
        Look("resurrection_window");
        Choose(FindShown("Frame/Content/Zombie/Collar/Cell"));
        RunUntil(IsOpen<UIMultiInventoryWindow>, 2);
        RunFor(0.3f);
        Look("collar_picker");
        const int collars = Pockets(collarId);
        PickCell(collarId);
        RunUntil([] { return !IsOpen<UIMultiInventoryWindow>(); }, 2);
        Look("resurrection_ready");
        Press(FindShown("Frame/Content/Prepare"), PadButton::West);
        RunUntil([] { return !IsOpen<UIResurrectionWindow>(); }, 2);
        EXPECT_EQ(RecordOf("resurrection_table_1")->GetGameResInt("resurrection_prepared"), 1);
        EXPECT_EQ(Pockets(collarId), collars - 1);
        ExpectSavesAlike("the resurrection prepared");
    }

    // A body of the morning, from the morgue onto the resurrection table, ready to rise overnight.
    void RaiseTheMorningsBody(const std::string& picture) {
        WaitForABody(picture);
        TakeACollarAndFluidFromTheChest();
        LiftTheBody();
        LayTheBodyOnTheResurrectionTable();
        PrepareTheResurrection();
    }

    // Between the yard and the morgue the keeper goes round the north of the yard's stations, down past the kiln
    // and along above the belts.
    void GoToTheMorgue() {
        FollowWay({{-2.5f, 9.5f}, {-2.5f, 3.6f}, {7, 3.6f}, {7, -1.5f}, {20, -1.5f}, {20, -5.5f}, {29.2f, -5.5f}});
    }

    void ComeBackFromTheMorgue() { FollowWay({{20, -5.5f}, {20, -1.5f}, {7, -1.5f}, {7, 3.6f}, {2, 3.6f}}); }

    enum class Logs { CarriedHome, LeftLying };

    // The day's work tires him enough to sleep: a tree of the wood west of the yard, reached from the pedlar's stand
    // past the place of the first trees. Its logs go to the woodpile the same way, while the pile has room for them.
    void FellATreeInTheWood(Logs logs) {
        WalkTo(2, 4.6f);
        WalkTo(WOOD_EDGE.x, WOOD_EDGE.y);
        FellATree();
        if (logs == Logs::CarriedHome) {
            CarryTheLogsHome();
        } else {
            WalkTo(2, 4.6f);
        }
    }

    void CarryTheLogsHome() {
        const int stacked = RecordOf("woodpile")->GetInventory()->Data()->GetTotalCountInInventory("wood");
        for (int log = 0; log < 2; ++log) {
            if (log > 0) {
                WalkTo(2, 4.6f);
                WalkTo(WOOD_EDGE.x, WOOD_EDGE.y);
            }
            LiftALog();
            WalkTo(WOOD_EDGE.x, WOOD_EDGE.y);
            WalkTo(2, 4.6f);
            WalkUpTo("woodpile");
            PressInteraction();
            RunFor(0.3f);
            EXPECT_FALSE(Record()->HasOverheadItem()) << "stacked";
        }
        EXPECT_EQ(RecordOf("woodpile")->GetInventory()->Data()->GetTotalCountInInventory("wood"), stacked + 2);
        WalkTo(2, 4.6f);
        ExpectSavesAlike("logs stacked");
    }

    // Overnight the body rose; at the morgue the keeper lifts the new worker off the table.
    Ref<ZombieWgoData> TakeTheZombieFromTheTable() {
        WalkUpTo("resurrection_table_1");
        RunUntil([] { return RecordOf("resurrection_table_1")->GetGameResInt("resurrection_prepared") == 0; }, 10);
        PressInteraction();
        RunFor(0.3f);
        const Ref<Item> carried = Record()->OverheadItem();
        EXPECT_TRUE(carried && carried->id == "body_zombie") << "the keeper carries the risen body";
        if (!carried) return nullptr;
        const Ref<ZombieWgoData> zombie = MainGame::GetZombieSystemData()->GetZombie(carried->UniqueId());
        EXPECT_TRUE(zombie) << "the carried body is a zombie's";
        Look("carrying_the_zombie");
        ExpectSavesAlike("the zombie raised");
        return zombie;
    }

    // Carried from the morgue and set down at a post of the yard, the zombie works there from then on.
    void SetTheZombieDownAt(std::string_view post) {
        ComeBackFromTheMorgue();
        WalkUpTo(post);
        PressInteraction();
        RunFor(0.5f);
        EXPECT_FALSE(Record()->HasOverheadItem()) << "set down at " << post;
    }

    // A tool in the keeper's hand goes back into his pockets with a right click in his inventory, or with the pad's
    // select button on the hand's cell.
    void PocketTheToolInHand(std::string_view toolId) {
        usesPad ? PressButton(PadButton::North) : PressKey(KeyCode::I);
        RunUntil(IsOpen<CharacterWindow>, 2);
        if (usesPad) {
            SelectCellByPad(toolId, "CharacterWindow");
        } else {
            ClickCell(toolId, "CharacterWindow", KeyCode::Mouse1);
        }
        // Of a stack in hand he is asked how many, and all of them is the answer.
        if (IsOpen<UIItemCountWindow>()) {
            usesPad ? PressButton(PadButton::South) : Click("Buttons/Ok");
            RunFor(0.2f);
        }
        EXPECT_GE(Pockets(toolId), 1) << "no longer in hand";
        LeaveTheWindow();
    }

    // A click on the picker's cell of the item, or the pad's focus led onto it and its select button.
    void PickCell(std::string_view itemId) {
        if (usesPad) {
            SelectCellByPad(itemId, "MultiInventory");
        } else {
            ClickCell(itemId, "MultiInventory");
        }
    }

    // The zombie's window, opened with the action key or the pad's action button at the zombie, puts a tool from the
    // keeper's pockets into its hand.
    void GiveTheZombieATool(const Ref<ZombieWgoData>& zombie, std::string_view toolId) {
        SCOPED_TRACE(toolId);
        ASSERT_TRUE(zombie);
        if (IsInHand(toolId)) PocketTheToolInHand(toolId);
        WalkUpToZombie(zombie);
        HandTheZombieATool(zombie, toolId);
    }

    // The same, with the zombie or the post it was just set down at in reach: a work site's action key opens the
    // window of the zombie that works it.
    void HandTheZombieATool(const Ref<ZombieWgoData>& zombie, std::string_view toolId) {
        SCOPED_TRACE(toolId);
        usesPad ? PressButton(PadButton::West) : PressKey(KeyCode::F);
        RunUntil(IsOpen<UIZombieWorkerWindow>, 2);
        RunFor(0.3f);
        Choose(FindShown("Slots/Tool/Cell"));
        RunUntil(IsOpen<UIMultiInventoryWindow>, 2);
        RunFor(0.3f);
        Look(std::string("tool_picker_") + std::string(toolId));
        PickCell(toolId);
        RunUntil([] { return !IsOpen<UIMultiInventoryWindow>(); }, 2);
        EXPECT_EQ(zombie->Hand()->id, toolId);
        Look(std::string("zombie_with_") + std::string(toolId));
        LeaveTheWindow();
        EXPECT_FALSE(IsOpen<UIZombieWorkerWindow>());
    }

    // Walks round the zombie, the nearest side first, until it is the one in reach.
    void WalkUpToZombie(const Ref<ZombieWgoData>& zombie) {
        const Vector3 middle = zombie->Position();
        struct Side {
            Vector3 offset;
            Vector2 facing;
        };
        List<Side> sides{{{0, 0, -1.1f}, NORTH}, {{-1.1f, 0, 0}, EAST}, {{1.1f, 0, 0}, WEST}, {{0, 0, 1.1f}, SOUTH}};
        sides.Sort([&](const Side& a, const Side& b) {
            return DistanceTo(middle + a.offset) < DistanceTo(middle + b.offset);
        });
        const Ref<Wgo> view = GameScene::GetWgoViewGlobal(zombie->UniqueId());
        ASSERT_TRUE(view) << "the zombie is in view";
        for (const Side& side : sides) {
            if (!TryWalkTo(middle.x + side.offset.x, middle.z + side.offset.z)) continue;
            if (StepUntilInReach(side.facing, view)) return;
        }
        FAIL() << "the zombie at " << middle.x << ", " << middle.z << " never in reach, the keeper at " << Position().x
               << ", " << Position().z;
    }

    // The keeper goes home and sleeps the night through; the morning finds him in the hut.
    void SleepTheNight() {
        StayUpUntilNightfall();
        SleepInTheHut();
        EXPECT_TRUE(IsDaytime()) << "he wakes in the morning";
    }
};

}  // namespace hollowmere
