#pragma once

#include <functional>

namespace engine {

// Calls body(begin, end) for ranges that together cover 0..count, on all cores, and returns when all are done.
// `batchSize` is about the least work worth a thread. The body must not touch objects or handles.
void ParallelFor(int count, int batchSize, const std::function<void(int begin, int end)>& body);

}  // namespace engine
