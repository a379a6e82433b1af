#pragma once

#include "game/Prelude.h"

namespace hollowmere {

namespace ModLoaderDetection {

void LogAfterVersion();

}  // namespace ModLoaderDetection

}  // namespace hollowmere
