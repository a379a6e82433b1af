/*
 * Lets the user choose an animation id, by stepping through a list or by picking from one that
 * pops up, and reports the choice through a callback. In the stepper, the arrows and OverrideValue
 * both go through Show, which stores the index before Fire reads it. The pop-up takes its rows
 * from a pool, and Deactivate hands them back for the next opening.
 */
#include "game/ui/framework/controls/UIAnimButtons.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/TextLabel.h"
#include "game/foundation/SceneComponentExtensions.h"
#include "game/ui/framework/windows/MireWindow.h"
#include "game/ui/windows/character/UICustomizationWindowData.h"

namespace hollowmere {

class UIAnimTestingWindow : public MireWindow<UICustomizationWindowData> {
public:
    void TestDraw() override {}
};

REFLECT(UIAnimTestingWindow, MireWindowBase) {}

REFLECT(UIAnimSwitchButton, Behaviour) {
    FIELD(prevButton);
    FIELD(nextButton);
    FIELD(label);
    FIELD(toggle);
    FIELD(labelBg);
}

void UIAnimSwitchButton::OnFirstFrame() {
    if (!toggle) return;
    toggle->SetIsOn(false);
    ShowEnabled(false);
}

void UIAnimSwitchButton::Init(List<std::string> ids, Callback<void(std::string, bool)> onClick) {
    idList = std::move(ids);
    clickCallback = std::move(onClick);
    // Handlers from an earlier Init go first, or one click would step more than once.
    Clear();
    prevButton->onClick.Add(this, [this] { Step(-1); });
    nextButton->onClick.Add(this, [this] { Step(1); });
    Show(0);
    if (!toggle) return;
    toggle->onValueChanged.RemoveAll(this);
    toggle->onValueChanged.Add(this, [this](bool isOn) {
        Fire();
        ShowEnabled(isOn);
    });
}

// An id that is not in the list falls back to the first one, and the callback hears of the result
// just as after a click.
void UIAnimSwitchButton::OverrideValue(const std::string& id) { Show(Math::Max(idList.IndexOf(id), 0)); }

void UIAnimSwitchButton::Clear() {
    prevButton->onClick.Clear();
    nextButton->onClick.Clear();
}

void UIAnimSwitchButton::Step(int delta) {
    // Adding the count keeps the remainder from going negative: with 3 ids, stepping back from
    // index 0 gives (0 - 1 + 3) % 3 = 2, the last one.
    if (!idList.IsEmpty()) Show((currentIdIndex + delta + idList.Count()) % idList.Count());
}

void UIAnimSwitchButton::Show(int index) {
    currentIdIndex = index;
    label->SetText(idList[index]);
    Fire();
}

void UIAnimSwitchButton::Fire() { clickCallback(idList[currentIdIndex], !toggle || toggle->IsOn()); }

void UIAnimSwitchButton::ShowEnabled(bool isOn) {
    labelBg->SetColor(isOn ? Color::WHITE : nextButton->Colors().disabled);
    prevButton->SetInteractable(isOn);
    nextButton->SetInteractable(isOn);
}

REFLECT(UIAnimSimpleButton, Behaviour) {
    FIELD(label);
    FIELD(button);
}

void UIAnimSimpleButton::Activate(std::string name, const Callback<>& callback) {
    GetSceneObject()->SetActive(true);
    // Each row moves ahead of its siblings, so under one parent the ids a, b, c end up in the
    // sibling order c, b, a.
    GetTransform()->SetAsFirstSibling();
    button->onClick.Add(callback);
    label->SetText(std::move(name));
}

void UIAnimSimpleButton::Deactivate() {
    Deselect();
    button->onClick.Clear();
    GetSceneObject()->SetActive(false);
}

void UIAnimSimpleButton::Select() { button->TargetGraphic()->SetColor(Color::GREEN); }

void UIAnimSimpleButton::Deselect() { button->TargetGraphic()->SetColor(Color::WHITE); }

REFLECT(UIAnimScrollButtons, Behaviour) { FIELD(buttonTemplate); }

void UIAnimScrollButtons::Activate(const List<std::string>& idsList, Callback<void(std::string)> clickedCallback) {
    // A call while the list is open is ignored, so its rows are not doubled.
    if (GetSceneObject()->IsActiveSelf()) return;
    GetSceneObject()->SetActive(true);
    for (const std::string& id : idsList) {
        const auto choose = [this, id, clickedCallback] {
            clickedCallback(id);
            Deactivate();
        };
        GetButton()->Activate(id, {this, choose});
    }
}

void UIAnimScrollButtons::Deactivate() {
    ResetToPool();
    GetSceneObject()->SetActive(false);
}

void UIAnimScrollButtons::ResetToPool() {
    // Rows are deactivated before they return to the pool, so a reused one carries no old click
    // handler or highlight.
    for (const Weak<UIAnimSimpleButton>& button : activeBtnsList) button->Deactivate();
    btnsPool.AddRange(activeBtnsList);
    activeBtnsList.Clear();
}

Ref<UIAnimSimpleButton> UIAnimScrollButtons::GetButton() {
    // The template is copied only when the pool has run dry, so the copies grow with the most rows
    // in use at once.
    if (btnsPool.IsEmpty()) btnsPool.Add(SceneComponentExtensions::Copy(buttonTemplate));
    activeBtnsList.Add(btnsPool.TakeLast());
    return activeBtnsList.Last();
}

}  // namespace hollowmere
