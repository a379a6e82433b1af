#pragma once

#include "game/ui/framework/windows/MireUI.h"

namespace hollowmere {

// The fight's own windows and the HUD, when this game has them: a fight also runs without a screen.
template <class T>
Ref<T> FindFightInterface() {
    return MireUI::Has<T>() ? MireUI::Get<T>() : nullptr;
}

}  // namespace hollowmere
