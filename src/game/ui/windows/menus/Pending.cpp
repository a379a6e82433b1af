#include "engine/reflect/Reflect.h"
#include "game/ui/windows/menus/UICreditsWindow.h"
#include "game/ui/windows/menus/UIMainMenuInfoPanel.h"
#include "game/ui/windows/menus/UIMainMenuWindow.h"
#include "game/ui/windows/menus/UIMultiAnswer.h"
#include "game/ui/windows/menus/UIUnsupportedResolutionWindow.h"

namespace hollowmere {

REFLECT(UIMainMenuWindow, MireWindowBase) {}

void UIMainMenuWindow::TestDraw() { PENDING(); }

void UIMainMenuWindow::OpenFromPreloader(const Ref<UIPreloadOverlay>&, Callback<>) {
    PENDING();
    Open(nullptr);
}

REFLECT(UIMainMenuInfoPanel, Behaviour) {}

void UIMainMenuInfoPanel::ShowFullPanel() { PENDING(); }

void UIMainMenuInfoPanel::ShowVersionInGameIfNeeded() { PENDING(); }

void UIMainMenuInfoPanel::Hide() { PENDING(); }

REFLECT(UICreditsWindow, MireWindowBase) {}

void UICreditsWindow::OpenAfterGameComplete(bool, Callback<>) { PENDING(); }

void UICreditsWindow::TestDraw() { PENDING(); }

REFLECT(UIMultiAnswer, Behaviour) {}

void UIMultiAnswer::ForceDisableAll() { PENDING(); }

REFLECT(UIUnsupportedResolutionWindow, Behaviour) {}

void UIUnsupportedResolutionWindow::Open() { PENDING(); }

}  // namespace hollowmere
