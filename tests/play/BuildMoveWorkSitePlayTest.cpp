#include "engine/scene/Scene.h"
#include "game/building/BuildMoveHelper.h"
#include "game/navigation/physics/DockPoint.h"
#include "game/navigation/physics/DockPointHint.h"
#include "game/zombies/roles/ZombieQuarrymanRole.h"
#include "support/game/BuildDeskPlayTest.h"

namespace hollowmere {
namespace {

// A station that stood in the yard from the start, the zombie that works it, and a free place to move it to.
struct WorkSite {
    std::string_view stationId;
    std::string tool;
    ZombieType role;
    Vector3 newPlace;
};

void PrintTo(const WorkSite& site, std::ostream* out) { *out << site.stationId; }

// The quarry and the porter's post are moved from the build desk while their zombies work them.
class BuildMoveWorkSitePlayTest : public BuildDeskPlayTest, public testing::WithParamInterface<WorkSite> {
protected:
    // Where the zombie stands, seen from its station.
    static Vector3 PlaceOnStation(const Ref<ZombieWgoData>& zombie, const Ref<WgoData>& station) {
        return zombie->Position() - station->Position();
    }

    // The station's zombie at work where it stands now.
    static bool IsAtWork(const Ref<ZombieWgoData>& zombie) {
        if (zombie->GetZombieType() == ZombieType::Quarryman)
            return ZombieQuarrymanRole(*zombie).QuarrymanIsOnScaffold();
        return zombie->GetGameResInt("is_staying_at_porter_station") == 1;
    }

    // The places that the hints of the lifted station mark, as the keeper sees them while he carries it.
    static int HintsOnZombiePlaces() {
        int count = 0;
        for (const Ref<DockPointHint>& hint : Scenes::FindComponents<DockPointHint>()) {
            const Ref<DockPoint> dock = hint->TargetDockPoint();
            if (dock && hint->GetSceneObject()->IsActiveInHierarchy() && dock->isForZombie) count++;
        }
        return count;
    }
};

TEST_P(BuildMoveWorkSitePlayTest, TheZombieGoesAlongWithItsStationAndWorksItAtTheNewPlace) {
    const WorkSite& site = GetParam();
    const Ref<WgoData> station = Record(site.stationId);
    ASSERT_TRUE(station);
    const Ref<ZombieWgoData> zombie = CarryNewZombie(site.tool);
    ASSERT_TRUE(StandAt(site.stationId));
    PressInteraction();
    ASSERT_EQ(zombie->GetZombieType(), site.role);
    RunFor(1);
    ASSERT_TRUE(IsAtWork(zombie));
    const Vector3 placeOnStation = PlaceOnStation(zombie, station);

    ChooseModeAtDesk(BuildingDef::BuildingMode::Move);
    PointAt(station->Position());
    Click();
    ASSERT_TRUE(BuildMoveHelper::HasActiveMove()) << site.stationId << " cannot be lifted";
    EXPECT_TRUE(BuildMoveHelper::IsLifted(zombie->UniqueId())) << "the zombie stays behind";
    PointAt(site.newPlace);
    EXPECT_EQ(HintsOnZombiePlaces(), 0) << "only the keeper's places are marked while the station is carried";
    Click();
    ASSERT_FALSE(BuildMoveHelper::HasActiveMove()) << site.stationId << " was not placed";
    EXPECT_LT(Vector2::Distance(station->Position().XZ(), site.newPlace.XZ()), 0.4f);
    Screenshot(std::string(site.stationId) + "-moved-with-its-zombie");

    RunFor(2);
    EXPECT_EQ(station->Worker(), Ref<IWorker>(zombie)) << "the zombie left its station";
    EXPECT_LT(Vector3::Distance(PlaceOnStation(zombie, station), placeOnStation), 0.1f)
        << "the zombie does not stand where it stood on its station";
    EXPECT_TRUE(IsAtWork(zombie));
}

INSTANTIATE_TEST_SUITE_P(Stations, BuildMoveWorkSitePlayTest,
                         testing::Values(WorkSite{"zombie_quarry", "pickaxe", ZombieType::Quarryman, {8.0f, 0, -6.4f}},
                                         WorkSite{"porter_station_carrier", "", ZombieType::Porter, {-6.4f, 0, -7.2f}}),
                         [](const testing::TestParamInfo<WorkSite>& info) {
                             return std::string(info.param.stationId);
                         });

}  // namespace
}  // namespace hollowmere
