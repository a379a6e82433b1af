#pragma once

#include <span>
#include <vector>

#include "engine/ui/RectTransform.h"

namespace engine {

class Behaviour;
class Canvas;
class CanvasGroup;
class Graphic;
class ILayoutController;
class ILayoutElement;
class LayoutElement;
class LayoutGroup;
class RectMask;
class SoftMask;
class UIBehaviour;

// The UI components of one object, enabled or not, sorted by role so that layout and drawing need no searches.
struct RectParts {
    template <class Role>
    struct Part {
        Behaviour* behaviour;
        Role* role;
    };

    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    RectMask* mask = nullptr;
    SoftMask* softMask = nullptr;
    LayoutGroup* layoutGroup = nullptr;
    std::vector<UIBehaviour*> behaviours;
    std::vector<Part<ILayoutElement>> layoutElements;
    std::vector<Part<ILayoutController>> fitters;
    std::vector<LayoutElement*> sizeOverrides;

    // Sorts the components anew if any came or went since the version last sorted.
    void Refresh(std::span<const Ref<Component>> components, uint32_t componentsVersion);

private:
    void Add(Behaviour& behaviour);

    uint32_t sortedVersion = 0;
    bool isSorted = false;
};

// The component if it is there, active and enabled.
template <class T>
T* IfRunning(T* behaviour) {
    return behaviour && behaviour->IsActiveAndEnabled() ? behaviour : nullptr;
}

// Visits the active children that have rectangles. The visitor may change the tree.
template <class Visit>
void ForEachActiveChild(const RectTransform& parent, const Visit& visit) {
    for (int index = 0; index < parent.ChildCount(); ++index) {
        const Ref<SceneObject> child = parent.ChildObjects()[index];
        if (!child->IsActiveSelf()) continue;
        if (const Ref<RectTransform> rect = RectTransform::Of(child)) visit(rect);
    }
}

}  // namespace engine
