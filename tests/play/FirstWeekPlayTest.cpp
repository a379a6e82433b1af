#include "game/ui/windows/stations/UICraftWindow.h"
#include "game/world/data/WorldZoneData.h"
#include "game/zombies/ZombieWgoData.h"
#include "support/game/FirstWeekPlay.h"

namespace hollowmere {
namespace {

// The first week in the starter world, played on from the first morning as a new player plays it.
class FirstWeekPlayTest : public FirstWeekPlay {
protected:
    static int HeldInTheYard(std::string_view itemId) {
        int total = 0;
        for (const Ref<WgoData>& storage : RecordOf("chest")->GetWorldZoneData()->MultiInventoryWgoDatas())
            total += storage->GetInventory()->Data()->GetTotalCountInInventory(itemId);
        return total;
    }

    // The first worker: on the bench, with the keeper's own hammer in its hand.
    void PutTheZombieOnTheWorkbench(const Ref<ZombieWgoData>& zombie) {
        ASSERT_TRUE(zombie);
        SetTheZombieDownAt("workbench");
        EXPECT_EQ(zombie->GetZombieType(), ZombieType::Crafter);
        EXPECT_EQ(RecordOf("workbench")->WorkerId(), zombie->UniqueId());
        Look("zombie_at_the_workbench");
        GiveTheZombieATool(zombie, "hammer");
        ExpectSavesAlike("the zombie at work");
    }

    // The second worker waits at the caretakers' post by the chest, in its assistant form.
    Ref<ZombieWgoData> PutTheZombieAtTheCaretakersPost() {
        SetTheZombieDownAt("zombie_supplier_station");
        const Ref<ZombieWgoData> caretaker = As<ZombieWgoData>(RecordOf("zombie_supplier_station")->Worker());
        EXPECT_TRUE(caretaker && caretaker->GetZombieType() == ZombieType::Caretaker);
        Look("caretaker_at_its_post");
        ExpectSavesAlike("a caretaker at its post");
        return caretaker;
    }

    // Sticks asked of the bench's zombie: the caretaker fetches the wood from the woodpile, and carries the sticks
    // off to the yard's storages.
    void HaveTheCaretakerFetchForTheBench(const Ref<ZombieWgoData>& caretaker) {
        ASSERT_TRUE(caretaker);
        const int wood = HeldInTheYard("wood");
        const int sticks = HeldInTheYard("stick");
        ASSERT_GE(wood, 1);
        WalkUpTo("workbench");
        PressInteraction();
        RunUntil(IsOpen<UICraftWindow>, 2);
        RunFor(0.3f);
        const Ref<SceneObject> recipe = RecipeCell("stick");
        ASSERT_TRUE(recipe);
        ClickOn(recipe);
        RunFor(0.3f);
        Click("Content/AddToQueue");
        RunFor(0.3f);
        while (IsOpen<UICraftWindow>()) CloseWindowWithEscape();
        // From beside the pedlar's stand he sees the woodpile, the bench and the chest.
        WalkTo(2, 4.6f);

        bool sawItCarryWood = false;
        for (int second = 0; second < 120 && HeldInTheYard("stick") < sticks + 3; ++second) {
            RunFor(1);
            const Ref<Item> carried = caretaker->CaretakerPortableItem();
            if (!sawItCarryWood && carried && carried->id == "wood" && !carried->IsEmpty()) {
                sawItCarryWood = true;
                Look("caretaker_carrying_wood");
            }
        }
        EXPECT_TRUE(sawItCarryWood);
        EXPECT_EQ(HeldInTheYard("stick"), sticks + 3) << "caretaker state " << caretaker->CaretakerStateValue();
        EXPECT_EQ(HeldInTheYard("wood"), wood - 1);
        Look("sticks_stored");
        ExpectSavesAlike("the caretaker fetched");
    }
};

TEST_F(FirstWeekPlayTest, TheWeekWithKeysAndMouse) {
    PlayTheFirstDay();

    // The second day: the first body comes.
    LeaveTheHut();
    RaiseTheMorningsBody("first_body");
    FellATreeOnTheWayHome();
    SleepTheNight();

    // The third day: the first worker at the bench, and a second body.
    LeaveTheHut();
    PutTheZombieOnTheWorkbench(TakeTheZombieFromTheTable());
    RaiseTheMorningsBody("second_body");
    FellATreeOnTheWayHome();
    SleepTheNight();

    // The fourth day: a caretaker for the bench, and a third body.
    LeaveTheHut();
    TakeTheZombieFromTheTable();
    const Ref<ZombieWgoData> caretaker = PutTheZombieAtTheCaretakersPost();
    HaveTheCaretakerFetchForTheBench(caretaker);
    RaiseTheMorningsBody("third_body");
    FellATreeOnTheWayHome();
    SleepTheNight();
}

}  // namespace
}  // namespace hollowmere
