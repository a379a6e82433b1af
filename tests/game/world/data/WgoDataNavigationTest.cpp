#include "engine/scene/Template.h"
#include "game/navigation/physics/DockPointData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataDeath.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/zombies/ZombieWgoData.h"
#include "support/game/NavigationSceneTest.h"

namespace hollowmere {
namespace {

// What each object does to the navigation mesh: a fence in a zone cuts it, a rug never does, a boulder always does,
// and a zombie at work cuts a circle round itself.
class WgoDataNavigationTest : public NavigationSceneTest {
protected:
    static constexpr Rect FOOTPRINT{-0.5f, -0.5f, 1, 1};

    void SetUp() override {
        NavigationSceneTest::SetUp();
        World()->AddGameSceneData(Read<Ref<GameSceneData>>(ParseYaml(
            "{id: farm, worldZones: [{id: yard, wholeZoneRect: [0, 0, 10, 10], navigationGraph: RuinedTemple},"
            " {id: belts, wholeZoneRect: [20, 0, 10, 10]}]}")));
        Scene("farm")->PrepareForGame(World()->Cache());
        for (const char* id : {"fence", "rug", "boulder"}) Bake(id)->SetCollisionBoundsRect(FOOTPRINT, DefaultState());
        BakeBench();
        Bake("zombie")->SetRadiusSpehereCutter(0.5f);
        BakeWell();
    }

    const char* BalanceRows() const override {
        return R"(
itemDefs: [{id: empty}, {id: inventory}]
wgoDefs:
  - {id: fence}
  - {id: rug, forceSetNavigationHoleType: DontSpawnHole}
  - {id: boulder, forceSetNavigationHoleType: SpawnHoleForce}
  - {id: workbench, interactionType: Craft}
  - {id: zombie}
  - {id: well}
  - {id: hatch}
worldZoneDefs: [{id: yard}, {id: belts}]
)";
    }

    static int DefaultState() { return WgoPartData::GetStateHash("", WgoPartData::ANY_ROTATION); }

    static Ref<WgoPartBakedData> Bake(std::string id) {
        const Ref<WgoPartBakedData> record = New<WgoPartBakedData>(std::move(id));
        WgoPartBakedDataCollection::Instance()->AddOrUpdate(record);
        return record;
    }

    // A point on each side: the right one is kept for zombies.
    static void BakeBench() {
        const auto point = [](float x, bool isForZombie) {
            const Ref<DockPointData::Baked> baked = New<DockPointData::Baked>();
            baked->position = {x, 0, 0};
            baked->isForZombie = isForZombie;
            return baked;
        };
        Bake("workbench")->SetDockPointsData({point(-1, false), point(1, true)}, DefaultState());
    }

    // Its round shaft is cut out by a shape of its own.
    void BakeWell() {
        const Ref<WgoPartBakedData::CustomNavMeshCutPrefabEntryBakedData> shaft =
            New<WgoPartBakedData::CustomNavMeshCutPrefabEntryBakedData>();
        shaft->prefabRef = shaftShape;
        Bake("well")->SetCustomNavMeshCutPrefabs({shaft}, DefaultState());
        // Shut it is walked over; open, its shaft is cut out.
        Bake("hatch")->SetCustomNavMeshCutPrefabs({shaft}, WgoPartData::GetStateHash("open", 0));
    }

    Ref<WgoData> Add(std::string id, Vector3 at) { return Scene("farm")->AddWgoData(std::move(id), at); }

    static Ref<ZombieWgoData> Zombie(Vector3 at) { return New<ZombieWgoData>("zombie", at); }

    static Ref<DockPointData> PointOf(const Ref<WgoData>& station, const Ref<ZombieWgoData>& zombie) {
        return station->MainWgoPartData()->GetOccupiedDockPointBy(zombie->UniqueId());
    }

