/*
 * Snaps world positions to the grid of art pixels and moves points between heights so that they
 * keep their place on the screen. The rounding functions take the cell size of an axis from
 * GridStep, and Snap divides by it, rounds and multiplies back. The XYZ forms chain the XZ and Y
 * forms. The height functions share one rule: a unit gained in Y costs Y_TO_Z units of Z.
 */
#include "game/definitions/VisualConsts.h"

#include "game/building/BuildConsts.h"

namespace hollowmere::VisualConsts {
namespace {

// The addition is in single precision on purpose: positions in content and saves were snapped this way.
float RoundHalfToEven(float quotient) {
    // Exact halves go to Math::Round, so 2.5 gives 2 and 3.5 gives 4. The rest add 0.5 in float,
    // where 0.49999997 + 0.5 already comes to 1, so that quotient gives 1; std::round would give
    // 0.
    const bool isHalfway = std::abs(quotient - std::trunc(quotient)) == 0.5f;
    if (isHalfway) return Math::Round(quotient);
    return quotient >= 0 ? std::floor(quotient + 0.5f) : std::ceil(quotient - 0.5f);
}

float Snap(float value, float step) { return step * RoundHalfToEven(value / step); }

// A quotient of 2.5 becomes 2 under ToEven and 3 under AwayFromZero. The step must not be zero, or
// the result is not a number.
float Snap(float value, float step, MidpointRounding rule) {
    const float quotient = value / step;
    return step * (rule == MidpointRounding::ToEven ? Math::Round(quotient) : std::round(quotient));
}

float GridStep(int pixelSize, float axisStep, int step) {
    return static_cast<float>(pixelSize) * axisStep * static_cast<float>(step);
}

// Layer 10 at 0.002 a layer rises by 0.02 and moves by -0.015 in Z.
Vector3 Lift(int layer, float heightPerLayer) {
    const float height = static_cast<float>(layer) * heightPerLayer;
    return {0, height, -height * Y_TO_Z};
}

}  // namespace

Vector3 GetLayerOffset(int layer) { return Lift(layer, LAYER_Y_MICRO_OFFSET); }

Vector3 GetFightDecalLayerOffset(int layer) { return Lift(layer, FIGHT_DECAL_LAYER_Y_OFFSET); }

Vector3 ProjectGroundPointToElevation(Vector3 groundPoint, float elevationY) {
    return {groundPoint.x, elevationY, groundPoint.z - (elevationY - groundPoint.y) * Y_TO_Z};
}

// Undoes ProjectGroundPointToElevation: z 5 raised from 0 to 2 becomes 3.5, and lowering it to 0
// adds the 1.5 back.
Vector3 ProjectElevationPointToGround(Vector3 elevatedPoint, float groundY) {
    return {elevatedPoint.x, groundY, elevatedPoint.z + (elevatedPoint.y - groundY) * Y_TO_Z};
}

Vector3 SnapGroundPointToReferenceGridPhase(Vector3 groundPoint, Vector3 refGroundPoint, float groundY) {
    const Vector2 cell = BuildConsts::BUILD_GRID_SIZE_WORLD_UNIT;
    // Rounding the offset, not the position, keeps the phase of the reference: with a cell of 1, a
    // reference at 0.3 and a point at 2, the offset 1.7 snaps to 2 and the result is 2.3.
    const Vector3 offset = groundPoint - refGroundPoint;
    return refGroundPoint + Vector3(Snap(offset.x, cell.x), groundY, Snap(offset.z, cell.y));
}

Vector3 GetRoundedPosXZ(Vector3 pos, int pixelSize, int step) {
    return {Snap(pos.x, GridStep(pixelSize, X_STEP, step)), pos.y, Snap(pos.z, GridStep(pixelSize, Z_STEP, step))};
}

Vector3 GetRoundedPosXZ(Vector3 pos, Vector2Int step) {
    return {Snap(pos.x, GridStep(GRAPHICAL_PIXEL_SIZE, X_STEP, step.x)), pos.y,
            Snap(pos.z, GridStep(GRAPHICAL_PIXEL_SIZE, Z_STEP, step.y))};
}

Vector3 GetRoundedPosXZMPRounding(Vector3 pos, int pixelSize, int step, MidpointRounding midpointRounding) {
    return {Snap(pos.x, GridStep(pixelSize, X_STEP, step), midpointRounding), pos.y,
            Snap(pos.z, GridStep(pixelSize, Z_STEP, step), midpointRounding)};
}

Vector3 GetRoundedPosY(Vector3 pos, int step, int pixelSize) {
    return pos.WithY(Snap(pos.y, GridStep(pixelSize, Y_STEP, step)));
}

Vector3 GetRoundedPosYMPRounding(Vector3 pos, int step, int pixelSize, MidpointRounding midpointRounding) {
    return pos.WithY(Snap(pos.y, GridStep(pixelSize, Y_STEP, step), midpointRounding));
}

Vector3 GetRoundedPosXYZ(Vector3 pos, int pixelSize, int step) {
    return GetRoundedPosXYZCustomStepY(pos, pixelSize, step, step);
}

Vector3 GetRoundedPosXYZMPRounding(Vector3 pos, int pixelSize, int step, MidpointRounding midpointRounding) {
    const Vector3 onGround = GetRoundedPosXZMPRounding(pos, pixelSize, step, midpointRounding);
    // The Y form takes step before pixelSize, the reverse of the XZ form. Both are ints, so a swap
    // would still compile.
    return GetRoundedPosYMPRounding(onGround, step, pixelSize, midpointRounding);
}

Vector3 GetRoundedPosXYZCustomStepY(Vector3 pos, int pixelSize, int stepXZ, int stepY) {
    return GetRoundedPosY(GetRoundedPosXZ(pos, pixelSize, stepXZ), stepY, pixelSize);
}

Vector3 GetRoundedPosXYZCustomStepY(Vector3 pos, Vector2Int stepXZ, int stepY) {
    return GetRoundedPosY(GetRoundedPosXZ(pos, stepXZ), stepY);
}

Bounds GetGreaterRoundedBoundsXZ(const Bounds& bounds, int step) {
    return GetGreaterRoundedBoundsXZ(bounds, Vector2Int(step, step));
}

Bounds GetGreaterRoundedBoundsXZ(const Bounds& bounds, Vector2Int step) {
    const float cellX = GridStep(GRAPHICAL_PIXEL_SIZE, X_STEP, step.x);
    const float cellZ = GridStep(GRAPHICAL_PIXEL_SIZE, Z_STEP, step.y);
    Vector3 min = GetRoundedPosXZ(bounds.Min(), step);
    Vector3 max = GetRoundedPosXZ(bounds.Max(), step);

    // Rounding to the nearest line can move an edge inwards; such an edge goes out by one cell.
    // With cells of 0.02, a min of 0.031 rounds to 0.04 and steps back to 0.02. The epsilon keeps
    // float error from adding a cell to a box that already lies on the grid.
    if (min.x - bounds.Min().x > BOUNDS_EPSILON) min.x -= cellX;
    if (min.z - bounds.Min().z > BOUNDS_EPSILON) min.z -= cellZ;
    if (max.x - bounds.Max().x < -BOUNDS_EPSILON) max.x += cellX;
    if (max.z - bounds.Max().z < -BOUNDS_EPSILON) max.z += cellZ;
    return Bounds::FromMinMax(min, max);
}

}  // namespace hollowmere::VisualConsts
