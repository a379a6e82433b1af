/*
 * Shows a long list with widgets only for the records in view. Each record gets a light
 * placeholder from a pool; scrolling or a change of pad focus makes the placeholders check their
 * visibility, and they call back into the scroll rect, which fetches a widget or releases it. Init
 * has to run before elements are added, since it creates the pool and stores the callbacks. When
 * widgets come or go, the owner is asked to rebuild its pad navigation, once per visibility pass.
 */
#include "game/ui/framework/controls/MireScrollRect.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "game/foundation/MirePooler.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/MireInput.h"

namespace MirelightTechnology {

using Element = Ref<MireScrollableElement>;

REFLECT(MireScrollableElement, UIBehaviour) {}

void MireScrollableElement::Init(const Ref<RectTransform>& listViewport, Action onVisible, Action onInvisible,
                                 Callback<bool()> isAlwaysVisible) {
    viewport = listViewport;
    onVisibleAction = std::move(onVisible);
    onInvisibleAction = std::move(onInvisible);
    customVisibilityCondition = std::move(isAlwaysVisible);
}

void MireScrollableElement::SetElement(const Ref<MireWidgetBase>& newWidget) {
    const Ref<RectTransform> rect = newWidget->GetRectTransform();
    rect->SetParent(GetTransform(), Keep::Local);
    // Position and scale are reset because a reused widget may still carry those of its former
    // place.
    rect->SetAnchoredPosition({});
    rect->SetLocalScale(Vector3::ONE);
    widget = newWidget;
}

// Needs a widget to be set. The placeholder takes over its size.
void MireScrollableElement::UpdateSize() { GetRectTransform()->SetSizeDelta(widget->GetRectTransform()->SizeDelta()); }

void MireScrollableElement::CheckVisibility() {
    // Where the custom condition holds, the viewport test is skipped and the widget stays even
    // when scrolled out of view.
    if (customVisibilityCondition() ||
        UIExtensions::IsRectTransformOverlapsOtherRectTransform(viewport, GetRectTransform())) {
        onVisibleAction(this);
    } else {
        onInvisibleAction(this);
    }
}

Ref<MireWidgetBase> MireScrollableElement::ForceVisibilityAndGetWidget() {
    // Does nothing more if a widget is already there. The result is null for a placeholder that
    // has no data.
    onVisibleAction(this);
    return widget;
}

Ref<GamepadNavigationItem> MireScrollableElement::GetGamepadNavigationItem() const {
    return GetComponent<GamepadNavigationItem>();
}

REFLECT(MireScrollRect, ScrollRect) {}

void MireScrollRect::Init(WidgetGetter getWidget, MireScrollableElement::Action releaseWidget,
                          const Ref<GamepadNavigationController>& gamepadNavigationController, Callback<> reinitGamepad,
                          Callback<bool()> customVisibilityCondition, WidgetAction onGamepadFocus,
                          WidgetAction onGamepadUnFocus, WidgetAction onGamepadSelect) {
    // Stored before the pool is made, because SetUpElement copies several of these callbacks into
    // the placeholders. Placeholders set up earlier keep the callbacks they were given.
    widgetGetterFunc = std::move(getWidget);
    releaseWidgetAction = std::move(releaseWidget);
    onGamepadReInit = std::move(reinitGamepad);
    visibilityCondition = std::move(customVisibilityCondition);
    focusAction = std::move(onGamepadFocus);
    unfocusAction = std::move(onGamepadUnFocus);
    selectAction = std::move(onGamepadSelect);
    if (!contentLayoutGroup) contentLayoutGroup = Content()->GetComponent<LayoutGroup>();

    const auto check = [this](auto) { CheckVisibility(); };
    if (gamepadNavigationController) gamepadNavigationController->OnFocusedItemChanged.Add(this, check);
    onValueChanged.Add(this, check);

    if (!elementTemplate) elementTemplate = FindOrCreateElementTemplate();
    // The template only serves for copying and must not show up as a row of the list.
    elementTemplate->GetSceneObject()->SetActive(false);
    elementsPool = MirePooler::CreatePoolById(Format("MireScrollableElement {}", elementTemplate.Identity()),
                                              elementTemplate, 0, Pool::PoolType::ImmediateActivation, false, true,
                                              {this, &MireScrollRect::SetUpElement});
}

Element MireScrollRect::FindOrCreateElementTemplate() {
    if (const Element authored = GetComponentInChildren<MireScrollableElement>()) return authored;
    return RectTransform::Create("Element", Content())->GetSceneObject()->AddComponent<MireScrollableElement>();
}

void MireScrollRect::SetUpElement(Ref<Component> created) {
    // Held weakly because the listeners below capture it and are stored in an item on the same
    // object; a strong reference would let the element keep itself alive.
    const Weak<MireScrollableElement> element = As<MireScrollableElement>(created);
    element->Init(Viewport(), {this, &MireScrollRect::OnUIScrollElementBecameVisible},
                  {this, &MireScrollRect::OnUIScrollElementBecameInvisible}, visibilityCondition);

    const Ref<GamepadNavigationItem> item = element->GetGamepadNavigationItem();
    if (!item) return;
    // A placeholder is reused for many records, so its widget is looked up each time.
    const auto withWidget = [element](const WidgetAction& action) {
        return [element, action] {
            if (element->Widget()) action(element->Widget());
        };
    };
    // Comes before the focus action, which is skipped while there is no widget: focusing a row out
    // of view first creates its widget.
    item->OnFocus().Add(element, &MireScrollableElement::ForceVisibilityAndGetWidget);
    item->OnFocus().Add(element, withWidget(focusAction));
    item->OnUnfocus().Add(element, withWidget(unfocusAction));
    item->OnSelect().Add(element, withWidget(selectAction));
}

Element MireScrollRect::AddScrollableElement(const Ref<MireWidgetDataBase>& data) {
    const Element element = elementsPool->GetOrCreateObject<MireScrollableElement>();
    element->GetTransform()->SetLocalScale(Vector3::ONE);
    // A pooled placeholder may sit anywhere among its siblings; moving it last keeps the layout in
    // the order of displayingElements.
    element->GetTransform()->SetAsLastSibling();
    // No widget is fetched here. It comes with the next visibility check or when the element is
    // focused.
    element->SetData(data);
    displayingElements.Add(element);
    return element;
}

void MireScrollRect::RemoveScrollableElementAt(int index) {
    if (!displayingElements.HasIndex(index)) {
        Log::Warning("Can't remove ScrollableElement at index [{0}] because index is out of range.", index);
        return;
    }
    // An empty entry stays in the list, so the indices after it do not shift.
    if (!displayingElements[index]) return;
    const Element element = displayingElements.TakeAt(index);
    // The widget goes back before its placeholder does, or it would enter the pool along with it.
    ReleaseWidget(element);
    elementsPool->ReleaseObject(element);
    ReinitGamepad();
}

void MireScrollRect::ClearDisplayingScrollableElements() {
    bool releasedAny = false;
    while (!displayingElements.IsEmpty()) {
        const Element element = displayingElements.TakeLast();
        releasedAny |= ReleaseWidget(element);
        elementsPool->ReleaseObject(element);
    }
    // Clearing 50 placeholders of which 6 have widgets rebuilds the navigation once; with no
    // widgets shown it is not rebuilt at all.
    if (releasedAny) ReinitGamepad();
}

void MireScrollRect::CheckVisibility() {
    // While this is set, changes are only noted: three widgets appearing and two leaving lead to
    // one rebuild instead of five. The pass walks displayingElements itself, so the widget
    // callbacks must not add or remove elements.
    isUpdatingVisibilityForElements = true;
    for (const Element& element : displayingElements) element->CheckVisibility();
    isUpdatingVisibilityForElements = false;
    // Cleared first, since the owner may move the focus and so start another pass.
    if (std::exchange(anyElementUpdatedVisibility, false)) ReinitGamepad();
}

void MireScrollRect::OnUIScrollElementBecameVisible(Element element) {
    // Repeated calls for a visible element end here, so a widget is fetched once per appearance.
    // The getter must return a widget, as it is used without a check.
    if (element->Widget() || !element->Data()) return;
    const Ref<MireWidgetBase> widget = widgetGetterFunc(element);
    // With both anchors at the centre the size delta is the widget's full size, which UpdateSize
    // then copies to the placeholder before the layout is recalculated.
    widget->GetRectTransform()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    element->SetElement(widget);
    element->UpdateSize();
    if (contentLayoutGroup) UIExtensions::RecalculateLayout(*contentLayoutGroup);
    NoteVisibilityChange();
}

void MireScrollRect::OnUIScrollElementBecameInvisible(Element element) {
    // The placeholder stays in the list, ready to fetch a widget again when it comes back into
    // view.
    if (ReleaseWidget(element)) NoteVisibilityChange();
}

bool MireScrollRect::ReleaseWidget(const Element& element) {
    if (!element->Widget()) return false;
    // The release action runs while the widget is still attached, so it can reach it through the
    // element.
    releaseWidgetAction(element);
    element->UnsetElement();
    return true;
}

void MireScrollRect::NoteVisibilityChange() {
    if (isUpdatingVisibilityForElements) {
        anyElementUpdatedVisibility = true;
    } else {
        // Outside a pass, as when focus forces a row to appear, the rebuild happens at once.
        ReinitGamepad();
    }
}

void MireScrollRect::ReinitGamepad() {
    // A request made while the pad is not in use or the object is switched off is dropped, not
    // kept for later.
    if (MireInput::IsGamepadActive() && GetSceneObject()->IsActiveSelf()) onGamepadReInit();
}

}  // namespace MirelightTechnology
