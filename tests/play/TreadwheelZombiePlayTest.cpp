/*
 * Plays one scene through the real game systems: belt cells are laid while the conveyor has too
 * little power, two zombies are set on the wheel, and the planks that reach the chest are counted.
 * The plank count taken at the start is what the end is measured against, so the order of the
 * steps matters.
 */
#include "game/conveyors/ConveyorSystem.h"
#include "game/expressions/MireExpression.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/navigation/physics/DockPointData.h"
#include "game/player/PlayerController.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "support/game/ZombieYardPlayTest.h"

namespace hollowmere {
namespace {

// A raised zombie carried to the treadwheel east of the yard walk it, and the belt between pallet and chest runs.
class TreadwheelZombiePlayTest : public ZombieYardPlayTest {
protected:
    static void LayBeltFromPalletToChest() {
        const float beltX = 15;
        for (int cell = 0; cell < 3; ++cell) {
            // The cells run towards negative z, 0.6 apart: -3.0, -3.6 and -4.2.
            const float z = -3.0f - 0.6f * static_cast<float>(cell);
            New<MireExpression>(
                Format("SpawnConveyorWgo(\"conveyor_cell\", {0}, 0, {1}, \"RuinedTemple\", \"\")", beltX, z))
                ->EvaluateBool();
        }
    }
};

TEST_F(TreadwheelZombiePlayTest, TwoZombiesCarriedToTheTreadwheelPowerTheBelt) {
    const Ref<WgoData> wheel = Record("conveyor_power_source");
    player->SetPosition(wheel->Position() + Vector3(1.5f, 0, -1.5f), true, true);
    RunFor(0.5f);
    LayBeltFromPalletToChest();
    RunFor(0.5f);
    // Counted while the belt still lacks power, before planks can leave the pallet. The check for
    // more than zero keeps the last comparison from passing as 0 == 0.
    const int planksOnThePallet = Held(Record("conveyor_pallet"), "plank");
    ASSERT_GT(planksOnThePallet, 0);
    ASSERT_FALSE(MainGame::Instance()->conveyorSystem->HasEnoughPower());

    // The loop index is also the dock expected to fill: the first zombie takes dock 0, the second
    // dock 1.
    for (int dock = 0; dock < 2; ++dock) {
        CarryNewZombie();
        ASSERT_TRUE(StandAt("conveyor_power_source"));
        PressInteraction();
        EXPECT_FALSE(wheel->MainWgoPartData()->GetDockPointByIndex(dock)->OccupiedBy().IsEmpty())
            << "zombie " << dock << " walks the wheel";
    }
    EXPECT_TRUE(MainGame::Instance()->conveyorSystem->HasEnoughPower()) << "two zombies power three belt pieces";

    player->SetPosition(wheel->Position() + Vector3(1.5f, 0, -1.5f), true, true);
    RunFor(2.5f);
    Screenshot("treadwheel_zombie_belt_running");
    // With the 2.5 before the screenshot, the belt gets 14.5 to move the whole load; a plank still
    // on its way fails the exact match below.
    RunFor(12);
    EXPECT_EQ(Held(Record("conveyor_chest"), "plank"), planksOnThePallet) << "the belt carried the planks to the chest";
}

}  // namespace
}  // namespace hollowmere