    Ref<Template> shaftShape = Template::Parse("{}", "WellShaft");
};

TEST_F(WgoDataNavigationTest, AZoneCutsTheMeshUnderItsMembersUntilTheyLeave) {
    const Ref<WgoData> fence = Add("fence", {3, 0, 3});
    const Ref<WgoData> rug = Add("rug", {4, 0, 4});
    const Ref<WgoData> outsider = Add("fence", {30, 0, 3});
    EXPECT_TRUE(manager->HasCutUnit(fence->UniqueId()));
    EXPECT_FALSE(manager->HasCutUnit(rug->UniqueId()));
    EXPECT_FALSE(manager->HasCutUnit(outsider->UniqueId())) << "no zone, no cut";

    World()->RemoveWgoDataFromGameScene(fence);
    EXPECT_FALSE(manager->HasCutUnit(fence->UniqueId()));
}

// A zone without a walking graph has no mesh for its members to cut, whether they join it or it is prepared.
TEST_F(WgoDataNavigationTest, AZoneWithoutAGraphCutsNothing) {
    const Ref<WgoData> fence = Add("fence", {23, 0, 3});
    Scene("farm")->GetWorldZoneDataById("belts")->PrepareForGame();
    EXPECT_EQ(fence->GetWorldZoneData(), Scene("farm")->GetWorldZoneDataById("belts"));
    EXPECT_FALSE(manager->HasCutUnit(fence->UniqueId()));
    EXPECT_FALSE(manager->HoldsAnyUnit(fence->UniqueId()));

    World()->RemoveWgoDataFromGameScene(fence);
    EXPECT_FALSE(manager->HoldsAnyUnit(fence->UniqueId()));
}

// A member of a new world's zone cut the mesh when it joined, so preparing the zone cuts nothing twice; and one that
// dies leaves its cut with the zone, so its death has nothing left to release.
TEST_F(WgoDataNavigationTest, EachMembersCutIsMadeOnceAndReleasedOnce) {
    const Ref<WgoData> fence = Add("fence", {3, 0, 3});
    Scene("farm")->GetWorldZoneDataById("yard")->PrepareForGame();
    EXPECT_TRUE(manager->HasCutUnit(fence->UniqueId()));

    WgoDeath::ForceDeath(*fence);
    EXPECT_FALSE(manager->HasCutUnit(fence->UniqueId()));
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "Holder")) << log.ToString();
}

// A zone read from a save cuts its members out of the mesh that preparing it scans, and the ground around them stays.
TEST_F(WgoDataNavigationTest, APreparedZoneScansItsMeshWithItsMembersCutOut) {
    const Ref<WgoData> fence = Add("fence", {3, 0, 3});
    manager->RemoveCutUnit(fence->UniqueId());
    Scene("farm")->GetWorldZoneDataById("yard")->PrepareForGame();
    EXPECT_TRUE(manager->HasCutUnit(fence->UniqueId()));
    EXPECT_TRUE(mesh->IsScanned());
    EXPECT_FALSE(mesh->NodeUnder({3, 0, 3}));
    EXPECT_TRUE(mesh->NodeUnder({7, 0, 7}));
}

TEST_F(WgoDataNavigationTest, AForcedHoleIsCutWhereverTheObjectStandsAndGoesWithIt) {
    const Ref<WgoData> outside = Add("boulder", {30, 0, 30});
    const Ref<WgoData> inside = Add("boulder", {5, 0, 5});
    EXPECT_TRUE(manager->HasCutUnit(outside->UniqueId()));
    EXPECT_TRUE(manager->HasCutUnit(inside->UniqueId()));

    World()->RemoveWgoDataFromGameScene(outside);
    World()->RemoveWgoDataFromGameScene(inside);
    EXPECT_FALSE(manager->HasCutUnit(outside->UniqueId())) << "no zone takes it away";
    EXPECT_FALSE(manager->HasCutUnit(inside->UniqueId()));
}

