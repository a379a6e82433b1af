/*
 * Holds the parts of List that need no element type: the index error and a merge sort that orders
 * indices through a callback.
 */
#include "engine/core/List.h"

#include <numeric>
#include <string>

#include "engine/core/Exception.h"

namespace engine::detail {

void ThrowBadIndex(int index, int count) {
    throw ArgumentOutOfRangeException("Index " + std::to_string(index) + " is outside a collection of " +
                                      std::to_string(count) + ".");
}

std::vector<int> SortedOrder(int count, bool (*comesBefore)(void* context, int a, int b), void* context) {
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::vector<int> merged(count);
    const auto less = [&](int a, int b) { return comesBefore(context, a, b); };

    // Merges neighbouring runs of 1, 2, 4 and so on; five entries take three passes. On a tie
    // std::merge takes from the left run, which keeps the sort stable.
    for (int runLength = 1; runLength < count; runLength *= 2) {
        for (int start = 0; start < count; start += 2 * runLength) {
            const auto middle = order.begin() + std::min(start + runLength, count);
            const auto end = order.begin() + std::min(start + 2 * runLength, count);
            std::merge(order.begin() + start, middle, middle, end, merged.begin() + start, less);
        }
        order.swap(merged);
    }
    return order;
}

}  // namespace engine::detail
