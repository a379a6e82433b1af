/*
 * Checks the registry of GD points and the point graph built from it: lookups by id, tag, instance
 * id and view, links between points, their lifetime, and which points become nodes. Records are
 * added to the world's registry, and the graph changes only when the helper scans or rescans it.
 * Links are kept as instance ids and resolved to records through the registry, so a link may name
 * a point that does not exist.
 */
#include "engine/scene/SceneObject.h"
#include "game/navigation/graphs/GDPoint.h"
#include "support/game/NavigationSceneTest.h"

namespace hollowmere {
namespace {

class GdPointsTest : public NavigationSceneTest {
protected:
    Ref<GdPointsData> Registry() const { return World()->gdPointsData; }

    Ref<GDPointData> Point(std::string id, int instanceId, Vector3 position, std::string tag = {}) {
        // The first of the two flags is false, which makes this a plain point and not a waypoint,
        // so a scan passes it over. The long road below sets it to true.
        const Ref<GDPointData> point = New<GDPointData>(std::move(id), std::move(tag), instanceId, position,
                                                        Direction::Down, "temple", false, true);
        Registry()->AddScenePoint(point);
        return point;
    }

    // The view has a transit target but no next points, so whatever links its record has beyond
    // that target were set by the test.
    static Ref<GDPoint> PlaceTransitView() {
        const Ref<GDPoint> view = New<SceneObject>("Gate")->AddComponent<GDPoint>();
        view->id = "gate";
        view->isTransitPoint = true;
        view->transitToGdPointId = "hall";
        view->worldIdToTransit = "crypt";
        return view;
    }

