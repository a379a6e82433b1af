#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// Shows or hides the object of an optional part of a template; a missing part is left alone.
template <class Part>
void SetPartShown(const Part& part, bool shown) {
    if (part) part->GetSceneObject()->SetActive(shown);
}

}  // namespace hollowmere
