/*
 * Checks that scans are gathered and queued instead of run one on top of another. Rescans of the
 * point graph asked for within a frame become one scan after it, and mesh scans wait their turn in
 * the scheduler, where clearing the queue still completes the tasks of those waiting. The other
 * tests read scene slots from a table and make sure that path finding is not left paused.
 */
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Yaml.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "game/navigation/graphs/AStarScanScheduler.h"
#include "game/navigation/graphs/SceneGraphsData.h"
#include "support/game/NavigationSceneTest.h"

namespace hollowmere {
namespace {

class ScanSchedulingTest : public NavigationSceneTest {
protected:
    // Scans leave no counter to read, so they are counted by the start of their log entries.
    int ScansOfTheGDGraph() const {
        return log.Entries().CountIf(
            [](const LogEntry& entry) { return entry.text.starts_with("GDPointGraph: scan"); });
    }
};

TEST_F(ScanSchedulingTest, RescansAskedForInOneFrameComeAsOneAfterIt) {
    AddWaypoint("a", 1, {0, 0, 0}, "temple", {2});
    AddWaypoint("b", 2, {4, 0, 0}, "temple", {1});
    // Scans logged before this point are taken off, so that only those of the three requests
    // count.
    const int before = ScansOfTheGDGraph();
    for (int i = 0; i < 3; ++i) helper->QueueRescanGDPointGraph();
    EXPECT_EQ(ScansOfTheGDGraph(), before);
    StepFrames();
    EXPECT_EQ(ScansOfTheGDGraph(), before + 1);
    EXPECT_EQ(pointGraph->Nodes().Count(), 2);
    EXPECT_FALSE(pathfinder->IsPaused());
}

TEST_F(ScanSchedulingTest, ScansWaitForEachOtherAndAClearedOneLetsItsCallerGo) {
    const Ref<AStarScanScheduler> scheduler = AStarScanScheduler::Instance();
    List<int> progressOfSecond;
    const Task<void> first = scheduler->ScanGraphAsync(mesh);
    const Task<void> second = scheduler->ScanGraphAsync(
        mesh, {Unowned, [&](AStarScanScheduler::Progress progress) { progressOfSecond.Add(progress.stage); }});
    const Task<void> third = scheduler->ScanGraphAsync(mesh);
    EXPECT_FALSE(progressOfSecond.IsEmpty());
    EXPECT_EQ(progressOfSecond.First(), 0) << "waiting";
    // The first scan is running and does not count as queued, which leaves two. The second has
    // already told its caller stage 0 while it waits.
    EXPECT_EQ(scheduler->QueuedCount(), 2);

    // Only the waiting scans are dropped. The running one goes on to its end, which is why the
    // mesh is scanned afterwards.
    scheduler->ClearScanQueue();
    StepFrames(60);
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(second.IsCompleted()) << "a dropped scan does not keep its caller waiting";
    EXPECT_TRUE(third.IsCompleted());
    EXPECT_FALSE(scheduler->IsScanningInProgress());
    EXPECT_TRUE(mesh->IsScanned());
}

TEST(SceneGraphsDataTest, AScenesSlotsMakeItsMask) {
    const Ref<SceneGraphsData> table = Read<Ref<SceneGraphsData>>(ParseYaml(R"(
graphsIdsData:
  - {sceneName: Church, worldId: church, recastGraphs: [{index: 6}, {index: 11}]}
  - {sceneName: Yard, worldId: yard, recastGraphs: [{index: 11}]}
)"));
    // Slots 6 and 11 give 64 + 2048 = 2112. Slot 11 is shared by both scenes, so its bake group
    // lists the two in table order.
    EXPECT_EQ(table->GetRecastGraphMaskByWorldId("church"), 2112u);
    EXPECT_EQ(table->GetRecastGraphIndexesBySceneName("Yard"), List<int>({11}));
    EXPECT_EQ(table->GetBakeGroupsByGraphIndex()[11], List<std::string>({"Church", "Yard"}));
    EXPECT_EQ(table->ConfiguredSceneNames(), List<std::string>({"Church", "Yard"}));
}

// Without a GD point graph nothing would end the pause that a rescan begins.
class GraphHelperWithoutPointGraphTest : public SceneTest {};

TEST_F(GraphHelperWithoutPointGraphTest, ARescanWithoutThePointGraphLeavesPathFindingRunning) {
    // Built on the plain scene fixture, so that the helper finds a pathfinder but no point graph.
    const Ref<Pathfinder> pathfinder = New<SceneObject>("Pathfinder")->AddComponent<Pathfinder>();
    const Ref<GraphHelper> helper = New<SceneObject>("Helper")->AddComponent<GraphHelper>();
    helper->RescanGDPointGraph();
    EXPECT_FALSE(pathfinder->IsPaused());
    helper->QueueRescanGDPointGraph();
    StepFrames();
    EXPECT_FALSE(pathfinder->IsPaused());
}

}  // namespace
}  // namespace hollowmere
