/*
 * Splits a range of indices among TBB's threads, or runs it whole on the caller when one batch
 * covers it.
 */
#include "engine/tasks/ParallelFor.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <algorithm>

namespace engine {

void ParallelFor(int count, int batchSize, const std::function<void(int begin, int end)>& body) {
    if (count <= 0) return;
    if (count <= batchSize) return body(0, count);
    // A blocked_range needs a grain of at least 1, so a batchSize of 0 becomes 1.
    tbb::parallel_for(tbb::blocked_range<int>(0, count, std::max(batchSize, 1)),
                      [&](const tbb::blocked_range<int>& range) { body(range.begin(), range.end()); });
}

}  // namespace engine
