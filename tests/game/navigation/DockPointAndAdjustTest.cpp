/*
 * Checks how a dock point gets its facing, how its data reports occupancy and works out drop
 * places, and how walking views and fighters keep to a floor. The dock tests need only transforms
 * and baked values, while the adjuster and the follower work on the mesh that the base fixture
 * provides. Expected values are worked out by hand from the numbers each test sets up.
 */
#include "engine/navigation/PathRequester.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/navigation/movement/MovementAdjustComponentBase.h"
#include "game/navigation/movement/PathFollower_Custom.h"
#include "game/navigation/physics/DockPoint.h"
#include "game/navigation/physics/DockPointData.h"
#include "support/game/NavigationSceneTest.h"

namespace hollowmere {
namespace {

// An adjuster that snaps to the test's mesh, as a world object's view snaps to its scene's.
class MeshAdjuster : public MovementAdjustComponentBase {
public:
    // Must be set after the component is added and before a position is adjusted, since
    // GetRecastGraph hands it out as it is.
    Ref<NavMeshGraph> graph;
    Ref<NavMeshGraph> GetRecastGraph() override { return graph; }
};

class DockPointAndAdjustTest : public NavigationSceneTest {
protected:
    // Scale and yaw go on the parent and the facing on the child, so a case shows what a dock
    // takes over from the object it belongs to.
    static Ref<DockPoint> PlaceDockPoint(Direction facing, Vector3 parentScale, float parentYaw) {
        const Ref<SceneObject> part = New<SceneObject>("Part");
        part->GetTransform()->SetLocalScale(parentScale);
        part->GetTransform()->SetLocalEulerAngles({0, parentYaw, 0});
        const Ref<DockPoint> dock = New<SceneObject>("Dock", part->GetTransform())->AddComponent<DockPoint>();
        dock->direction = facing;
        return dock;
    }
};

TEST_F(DockPointAndAdjustTest, ADockPointFacesWithItsObjectsMirrorAndTurn) {
    struct Case {
        Direction authored;
        Vector3 scale;
        float yaw;
        bool applyRotation;
        Direction expected;
    };
    // A mirror on x swaps Left and Right but leaves Up alone. The yaw counts only with
    // applyRotation: 90 then turns Up to Right, and -90 turns Right back to Up.
    const Case cases[] = {
        {Direction::Left, {-1, 1, 1}, 0, false, Direction::Right},
        {Direction::Up, {-1, 1, 1}, 0, false, Direction::Up},
        {Direction::Up, {1, 1, 1}, 90, false, Direction::Up},
        {Direction::Up, {1, 1, 1}, 90, true, Direction::Right},
        {Direction::Right, {1, 1, 1}, -90, true, Direction::Up},
    };
    for (const Case& each : cases) {
        const Ref<DockPoint> dock = PlaceDockPoint(each.authored, each.scale, each.yaw);
        dock->applyRotationToDirection = each.applyRotation;
        EXPECT_EQ(dock->GetDirection(), each.expected) << EnumName(each.authored) << " turned by " << each.yaw;
    }
}

TEST_F(DockPointAndAdjustTest, OccupyingAlwaysTellsAndDropsGoBesideTheWorker) {
    const Ref<DockPointData> dock = New<DockPointData>();
    const Ref<DockPointData::Baked> baked = New<DockPointData::Baked>();
    baked->position = {1, 0.5f, 2};
    dock->SetBakedData(baked);
    int told = 0;
    // The handler counts through a reference to a local, so the event must not fire after the test
    // body has ended.
    dock->OnOccupiedStatusChanged.Add(Unowned, [&] { ++told; });
    const SGuid first = SGuid::NewGuid();
    const SGuid second = SGuid::NewGuid();

    // A free dock must not match the empty id, or an unset worker would seem to hold it.
    EXPECT_FALSE(dock->IsOccupiedBy(SGuid::Empty()));
    dock->Occupy(first);
    // The second worker takes the place without an UnOccupy between. That still notifies, so the
    // count is one for each Occupy and one for the UnOccupy, 3 in all.
    dock->Occupy(second);
    EXPECT_TRUE(dock->IsOccupiedBy(second));
    dock->UnOccupy();
    EXPECT_EQ(told, 3);
    EXPECT_FALSE(dock->IsOccupied());

    struct Case {
        Direction facing;
        ItemSize size;
        Vector3 expected;
    };
    // The offsets 0.1, 0.2 and 0.3 are applied to the baked place (1, 0.5, 2), and the height
    // stays. Small and Up gives x = 1 - 0.1 = 0.9 and z = 2 - 0.3 = 1.7; Right takes z = 2 + 0.2 =
    // 2.2 instead, and Down also moves x to 1.1. A big item facing Up is not shifted sideways.
    const Case cases[] = {
        {Direction::Up, ItemSize::Big, {1, 0.5f, 1.7f}},        {Direction::Right, ItemSize::Small, {0.9f, 0.5f, 2.2f}},
        {Direction::Up, ItemSize::Small, {0.9f, 0.5f, 1.7f}},   {Direction::Left, ItemSize::Small, {0.9f, 0.5f, 1.7f}},
        {Direction::Down, ItemSize::Small, {1.1f, 0.5f, 2.2f}},
    };
    for (const Case& each : cases) {
        // The record is changed in place after SetBakedData, so the dock has to read the direction
        // from it at each call.
        baked->direction = each.facing;
        EXPECT_EQ(dock->GetDropPos(each.size, 0.1f, 0.2f, 0.3f), each.expected) << EnumName(each.facing);
    }
    // Added to the baked place, the first argument gives x = 0 and z = 0, in the middle of the
    // yard; with 100 the point is far off the mesh.
    EXPECT_TRUE(dock->IsOnRecast({-1, 0, -2}, mesh));
    EXPECT_FALSE(dock->IsOnRecast({100, 0, 0}, mesh));
}

TEST_F(DockPointAndAdjustTest, AWalkingViewTakesTheMeshHeightOrElseTheGround) {
    const Ref<SceneObject> ground = New<SceneObject>("Ground");
    ground->SetLayer(11);
    // The box is 1 high about -2.5, so its top lies at -2, the height expected once the mesh has
    // ended. It reaches to x = 100 and so covers the point at 30.
    ground->GetTransform()->SetPosition({0, -2.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({200, 1, 200});
    const Ref<MeshAdjuster> adjuster = New<SceneObject>("View")->AddComponent<MeshAdjuster>();
    adjuster->graph = mesh;

    EXPECT_EQ(adjuster->AdjustedPosition({3, 0.05f, 4}), Vector3(3, 0, 4));
    EXPECT_EQ(adjuster->AdjustedPosition({30, 0.05f, 4}), Vector3(30, -2, 4)) << "off the mesh, onto the ground";
    // UpdatePos also writes the adjusted position to the transform, which AdjustedPosition only
    // returns.
    adjuster->UpdatePos({2, 0.05f, 1});
    EXPECT_EQ(adjuster->GetTransform()->Position(), Vector3(2, 0, 1));
}

TEST_F(DockPointAndAdjustTest, AFighterKeepsToItsFloorAndStandsStillWhenPaused) {
    const Ref<SceneObject> body = New<SceneObject>("Fighter");
    body->GetTransform()->SetPosition({-5, 0, 0});
    const Ref<PathFollower_Custom> follower = body->AddComponent<PathFollower_Custom>();
    // The mesh lies at height 0, so these two calls fix the limit for one floor between 1.2 and
    // 1.3.
    EXPECT_TRUE(follower->GetNearestOnCurrentFloor({0, 1.2f, 0}));
    EXPECT_FALSE(follower->GetNearestOnCurrentFloor({0, 1.3f, 0})) << "a floor 1.3 below is another floor";
    EXPECT_EQ(follower->SnapToSeekerGraph({1, 1.2f, 1}).y, 1.2f);

    follower->SetMovementPaused(true);
    // Destination and search are both asked for during the pause, so that nothing but the pause
    // can be what holds the fighter.
    follower->SetDestination({5, 0, 0});
    follower->SearchPath();
    StepSeconds(1);
    EXPECT_EQ(body->GetTransform()->Position().x, -5);
    follower->SetMovementPaused(false);
    // No new destination or search follows the release: the follower has to go on with what it was
    // given while paused.
    StepSeconds(1);
    EXPECT_GT(body->GetTransform()->Position().x, -4.5f);
}

}  // namespace
}  // namespace hollowmere
