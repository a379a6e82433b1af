#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

// The component of type `T` on an element's object, looked up again only once the object's components have changed.
// For lookups made every frame, such as a walker's for the helpers on its own object.
template <class T>
class KnownComponent {
public:
    Ref<T> Of(const SceneElement& element) const {
        const uint32_t version = element.GetSceneObject()->ComponentsVersion();
        if (version == knownVersion) {
            if (Ref<T> held = known) return held;
            if (knownNone) return {};
        }
        Ref<T> found = element.GetComponent<T>();
        known = found;
        knownNone = !found;
        knownVersion = version;
        return found;
    }

private:
    // A destroyed component leaves its object's list and changes the version; one of an object destroyed whole tests
    // false here and is looked up again, as it would be without the cache.
    mutable Weak<T> known;
    mutable uint32_t knownVersion = 0;
    mutable bool knownNone = false;
};

}  // namespace engine
