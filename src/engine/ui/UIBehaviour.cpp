#include "engine/ui/UIBehaviour.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/layout/Layout.h"

namespace engine {

REFLECT(UIBehaviour, Behaviour) {}

Ref<RectTransform> UIBehaviour::GetRectTransform() const {
    if (!rectTransform) rectTransform = RectTransform::Of(this);
    if (!rectTransform) rectTransform = GetSceneObject()->AddComponent<RectTransform>();
    return rectTransform;
}

void UIBehaviour::OnCreate() { GetRectTransform(); }

void UIBehaviour::SetLayoutDirty() {
    if (GetSceneObject()->IsActiveInHierarchy()) Layout::MarkForRebuild(RectTransform::Of(this));
}

}  // namespace engine
