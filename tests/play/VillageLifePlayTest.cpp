#include "game/gameflow/MainGame.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/navigation/graphs/GdPointsData.h"
#include "game/town/NPCLifeSimulator.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

class VillageLifePlayTest : public YardPlayTest {
protected:
    static Ref<WgoData> Villager(std::string_view id) { return MainGame::GetWorldData()->GetWgoData(id); }

    static Vector3 PointPosition(std::string_view id) {
        return MainGame::GetWorldData()->gdPointsData->GetGDPointDataById(id)->Position();
    }

    static float DistanceToPoint(const Ref<WgoData>& villager, std::string_view pointId) {
        const Vector3 offset = villager->Position() - PointPosition(pointId);
        return Vector2(offset.x, offset.z).Magnitude();
    }
};

TEST_F(VillageLifePlayTest, TheVillagersGoToPointsOfTheirOwnAndWalkHomeInTheEvening) {
    const Ref<WgoData> miller = Villager("villager_miller");
    const Ref<WgoData> weaver = Villager("villager_weaver");
    ASSERT_TRUE(miller);
    ASSERT_TRUE(weaver);
    PlacePlayer("RuinedTemple", {0, 0, 13}, "outdoor");
    Step(5);
    Screenshot("villagers-at-home");
    PlacePlayer("RuinedTemple", {2, 0, 7}, "outdoor");

    MainGame::Instance()->npcLifeSimulator->RollActivityForAllGroups();
    RunUntil([&] { return !miller->occupiedPointOfInterest.empty() && !weaver->occupiedPointOfInterest.empty(); }, 10);
    EXPECT_NE(miller->occupiedPointOfInterest, weaver->occupiedPointOfInterest) << "each has a point of its own";
    RunUntil(
        [&] {
            return DistanceToPoint(miller, miller->occupiedPointOfInterest) < 0.5f &&
                   DistanceToPoint(weaver, weaver->occupiedPointOfInterest) < 0.5f;
        },
        40);
    Screenshot("village-life-points");

    MainGame::Instance()->npcLifeSimulator->SendAllGroupsHome();
    RunUntil(
        [&] {
            return DistanceToPoint(miller, "village_home_1") < 0.5f && DistanceToPoint(weaver, "village_home_2") < 0.5f;
        },
        60);
    EXPECT_TRUE(miller->occupiedPointOfInterest.empty()) << "going home frees the point";
}

}  // namespace
}  // namespace hollowmere
