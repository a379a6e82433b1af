#pragma once

#include "engine/reflect/Cloner.h"
#include "game/Prelude.h"

namespace hollowmere {

// What a clip plays: its own copy of the clip's template behaviour, or a new behaviour where the clip has none.
template <class Behaviour>
Ref<Behaviour> PlayableCopyOf(const Ref<Behaviour>& behaviour) {
    return behaviour ? DeepClone(behaviour) : New<Behaviour>();
}

}  // namespace hollowmere
