/*
 * Checks that a crafter is taken off its old station without leaving traces: the role, the
 * station's worker, the orders in the zone and the on-scene listing all go, while the record is
 * stored and its body lies by the station. The place for the body is also tested by itself, down
 * to the case with no station at all.
 */
#include "game/items/drops/DropData.h"
#include "game/zombies/roles/ZombieCrafterRole.h"
#include "support/game/ZombieWorkFixture.h"

namespace hollowmere {
namespace {

// Crafters that old saves put on stations no crafter works any more.
class ZombieMigrationTest : public ZombieWorkFixture {
protected:
    // Every item that lies in the yard, by id and count, and where the last of them lies.
    OrderedMap<std::string, int> Dropped(Vector3* lastAt = nullptr) const {
        // The position is overwritten at every drop, queued ones last, and stays untouched if
        // nothing lies there. With a single drop, as in the test below, it is that drop's place.
        OrderedMap<std::string, int> counts;
        for (const List<Ref<DropData>>* drops : {&Home()->droppedItems, &Home()->queuedDrops}) {
            for (const Ref<DropData>& drop : *drops) {
                counts.GetOrAdd(drop->GetItem()->id) += drop->GetItem()->Count();
                if (lastAt) *lastAt = drop->Position();
            }
        }
        return counts;
    }
};

TEST_F(ZombieMigrationTest, ACrafterTakenOffAnOldStationIsStoredAndLiesBesideItWithItsOrdersGone) {
    const Ref<ZombieWgoData> crafter = MakeCrafter();
    QueuePlank();
    // Without this check the later ones on empty orders could pass because there had never been
    // any.
    ASSERT_FALSE(ZombieCrafterRole(*crafter).CrafterOrders().IsEmpty()) << "the crafter ordered its wood and coal";

    crafter->MigrateCrafterFromQuarry();

    EXPECT_EQ(crafter->GetZombieType(), ZombieType::Free);
    EXPECT_FALSE(bench->Worker());
    EXPECT_TRUE(ZombieCrafterRole(*crafter).CrafterOrders().IsEmpty());
    EXPECT_TRUE(Yard()->Orders().IsEmpty()) << "its orders left the zone";
    EXPECT_TRUE(Zombies()->zombieDrops.Contains(crafter));
    EXPECT_FALSE(Zombies()->zombieOnSceneWgoIds.Contains(crafter->UniqueId()));
    Vector3 bodyAt;
    EXPECT_EQ(Dropped(&bodyAt).GetOrDefault("body_zombie"), 1);
    // The exact side is left open: anything under 1.5 from the station will do, while the height
    // is fixed at 0.1 above it.
    EXPECT_LT(Vector3::Distance(bodyAt, bench->Position()), 1.5f) << "the body lies beside the station";
    EXPECT_FLOAT_EQ(bodyAt.y, bench->Position().y + 0.1f);
}

TEST_F(ZombieMigrationTest, TheDropPlaceFallsBackToTheStationAndThenToTheOrigin) {
    // With no station the place is the origin, raised by the same 0.1.
    EXPECT_EQ(ZombieWgoData::GetMigrationBodyDropPosition(nullptr, SGuid::NewGuid()), Vector3(0, 0.1f, 0));
    const Ref<WgoData> bare = Home()->AddWgoData("chest", {7, 0, 3});
    const Vector3 at = ZombieWgoData::GetMigrationBodyDropPosition(bare, SGuid::NewGuid());
    EXPECT_LT(Vector3::Distance(at, bare->Position() + Vector3(0, 0.1f, 0)), 1.5f);
}

}  // namespace
}  // namespace hollowmere
