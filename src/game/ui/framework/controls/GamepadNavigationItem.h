#pragma once

#include "engine/scene/AuthoredEvent.h"
#include "engine/ui/UIBehaviour.h"
#include "game/Prelude.h"

namespace engine {
class Button;
}  // namespace engine

namespace MirelightTechnology {

class GamepadNavigationController;
class GamepadNavigationItem;

enum class GUIDirection { Left, Right, Up, Down };

struct AxisDistances {
    float along = 0;
    float cross = 0;
};

Axis AxisOf(GUIDirection direction);
AxisDistances GetAlongAndCrossDistance(Vector2 offset, GUIDirection direction);

using NavigationItems = List<Ref<GamepadNavigationItem>>;

// A control that the pad's focus can rest on.
class GamepadNavigationItem : public UIBehaviour {
public:
    static inline Event<Ref<GamepadNavigationItem>> OnFocusStatic;
    static inline Event<Ref<GamepadNavigationItem>> OnUnfocusStatic;

    void Init(int newIndex, const Ref<GamepadNavigationController>& owner, float guiScale);

    void Focus();
    void Unfocus();
    // Raises nothing.
    void SetFocus(bool value);
    void Select();

    // Replaces the listeners of the three events.
    void SetCallbacks(const Callback<>& focused, const Callback<>& unfocused, const Callback<>& selected);
    // From then on `OnSelect` is the click event of the button on the same object.
    void SyncOnSelectWithButton();
    AuthoredEvent<>& OnFocus() { return onFocus; }
    AuthoredEvent<>& OnUnfocus() { return onUnfocus; }
    AuthoredEvent<>& OnSelect();

    void SetCustomDirectionItem(GUIDirection direction, const Ref<GamepadNavigationItem>& item,
                                bool setAlsoBackwardsCustomDirection = false);
    // None unless the neighbour is available.
    Ref<GamepadNavigationItem> GetCustomDirectionItem(GUIDirection direction) const;
    void ResetCustomDirections();
    // Two buttons side by side that Down walks one after the other, and Up back: the items on the two objects.
    static void ChainDownwards(const Ref<SceneObject>& upper, const Ref<SceneObject>& lower);

    // Whether the item lies that way from the position, and whether it is on the same row or column.
    bool CorrectDirection(Vector2 position, GUIDirection direction) const;
    bool CorrectGrid(Vector2 position, GUIDirection direction) const;
    float CalcDistToCurrentPos(Vector2 position, GUIDirection direction) const;

    Ref<RectTransform> FocusRect();
    void SetFocusRect(const Ref<RectTransform>& rect) { focusRect = rect; }
    bool IsFocused() const { return isFocused; }
    bool Active() const { return active; }
    void SetActive(bool value) { active = value; }
    // Active in the scene, and taking part in navigation.
    bool IsAvailable() const { return active && IsActiveAndEnabled(); }
    int Index() const { return index; }
    void SetIndex(int value) { index = value; }
    Ref<GamepadNavigationController> Controller() const { return controller; }
    Vector2 Pos() const;

    int group = 0;
    Weak<SceneObject> focusFrame;
    Weak<Button> configuredForButton;  // selecting does nothing while it is not interactable
    bool ignoreScroll = false;         // the focus on this item does not scroll its list

private:
    REFLECTED(GamepadNavigationItem);
    void OnCreate() override;

    using Link = Weak<GamepadNavigationItem> GamepadNavigationItem::*;
    static Link NeighbourField(GUIDirection direction);

    Weak<RectTransform> focusRect;
    Weak<GamepadNavigationController> controller;
    int index = 0;
    bool isFocused = false;
    Vector2 halfSize{1, 1};
    bool active = true;
    Weak<GamepadNavigationItem> leftItem;
    Weak<GamepadNavigationItem> rightItem;
    Weak<GamepadNavigationItem> upItem;
    Weak<GamepadNavigationItem> downItem;
    AuthoredEvent<> onFocus;
    AuthoredEvent<> onUnfocus;
    AuthoredEvent<> onSelect;
    Weak<Button> syncedButton;
    bool drivesButton = false;  // hooks itself up to the MireButton of its object when it is created
};

}  // namespace MirelightTechnology
