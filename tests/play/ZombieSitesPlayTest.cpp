#include "game/crafting/CraftComponent.h"
#include "game/items/Inventory.h"
#include "game/world/data/WorldZoneData.h"
#include "support/game/ZombieYardPlayTest.h"

namespace hollowmere {
namespace {

// The places where zombies work by themselves.
class ZombieSitesPlayTest : public ZombieYardPlayTest {
protected:
    // Fills the storage up with the item, so that not one more fits.
    static void FillUp(const Ref<WgoData>& storage, const std::string& itemId) {
        const Ref<Inventory> inventory = storage->GetInventory();
        while (inventory->CanAddItemToInventory(itemId, 1)) inventory->AddItemToInventory(New<Item>(itemId, 1));
    }

    // How many of the item the storages of the record's zone hold together.
    static int HeldInZone(const Ref<WgoData>& record, std::string_view itemId) {
        int total = 0;
        for (const Ref<WgoData>& storage : record->GetWorldZoneData()->MultiInventoryWgoDatas())
            total += Held(storage, itemId);
        return total;
    }

    void LookAt(const Ref<WgoData>& record) {
        player->SetPosition(record->Position() + Vector3(1.8f, 0, -1.8f), true, true);
        RunFor(0.3f);
    }
};

TEST_F(ZombieSitesPlayTest, AQuarrymanMinesClimbsDownStoresItsStoneAndWaitsWhenTheChestsAreFull) {
    const Ref<WgoData> quarry = Record("zombie_quarry");
    ASSERT_TRUE(quarry);
    const int stonesBefore = HeldInZone(quarry, "stone");

    const Ref<ZombieWgoData> zombie = CarryNewZombie("pickaxe");
    ASSERT_TRUE(StandAt("zombie_quarry"));
    PressInteraction();
    ASSERT_EQ(zombie->GetZombieType(), ZombieType::Quarryman);
    EXPECT_EQ(quarry->Worker(), Ref<IWorker>(zombie));
    EXPECT_TRUE(zombie->QuarrymanIsOnScaffold());
    EXPECT_GT(zombie->Position().y, 0.5f) << "it stands up on the scaffold";
    LookAt(quarry);
    RunFor(1);
    Screenshot("quarryman-mining");

    bool sawItWalk = false;
    for (int second = 0; second < 90 && HeldInZone(quarry, "stone") < stonesBefore + 2; ++second) {
        RunFor(1);
        if (!sawItWalk && zombie->QuarrymanState() == ZombieQuarrymanState::GoToStorageToPutItem) {
            sawItWalk = true;
            LookAt(zombie);
            Screenshot("quarryman-carrying-stone");
        }
    }
    EXPECT_TRUE(sawItWalk);
    EXPECT_GE(HeldInZone(quarry, "stone"), stonesBefore + 2) << "state " << static_cast<int>(zombie->QuarrymanState());

    for (const Ref<WgoData>& storage : zombie->GetWorldZoneData()->MultiInventoryWgoDatas()) FillUp(storage, "stone");
    for (int second = 0; second < 60 && zombie->QuarrymanState() != ZombieQuarrymanState::WaitingForStorage; ++second)
        RunFor(1);
    ASSERT_EQ(zombie->QuarrymanState(), ZombieQuarrymanState::WaitingForStorage);
    EXPECT_TRUE(zombie->ShouldShowNoStorageIcon());
    EXPECT_TRUE(zombie->QuarrymanIsOnScaffold());
    LookAt(quarry);
    RunFor(0.5f);
    Screenshot("quarryman-no-storage");

    // Taking it back drops what it carried at the foot of the quarry.
    ASSERT_TRUE(StandAt("zombie_quarry"));
    PressInteraction();
    EXPECT_EQ(zombie->GetZombieType(), ZombieType::Free);
    EXPECT_FALSE(quarry->Worker());
}

}  // namespace
}  // namespace hollowmere
