#pragma once

#include "game/Prelude.h"

namespace hollowmere {

enum class MidpointRounding { ToEven = 0, AwayFromZero = 1 };

}  // namespace hollowmere

// The size of a screen pixel along each world axis under the tilted camera, and snapping to that grid. Forms without
// a midpoint rule take halves to even.
namespace hollowmere::VisualConsts {

inline constexpr int GRAPHICAL_PIXEL_SIZE = 2;              // screen pixels per art pixel
inline constexpr float CAMERA_ANGLE = 0.6435011029243469f;  // radians; its tangent is Y_TO_Z
inline constexpr float Y_TO_Z = 0.75f;
inline constexpr float Y_SCALE = 1.6666669845581055f;
inline constexpr float Z_SCALE = 1.25f;
inline constexpr float X_STEP = 0.01f;
inline constexpr float Y_STEP = X_STEP * Y_SCALE;
inline constexpr float Z_STEP = 0.0125f;
inline constexpr Vector3 XYZ_STEP{X_STEP, Y_STEP, Z_STEP};
inline constexpr Vector3 XYZ_STEP_INV{1 / X_STEP, 1 / Y_STEP, 1 / Z_STEP};
inline constexpr int GRID_SIZE = 48;
inline constexpr int Y_TERRAIN_GRID_SIZE = 36;
inline constexpr float BOUNDS_EPSILON = 0.001f;

inline constexpr float LAYER_Y_MICRO_OFFSET = 0.0001f;
inline constexpr float FIGHT_DECAL_LAYER_Y_OFFSET = 0.002f;
inline constexpr int FIGHT_BLOOD_LAYER_MIN = 12;
inline constexpr int FIGHT_BLOOD_LAYER_MAX = 39;
inline constexpr int FIGHT_GUTS_LAYER_MIN = 40;
inline constexpr int FIGHT_GUTS_LAYER_MAX = 69;
inline constexpr int FIGHT_GORE_LAYER_MIN = 70;
inline constexpr int FIGHT_GORE_LAYER_MAX = 99;

// These lift a point and shift its depth to match.
Vector3 GetLayerOffset(int layer);
Vector3 GetFightDecalLayerOffset(int layer);
Vector3 ProjectGroundPointToElevation(Vector3 groundPoint, float elevationY);
Vector3 ProjectElevationPointToGround(Vector3 elevatedPoint, float groundY);

// Moves the point onto the build grid that is laid through the reference point.
Vector3 SnapGroundPointToReferenceGridPhase(Vector3 groundPoint, Vector3 refGroundPoint, float groundY);

Vector3 GetRoundedPosXZ(Vector3 pos, int pixelSize = GRAPHICAL_PIXEL_SIZE, int step = 1);
Vector3 GetRoundedPosXZ(Vector3 pos, Vector2Int step);
Vector3 GetRoundedPosXZMPRounding(Vector3 pos, int pixelSize = GRAPHICAL_PIXEL_SIZE, int step = 1,
                                  MidpointRounding midpointRounding = MidpointRounding::AwayFromZero);
Vector3 GetRoundedPosY(Vector3 pos, int step = 1, int pixelSize = GRAPHICAL_PIXEL_SIZE);
Vector3 GetRoundedPosYMPRounding(Vector3 pos, int step = 1, int pixelSize = GRAPHICAL_PIXEL_SIZE,
                                 MidpointRounding midpointRounding = MidpointRounding::AwayFromZero);
Vector3 GetRoundedPosXYZ(Vector3 pos, int pixelSize = GRAPHICAL_PIXEL_SIZE, int step = 1);
Vector3 GetRoundedPosXYZMPRounding(Vector3 pos, int pixelSize = GRAPHICAL_PIXEL_SIZE, int step = 1,
                                   MidpointRounding midpointRounding = MidpointRounding::AwayFromZero);
Vector3 GetRoundedPosXYZCustomStepY(Vector3 pos, int pixelSize = GRAPHICAL_PIXEL_SIZE, int stepXZ = 1, int stepY = 1);
Vector3 GetRoundedPosXYZCustomStepY(Vector3 pos, Vector2Int stepXZ, int stepY = 1);

// The box on the grid that encloses the footprint of the given one.
Bounds GetGreaterRoundedBoundsXZ(const Bounds& bounds, int step = 1);
Bounds GetGreaterRoundedBoundsXZ(const Bounds& bounds, Vector2Int step);

}  // namespace hollowmere::VisualConsts
