#include "game/streaming/chunks/ChunkVisibilityJob.h"

#include "engine/tasks/ParallelFor.h"

namespace hollowmere {
namespace {

// The corner of the box farthest along the normal decides: if even that one lies behind the plane, all of it does.
bool IsInsidePlane(const BurstablePlane& plane, Vector3 min, Vector3 max, float padding) {
    const Vector3 corner{plane.normal.x > 0 ? max.x : min.x, plane.normal.y > 0 ? max.y : min.y,
                         plane.normal.z > 0 ? max.z : min.z};
    return plane.GetDistanceToPoint(corner) > -padding;
}

bool IsInsideAllPlanes(std::span<const BurstablePlane, 6> planes, Vector3 min, Vector3 max, float padding) {
    for (const BurstablePlane& plane : planes) {
        if (!IsInsidePlane(plane, min, max, padding)) return false;
    }
    return true;
}

// Testing a box takes a few nanoseconds: waking a thread is worth it only for thousands of them, so the batches of
// a job are handed out in runs of at least this many elements.
constexpr int MIN_ELEMENTS_PER_THREAD = 4096;

int ElementsPerThread(int batchSize) { return std::max(batchSize, MIN_ELEMENTS_PER_THREAD); }

}  // namespace

ChunkVisibilityState ChunkVisibilityJob::Classify(int index) const {
    const BurstableBounds& box = chunkableDataArray[index];
    Vector3 min = box.Min();
    Vector3 max = box.Max();
    // Widened on the ground only, so that what stands at the edge of the view is caught a little early.
    if (expandFactor > 1) {
        const float dx = (expandFactor - 1) * (max.x - min.x) * 0.5f;
        const float dz = (expandFactor - 1) * (max.z - min.z) * 0.5f;
        min.x -= dx;
        max.x += dx;
        min.z -= dz;
        max.z += dz;
    }
    if (IsInsideAllPlanes(planes, min, max, 0)) return ChunkVisibilityState::Visible;
    if (IsInsideAllPlanes(planes, min, max, prewarmPlanePadding)) return ChunkVisibilityState::Prewarm;
    return ChunkVisibilityState::OutOfRange;
}

void ChunkVisibilityJob::Run(int batchSize) const {
    const int count = static_cast<int>(chunkableDataArray.size());
    ParallelFor(count, ElementsPerThread(batchSize), [this](int begin, int end) {
        for (int i = begin; i < end; ++i) visibilityStateResults[i] = static_cast<uint8_t>(Classify(i));
    });
}

void ChunkDataIntersectsJob::Run(int batchSize) const {
    const int count = static_cast<int>(objectsData.size());
    ParallelFor(count, ElementsPerThread(batchSize), [this](int begin, int end) {
        for (int i = begin; i < end; ++i) results[i] = sourceData.Intersects(objectsData[i]) ? 1 : 0;
    });
}

}  // namespace hollowmere
