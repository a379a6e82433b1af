/*
 * Three parameterless functions, each consisting of a single PENDING() expansion.
 */
#include "game/audio/InWorldSfxFilterController.h"

namespace hollowmere::InWorldSfxFilterController {

void Init() { PENDING(); }

void Shutdown() { PENDING(); }

void Reapply() { PENDING(); }

}  // namespace hollowmere::InWorldSfxFilterController
