/*
 * Opens, fills and closes the single mods window. OpenWindow reuses the live instance or creates
 * one, and BuildBody gives it its fixed parts. Open shows the window first, then lets Refresh
 * renew texts and tiles, and only then sets the focus, because navigation works on tiles that
 * Refresh has just made. The static onClosed carries the caller's callback from OpenWindow to
 * Close.
 */
#include "game/mods/UICodeModsWindow.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/text/TextLabel.h"
#include "game/mods/ModsBootstrap.h"
#include "game/mods/ModsFeatures.h"
#include "game/mods/code/CodeModHost.h"
#include "game/mods/code/CodeModLoc.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/ScrollDrivers.h"

namespace MirelightTechnology {

namespace {

constexpr int SORTING_ORDER = 480;

}  // namespace

REFLECT(UICodeModsWindow, UIWindowBuiltInCode) {
    FIELD(bepInExStatus);
    FIELD(restartHint);
}

// While the window is shown, a further call swaps in its own callback and only refreshes; nothing
// is opened twice.
void UICodeModsWindow::OpenWindow(Callback<> closed) {
    if (!ModsFeatures::ModsWindowEnabled()) {
        closed();
        return;
    }
    onClosed = std::move(closed);
    const Ref<UICodeModsWindow> window = instance ? Ref<UICodeModsWindow>(instance) : CreateInstance();
    if (window->IsShown()) {
        window->Refresh();
        return;
    }
    window->Open(nullptr);
}

Ref<UICodeModsWindow> UICodeModsWindow::Instance() { return instance; }

Ref<UICodeModsWindow> UICodeModsWindow::CreateInstance() {
    const Ref<UICodeModsWindow> window = CreateWindow<UICodeModsWindow>("UICodeModsWindow", SORTING_ORDER);
    instance = window;
    return window;
}

std::string UICodeModsWindow::DefaultTitle() const { return CodeModLoc::WindowTitle(); }

void UICodeModsWindow::OnDestroy() {
    // A window destroyed late must not clear the pointer to a newer one.
    if (instance == this) instance = {};
    UIWindowBuiltInCode::OnDestroy();
}

void UICodeModsWindow::BuildBody(const Ref<RectTransform>& content) {
    bepInExStatus = CreateLabel(content, "BepInExStatus", "", Alignment::Center, bodyTemplate);
    SetFixedSize(RectTransform::Of(bepInExStatus), {ContentWidth, LineHeight});
    restartHint = CreateLabel(content, "RestartHint", CodeModLoc::RestartHint(), Alignment::Center, bodyTemplate);
    SetFixedSize(RectTransform::Of(restartHint), {ContentWidth, LineHeight});
    CreateScroll(content, {ContentWidth, ListHeight});
    closeCaption = CreateButton(content, "CloseButton", CodeModLoc::Close(), {this, &UICodeModsWindow::Close});
}

void UICodeModsWindow::Open(Ref<MireWidgetDataBase> record) {
    UIWindowBuiltInCode::Open(record);
    // Reloaded before Refresh, so the tiles show the result of this reload.
    if (ModsFeatures::LocalDataOnly()) ModsBootstrap::ReloadMods(true);
    Refresh();
    if (!UsesGamepadNavigation()) {
        LightFirstItemWithKeyboard();
        return;
    }
    ReinitNavigation();
    // Set before the focus moves, so that focusing the first tile leaves the list at its top.
    if (listAutoScroll) listAutoScroll->SetSkipNextAutoscroll(true);
    GetGamepadNavigationController()->FocusOnFirstActive(TilesGroup);
}

void UICodeModsWindow::Close() {
    if (!isShown) return;
    UIWindowBuiltInCode::Close();
    CodeModHost::MarkProblemsSeen();
    // Emptied before it runs, so a callback that opens the window again can store a new one.
    const Callback<> closed = std::exchange(onClosed, {});
    closed();
}

void UICodeModsWindow::Refresh() {
    if (windowTitle) windowTitle->SetText(CodeModLoc::WindowTitle());
    // Set again because the language may have changed since BuildBody.
    if (restartHint) restartHint->SetText(CodeModLoc::RestartHint());
    if (bepInExStatus) bepInExStatus->SetText(FormatBepInExStatus());
    Relabel(closeCaption, CodeModLoc::Close());
    RefreshTiles();
    RefitFrame();
    if (!listScroll) return;
    listScroll->StopMovement();
    // 1 is the top of the list.
    listScroll->SetVerticalNormalizedPosition(1);
}

}  // namespace MirelightTechnology
