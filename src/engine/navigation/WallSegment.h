#pragma once

namespace engine {

// A stretch of a navigation mesh's outline.
struct WallSegment {
    Vector3 start;
    Vector3 end;

    // Seen from above.
    Vector2 ClosestPointTo(Vector2 point) const;
};

}  // namespace engine
