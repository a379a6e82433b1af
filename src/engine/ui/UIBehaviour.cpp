/*
 * Gives each UI component its object's RectTransform on attaching, and marks that rectangle for
 * layout only while the object is active.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/layout/Layout.h"

namespace engine {

REFLECT(UIBehaviour, Behaviour) {}

void UIBehaviour::OnAttached() { rectTransform = GetSceneObject()->GetOrAddComponent<RectTransform>(); }

void UIBehaviour::SetLayoutDirty() {
    if (GetSceneObject()->IsActiveInHierarchy()) Layout::MarkForRebuild(rectTransform);
}

}  // namespace engine
