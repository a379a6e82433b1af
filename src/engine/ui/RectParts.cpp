/*
 * Files the components of one object under the roles they play, and does so again only when the
 * version it is given changes. Refresh empties the whole struct and hands each Behaviour to Add,
 * which tests it against every role, so one component can land in several lists.
 */
#include "engine/ui/RectParts.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SoftMask.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {
namespace {

// The first match in component order keeps the slot; later ones are passed over.
template <class T>
void KeepFirst(T*& slot, UIBehaviour& candidate) {
    if (!slot) slot = dynamic_cast<T*>(&candidate);
}

}  // namespace

void RectParts::Refresh(std::span<const Ref<Component>> components, uint32_t componentsVersion) {
    // The flag covers the first call, when a version of 0 would match the initial sortedVersion.
    if (isSorted && componentsVersion == sortedVersion) return;

    *this = {};
    sortedVersion = componentsVersion;
    isSorted = true;
    for (const Ref<Component>& component : components) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.Get())) Add(*behaviour);
    }
}

void RectParts::Add(Behaviour& behaviour) {
    if (auto* element = dynamic_cast<ILayoutElement*>(&behaviour)) layoutElements.push_back({&behaviour, element});
    auto* controller = dynamic_cast<ILayoutController*>(&behaviour);
    // Layout groups are kept out of the fitters; the first one has its own slot.
    if (controller && !dynamic_cast<LayoutGroup*>(&behaviour)) fitters.push_back({&behaviour, controller});

    auto* uiBehaviour = dynamic_cast<UIBehaviour*>(&behaviour);
    if (!uiBehaviour) return;
    behaviours.push_back(uiBehaviour);
    if (auto* element = dynamic_cast<LayoutElement*>(uiBehaviour)) sizeOverrides.push_back(element);
    KeepFirst(graphic, *uiBehaviour);
    KeepFirst(canvas, *uiBehaviour);
    KeepFirst(canvasGroup, *uiBehaviour);
    KeepFirst(mask, *uiBehaviour);
    KeepFirst(softMask, *uiBehaviour);
    KeepFirst(layoutGroup, *uiBehaviour);
}

}  // namespace engine
