#pragma once

#include "game/Prelude.h"

// The geometry of sound zones: open lines and closed polygons through a list of points.
namespace hollowmere::SoundShape {

using Points = List<Vector3>;

Vector3 NearestOnSegment(Vector3 start, Vector3 end, Vector3 listener);

// A line has two points or more.
// Looks only at the segments that meet at the point nearest to the listener.
Vector3 NearestOnLineByCorner(const Points& line, Vector3 listener);
// The last point for a distance beyond the line's end.
Vector3 PositionAtDistance(const Points& line, float distance);
float Length(const Points& line);

// Distances along a line.
struct LinePlaces {
    float nearest = 0;
    // Between the two nearest segments, so that a source does not jump across the inside of a bend.
    float weighted = 0;
};
LinePlaces FindPlacesOnLine(const Points& line, Vector3 listener, float minDistance);

// A polygon has three points or more. Heights play no part in being inside.
bool IsInsidePolygon(const Points& polygon, Vector3 point);
Vector3 NearestOnBoundary(const Points& polygon, Vector3 listener);

}  // namespace hollowmere::SoundShape
