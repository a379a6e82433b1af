/*
 * Gives navigation tests a pathfinder with one mesh graph, and short ways to lay out the ground,
 * cut it and ask for paths. SetUp creates both but scans nothing, so a test can first change
 * settings or add graphs. Where the mesh is to answer, ScanFloorWith has to come before FindPath,
 * and CutBox then changes ground that is already scanned.
 */
#pragma once

#include "engine/navigation/GraphUpdateBox.h"
#include "engine/navigation/NavMeshCut.h"
#include "engine/navigation/NavMeshGraph.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/Pathfinder.h"
#include "support/SceneTest.h"

namespace engine {

// A pathfinder with a mesh over a level floor of 20 by 20 round the origin.
class NavigationTest : public SceneTest {
protected:
    static constexpr int MESH_SLOT = 8;
    static constexpr Vector3 WEST{-6, 0, 0};
    static constexpr Vector3 EAST{6, 0, 0};
    // The centre lies half a thickness below zero, so the top of the floor is at y = 0 (-0.05 +
    // 0.1 / 2), the height of WEST and EAST.
    static constexpr ScanBox FLOOR{.center = {0, -0.05f, 0}, .size = {20, 0.1f, 20}};

    void SetUp() override {
        pathfinder = Place<Pathfinder>({});
        mesh = AddGraph<NavMeshGraph>(MESH_SLOT);
        mesh->bounds = Bounds(Vector3::ZERO, {20, 8, 20});
    }

    void Navigate() override { Navigation::Update(Time::DeltaTime()); }

    template <class T>
    Ref<T> AddGraph(int slot) {
        Ref<T> graph = New<T>();
        pathfinder->AddGraph(graph, slot);
        return graph;
    }

    template <class T>
    static Ref<T> Place(Vector3 position) {
        const Ref<SceneObject> object = New<SceneObject>();
        object->GetTransform()->SetPosition(position);
        return object->AddComponent<T>();
    }

    static ScanBox Hole(Vector3 center, Vector3 size) { return {.center = center, .size = size, .walkable = false}; }

    void ScanFloorWith(List<ScanBox> boxes = {}) {
        // Replaces the boxes of an earlier call instead of adding to them.
        mesh->extraBoxes = std::move(boxes);
        mesh->extraBoxes.Add(FLOOR);
        mesh->Scan();
    }

    static Ref<NavMeshCut> CutBox(Vector3 center, Vector2 size) {
        Ref<NavMeshCut> cut = Place<NavMeshCut>(center);
        cut->rectangleSize = size;
        cut->height = 0.1f;
        cut->ForceUpdate();
        return cut;
    }

    Ref<NavPath> FindPath(Vector3 start = WEST, Vector3 end = EAST) const {
        return pathfinder->FindPathNow({start, end});
    }

    // How near the path comes to the box, seen from above.
    static float Clearance(const Ref<NavPath>& path, const Bounds& box) {
        // Stays infinite for a path of fewer than two points, which has no leg to sample.
        float nearest = Math::INFINITE;
        for (int leg = 1; leg < path->points.Count(); ++leg) {
            for (float along = 0; along <= 1; along += 0.005f) {
                const Vector3 point = Vector3::Lerp(path->points[leg - 1], path->points[leg], along);
                // The point is moved to the height of the box's centre, so that only the distance
                // sideways counts.
                nearest = Math::Min(nearest, Math::Sqrt(box.SqrDistance(point.WithY(box.center.y))));
            }
        }
        return nearest;
    }

    Ref<Pathfinder> pathfinder;
    Ref<NavMeshGraph> mesh;
};

}  // namespace engine
