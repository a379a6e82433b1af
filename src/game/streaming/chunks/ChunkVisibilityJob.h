#pragma once

#include <array>
#include <span>

#include "game/streaming/chunks/BurstableBounds.h"
#include "game/streaming/chunks/IChunkableObject.h"

namespace hollowmere {

// Classifies boxes against the six planes of the view, in parallel. Reads only its boxes and planes.
struct ChunkVisibilityJob {
    static constexpr uint8_t OUT_OF_RANGE_STATE = 0;
    static constexpr uint8_t PREWARM_STATE = 1;
    static constexpr uint8_t VISIBLE_STATE = 2;

    std::span<const BurstableBounds> chunkableDataArray;
    std::span<uint8_t> visibilityStateResults;
    float expandFactor = 1;
    float prewarmPlanePadding = 0;
    std::array<BurstablePlane, 6> planes;

    ChunkVisibilityState Classify(int index) const;
    // Waits until every box is done.
    void Run(int batchSize) const;
};

// Tells for each box whether it meets `sourceData`, in parallel.
struct ChunkDataIntersectsJob {
    BurstableBounds sourceData;
    std::span<const BurstableBounds> objectsData;
    std::span<uint8_t> results;  // 1 where the box meets it

    void Run(int batchSize) const;
};

}  // namespace hollowmere
