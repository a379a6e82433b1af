/*
 * Arranges interface objects in the scene: it orders siblings by height or at random, pins an
 * object to a point of another, and fills a parent with copies of what a folder holds. The sorter
 * works on a stored list of markers, so ones added later take part only after
 * ReinitChildrenAndSortComponents.
 */
#include "game/ui/framework/controls/UIHierarchy.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Reflect.h"
#include "game/ui/framework/windows/MireUI.h"

namespace hollowmere {

REFLECT(UISortComponent, UIBehaviour) { FIELD(floorLine); }

REFLECT(UIHierarchySorter, UIBehaviour) {
    FIELD(editorOnly);
    FIELD(hierarchyTarget);
}

Ref<RectTransform> UIHierarchySorter::HierarchyTarget() const {
    return hierarchyTarget ? Ref<RectTransform>(hierarchyTarget) : GetRectTransform();
}

void UIHierarchySorter::ReinitChildrenAndSortComponents() {
    sortComponents = HierarchyTarget()->GetComponentsInChildren<UISortComponent>(Inactive::Include);
    Sort();
}

void UIHierarchySorter::Sort() {
    // Markers that are gone must be dropped first, since the sort key reads each one's transform.
    sortComponents.RemoveAll([](const auto& marker) { return !marker; });
    sortComponents.SortBy(
        [](const auto& marker) { return -(marker->GetTransform()->Position().y + marker->FloorLine()); });
    for (int place = 0; place < sortComponents.Count(); ++place) {
        const Ref<Transform> marker = sortComponents[place]->GetTransform();
        // Markers found deeper in the tree become direct children of the target, as sibling places
        // compare only under one parent.
        marker->SetParent(HierarchyTarget());
        marker->SetSiblingIndex(place);
    }
}

REFLECT(UIPixelPerfect, Behaviour) {}

REFLECT(RandomSiblingOrder, Behaviour) {
    FIELD(parent);
    METHOD(RandomizeSiblingOrder);
}

void RandomSiblingOrder::RandomizeSiblingOrder() {
    if (!parent) {
        Log::Warning("parent was not specified. Using self.");
        parent = GetTransform();
    }
    // Each child is put among those before it, which makes every order equally likely.
    for (int index = 1; index < parent->ChildCount(); ++index) {
        parent->GetChild(index)->SetSiblingIndex(Random::Range(0, index + 1));
    }
}

REFLECT(AnchorOverride, UIBehaviour) {
    FIELD(reference);
    FIELD(referencePoint);
    FIELD(offset);
}

void AnchorOverride::OnAfterFrame() {
    if (!reference) return;
    // The position is set anew each time, so the object follows a reference that moves or changes
    // size; the scale factor keeps the offset in proportion to the interface.
    const Vector2 point = reference->WorldRect().NormalizedToPoint(referencePoint) + offset * MireUI::ScaleFactor();
    GetTransform()->SetPosition({point.x, point.y, 0});
}

REFLECT(SetAsAnchorTarget, Behaviour) { FIELD(affectedObject); }

REFLECT(TemplateFolder, Behaviour) {
    FIELD(folder);
    FIELD(parent);
}

void TemplateFolder::OnCreate() {
    if (!parent) parent = GetTransform();
    for (const Ref<SceneObject>& original : Assets::LoadAll<SceneObject>(folder)) Instantiate(original, parent);
}

}  // namespace hollowmere
