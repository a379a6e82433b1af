#include "game/streaming/chunks/PlayModeTracker.h"

namespace hollowmere::PlayModeTracker {
namespace {

bool isExitingPlayMode = false;

}  // namespace

bool IsExitingPlayMode() { return isExitingPlayMode; }

void SetIsExitingPlayMode(bool value) { isExitingPlayMode = value; }

}  // namespace hollowmere::PlayModeTracker
