/*
 * Defines BugReporter::TryOpen, whose whole body is the PENDING macro.
 */
#include "engine/reflect/Reflect.h"
#include "game/Prelude.h"
#include "game/diagnostics/bugreport/BugReporter.h"

namespace hollowmere {

void BugReporter::TryOpen() { PENDING(); }

}  // namespace hollowmere