    // Keeps the order of the graph's nodes, which the tests compare along with the ids. The cast
    // relies on the graph holding GDPointNode objects.
    List<int> NodeIds() const {
        List<int> ids;
        for (const Ref<PointNode>& node : pointGraph->Nodes()) {
            ids.Add(As<GDPointNode>(node)->GdPointData()->InstanceId());
        }
        return ids;
    }
};

TEST_F(GdPointsTest, PointsAreFoundByIdAndTagInTheOrderTheyCame) {
    const Ref<GDPointData> first = Point("well", 1, {0, 0, 0}, "water");
    const Ref<GDPointData> second = Point("well", 2, {5, 0, 0});
    EXPECT_EQ(Registry()->GetGDPointDataById("well"), first);
    EXPECT_EQ(Registry()->GetGDPointsDataById("well"), List<Ref<GDPointData>>({first, second}));
    EXPECT_EQ(Registry()->GetGDPointDataByCustomTag("water"), first);
    EXPECT_EQ(Registry()->GetGDPointDataByInstanceId(2), second);

    Registry()->RemoveScenePoints({first});
    // With the tag's one point gone, the single lookup gives null and the list lookup an empty
    // list, while the id well passes on to the second point.
    EXPECT_FALSE(Registry()->GetGDPointDataByCustomTag("water"));
    EXPECT_TRUE(Registry()->GetGDPointsDataByCustomTag("water").IsEmpty());
    EXPECT_EQ(Registry()->GetGDPointDataById("well"), second);
}

TEST_F(GdPointsTest, LinksResolveToThePointsThatExistAndATransitAddsItsTarget) {
    const Ref<GDPointData> gate = New<GDPointData>(PlaceTransitView(), "temple", Vector3::ZERO, true);
    const Ref<GDPointData> road = Point("road", 1, {2, 0, 0});
    const Ref<GDPointData> hall = Point("hall", 2, {40, 0, 0});
    gate->SetNextNodeInstanceIds({1, 99});
    Registry()->AddScenePoint(gate);
    // Id 1 resolves to road, 99 resolves to nothing and is skipped, and hall comes last, from the
    // transit target instead of the list.
    EXPECT_EQ(gate->NextPointData(), List<Weak<GDPointData>>({road, hall}));
    EXPECT_EQ(gate->NextNodeInstanceIds(), List<int>({1, 99})) << "a link to nothing is kept";

    // Id 1 is in the list already, and adding it again makes no duplicate.
    gate->AddNextNodeInstanceId(1);
    EXPECT_EQ(gate->NextNodeInstanceIds().Count(), 2);
    gate->RemoveNextNodeInstanceId(1);
    // Removing the link does not touch the transit target, so hall is still there.
    EXPECT_EQ(gate->NextPointData(), List<Weak<GDPointData>>({hall}));
}

TEST_F(GdPointsTest, PointsThatLeadToEachOtherAreFreedOnceTheRegistryLetsGo) {
    Ref<GDPointData> road = Point("road", 1, {0, 0, 0});
    Ref<GDPointData> hall = Point("hall", 2, {4, 0, 0});
    // The two links form a ring. If points owned the points they lead to, neither could ever be
    // freed.
    road->AddNextNodeInstanceId(2);
    hall->AddNextNodeInstanceId(1);
    const Weak<GDPointData> roadLeft = road;
    const Weak<GDPointData> hallLeft = hall;

    Registry()->RemoveScenePoints({road, hall});
    road = nullptr;
    hall = nullptr;
    // The registry and both locals have to let go before this call; the weak handles only watch
    // and keep nothing alive.
    FreeUnreferenced();
    EXPECT_EQ(roadLeft.Get(), nullptr);
    EXPECT_EQ(hallLeft.Get(), nullptr);
}

TEST_F(GdPointsTest, AViewBindsToTheSavedRecordOfItsIdAndItsPlace) {
    const Ref<GDPointData> near = Point("lamp", 1, {0.5f, 0, 0});
    const Ref<GDPointData> here = Point("lamp", 2, {3, 0, 0});
    const Ref<GDPoint> view = New<SceneObject>("Lamp")->AddComponent<GDPoint>();
    view->id = "lamp";
    view->GetTransform()->SetPosition({3, 0, 0});
    EXPECT_EQ(Registry()->GetGDPointDataByView(view), here);
    view->GetTransform()->SetPosition({0, 0, 0});
    // The nearer record is 0.5 away, which is already too far to match by place, so the order of
    // adding decides.
    EXPECT_EQ(Registry()->GetGDPointDataByView(view), near) << "the first of the id when none is that close";

    view->Init(near);
    // The silent change leaves the record disabled without telling the view. The next call sets
    // the same value again and must still switch the view's object off.
    near->SetEnabledStateSilent(false);
    near->SetEnabled(false);
    EXPECT_FALSE(view->GetSceneObject()->IsActiveSelf());
    EXPECT_NE(view->StableInstanceId(), 0);
}

TEST_F(GdPointsTest, OnlyEnabledWaypointsWithLinksAndWhatTheyLinkToAreNodes) {
    AddWaypoint("alone", 1, {0, 0, 0}, "temple");
    AddWaypoint("a", 2, {0.4f, 0, -0.2506f}, "temple", {3, 4});
    AddWaypoint("b", 3, {3.6f, 0, -0.2506f}, "temple", {2});
    const Ref<GDPointData> closed = AddWaypoint("closed", 4, {0, 0, 9}, "temple", {2});
    // The point is closed before the scan, so it gets no node and the link from a to it is
    // dropped.
    closed->SetEnabledStateSilent(false);
    helper->ScanGDPointGraph();

    EXPECT_EQ(NodeIds(), List<int>({2, 3}));
    const Ref<PointNode> a = pointGraph->Nodes()[0];
    // Node positions are whole thousandths, rounded to the nearest: 0.4 becomes 400 and -0.2506
    // becomes -251.
    EXPECT_EQ(a->position, Vector3Int(400, 0, -251));
    ASSERT_EQ(a->Connections().Count(), 1) << "no link into the closed point";
    // The distance is 3.6 - 0.4 = 3.2, and costs are rounded up to whole units.
    EXPECT_EQ(a->Connections()[0].cost, 4) << "3.2 units cost 4";
    EXPECT_EQ(pointGraph->Nodes()[1]->Connections().Count(), 1);

    // A silent change does not renew the graph, so a rescan is asked for. Point a keeps its node
    // because it still has links, though none of them leads to an open point.
    World()->gdPointsData->GetGDPointDataById("b")->SetEnabledStateSilent(false);
    helper->RescanGDPointGraph();
    EXPECT_EQ(NodeIds(), List<int>({2})) << "linked to closed points only";
    EXPECT_TRUE(pointGraph->Nodes()[0]->Connections().IsEmpty());
    EXPECT_FALSE(pathfinder->IsPaused());
}

TEST_F(GdPointsTest, AVeryLongRoadOfWaypointsIsBuiltWhole) {
    // A build that called itself once for each link would go 50000 calls deep here and could run
    // out of stack.
    constexpr int LENGTH = 50000;
    List<Ref<GDPointData>> road;
    for (int i = 1; i <= LENGTH; ++i) {
        road.Add(New<GDPointData>("road", "", i, Vector3(static_cast<float>(i), 0, 0), Direction::Down, "temple", true,
                                  true));
        // The last point links back to the first, so the road is a ring and the build also has to
        // stop at points it has already seen.
        road.Last()->SetNextNodeInstanceIds({i == LENGTH ? 1 : i + 1});
    }
    Registry()->AddScenePoints(road);
    helper->ScanGDPointGraph();
    EXPECT_EQ(pointGraph->Nodes().Count(), LENGTH);
}

TEST_F(GdPointsTest, AWorldWithoutWaypointsHasAnEmptyGraph) {
    Point("lamp", 1, {0, 0, 0});
    helper->ScanGDPointGraph();
    EXPECT_TRUE(pointGraph->Nodes().IsEmpty());
}

}  // namespace
}  // namespace hollowmere
