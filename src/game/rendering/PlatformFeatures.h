#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// The graphics features of the platform at the chosen tier.
namespace PlatformFeatures {

void ReapplyAll();
bool IsHBAOEnabled();

}  // namespace PlatformFeatures

}  // namespace hollowmere
