/*
 * Registers the developer windows, their data and components for reflection, and implements the
 * test window whose one button switches the others on and off.
 */
#include "game/diagnostics/devtools/DevWindows.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "game/ui/framework/controls/MireButton.h"

namespace hollowmere {

REFLECT(Dev_ButtonsPressTestWindow, MireWindowBase) { FIELD(makeAllInteractable); }
REFLECT(Dev_UIFramesWindow, MireWindowBase) {}
REFLECT(Dev_UIZombieFightersControllerWindow, MireWindowBase) {}
REFLECT(UIPlaygroundTeleportWindow, MireWindowBase) {}
REFLECT(UIDebugOverlayData, MireWidgetDataBase) {}
REFLECT(UIDebugWindowData, MireWidgetDataBase) {}
REFLECT(DebugEnableDisableComponent, Behaviour) {}

REFLECT(UIDebugHistoryElement, Behaviour) {
    FIELD(btn);
    FIELD(cross);
    FIELD(label);
}

void Dev_ButtonsPressTestWindow::Init() {
    MireWindow::Init();
    if (makeAllInteractable) {
        makeAllInteractable->onClick.Add(this, &Dev_ButtonsPressTestWindow::ToggleAllInteractable);
    }
}

void Dev_ButtonsPressTestWindow::ToggleAllInteractable() {
    for (const Ref<MireButton>& button : GetComponentsInChildren<MireButton>(Inactive::Include)) {
        // The switching button skips itself; otherwise the first press would disable it and
        // nothing here could be turned back on.
        if (button.Get() != makeAllInteractable.Get()) button->SetInteractable(!isAllInteractable);
    }
    // Flipped after the loop, so that all buttons in one pass get the same value.
    isAllInteractable = !isAllInteractable;
}

}  // namespace hollowmere
