#pragma once

#include <cstdint>

namespace hollowmere {

// What happens to the pooled views of paths that no loaded scene uses any more.
enum class ScenePoolTrimPolicy : int32_t {
    Aggressive,  // destroy every idle copy, then unload the templates that nothing borrows
    Balanced,    // keep the configured number of idle copies and the template
};

}  // namespace hollowmere
