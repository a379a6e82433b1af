#pragma once

#include <cstdint>

namespace hollowmere {

// Grows whenever a world object moves, gets another record or another set of dock points, so that what was worked
// out from where the objects stand can tell that it is old.
class WgoGeometryRevision {
public:
    static std::uint64_t Current() { return current; }
    static void Advance() { ++current; }

private:
    static inline std::uint64_t current = 0;
};

}  // namespace hollowmere
