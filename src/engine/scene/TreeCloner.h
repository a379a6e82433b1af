#pragma once

#include <vector>

#include "engine/reflect/Cloner.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// Makes one copy of an object tree.
class TreeCloner {
public:
    // The copy is in no scene, so no hook has run.
    explicit TreeCloner(const SceneObject& original);

    const Ref<SceneObject>& Root() const { return root; }
    Ref<SceneElement> CopyOf(const SceneElement& original) const;

    // Puts the copy in a scene or under a parent, which runs its hooks.
    void Place(const Transform& original, const Placement& placement);

private:
    struct Pair {
        const Component* original;
        Component* copy;
    };

    Ref<SceneObject> CopyStructure(const SceneObject& original);
    Ref<Component> NewCounterpart(const Component& original);
    static Ref<Transform> CopyPose(const Transform& original);

    CloneContext context;
    std::vector<Pair> components;  // whose fields are still to be copied
    Ref<SceneObject> root;
};

}  // namespace engine
