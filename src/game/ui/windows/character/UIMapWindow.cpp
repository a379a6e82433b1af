#include "game/ui/windows/character/UIMapWindow.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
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

void UIMapWindow::UpdateGamepadDependentStuff() {
    MireWindow::UpdateGamepadDependentStuff();
    if (const Ref<hollowmere::MapPageWidget> page = mapPageWidget) page->UpdateGamepadDependentStuff();
}

// The keyboard's foot names Return and Escape as the pad's names its buttons.
void UIMapWindow::PrintTips() {
    const Ref<MireButtonTipsStr> tips = ShowTheFootOfItsSize();
    if (!tips) return;
    const Ref<hollowmere::MapPageWidget> page = mapPageWidget;
    if (page && page->CurrentSelected()) {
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

void UIMapWindow::OnEnterMapMilestone(Ref<UIMapMilestone> milestone) {
    if (const Ref<hollowmere::MapPageWidget> page = mapPageWidget) page->OnEnterMapMilestone(milestone);
    PrintTips();
}

void UIMapWindow::OnExitMapMilestone(Ref<UIMapMilestone> milestone) {
    if (const Ref<hollowmere::MapPageWidget> page = mapPageWidget) page->OnExitMapMilestone(milestone);
    PrintTips();
}

}  // namespace hollowmere
