/*
 * Keeps the open windows in order of opening and tells listeners which one is shown on top. The
 * state is shared by all callers and holds weak references, so the stack keeps no window alive.
 * Opening announces the former top as hidden and places the new window above it; closing makes the
 * last remaining window active again.
 */
#include "game/ui/framework/windows/MireWindowsStackController.h"

#include "engine/ui/Canvas.h"
#include "game/ui/framework/windows/MireWindow.h"

namespace MirelightTechnology {

namespace {

List<Weak<MireWidgetBase>> openedWindowsStack;
OrderedMap<Weak<MireWidgetBase>, bool> windowsWithModalStatus;
Weak<MireWidgetBase> activeWindow;
int activeWindowSorting = MireWindowsStackController::WINDOWS_INITIAL_SORTING_ORDER_VALUE;
bool hasAnyModalWindowOpened = false;

// A window that was destroyed while open, as every one is when the game quits, closed without leaving the stack.
void ForgetDestroyedWindows() {
    openedWindowsStack.RemoveAll([](const Weak<MireWidgetBase>& window) { return !window; });
    windowsWithModalStatus.RemoveAll([](const Weak<MireWidgetBase>& window, bool) { return !window; });
}

}  // namespace

void MireWindowsStackController::AddToStack(Ref<MireWindowBase> window) {
    // Comes first, or a destroyed window at the end would be announced as hidden and would count
    // when the new one is tested for being alone.
    ForgetDestroyedWindows();
    if (!openedWindowsStack.IsEmpty()) OnWindowBecameHiddenInStack(openedWindowsStack.Last());
    openedWindowsStack.Add(window);
    // Modality is read once, on opening; a later change in the window does not reach the map.
    windowsWithModalStatus.TryAdd(window, window->IsModalWindow());
    UpdateModality();
    activeWindow = window;

    // Set before the events, so that a window opened by a listener is drawn over this one.
    const bool isAlone = openedWindowsStack.Count() == 1;
    // Closing does not lower the value: after 400, 415 and 430, closing the last and opening
    // another gives 445. A window that opens alone starts again at 400.
    activeWindowSorting = isAlone ? WINDOWS_INITIAL_SORTING_ORDER_VALUE : activeWindowSorting + SORTING_ORDER_STEP;
    window->GetCanvas()->SetSortingOrder(activeWindowSorting);

    OnWindowOpened(window);
    // A listener of OnWindowOpened may have opened another window, which has already announced
    // this one as hidden.
    if (IsWindowOnTop(window)) OnWindowBecameVisibleInStack(window);
}

void MireWindowsStackController::RemoveFromStack(Ref<MireWidgetBase> window) {
    if (!openedWindowsStack.Remove(window)) return;
    windowsWithModalStatus.Remove(window);
    ForgetDestroyedWindows();
    UpdateModality();
    OnWindowClosed(window);

    // Read after OnWindowClosed, so that a window opened by one of its listeners is counted.
    activeWindow = openedWindowsStack.LastOrDefault();
    if (openedWindowsStack.IsEmpty()) {
        OnAllWindowsClosed();
    } else {
        OnWindowBecameVisibleInStack(activeWindow);
    }
}

bool MireWindowsStackController::IsWindowOnTop(const Ref<MireWidgetBase>& window) { return activeWindow == window; }

List<Ref<MireWidgetBase>> MireWindowsStackController::OpenedWindows() {
    List<Ref<MireWidgetBase>> windows;
    for (const Weak<MireWidgetBase>& window : openedWindowsStack) {
        if (window) windows.Add(window);
    }
    return windows;
}

bool MireWindowsStackController::IsWindowOpened(const Ref<MireWidgetBase>& window) {
    return openedWindowsStack.Contains(window);
}

Ref<MireWidgetBase> MireWindowsStackController::ActiveWindow() { return activeWindow; }

bool MireWindowsStackController::HasAnyModalWindowOpened() { return hasAnyModalWindowOpened; }

void MireWindowsStackController::UpdateModality() {
    hasAnyModalWindowOpened = windowsWithModalStatus.Values().Contains(true);
}

}  // namespace MirelightTechnology