TEST_F(WgoDataNavigationTest, AZombieAtWorkTakesTheZombiesPointAndCutsTheMeshUntilItIsReleased) {
    const Ref<WgoData> bench = Add("workbench", {2, 0, 2});
    const Ref<ZombieWgoData> zombie = Zombie({8, 0, 8});
    int changes = 0;
    bench->OnWorkerChanged.Add(Unowned, [&changes] { ++changes; });

    ASSERT_TRUE(bench->TrySetWorker(zombie));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(bench->WorkerId(), zombie->UniqueId());
    ASSERT_TRUE(PointOf(bench, zombie));
    EXPECT_TRUE(PointOf(bench, zombie)->BakedData()->IsForZombie());
    EXPECT_EQ(zombie->takenDockPointsParentSGuid, bench->UniqueId());
    EXPECT_TRUE(manager->HasCutUnit(zombie->UniqueId()));

    bench->ClearWorker();
    EXPECT_TRUE(bench->WorkerId().IsEmpty());
    EXPECT_FALSE(PointOf(bench, zombie));
    EXPECT_FALSE(manager->HasCutUnit(zombie->UniqueId()));
}

TEST_F(WgoDataNavigationTest, AWorkerThatIsGoneLeavesItsPlaceToTheNext) {
    const Ref<WgoData> bench = Add("workbench", {2, 0, 2});
    const Ref<ZombieWgoData> gone = Zombie({8, 0, 8});
    const Ref<ZombieWgoData> next = Zombie({-8, 0, 2});
    ASSERT_TRUE(bench->TrySetWorker(gone));

    ASSERT_TRUE(bench->TrySetWorker(next)) << "the first zombie is in no registry, so it counts as gone";
    EXPECT_FALSE(PointOf(bench, gone));
    EXPECT_FALSE(manager->HasCutUnit(gone->UniqueId()));
    EXPECT_TRUE(PointOf(bench, next));
    EXPECT_TRUE(manager->HasCutUnit(next->UniqueId()));
}

TEST_F(WgoDataNavigationTest, AShapedCutFollowsItsObjectOnlyWhileItsDefinitionHasOne) {
    const Ref<WgoData> well = Add("well", {3, 0, 3});
    EXPECT_TRUE(manager->HasCustomNavMeshCutUnit(well->UniqueId()));
    well->SetPosition({5, 0, 5});
    EXPECT_TRUE(manager->HasCustomNavMeshCutUnit(well->UniqueId()));

    World()->ChangeWgoData(well, "fence");
    EXPECT_FALSE(manager->HasCustomNavMeshCutUnit(well->UniqueId()));
    EXPECT_TRUE(manager->HasCutUnit(well->UniqueId())) << "as a fence it cuts its footprint";

    World()->RemoveWgoDataFromGameScene(well);
    EXPECT_FALSE(manager->HasCutUnit(well->UniqueId()));
}

// A record listens to its position only while it has a shaped cut to move, and to a part's state only where some state
// of the part has one: a fence listens to neither, a hatch to its state, and to its position only while open.
TEST_F(WgoDataNavigationTest, AShapedCutComesWithTheStateThatHasOneAndFollowsItsObjectOnlyThen) {
    const Ref<WgoData> fence = Add("fence", {1, 0, 1});
    const Ref<WgoData> hatch = Add("hatch", {3, 0, 3});
    EXPECT_EQ(fence->OnPositionChanged.ListenerCount(), 0);
    EXPECT_EQ(fence->MainWgoPartData()->OnStateChange.ListenerCount(), 0);
    EXPECT_EQ(hatch->OnPositionChanged.ListenerCount(), 0);
    EXPECT_FALSE(manager->HasCustomNavMeshCutUnit(hatch->UniqueId()));

    const Ref<WgoPartData> part = hatch->MainWgoPartData();
    part->SetAvailableVariations({{"shut", 0}, {"open", 0}});
    ASSERT_TRUE(part->TryApplyState(hatch->UniqueId(), "open", 0));
    EXPECT_TRUE(manager->HasCustomNavMeshCutUnit(hatch->UniqueId()));
    EXPECT_EQ(hatch->OnPositionChanged.ListenerCount(), 1);

    ASSERT_TRUE(part->TryApplyState(hatch->UniqueId(), "shut", 0));
    EXPECT_FALSE(manager->HasCustomNavMeshCutUnit(hatch->UniqueId()));
    EXPECT_EQ(hatch->OnPositionChanged.ListenerCount(), 0);

    World()->RemoveWgoDataFromGameScene(hatch);
    EXPECT_EQ(part->OnStateChange.ListenerCount(), 0);
}

}  // namespace
}  // namespace hollowmere
