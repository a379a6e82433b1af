/*
 * Does the untyped work behind the `Copy` template, which casts the result to the wanted type. The
 * name and the active state are set on the copy alone, and an empty name leaves the one it came
 * with.
 */
#include "game/foundation/SceneComponentExtensions.h"

namespace MirelightTechnology::SceneComponentExtensions {

Ref<Component> CopyComponent(const Ref<Component>& source, const Ref<Transform>& parent, bool activate,
                             std::string_view name) {
    if (!source) {
        Log::Error("Copy: the source template is missing");
        return {};
    }
    const Ref<Component> copy = Instantiate(source, parent ? parent : source->GetTransform()->Parent(), Keep::Local);
    if (!name.empty()) copy->SetName(std::string(name));
    copy->GetSceneObject()->SetActive(activate);
    return copy;
}

}  // namespace MirelightTechnology::SceneComponentExtensions
