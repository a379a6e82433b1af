/*
 * Times path searches, a live cut and full rescans on small made-up ground. Each mesh benchmark
 * builds and scans its own Zone before the timed loop. The two path benchmarks take the same start
 * and goals, one calling Detour directly and the other going through Pathfinder, so comparing them
 * shows what the engine's own layer adds.
 */
#include <benchmark/benchmark.h>

#include "engine/navigation/GridGraph.h"
#include "engine/navigation/NavMeshCut.h"
#include "engine/navigation/Pathfinder.h"
#include "engine/navigation/detail/TiledMesh.h"

namespace engine {
namespace {

// A zone of 50 by 50 with a hundred sheds in it.
struct Zone {
    Zone() {
        pathfinder->AddGraph(graph, 1);
        graph->bounds = Bounds(Vector3::ZERO, {50, 1, 50});
        graph->extraBoxes = {{.size = {50, 0.1f, 50}}};
        for (int shed = 0; shed < 100; ++shed) {
            // Rows of ten, 4.5 apart, nudged by the remainders: shed 47 lies at x = 7 * 4.5 - 21 +
            // 2 * 0.4 = 11.3 and z = 4 * 4.5 - 21 + 5 * 0.2 = -2. The division shed / 10 must stay
            // in whole numbers to give the row.
            const Vector3 center(shed % 10 * 4.5f - 21 + shed % 3 * 0.4f, 0, shed / 10 * 4.5f - 21 + shed % 7 * 0.2f);
            graph->extraBoxes.Add({.center = center, .size = {2, 1, 1.5f}, .walkable = false});
        }
        graph->Scan();
    }
    ~Zone() { DestroyNow(object); }

    // Declared in this order because the initializer of pathfinder uses object.
    Ref<SceneObject> object = New<SceneObject>();
    Ref<Pathfinder> pathfinder = object->AddComponent<Pathfinder>();
    Ref<NavMeshGraph> graph = New<NavMeshGraph>();
};

// The argument of the path benchmarks is how far to go along x.
constexpr Vector3 START{-23.5f, 0.05f, -18.5f};
// 12 leads to (-11.5, 0.05, -8.9) and 46 to (22.5, 0.05, 18.3); beyond 48.5 the goal would leave
// the zone.
Vector3 GoalOf(const benchmark::State& state) { return START + Vector3(1, 0, 0.8f) * state.range(); }

void BareDetourPath(benchmark::State& state) {
    constexpr int CAPACITY = 512;
    const Zone zone;
    const dtNavMeshQuery& query = zone.graph->Mesh()->Query();
    const dtQueryFilter filter;
    const Vector3 goal = GoalOf(state);
    const Vector3 reach(2, 2, 2);
    std::array<dtPolyRef, CAPACITY> route;
    std::array<Vector3, CAPACITY> corners;
    for (auto _ : state) {
        dtPolyRef first = 0;
        dtPolyRef last = 0;
        Vector3 from;
        Vector3 to;
        int polygonCount = 0;
        int cornerCount = 0;
        query.findNearestPoly(&START.x, &reach.x, &filter, &first, &from.x);
        query.findNearestPoly(&goal.x, &reach.x, &filter, &last, &to.x);
        query.findPath(first, last, &from.x, &to.x, &filter, route.data(), &polygonCount, CAPACITY);
        // Detour writes the corners as a flat run of floats, so this relies on Vector3 being three
        // packed floats.
        query.findStraightPath(&from.x, &to.x, route.data(), polygonCount, &corners[0].x, nullptr, nullptr,
                               &cornerCount, CAPACITY);
    }
}
BENCHMARK(BareDetourPath)->Arg(12)->Arg(46)->Unit(benchmark::kMicrosecond);

void PathRequestOnAMesh(benchmark::State& state) {
    const Zone zone;
    for (auto _ : state) {
        zone.pathfinder->FindPathNow({START, GoalOf(state)});
        FreeUnreferenced();
    }
}
BENCHMARK(PathRequestOnAMesh)->Arg(12)->Arg(46)->Unit(benchmark::kMicrosecond);

// The cut lies where four tiles meet.
void CutGoesLive(benchmark::State& state) {
    const Zone zone;
    const Ref<NavMeshCut> cut = zone.object->AddComponent<NavMeshCut>();
    cut->center = {-1, 0, -1};
    cut->rectangleSize = {2, 2};
    for (auto _ : state) {
        // Flips on every pass, so the figure averages putting the cut in and taking it out.
        cut->SetEnabled(!cut->IsEnabled());
        zone.pathfinder->Update();
    }
}
BENCHMARK(CutGoesLive)->Unit(benchmark::kMillisecond);

void ZoneScan(benchmark::State& state) {
    const Zone zone;
    for (auto _ : state) zone.graph->Scan();
}
// Process CPU time counts the work of all threads, while real time decides how long to run.
BENCHMARK(ZoneScan)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void GridScan(benchmark::State& state) {
    const Ref<GridGraph> grid = New<GridGraph>();
    grid->extraBoxes = {{.size = {50, 0.1f, 50}}, {.size = {2, 1, 1.5f}, .walkable = false}};
    for (auto _ : state) {
        grid->Scan();
        benchmark::DoNotOptimize(grid->CountWalkableNodes());
    }
}
BENCHMARK(GridScan)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
