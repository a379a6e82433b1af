#pragma once

#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace hollowmere {

// The fight's own windows and the HUD, when this game has them: a fight also runs without a screen. A window that
// has not been shown yet is loaded.
template <class T>
Ref<T> FindFightInterface() {
    if (MireUI::Has<T>()) return MireUI::Get<T>();
    if constexpr (std::is_base_of_v<MireWidgetBase, T>) {
        if (MireUI::CanLoadWindows()) return MireUI::GetWindow<T>();
    }
    return nullptr;
}

}  // namespace hollowmere
