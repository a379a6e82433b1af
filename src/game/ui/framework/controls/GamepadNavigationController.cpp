/*
 * Leads one focus through a list of navigation items and decides where a direction takes it.
 * ReinitItems fills the list and binds the items to this controller; Navigate then picks a target
 * and hands it to SetFocusedItem, which clears the other items, focuses the new one, remembers it
 * for its group and tells the listeners. The focus itself is a flag on the item, so FocusedItem
 * searches the list for it. A target is sought first among hand-set links, then by position within
 * the group, then in the groups named by rules, and last by wrapping from top to bottom or back.
 */
#include "game/ui/framework/controls/GamepadNavigationController.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "game/ui/framework/windows/MireUI.h"

namespace MirelightTechnology {

using Item = Ref<GamepadNavigationItem>;

REFLECT(GamepadNavigationController::NavigationGroupTarget) {
    FIELD(group);
    FIELD(direction);
}

REFLECT(GamepadNavigationController::NavigationGroupSource) {
    FIELD(group);
    FIELD(groupTargets);
}

REFLECT(GamepadNavigationController, Behaviour) {
    FIELD(navigationGroupSources);
    FIELD(useGridSkippedIfListEmpty);
    FIELD(ignoreHoldedKeys);
    FIELD(loopVerticalNavigation);
    FIELD(checkMaxDistanceBetweenElements);
    FIELD(maxDistanceBetweenElements);
    FIELD(checkMaxCrossAxisDistance);
    FIELD(maxCrossAxisDistance);
}

void GamepadNavigationController::Enable(bool focusOnFirstActive) {
    // Set before the items are focused: GamepadDynamicSelector ignores a focused item whose
    // controller is not enabled.
    isEnabled = true;
    ReinitItems(focusOnFirstActive);
}

void GamepadNavigationController::Disable() {
    if (!isEnabled) return;
    isEnabled = false;
    UnfocusAllBut(nullptr);
    // With an empty list Navigate does nothing until ReinitItems fills it again. The remembered
    // focus of each group stays, so RestoreFocus can still use it after the next Enable.
    selectableItems.Clear();
}

void GamepadNavigationController::UnfocusAllBut(const Item& spared) {
    // Unfocus runs listeners, which may change the list through ReinitItems, so the loop walks a
    // snapshot.
    for (const Item& item : selectableItems.Snapshot()) {
        if (item && item != spared) item->Unfocus();
    }
}

void GamepadNavigationController::ReinitItems(bool focusOnFirstActive, std::optional<NavigationItems> customItems,
                                              Item skipUnfocusItem) {
    // Comes before the list is replaced: an item missing from the new list would otherwise keep
    // its focus, out of this controller's reach. The spared item carries its focus over into the
    // new list if it is there.
    UnfocusAllBut(skipUnfocusItem);
    selectableItems = customItems ? *customItems : GetComponentsInChildren<GamepadNavigationItem>();
    RemoveNullsAndSetIndexes(selectableItems);
    for (const Item& item : selectableItems) item->Init(item->Index(), this, MireUI::ScaleFactor());
    if (focusOnFirstActive) FocusOnFirstActive();
}

void GamepadNavigationController::RemoveNullsAndSetIndexes(NavigationItems& items) {
    items.RemoveAll([](const Item& item) { return !item; });
    // An item's index is its place in the list, and FocusedItemIndex relies on that, so both steps
    // go together after a removal.
    for (int index = 0; index < items.Count(); ++index) items[index]->SetIndex(index);
}

void GamepadNavigationController::SetFocusedItem(int index) {
    const Item item = selectableItems.HasIndex(index) ? selectableItems[index] : selectableItems.FirstOrDefault();
    // The old item loses the focus before the new one gets it. GamepadDynamicSelector needs this
    // order: it notes the unfocused item and, on the focus that follows, compares controllers to
    // choose between gliding and jumping.
    UnfocusAllBut(item);
    // The other items have lost their focus by now, so asking for an inactive item leaves none
    // focused.
    if (!item || !item->Active()) return;
    item->Focus();
    RememberFocused(item);
    // Raised even when the item already had the focus, in which case Focus itself stays silent.
    OnFocusedItemChanged(item);
}

void GamepadNavigationController::SetFocusedItem(const Item& item) { SetFocusedItem(selectableItems.IndexOf(item)); }

Item GamepadNavigationController::FocusedItem() const {
    return selectableItems.Find([](const Item& item) { return item && item->IsFocused(); });
}

int GamepadNavigationController::FocusedItemIndex() const {
    const Item focused = FocusedItem();
    return focused ? focused->Index() : -1;
}

bool GamepadNavigationController::FocusOnFirstActive(int group) { return FocusOnFirstOf(selectableItems, group); }

bool GamepadNavigationController::FocusOnLastActive(int group) {
    // Reverses a copy, as the order of selectableItems has to match the indexes of its items.
    NavigationItems reversed = selectableItems;
    reversed.Reverse();
    return FocusOnFirstOf(reversed, group);
}

bool GamepadNavigationController::FocusOnFirstOf(const NavigationItems& items, int group) {
    for (const Item& item : items) {
        if (!item) {
            Log::Error("Found a null item while selecting group = {}", group);
        } else if (item->IsAvailable() && (group < 0 || item->group == group)) {
            SetFocusedItem(item);
            return true;
        }
    }
    if (!isWindowOpening) Log::Warning("no selectable items");
    // The focus stays where it was when nothing is found.
    return false;
}

void GamepadNavigationController::SelectFocusedItem() {
    if (const Item focused = FocusedItem()) focused->Select();
}

void GamepadNavigationController::RememberFocused(const Item& item) {
    if (item) lastFocusedItems.Set(item->group, item);
}

void GamepadNavigationController::FindAndRememberFocusedItem() { RememberFocused(FocusedItem()); }

bool GamepadNavigationController::HaveSavedFocusForGroup(int group) {
    const Item saved = lastFocusedItems.GetOrDefault(group);
    if (saved && saved->IsAvailable()) return true;
    // A saved item that is gone or unavailable is forgotten at once, so it is not restored later
    // even if it becomes available again.
    lastFocusedItems.Remove(group);
    return false;
}

void GamepadNavigationController::RestoreFocus(int group) {
    if (HaveSavedFocusForGroup(group)) {
        SetFocusedItem(Item(lastFocusedItems[group]));
        return;
    }
    Log::Warning("no saved last focus for group {}, trying to select any in this group", group);
    FocusOnFirstActive(group);
}

void GamepadNavigationController::RestoreSelection(int group) {
    // What gets selected is whatever holds the focus afterwards, which may be the group's first
    // available item instead of the saved one.
    RestoreFocus(group);
    SelectFocusedItem();
}

void GamepadNavigationController::ResetCustomDirections() {
    for (const Item& item : selectableItems) item->ResetCustomDirections();
}

void GamepadNavigationController::LinkRoundNavigation() {
    if (selectableItems.Count() < 2) return;
    // Also links Down from the last item to the first. These links go before the search by
    // position; a list of one would link the item to itself.
    selectableItems.First()->SetCustomDirectionItem(GUIDirection::Up, selectableItems.Last(), true);
}

void GamepadNavigationController::Navigate(GUIDirection direction) {
    // The search below reads the items without checking them for null, so destroyed ones have to
    // go first.
    RemoveNullsAndSetIndexes(selectableItems);
    if (selectableItems.IsEmpty()) return;

    const Item focused = FocusedItem();
    const Item next = focused ? FindNextItem(*focused, direction) : selectableItems.First();
    if (next && next != focused) SetFocusedItem(next);
}

Item GamepadNavigationController::FindNextItem(const GamepadNavigationItem& focused, GUIDirection direction) {
    const Item neighbour = focused.GetCustomDirectionItem(direction);
    // A link may lead into another group, but not to an item outside this list.
    if (neighbour && selectableItems.Contains(neighbour)) return neighbour;

    const Vector2 position = focused.Pos();
    const auto liesThatWay = [&](const Item& item) { return item->CorrectDirection(position, direction); };
    const NavigationItems candidates = UsableItemsOf({focused.group}).FindAll(liesThatWay);
    // Other groups and the wrap are tried only when nothing in the group lies that way. If
    // candidates exist but the grid search turns them down, the focus stays put.
    if (candidates.IsEmpty()) {
        const Item elsewhere = TryGetItemFromOtherGroup(focused.group, position, direction);
        return elsewhere ? elsewhere : GetVerticalWrapItem(focused.group, direction);
    }
    if (checkMaxCrossAxisDistance) return GetNearestItemWithCrossAxisCorridor(candidates, position, direction);
    return GetNearestItemWithLegacyGridAndMaxDistance(candidates, position, direction);
}

NavigationItems GamepadNavigationController::UsableItemsOf(const List<int>& groups) const {
    return selectableItems.FindAll(
        [&](const Item& item) { return groups.Contains(item->group) && item->IsAvailable() && !item->IsFocused(); });
}

Item GamepadNavigationController::GetNearestItemWithCrossAxisCorridor(const NavigationItems& candidates,
                                                                      Vector2 position, GUIDirection direction) {
    const int index = FindNearestIndexInCrossAxisCorridor(candidates, position, direction);
    // The corridor is a preference, not a barrier: with no candidate inside it, the nearest one
    // outside is taken.
    return index >= 0 ? candidates[index] : GetNearestItemInList(candidates, position, direction).item;
}

int GamepadNavigationController::FindNearestIndexInCrossAxisCorridor(const NavigationItems& candidates,
                                                                     Vector2 position, GUIDirection direction) const {
    int nearest = -1;
    AxisDistances best;
    for (int index = 0; index < candidates.Count(); ++index) {
        const AxisDistances distance = GetAlongAndCrossDistance(candidates[index]->Pos() - position, direction);
        if (distance.cross > maxCrossAxisDistance * MireUI::ScaleFactor()) continue;
        // Distance along the direction decides, and the sideways one breaks ties. With a limit of
        // 50 at scale 1, an item 60 along and 80 aside is left out; of two at 100 along, 40 and 10
        // aside, the second wins.
        const bool isLevel = Math::Approximately(distance.along, best.along);
        const bool isNearer = isLevel ? distance.cross < best.cross : distance.along < best.along;
        if (nearest < 0 || isNearer) {
            nearest = index;
            best = distance;
        }
    }
    return nearest;
}

GamepadNavigationController::Nearest GamepadNavigationController::GetNearestItemInList(const NavigationItems& items,
                                                                                       Vector2 position,
                                                                                       GUIDirection direction) {
    Item nearest;
    float least = Math::INFINITE;
    for (const Item& item : items) {
        const float distance = item->CalcDistToCurrentPos(position, direction);
        // Of equally distant items the earlier in the list stays.
        if (distance >= least) continue;
        nearest = item;
        least = distance;
    }
    // The limit does not discard the item, it just sets the flag. With the distance check switched
    // off the flag is always false.
    return {nearest, checkMaxDistanceBetweenElements && least <= maxDistanceBetweenElements * MireUI::ScaleFactor()};
}

Item GamepadNavigationController::GetNearestItemWithLegacyGridAndMaxDistance(const NavigationItems& candidates,
                                                                             Vector2 position, GUIDirection direction) {
    NavigationItems onGrid;
    NavigationItems offGrid;
    for (const Item& item : candidates) (item->CorrectGrid(position, direction) ? onGrid : offGrid).Add(item);

    const Nearest inLine = GetNearestItemInList(onGrid, position, direction);
    // Without useGridSkippedIfListEmpty an empty row or column gives no item at all.
    if (!useGridSkippedIfListEmpty || inLine.isWithinMaxDistance) return inLine.item;
    const Nearest aside = GetNearestItemInList(offGrid, position, direction);
    // Leaving the line takes an empty line, or a far item on it and a near one aside. With a limit
    // of 100 at scale 1, 150 in line against 80 aside goes aside, while 150 against 120 stays in
    // line; 90 in line has already won above.
    return !inLine.item || aside.isWithinMaxDistance ? aside.item : inLine.item;
}

// Those of the first rule for the group that says anything about the direction.
List<int> GamepadNavigationController::TargetGroupsOf(int group, GUIDirection direction) const {
    List<int> groups;
    for (const NavigationGroupSource& source : navigationGroupSources.Items()) {
        if (source.group != group) continue;
        for (const NavigationGroupTarget& target : source.groupTargets) {
            if (target.direction == direction) groups.Add(target.group);
        }
        if (!groups.IsEmpty()) break;
    }
    return groups;
}

Item GamepadNavigationController::TryGetItemFromOtherGroup(int group, Vector2 position, GUIDirection direction) {
    List<int> followed;
    // Ends the walk when a group comes up again, as with rules that lead from 1 to 2 and back to
    // 1.
    while (followed.AddUnique(group)) {
        const List<int> targets = TargetGroupsOf(group, direction);
        if (targets.IsEmpty()) break;
        // The target groups compete together by distance. The items need not lie in the pressed
        // direction, since the rule stands in for that test.
        if (const Item nearest = GetNearestItemInList(UsableItemsOf(targets), position, direction).item) return nearest;
        // With nothing usable there, the rules of the last target are followed next: if 1 leads to
        // 2 and 3, both empty, and 3 leads to 4, group 4 is searched, still from the original
        // position.
        group = targets.Last();
    }
    return {};
}

namespace {

// How high an item stands for the wrap: one scrolled out of its list counts as standing at the list's edge, so that
// the rows of a long list do not reach past the buttons under it.
float WrapHeightOf(const Item& item) {
    const float height = item->Pos().y;
    const Ref<ScrollRect> list = item->GetComponentInParent<ScrollRect>();
    const Ref<RectTransform> viewport = list ? list->Viewport() : nullptr;
    if (!viewport) return height;
    const Rect shown = viewport->WorldRect();
    // In a viewport from 100 to 500 a row at -900 counts as 100, so a button at 40 is still the
    // lowest.
    return Math::Clamp(height, shown.YMin(), shown.YMax());
}

// Items chained to each other by hand (buttons side by side that Down walks one after the other) are one way through:
// the wrap lands on the far end of that way, where the arrows would have left it.
Item FollowChain(Item item, GUIDirection direction) {
    // Hand-set links can form a ring, so the number of steps is bounded.
    for (int step = 0; step < 8 && item; ++step) {
        const Item next = item->GetCustomDirectionItem(direction);
        if (!next || next->IsFocused()) break;
        item = next;
    }
    return item;
}

}  // namespace

// Up from the top lands on the lowest item, Down from the bottom on the highest; of two side by side, the one the
// arrows reach last from that side.
Item GamepadNavigationController::GetVerticalWrapItem(int group, GUIDirection direction) const {
    if (!loopVerticalNavigation || group != 0 || AxisOf(direction) != Axis::Vertical) return {};
    NavigationItems items = UsableItemsOf({0});
    const bool toTheBottom = direction == GUIDirection::Up;
    // The wanted item sorts to the front: the lowest for Up and, through the minus sign, the
    // highest for Down. The focused item is not among them, so a lone item gives no target.
    items.SortBy([&](const Item& item) { return toTheBottom ? WrapHeightOf(item) : -WrapHeightOf(item); });
    return FollowChain(items.FirstOrDefault(), toTheBottom ? GUIDirection::Down : GUIDirection::Up);
}

}  // namespace MirelightTechnology
