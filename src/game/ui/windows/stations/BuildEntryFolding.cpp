/*
 * Remembers the build entry that is unfolded and moves the pad's focus between it and its cost
 * cells. Unfold goes in, FoldBack comes out and returns the focus, and Reset folds without
 * touching the focus.
 */
#include "game/ui/windows/stations/BuildEntryFolding.h"

#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/stations/UIBuildEntryWidget.h"
#include "game/ui/windows/stations/UICraftItemCell.h"

namespace hollowmere {
namespace {

bool CanEveryCellTakeFocus(const UIBuildEntryWidget& entry) {
    for (const Ref<UICraftItemCell>& cell : entry.DisplayedIngredients()) {
        // One unfit cell refuses the whole entry. An empty list would pass, so Unfold tests for
        // that itself.
        if (!cell || !cell->ItemCell() || !cell->GetGamepadNavigationItem()) return false;
    }
    return true;
}

}  // namespace

bool BuildEntryFolding::Unfold(const Ref<UIBuildEntryWidget>& entry,
                               const Ref<GamepadNavigationController>& navigation) {
    if (!entry || !navigation || entry->DisplayedIngredients().IsEmpty()) return false;
    // Checked before anything changes, so a refusal leaves the entry and the focus as they were.
    if (!CanEveryCellTakeFocus(*entry)) return false;
    entry->Unfold();
    unfolded = entry;
    navigation->SetFocusedItem(entry->DisplayedIngredients()[0]->GetGamepadNavigationItem());
    return true;
}

bool BuildEntryFolding::FoldBack(const Ref<GamepadNavigationController>& navigation) {
    // A strong reference keeps the entry at hand after the field is cleared below.
    const Ref<UIBuildEntryWidget> entry = unfolded;
    if (!entry) return false;
    entry->Fold();
    unfolded = nullptr;
    const Ref<GamepadNavigationItem> item = entry->GetComponentInParent<GamepadNavigationItem>();
    if (item && navigation) navigation->SetFocusedItem(item);
    // True means that an entry was folded, even if no item was found to focus.
    return true;
}

void BuildEntryFolding::Reset() {
    if (const Ref<UIBuildEntryWidget> entry = unfolded) entry->Fold();
    unfolded = nullptr;
}

Ref<UICraftItemCell> BuildEntryFolding::CostCellOf(const Ref<GamepadNavigationItem>& item) {
    return item ? item->GetComponent<UICraftItemCell>() : nullptr;
}

}  // namespace hollowmere
