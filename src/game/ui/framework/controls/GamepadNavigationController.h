#pragma once

#include "game/ui/framework/controls/GamepadNavigationItem.h"

namespace MirelightTechnology {

// Moves the pad's focus among the items below it, by their places on the screen.
class GamepadNavigationController : public Behaviour {
public:
    struct NavigationGroupTarget {
        int group = 0;
        GUIDirection direction = GUIDirection::Left;
    };
    // Where to look when a group has nothing more in a direction.
    struct NavigationGroupSource {
        int group = 0;
        List<NavigationGroupTarget> groupTargets;
    };

    Event<Ref<GamepadNavigationItem>> OnFocusedItemChanged;

    void Enable() { isEnabled = true; }
    void Enable(bool focusOnFirstActive);
    void Disable();
    // Whether it leads the focus now; the component's own flag is `Behaviour::IsEnabled`.
    bool IsEnabled() const { return isEnabled; }

    // Call it after every change of the controls.
    void ReinitItems(bool focusOnFirstActive, std::optional<NavigationItems> customItems = {},
                     Ref<GamepadNavigationItem> skipUnfocusItem = {});
    const NavigationItems& SelectableItems() const { return selectableItems; }

    // Whatever is not in the list stands for the first item.
    void SetFocusedItem(int index);
    void SetFocusedItem(const Ref<GamepadNavigationItem>& item);
    Ref<GamepadNavigationItem> FocusedItem() const;
    int FocusedItemIndex() const;
    // A negative group is any.
    bool FocusOnFirstActive(int group = -1);
    bool FocusOnLastActive(int group = -1);

    virtual void Navigate(GUIDirection direction);
    void SelectFocusedItem();

    void RememberFocused(const Ref<GamepadNavigationItem>& item);
    void FindAndRememberFocusedItem();
    bool HaveSavedFocusForGroup(int group);
    void RestoreFocus(int group);
    void RestoreSelection(int group);

    // While its window opens, before the window has drawn what it shows, a search that finds nothing is expected.
    void SetWindowOpening(bool value) { isWindowOpening = value; }

    void ResetCustomDirections();
    void LinkRoundNavigation();
    static void RemoveNullsAndSetIndexes(NavigationItems& items);

    List<NavigationGroupSource> navigationGroupSources;
    bool useGridSkippedIfListEmpty = false;  // leave the row or column when nothing is on it
    bool ignoreHoldedKeys = false;           // a held direction does not repeat
    bool loopVerticalNavigation = false;     // in group 0 only
    bool checkMaxDistanceBetweenElements = false;
    float maxDistanceBetweenElements = 0;    // in canvas units
    bool checkMaxCrossAxisDistance = false;  // search a corridor instead of the row or column
    float maxCrossAxisDistance = 0;          // half the corridor's width, in canvas units

protected:
    struct Nearest {
        Ref<GamepadNavigationItem> item;
        bool isWithinMaxDistance = false;
    };

    virtual Ref<GamepadNavigationItem> GetNearestItemWithCrossAxisCorridor(const NavigationItems& candidates,
                                                                           Vector2 position, GUIDirection direction);
    virtual Nearest GetNearestItemInList(const NavigationItems& items, Vector2 position, GUIDirection direction);

private:
    bool FocusOnFirstOf(const NavigationItems& items, int group);
    NavigationItems UsableItemsOf(const List<int>& groups) const;
    void UnfocusAllBut(const Ref<GamepadNavigationItem>& spared);
    Ref<GamepadNavigationItem> FindNextItem(const GamepadNavigationItem& focused, GUIDirection direction);
    Ref<GamepadNavigationItem> GetNearestItemWithLegacyGridAndMaxDistance(const NavigationItems& candidates,
                                                                          Vector2 position, GUIDirection direction);
    int FindNearestIndexInCrossAxisCorridor(const NavigationItems& candidates, Vector2 position,
                                            GUIDirection direction) const;
    List<int> TargetGroupsOf(int group, GUIDirection direction) const;
    Ref<GamepadNavigationItem> TryGetItemFromOtherGroup(int group, Vector2 position, GUIDirection direction);
    Ref<GamepadNavigationItem> GetVerticalWrapItem(int group, GUIDirection direction) const;

    NavigationItems selectableItems;
    OrderedMap<int, Weak<GamepadNavigationItem>> lastFocusedItems;
    bool isEnabled = false;
    bool isWindowOpening = false;
};

}  // namespace MirelightTechnology
