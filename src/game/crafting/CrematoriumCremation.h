#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class WgoData;

namespace CrematoriumCremation {

// Detaches the cremated zombie and drops its collar.
void FinishZombieCremation(const Ref<WgoData>& station);

}  // namespace CrematoriumCremation

}  // namespace hollowmere
