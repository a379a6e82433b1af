/*
 * Answers from one file-local flag, false at start, whether play is being left.
 */
#include "game/streaming/chunks/PlayModeTracker.h"

namespace hollowmere::PlayModeTracker {
namespace {

bool isExitingPlayMode = false;

}  // namespace

bool IsExitingPlayMode() { return isExitingPlayMode; }

}  // namespace hollowmere::PlayModeTracker
