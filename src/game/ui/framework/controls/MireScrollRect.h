/*
 * Keeps a long list cheap by splitting each entry in two: a lasting element that holds the record,
 * and a widget attached to it for a time. An element is given two callbacks for coming into view
 * and leaving it, and the list has handlers of the same shape, plus a getter and a release
 * callback supplied by its owner. Init supplies those callbacks, so it comes before any element is
 * added.
 */
#pragma once

#include "engine/ui/controls/ScrollRect.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class LayoutGroup;
}  // namespace engine

namespace MirelightTechnology {

class GamepadNavigationController;
class Pool;

// Holds the place of one record in a MireScrollRect, and has a widget only while it is in view.
class MireScrollableElement : public UIBehaviour {
public:
    using Action = Callback<void(Ref<MireScrollableElement>)>;

    void Init(const Ref<RectTransform>& listViewport, Action onVisible, Action onInvisible,
              Callback<bool()> isAlwaysVisible);

    void SetElement(const Ref<MireWidgetBase>& newWidget);
    // Clears the pointer and nothing more. Handing the widget back to its owner is a separate
    // step.
    void UnsetElement() { widget = nullptr; }
    void UpdateSize();
    void CheckVisibility();
    Ref<MireWidgetBase> ForceVisibilityAndGetWidget();

    Ref<GamepadNavigationItem> GetGamepadNavigationItem() const;
    Ref<MireWidgetDataBase> Data() const { return data; }
    // Stores the record without touching a widget that is already attached, so that widget is not
    // refreshed from here.
    void SetData(const Ref<MireWidgetDataBase>& value) { data = value; }
    Ref<MireWidgetBase> Widget() const { return widget; }

private:
    Action onVisibleAction;
    Action onInvisibleAction;
    Callback<bool()> customVisibilityCondition;
    Weak<RectTransform> viewport;
    Ref<MireWidgetDataBase> data;
    // Weak, so the element does not keep its widget alive. Widget() can give null, and callers
    // have to check for it.
    Weak<MireWidgetBase> widget;
};

// A long list that borrows widgets from its owner for the entries in view only.
class MireScrollRect : public ScrollRect {
public:
    using WidgetGetter = Callback<Ref<MireWidgetBase>(Ref<MireScrollableElement>)>;
    using WidgetAction = Callback<void(Ref<MireWidgetBase>)>;

    void Init(WidgetGetter getWidget, MireScrollableElement::Action releaseWidget,
              const Ref<GamepadNavigationController>& gamepadNavigationController, Callback<> reinitGamepad = {},
              Callback<bool()> customVisibilityCondition = {}, WidgetAction onGamepadFocus = {},
              WidgetAction onGamepadUnFocus = {}, WidgetAction onGamepadSelect = {});

    // Call `CheckVisibility` after adding.
    Ref<MireScrollableElement> AddScrollableElement(const Ref<MireWidgetDataBase>& data);
    void RemoveScrollableElementAt(int index);
    void ClearDisplayingScrollableElements();
    void CheckVisibility();
    // This is the live list, not a copy. Adding or removing elements while looping over it changes
    // the list being walked.
    const List<Ref<MireScrollableElement>>& DisplayingElements() const { return displayingElements; }

private:
    Ref<MireScrollableElement> FindOrCreateElementTemplate();
    void SetUpElement(Ref<Component> created);
    void OnUIScrollElementBecameVisible(Ref<MireScrollableElement> element);
    void OnUIScrollElementBecameInvisible(Ref<MireScrollableElement> element);
    bool ReleaseWidget(const Ref<MireScrollableElement>& element);
    void NoteVisibilityChange();
    void ReinitGamepad();

    WidgetGetter widgetGetterFunc;
    MireScrollableElement::Action releaseWidgetAction;
    Callback<> onGamepadReInit;
    Callback<bool()> visibilityCondition;
    WidgetAction focusAction;
    WidgetAction unfocusAction;
    WidgetAction selectAction;

    Ref<Pool> elementsPool;
    bool isUpdatingVisibilityForElements = false;
    bool anyElementUpdatedVisibility = false;
    Weak<LayoutGroup> contentLayoutGroup;
    Weak<MireScrollableElement> elementTemplate;
    // Strong references: an element in this list stays alive even while it has no widget.
    List<Ref<MireScrollableElement>> displayingElements;
};

}  // namespace MirelightTechnology
