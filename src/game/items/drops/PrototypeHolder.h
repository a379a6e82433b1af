#pragma once

#include "game/Prelude.h"

namespace engine {
class Transform;
}

namespace hollowmere {

// An inactive object, kept across scene loads, under which the templates of pools lie without coming to life. Made
// on first use under the name and remembered in `holder`.
Ref<Transform> EnsurePrototypeHolder(Weak<Transform>& holder, std::string_view name);

}  // namespace hollowmere
