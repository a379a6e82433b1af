#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace MirelightTechnology::SceneComponentExtensions {

Ref<Component> CopyComponent(const Ref<Component>& source, const Ref<Transform>& parent, bool activate,
                             std::string_view name);

// Copies the source's object with its local placement, beside the source unless a parent is given.
// None, with an error, when the source is missing.
template <class T, class Link>
Ref<T> Copy(const Handle<T, Link>& source, const Ref<Transform>& parent = {}, bool activate = true,
            std::string_view name = {}) {
    return As<T>(CopyComponent(source, parent, activate, name));
}

template <class T>
Ref<T> GetComponentInParentExcludeCurrent(const Ref<Component>& component, bool includeInactive = false) {
    const Ref<Transform> parent = component->GetTransform()->Parent();
    if (!parent) return {};
    return parent->GetComponentInParent<T>(includeInactive ? Inactive::Include : Inactive::Skip);
}

template <class T>
bool HasComponentInParentExcludeCurrent(const Ref<Component>& component, bool includeInactive = false) {
    return static_cast<bool>(GetComponentInParentExcludeCurrent<T>(component, includeInactive));
}

}  // namespace MirelightTechnology::SceneComponentExtensions
