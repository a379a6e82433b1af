/*
 * Turns a list of data records into widgets on screen. The template container maps each record
 * type to one template widget, and its Init has to run before a record is looked up. A widget
 * container puts its old widgets away, reuses an idle one of the fitting type for each record, and
 * copies a template where none is idle. The list of used widgets holds all that it has made, shown
 * or idle, while the list of displayed ones follows the order of the records.
 */
#include "game/ui/framework/windows/MireWidgetContainer.h"

#include "engine/reflect/Reflect.h"
#include "game/foundation/SceneComponentExtensions.h"

namespace MirelightTechnology {

REFLECT(MireWidgetTemplateContainer, Behaviour) { FIELD(container); }

void MireWidgetTemplateContainer::Init() {
    for (const Ref<MireWidgetBase>& widget : GetComponentsInChildren<MireWidgetBase>(Inactive::Include)) {
        // Only direct children of the container object are templates; a widget nested inside a
        // template is a part of it.
        if (widget->GetTransform()->Parent() != container->GetTransform()) continue;
        const TypeInfo& dataType = widget->GetDataType();
        if (widgets.Contains(&dataType) && widgets[&dataType] == widget) continue;  // known from an earlier call
        Log::Message("Widget template for [{}]: [{}]", dataType.Name(), TypeOf(*widget).Name());
        if (!widgets.TryAdd(&dataType, widget)) {
            throw Exception(Format("Two widget templates for data type [{}]", dataType.Name()));
        }
    }
    // Hides the templates themselves, which serve only as originals for copies.
    GetSceneObject()->SetActive(false);
}

Ref<MireWidgetBase> MireWidgetTemplateContainer::GetTemplateFromDataType(const TypeInfo& type) const {
    // The type must match exactly: a record of a derived type needs a template of its own.
    if (!widgets.Contains(&type)) throw Exception(Format("No widget template for data type [{}]", type.Name()));
    return widgets[&type];
}

Ref<MireWidgetBase> MireWidgetTemplateContainer::GetTemplateFromDataObject(
    const Ref<MireWidgetDataBase>& record) const {
    return GetTemplateFromDataType(TypeOf(*record));
}

REFLECT(MireWidgetContainer, Behaviour) { FIELD(widgetContainerGO); }

void MireWidgetContainer::ConstructWidgets(Records records, Ref<Transform> parent) {
    // All widgets go idle before the first record is matched, so each of them can be reused. After
    // the records A, B a list of B, B reuses the old B widget, copies a second one, and leaves the
    // A widget inactive for later.
    for (const Weak<MireWidgetBase>& widget : usedWidgetsList) PutAway(*widget);
    displayedWidgets.Clear();
    if (!parent) parent = WidgetParent();

    for (const Ref<MireWidgetDataBase>& record : records) {
        const int place = displayedWidgets.Count();
        if (const Ref<MireWidgetBase> idle = FindIdleWidget(*record)) {
            // A reused widget stays under the parent it was created with; the parent argument
            // applies to new copies only.
            Reuse(*idle, record);
            // Reuse can pick widgets in another order than before, so each is moved to the place
            // of its record.
            idle->GetTransform()->SetSiblingIndex(place);
            displayedWidgets.Add(idle);
        } else {
            AddWidget(record, parent, place);
        }
    }
    dataList = std::move(records);
}

Ref<Transform> MireWidgetContainer::WidgetParent() const {
    return widgetContainerGO ? widgetContainerGO->GetTransform() : GetTransform();
}

void MireWidgetContainer::ConstructWidgetsFromScratch(Records records) {
    for (const Weak<MireWidgetBase>& widget : usedWidgetsList) Destroy(widget->GetSceneObject());
    usedWidgetsList.Clear();
    displayedWidgets.Clear();
    // Parents the copies to this object itself, not to WidgetParent(), and sets no sibling index.
    for (const Ref<MireWidgetDataBase>& record : records) AddWidget(record, GetTransform(), std::nullopt);
    dataList = std::move(records);
}

void MireWidgetContainer::CustomUpdate() {
    for (const Weak<MireWidgetBase>& widget : usedWidgetsList) {
        if (WantsUpdate(*widget)) widget->CustomUpdate();
    }
}

// A widget that hid itself while it was drawn is inactive, but not idle.
Ref<MireWidgetBase> MireWidgetContainer::FindIdleWidget(const MireWidgetDataBase& record) const {
    // Compares type identity, so a widget for a base record type is not taken for a derived
    // record.
    return usedWidgetsList.Find([&](const Weak<MireWidgetBase>& widget) {
        return &widget->GetDataType() == &TypeOf(record) && !widget->GetSceneObject()->IsActiveSelf() &&
               !displayedWidgets.Contains(widget);
    });
}

void MireWidgetContainer::AddWidget(const Ref<MireWidgetDataBase>& record, const Ref<Transform>& parent,
                                    std::optional<int> place) {
    const Ref<MireWidgetBase> original = MireWidgetTemplateContainer::Instance()->GetTemplateFromDataObject(record);
    const Ref<MireWidgetBase> widget = SceneComponentExtensions::Copy(original, parent);
    // Placed before it is drawn, so the widget already has its final position among its siblings
    // while drawing.
    if (place) widget->GetTransform()->SetSiblingIndex(*place);
    widget->Draw(record);
    displayedWidgets.Add(widget);
    usedWidgetsList.Add(widget);
}

void MireWidgetContainer::PutAway(MireWidgetBase& widget) { widget.GetSceneObject()->SetActive(false); }

void MireWidgetContainer::Reuse(MireWidgetBase& widget, const Ref<MireWidgetDataBase>& record) {
    // Activated before drawing, so a widget that hides itself in Draw stays hidden.
    widget.GetSceneObject()->SetActive(true);
    widget.Draw(record);
}

bool MireWidgetContainer::WantsUpdate(const MireWidgetBase& widget) const {
    return widget.GetSceneObject()->IsActiveSelf();
}

REFLECT(UIWidgetContainer, MireWidgetContainer) {}

void UIWidgetContainer::PutAway(MireWidgetBase& widget) {
    widget.Hide();
    MireWidgetContainer::PutAway(widget);
}

void UIWidgetContainer::Reuse(MireWidgetBase& widget, const Ref<MireWidgetDataBase>& record) {
    widget.Draw(record);
    widget.GetSceneObject()->SetActive(true);
}

bool UIWidgetContainer::WantsUpdate(const MireWidgetBase& widget) const {
    // Asks about the parents too, so widgets under a hidden panel are not updated, although their
    // own active flag is still set. The base class looks at that flag alone.
    return widget.GetSceneObject()->IsActiveInHierarchy();
}

}  // namespace MirelightTechnology
