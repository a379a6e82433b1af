#pragma once

#include "engine/tasks/Task.h"
#include "game/Prelude.h"

namespace hollowmere {

// When the scripts' assets are loaded.
namespace FlowScriptAssetLoadPolicy {

bool UsesBackgroundPreload();
Task<> PreloadAsync();
float PreloadProgress();

}  // namespace FlowScriptAssetLoadPolicy

}  // namespace hollowmere
