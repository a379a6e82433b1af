/*
 * Holds what the build and boost entries share: button events, the hover frame and pooled cost
 * cells. Init subscribes to the button and DeInit drops the subscriptions, so the two must be
 * called in pairs when an entry is reused. A derived Redraw fills onPress, onOver and onOut and
 * calls DrawIngredients; presses on the button or on a cell then end in the virtual OnPress. Cells
 * go back to the pool before a new draw and on Hide.
 */
#include "game/ui/windows/stations/UIBuildEntryWidget.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "game/items/NeedItemData.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/windows/UITemplatesPooler.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/stations/UICraftItemCell.h"
#include "game/ui/windows/stations/UICraftItemCellData.h"

namespace hollowmere {

REFLECT(UIBuildEntryWidget, MireWidgetBase) {
    FIELD(resultIcon);
    FIELD(ingredientsContainer);
    FIELD(selectionFrame);
    FIELD(nameLabel);
    FIELD(descriptionLabel);
    FIELD(canBuildStyle);
    FIELD(widgetButton);
    METHOD(OnPress);
    METHOD(OnOver);
    METHOD(OnOut);
}

void UIBuildEntryWidget::Init() {
    MireWidgetBase::Init();
    // A button set beforehand wins; otherwise the one on the entry's own object is taken. With
    // neither, the entry still draws but hears no button events.
    if (!widgetButton) widgetButton = GetComponent<MireButton>();
    const Ref<MireButton> button = widgetButton;
    if (!button) return;
    button->onEnter.Add(this, &UIBuildEntryWidget::OnOver);
    button->onExit.Add(this, &UIBuildEntryWidget::OnOut);
    // The pointer is to a virtual method, so a click runs the derived class's OnPress.
    button->onClick.Add(this, &UIBuildEntryWidget::OnPress);
}

void UIBuildEntryWidget::DeInit() {
    MireWidgetBase::DeInit();
    if (const Ref<MireButton> button = widgetButton) {
        // Clear removes every listener on the event, not just this entry's, so nothing else should
        // count on a subscription here outliving DeInit.
        button->onEnter.Clear();
        button->onExit.Clear();
        button->onClick.Clear();
    }
}

void UIBuildEntryWidget::DrawIngredients(const List<Ref<UICraftItemCellData>>& cellsData) {
    ReleaseIngredients();
    const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance();
    if (!pooler || !ingredientsContainer) return;
    for (const Ref<UICraftItemCellData>& cellData : cellsData) {
        const Ref<UICraftItemCell> cell =
            pooler->GetElementFromPool<UICraftItemCell>(Ref<Transform>(ingredientsContainer));
        // Cells added before the pool ran out stay displayed and are still tracked for release.
        if (!cell) return;
        cell->Draw(cellData, {}, false);
        if (const Ref<GamepadNavigationItem> item = cell->GetGamepadNavigationItem()) item->group = 1;
        if (const Ref<UIItemCell> itemCell = cell->ItemCell()) {
            // A pooled cell may bring a handler from its former entry; without the Clear one press
            // could reach both.
            itemCell->OnItemCellPress.Clear();
            itemCell->OnItemCellPress.Add(this, [this](Ref<UIItemCell>) { OnPress(); });
        }
        displayedIngredients.Add(cell);
    }
}

void UIBuildEntryWidget::Fold() { SetIngredientsActive(false); }

void UIBuildEntryWidget::Unfold() { SetIngredientsActive(true); }

// Switches the navigation items and leaves the cells themselves visible.
void UIBuildEntryWidget::SetIngredientsActive(bool active) {
    for (const Ref<UICraftItemCell>& cell : displayedIngredients) {
        if (const Ref<GamepadNavigationItem> item = cell ? cell->GetGamepadNavigationItem() : nullptr) {
            item->SetActive(active);
        }
    }
}

void UIBuildEntryWidget::OnOver() {
    if (const Ref<SceneObject> frame = selectionFrame) frame->SetActive(true);
    if (onOver) onOver();
}

// The keys' light going out leaves the frame of an entry that the pointer rests on.
void UIBuildEntryWidget::OnOut() {
    // Leaving here also skips onOut, so the owner is not told that the entry was left.
    if (UIExtensions::IsUnderThePointer(GetTransform())) return;
    if (const Ref<SceneObject> frame = selectionFrame) frame->SetActive(false);
    if (onOut) onOut();
}

void UIBuildEntryWidget::Hide() {
    ReleaseIngredients();
    // Switched off directly, because OnOut would keep the frame while the pointer is still over
    // the entry.
    if (const Ref<SceneObject> frame = selectionFrame) frame->SetActive(false);
    MireWidgetBase::Hide();
}

void UIBuildEntryWidget::ReleaseIngredients() {
    const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance();
    for (const Ref<UICraftItemCell>& cell : displayedIngredients) {
        if (!cell) continue;
        cell->Flush();
        if (const Ref<GamepadNavigationItem> item = cell->GetGamepadNavigationItem()) item->group = 1;
        // Without a pooler the cells are flushed and then merely dropped from the list below.
        if (pooler) pooler->ReleaseElementToPool(cell);
    }
    displayedIngredients.Clear();
}

}  // namespace hollowmere
