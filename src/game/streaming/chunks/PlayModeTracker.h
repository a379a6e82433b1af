#pragma once

namespace hollowmere {

// Set by developer tools while play is being torn down, so that streaming ignores the views that go with it.
namespace PlayModeTracker {

bool IsExitingPlayMode();

}  // namespace PlayModeTracker

}  // namespace hollowmere
