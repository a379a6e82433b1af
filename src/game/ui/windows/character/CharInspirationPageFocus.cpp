/*
 * Keeps track of the pad's focus from a purchase until the inspiration list has been rebuilt, then
 * sets it on a matching item of the new list. RegisterGamepadFocusAfterPurchase notes the slot and
 * listens for focus changes, and each real move replaces the noted slot with the new one. Ids,
 * levels and indexes are stored beside the item, because a rebuild returns the list's widgets to
 * the pool and may hand them out for other inspirations. The restore picks one of two searches,
 * depending on whether the player moved, and ends by clearing all this pending state, the listener
 * included.
 */
#include "engine/scene/SceneObject.h"
#include "game/progression/InspirationData.h"
#include "game/progression/screens/InspirationWidget.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/ScrollDrivers.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/character/CharInspirationPageWidget.h"
#include "game/ui/windows/character/CharacterWindow.h"

namespace hollowmere {

// With a pad, buying an inspiration rebuilds the list under the focus; the focus then goes back to the slot the
// player was working on, or to where the player moved it meanwhile.

namespace {

Ref<GamepadNavigationController> WindowController() {
    const Ref<CharacterWindow> window = MireUI::GetWindow<CharacterWindow>();
    // Callers have to expect an empty result, as the window or its controller may be missing.
    return window ? window->GetGamepadNavigationController() : nullptr;
}

}  // namespace

Ref<GamepadNavigationItem> CharInspirationPageWidget::NavigationItemOf(const Ref<Component>& widget) {
    if (!widget) return {};
    const Ref<GamepadNavigationItem> own = widget->GetComponent<GamepadNavigationItem>();
    // Inactive children are accepted here; whether an item can take the focus is left to
    // IsValidNavigationItem.
    return own ? own : widget->GetComponentInChildren<GamepadNavigationItem>(Inactive::Include);
}

void CharInspirationPageWidget::RegisterGamepadFocusAfterPurchase(const std::string& id,
                                                                  const Ref<InspirationWidget>& source) {
    // With another input device there is no pad focus to bring back, so nothing is recorded or
    // listened to.
    if (!MireInput::IsGamepadActive()) return;
    // Drops the listener and slot of an earlier purchase whose rebuild has not happened yet; the
    // newest purchase decides where the focus goes.
    ClearPendingGamepadFocus();
    pendingGamepadFocusAfterPurchase = true;
    pendingPurchasedInspirationId = id;
    // This only works before the rebuild, while the bought widget is still in the list. An unknown
    // source gives -1, which the later search reads as having no starting slot.
    pendingPurchasedInspirationIndex = source ? displayedInspirations.IndexOf(source) : -1;
    // A copy of its own, since a focus move overwrites the index above but must leave the anchor
    // alone.
    pendingGamepadFocusAnchorIndex = pendingPurchasedInspirationIndex;
    pendingGamepadFocusSourceNavigationItem = NavigationItemOf(source);
    pendingGamepadFocusNavigationItem = pendingGamepadFocusSourceNavigationItem;
    pendingGamepadFocusMovedAfterPurchase = false;
    if (const Ref<GamepadNavigationController> controller = WindowController()) {
        // The controller is remembered so that the listener is later removed from the same one,
        // even if the window has another by then.
        pendingGamepadFocusNavigationController = controller;
        controller->OnFocusedItemChanged.Add(this, &CharInspirationPageWidget::OnFocusedItemChangedWhilePending);
    }
}

void CharInspirationPageWidget::OnFocusedItemChangedWhilePending(Ref<GamepadNavigationItem> item) {
    // The restore sets the focus itself, and without the second test that would be taken for a
    // move by the player.
    if (pendingGamepadFocusAfterPurchase && !isRestoringGamepadFocusAfterPurchase)
        UpdatePendingGamepadFocusFromItem(item);
}

// Run just before the list is rebuilt, to take in the focus as it stands while its widget still
// shows the old inspiration.
void CharInspirationPageWidget::UpdatePendingGamepadFocusFromCurrentFocus() {
    if (!pendingGamepadFocusAfterPurchase) return;
    if (const Ref<GamepadNavigationController> controller = WindowController()) {
        UpdatePendingGamepadFocusFromItem(controller->FocusedItem());
    }
}

void CharInspirationPageWidget::UpdatePendingGamepadFocusFromItem(const Ref<GamepadNavigationItem>& item) {
    // Focus that goes to something outside the page does not change the slot to return to.
    if (!item || !item->GetTransform()->IsChildOf(GetTransform())) return;
    // The item of the bought slot itself is where the focus started, so it does not count as a
    // move.
    if (item == Ref<GamepadNavigationItem>(pendingGamepadFocusSourceNavigationItem)) return;
    pendingGamepadFocusMovedAfterPurchase = true;
    // Both descriptions are wiped before one is filled in, so an open and a finished slot are
    // never remembered together. An item in neither list leaves both empty and is known by its
    // reference alone.
    pendingPurchasedInspirationId.clear();
    pendingPurchasedInspirationIndex = -1;
    pendingFinishedInspirationId.clear();
    pendingFinishedInspirationLevel = -1;
    pendingFinishedInspirationIndex = -1;
    pendingGamepadFocusNavigationItem = item;
    const Ref<InspirationWidget> open = item->GetComponentInParent<InspirationWidget>();
    if (open && displayedInspirations.Contains(open)) {
        pendingPurchasedInspirationId = open->IdWithoutLevel();
        pendingPurchasedInspirationIndex = displayedInspirations.IndexOf(open);
        return;
    }
    const Ref<InspirationWidgetFinished> finished = item->GetComponentInParent<InspirationWidgetFinished>();
    // Every bought level has a finished widget of its own, so the id alone would be ambiguous:
    // levels 1 and 2 of one inspiration differ only in the level.
    if (finished && displayedInspirationsFinished.Contains(finished)) {
        pendingFinishedInspirationId = finished->IdWithoutLevel();
        pendingFinishedInspirationLevel = finished->Level();
        pendingFinishedInspirationIndex = displayedInspirationsFinished.IndexOf(finished);
    }
}

void CharInspirationPageWidget::RestoreGamepadFocusAfterPurchaseIfPending() {
    const Ref<GamepadNavigationController> controller = WindowController();
    // When the pad is no longer in use or the window is gone, the focus is left alone and only the
    // pending state is cleared.
    if (pendingGamepadFocusAfterPurchase && MireInput::IsGamepadActive() && controller) {
        const Ref<GamepadNavigationItem> target = pendingGamepadFocusMovedAfterPurchase
                                                      ? FindMovedGamepadFocusAfterPurchase()
                                                      : FindAutomaticGamepadFocusAfterPurchase();
        if (target) {
            // Covers ReinitItems as well as SetFocusedItem, since the listener is still attached
            // during both.
            isRestoringGamepadFocusAfterPurchase = true;
            // The controller's focus change would trigger a scroll of its own; it is skipped in
            // favour of the explicit ScrollToItem below, and normal autoscroll is allowed again
            // afterwards.
            if (autoScroll) autoScroll->SetSkipNextAutoscroll(true);
            controller->ReinitItems(false);
            controller->SetFocusedItem(target);
            if (autoScroll) {
                autoScroll->ScrollToItem(target);
                autoScroll->SetSkipNextAutoscroll(false);
            }
            isRestoringGamepadFocusAfterPurchase = false;
        } else {
            controller->ReinitItems(true);
        }
    }
    ClearPendingGamepadFocus();
}

void CharInspirationPageWidget::ClearPendingGamepadFocus() {
    // The listener has to go before the reference to its controller is dropped further down.
    if (pendingGamepadFocusNavigationController) {
        pendingGamepadFocusNavigationController->OnFocusedItemChanged.RemoveAll(this);
    }
    pendingGamepadFocusAfterPurchase = false;
    pendingPurchasedInspirationId.clear();
    pendingPurchasedInspirationIndex = -1;
    pendingFinishedInspirationId.clear();
    pendingFinishedInspirationLevel = -1;
    pendingFinishedInspirationIndex = -1;
    pendingGamepadFocusNavigationItem = nullptr;
    pendingGamepadFocusSourceNavigationItem = nullptr;
    pendingGamepadFocusNavigationController = nullptr;
    pendingGamepadFocusMovedAfterPurchase = false;
    pendingGamepadFocusAnchorIndex = -1;
}

Ref<GamepadNavigationItem> CharInspirationPageWidget::FindAutomaticGamepadFocusAfterPurchase() const {
    // Prefers the bought slot's own position, buyable or not, then a buyable neighbour after it,
    // one before it, and last any neighbour in the same order. All five candidates are worked out
    // before the loop picks the first that is not empty. If slot 3 was bought and the new list has
    // 3 entries, index 3 is gone, the search forward from 4 finds nothing, and the one backward
    // starts at 2.
    const int anchor = pendingGamepadFocusAnchorIndex;
    for (const auto& candidate : {GetDisplayedInspirationNavigationItem(anchor, false),
                                  FindNearestDisplayedInspirationNavigationItem(anchor, 1, true),
                                  FindNearestDisplayedInspirationNavigationItem(anchor, -1, true),
                                  FindNearestDisplayedInspirationNavigationItem(anchor, 1, false),
                                  FindNearestDisplayedInspirationNavigationItem(anchor, -1, false)}) {
        if (candidate) return candidate;
    }
    return FindAnyGamepadFocusAfterPurchase();
}

Ref<GamepadNavigationItem> CharInspirationPageWidget::FindMovedGamepadFocusAfterPurchase() const {
    // Matched by id without the level, so the focus stays with the inspiration even if its level
    // or place in the list has changed. An empty id finds nothing and falls through.
    if (const Ref<InspirationWidget> open = FindDisplayedInspiration(pendingPurchasedInspirationId)) {
        const Ref<GamepadNavigationItem> item = NavigationItemOf(open);
        if (IsValidNavigationItem(item)) return item;
    }
    if (!pendingFinishedInspirationId.empty()) {
        Ref<InspirationWidgetFinished> finished =
            displayedInspirationsFinished.Find([this](const Ref<InspirationWidgetFinished>& widget) {
                return widget->IdWithoutLevel() == pendingFinishedInspirationId &&
                       widget->Level() == pendingFinishedInspirationLevel;
            });
        // When that exact level is no longer listed, whatever now stands at its old index takes
        // its place.
        if (!finished && displayedInspirationsFinished.HasIndex(pendingFinishedInspirationIndex)) {
            finished = displayedInspirationsFinished[pendingFinishedInspirationIndex];
        }
        const Ref<GamepadNavigationItem> item = NavigationItemOf(finished);
        if (IsValidNavigationItem(item)) return item;
    }
    // The only way back to an item in neither list. It is checked again because the rebuild may
    // have switched it off or taken it out of the page.
    const Ref<GamepadNavigationItem> remembered = pendingGamepadFocusNavigationItem;
    if (IsValidNavigationItem(remembered)) return remembered;
    return FindAnyGamepadFocusAfterPurchase();
}

Ref<GamepadNavigationItem> CharInspirationPageWidget::FindAnyGamepadFocusAfterPurchase() const {
    // The last resort: the first usable open inspiration, or failing that a finished one.
    for (const Ref<InspirationWidget>& widget : displayedInspirations) {
        const Ref<GamepadNavigationItem> item = NavigationItemOf(widget);
        if (IsValidNavigationItem(item)) return item;
    }
    for (const Ref<InspirationWidgetFinished>& widget : displayedInspirationsFinished) {
        const Ref<GamepadNavigationItem> item = NavigationItemOf(widget);
        if (IsValidNavigationItem(item)) return item;
    }
    return {};
}

Ref<GamepadNavigationItem> CharInspirationPageWidget::FindNearestDisplayedInspirationNavigationItem(
    int startIndex, int step, bool requireBuyable) const {
    if (displayedInspirations.IsEmpty()) return {};
    // The start slot itself is not tried. From 2 with step -1 the order is 1, 0. Step must not be
    // 0, or the loop could stay on one index for good.
    int index = startIndex + step;
    // With no known slot the search covers the whole list from the end it walks away from: of 4
    // entries, step 1 starts at 0 and step -1 at 3.
    if (startIndex < 0) index = step < 1 ? displayedInspirations.Count() - 1 : 0;
    for (; displayedInspirations.HasIndex(index); index += step) {
        if (const Ref<GamepadNavigationItem> item = GetDisplayedInspirationNavigationItem(index, requireBuyable)) {
            return item;
        }
    }
    return {};
}

Ref<GamepadNavigationItem> CharInspirationPageWidget::GetDisplayedInspirationNavigationItem(int index,
                                                                                            bool requireBuyable) const {
    if (!displayedInspirations.HasIndex(index)) return {};
    const Ref<InspirationWidget> widget = displayedInspirations[index];
    if (!widget) return {};
    // Being for sale is not enough: a widget whose buying is locked is passed over as well.
    if (requireBuyable) {
        const Ref<InspirationData> inspiration = widget->GetInspirationData();
        if (widget->IsBuyLocked() || !inspiration || !inspiration->IsAvailableToBuy()) return {};
    }
    const Ref<GamepadNavigationItem> item = NavigationItemOf(widget);
    return IsValidNavigationItem(item) ? item : nullptr;
}

bool CharInspirationPageWidget::IsValidNavigationItem(const Ref<GamepadNavigationItem>& item) const {
    // The last test turns down an item that is live but has been moved out of this page.
    return item && item->IsActiveAndEnabled() && item->Active() && item->GetSceneObject()->IsActiveInHierarchy() &&
           item->GetTransform()->IsChildOf(GetTransform());
}

}  // namespace hollowmere
