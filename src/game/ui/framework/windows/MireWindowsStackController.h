#pragma once

#include "game/Prelude.h"

namespace MirelightTechnology {

class MireWidgetBase;
class MireWindowBase;

// The open windows, oldest first. Only the top one takes keys.
class MireWindowsStackController {
public:
    static constexpr int WINDOWS_INITIAL_SORTING_ORDER_VALUE = 400;
    static constexpr int SORTING_ORDER_STEP = 15;

    static inline Event<Ref<MireWidgetBase>> OnWindowOpened;
    static inline Event<Ref<MireWidgetBase>> OnWindowClosed;
    static inline Event<> OnAllWindowsClosed;
    static inline Event<Ref<MireWidgetBase>> OnWindowBecameVisibleInStack;
    static inline Event<Ref<MireWidgetBase>> OnWindowBecameHiddenInStack;

    // For the windows themselves.
    static void AddToStack(Ref<MireWindowBase> window);
    static void RemoveFromStack(Ref<MireWidgetBase> window);

    static bool IsWindowOnTop(const Ref<MireWidgetBase>& window);
    static bool IsWindowOpened(const Ref<MireWidgetBase>& window);
    static Ref<MireWidgetBase> ActiveWindow();
    // Oldest first, the active one last.
    static List<Ref<MireWidgetBase>> OpenedWindows();

    static bool HasAnyModalWindowOpened();
    static void UpdateModality();
};

}  // namespace MirelightTechnology
