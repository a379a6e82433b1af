#include "game/ui/windows/character/UIMapWindow.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/GUIElements.h"

namespace hollowmere {

REFLECT(UIMapWindow, MireWindowBase) {
    FIELD(mapPageWidget);
    FIELD(big);
    FIELD(small);
}

namespace {

bool IsBigUI() {
    const Ref<GUIElements> elements = GUIElements::Instance();
    return !elements || elements->GetUIWindowSizeType() == UIWindowSizeType::Big;
}

}  // namespace

void UIMapWindow::Redraw() {
    MireWindow::Redraw();
    if (const Ref<hollowmere::MapPageWidget> page = mapPageWidget) page->Draw(data);
    ShowTheFootOfItsSize();
    UIExtensions::RefreshContentFitter(GetTransform());
}

// Shows the foot of the window's size, hides the other, and makes it the window's foot.
Ref<MireButtonTipsStr> UIMapWindow::ShowTheFootOfItsSize() {
    const bool isBig = IsBigUI();
    if (big) big->GetSceneObject()->SetActive(isBig);
    if (small) small->GetSceneObject()->SetActive(!isBig);
    mireButtonTips = isBig ? big : small;
    return mireButtonTips;
}

// The page first: it tells its milestones whether the focus may rest on them before the window sets the focus.
void UIMapWindow::UpdateGamepadDependentStuff() {
    if (const Ref<hollowmere::MapPageWidget> page = mapPageWidget) page->UpdateGamepadDependentStuff();
    MireWindow::UpdateGamepadDependentStuff();
}

// The keyboard's foot names Return and Escape as the pad's names its buttons; Return only while it takes the keeper
// somewhere.
void UIMapWindow::PrintTips() {
    const Ref<MireButtonTipsStr> tips = ShowTheFootOfItsSize();
    if (!tips) return;
    const Ref<hollowmere::MapPageWidget> page = mapPageWidget;
    if (page && hollowmere::MapPageWidget::CanTravelTo(page->CurrentSelected())) {
        tips->Print({MireGameKeyTip::Select(true, false), MireGameKeyTip::Back(true, false)});
    } else {
        tips->Print(MireGameKeyTip::Back(true, false));
    }
    FitFootToItsTips();
}

GameKeyDelegates UIMapWindow::GetGameKeyDelegates() {
    GameKeyDelegates keys = MireWindow::GetGameKeyDelegates();
    keys.Set(GameKey::Select, {this, &UIMapWindow::OnSelectPress});
    return keys;
}

bool UIMapWindow::OnSelectPress() {
    const Ref<hollowmere::MapPageWidget> page = mapPageWidget;
    const Ref<UIMapMilestone> selected = page ? page->CurrentSelected() : nullptr;
    if (!selected) return false;
    page->OnPressMapMilestone(selected);
    return true;
}

// The pad's cursor and the focus of the keys and the pad's cross select the same way; whichever selected last also
// takes the focus, so that one marker alone is lit. One the keys lit comes into view.
void UIMapWindow::OnEnterMapMilestone(Ref<UIMapMilestone> milestone) {
    const Ref<hollowmere::MapPageWidget> page = mapPageWidget;
    if (!page || !milestone || page->CurrentSelected() == milestone) return;
    page->OnEnterMapMilestone(milestone);
    const Ref<GamepadNavigationItem> item = milestone->NavigationItem();
    const Ref<GamepadNavigationController> navigation = GetGamepadNavigationController();
    if (item && item->IsFocused()) {
        if (!MireInput::IsGamepadActive()) page->FocusOnMilestone(milestone);
    } else if (item && navigation && navigation->IsEnabled() && navigation->SelectableItems().Contains(item)) {
        navigation->SetFocusedItem(item);
    }
    PrintTips();
}

void UIMapWindow::OnExitMapMilestone(Ref<UIMapMilestone> milestone) {
    if (const Ref<hollowmere::MapPageWidget> page = mapPageWidget) page->OnExitMapMilestone(milestone);
    PrintTips();
}

}  // namespace hollowmere
