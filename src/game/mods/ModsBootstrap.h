#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// Drives mod support.
namespace ModsBootstrap {

void EnsureOnStartup();
void Tick();

}  // namespace ModsBootstrap

}  // namespace hollowmere
