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

    friend void BuildAwaitedContent(SceneObject& copy);
    friend void FreeHiddenContent();

    TreeCloner() = default;

    static void FillIn(SceneObject& copy, const SceneObject& original);
    static void Empty(SceneObject& copy);

    Ref<SceneObject> CopyStructure(const SceneObject& original, bool isRoot);
    void CopyComponents(const SceneObject& original, SceneObject& copy);
    void CopyChildren(const SceneObject& original, SceneObject& copy);
    void MapAncestors(const SceneObject& original, const SceneObject& copy);
    void CopyFields();
    static const SceneObject* Parent(const SceneObject& object);
    Ref<Component> NewCounterpart(const Component& original);
    static Ref<Transform> CopyPose(const Transform& original);

    CloneContext context;
    std::vector<Pair> components;  // whose fields are still to be copied
    Ref<SceneObject> root;
};

// In a template: whether a copy of this object, when it starts inactive, is made with its transform alone and gets its
// other components and its children only when it is first activated. For the many looks of an object of which only
// one shows at a time. Until then searches find nothing in it, so from outside it only the object itself may be named,
// and what is inside it may name itself and the objects above it, with their components.
void SetBuiltWhenShown(SceneObject& object, bool value);
bool IsBuiltWhenShown(const SceneObject& object);
// In a template: the same, and a copy gives back what it was built with once it is hidden at the end of a frame, to be
// built again the next time it is shown. For looks that change often, of objects of which there are thousands.
void SetFreedWhenHidden(SceneObject& object, bool value);
bool IsFreedWhenHidden(const SceneObject& object);

// A copy that still waits for the components and children of its template object.
bool IsAwaitingContent(const SceneObject& object);
// Gives such a copy its content while it is still inactive, so that no hook has run yet; nothing for other objects.
void BuildAwaitedContent(SceneObject& copy);
// The object was deactivated. A copy of a look freed when hidden is then emptied at the end of the frame, if it is
// still inactive.
void NoteHidden(const SceneObject& object);
// Empties those copies. Comes before the frame's pending destructions.
void FreeHiddenContent();
// The object is being freed.
void ForgetAwaitedContent(const SceneObject& object);

}  // namespace engine
