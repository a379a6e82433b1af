/*
 * Checks that a zombie attached to a conveyor workbench gets its craft activity from the conveyor
 * system and not from the craft system. Set-up writes a conveyor workbench and one conveyor craft
 * into the balance text, then starts the world and places the bench. The test queues the craft
 * before attaching the zombie, looks the activity up in both systems, and has the role stop it.
 */
#include "game/conveyors/ConveyorSystem.h"
#include "game/conveyors/ConveyorSystemData.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/crafting/CraftSystemData.h"
#include "game/zombies/ZombieCraftActivity.h"
#include "game/zombies/roles/ZombieConveyorCrafterRole.h"
#include "support/game/ZombieFixture.h"

namespace hollowmere {
namespace {

// A zombie at the workbench of a conveyor line works its crafts through the conveyors, which update its activity.
class ZombieConveyorCrafterTest : public ZombieFixture {
protected:
    void SetUp() override {
        std::string balance = BALANCE;
        const std::string wgoDefs = "wgoDefs:\n";
        // Goes in right behind the heading, as the first entry of the list. BALANCE must contain
        // that heading, or the offset computed from find means nothing.
        balance.insert(balance.find(wgoDefs) + wgoDefs.size(),
                       "  - {id: conveyor_bench, conveyorType: Workbench, interactionType: Craft, "
                       "craftInventorySize: 10, talent: talent_red}\n");
        balance += "craftDefs:\n  - {id: sweep, craftsIn: [conveyor_bench], isConveyorCraft: true, duration: 6}\n";
        StartWorld(balance);
        bench = Home()->AddWgoData("conveyor_bench", {4, 0, 4});
    }

    void QueueSweep() {
        const auto params = New<CraftParamsData>("sweep", bench, CraftParamsData::CraftParamsType::Common, -1);
        bench->GetCraftComponent()->AddToQueue(New<CraftElement>("sweep", 1, params));
    }

    Ref<ConveyorSystem> Conveyors() const { return game->conveyorSystem; }

    Ref<WgoData> bench;
};

TEST_F(ZombieConveyorCrafterTest, AZombiePutOnALinesWorkbenchIsKeptByTheConveyorsUntilItStops) {
    QueueSweep();
    const Ref<ZombieWgoData> zombie = MakePlaced();

    // Attaching is enough to create the activity, because the craft is already queued; no update
    // runs between here and the checks.
    zombie->AttachToConveyorCraftWgoData(bench->UniqueId(), zombie->zombieItem, {});

    const Ref<ZombieCraftActivity> activity = zombie->GetZombieCraftActivity();
    ASSERT_TRUE(activity) << "the zombie took up the queued craft";
    EXPECT_EQ(Conveyors()->TryGetCraftActivity(zombie), activity);
    EXPECT_EQ(game->gameSave->conveyorSystemData->zombieCraftActivities.Count(), 1);
    EXPECT_FALSE(game->gameSave->craftSystemData->TryGetCraftActivity(zombie)) << "not the craft system's";

    ZombieConveyorCrafterRole(*zombie).ConveyorCrafterStopCraftActivity();
    EXPECT_FALSE(Conveyors()->TryGetCraftActivity(zombie));
}

}  // namespace
}  // namespace hollowmere
