#pragma once

#include "game/Prelude.h"
#include "game/gameflow/GameSettingsModes.h"

namespace hollowmere {

// Picks the first graphics tier of a desktop by comparing its card with a reference card.
namespace GpuGraphicsTierDetector {

inline constexpr const char* LOG_PREFIX = "[GpuGraphicsTierDetector]";
inline constexpr const char* HIGH_REFERENCE_GPU_NAME = "GeForce RTX 3060";
inline constexpr float MEDIUM_TIER_FRACTION = 0.5f;
inline constexpr float LOW_TIER_FRACTION = 0.3f;

GraphicsTier DetectDefaultGraphicsTier();
GraphicsTier ResolveTier(int points, int referencePoints);

}  // namespace GpuGraphicsTierDetector

}  // namespace hollowmere
