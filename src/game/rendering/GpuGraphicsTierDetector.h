/*
 * Declares one free function that takes no input and returns a GraphicsTier.
 */
#pragma once

#include "game/Prelude.h"
#include "game/gameflow/GameSettingsModes.h"

namespace hollowmere {

namespace GpuGraphicsTierDetector {

GraphicsTier DetectDefaultGraphicsTier();

}  // namespace GpuGraphicsTierDetector

}  // namespace hollowmere
