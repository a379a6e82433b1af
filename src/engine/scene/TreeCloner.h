#pragma once

#include <vector>

#include "engine/reflect/Cloner.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class TypeInfo;

// Copies the fields of a tree's components. What they hold of a type marked by `ShareWhereUnchanged` stays shared
// when the copy would come out the same.
class TreeCloneContext final : public CloneContext {
protected:
    bool Shares(const Object& object) override;
};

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
    friend Ref<SceneObject> MakeLookInPlace(SceneObject& holder, const Ref<SceneObject>& look);

    TreeCloner() = default;

    static void FillIn(SceneObject& copy, const SceneObject& original);
    static void Empty(SceneObject& copy);

    Ref<SceneObject> CopyStructure(const SceneObject& original, bool isRoot);
    void CopyComponents(const SceneObject& original, SceneObject& copy);
    void CopyChildren(const SceneObject& original, SceneObject& copy);
    void CopyHeldPlaces(const SceneObject& original, const SceneObject& copy);
    static Ref<SceneObject> MakeInPlace(SceneObject& holder, const SceneObject& look, size_t index);
    void MapAncestors(const SceneObject& original, const SceneObject& copy);
    void CopyFields();
    static const SceneObject* Parent(const SceneObject& object);
    Ref<Component> NewCounterpart(const Component& original);
    static Ref<Transform> CopyPose(const Transform& original);

    TreeCloneContext context;
    std::vector<Pair> components;  // whose fields are still to be copied
    Ref<SceneObject> root;
};

// An object of this type that a template's component holds by `Ref` is shared by the copies of the template instead
// of copied, as long as it names no part of the tree that the copy has its own of and holds no object of its own, so
// that a copy of it would be the same. For what a template describes and its copies only read, of templates that are
// copied by the thousand. Derived types are not marked with it.
void ShareWhereUnchanged(const TypeInfo& type);

// In a template: whether a copy of this object, when it starts inactive, is made with its transform alone and gets its
// other components and its children only when it is first activated. For the many looks of an object of which only
// one shows at a time. Until then searches find nothing in it, so from outside it only the object itself may be named,
// and what is inside it may name itself and the objects above it, with their components.
void SetBuiltWhenShown(SceneObject& object, bool value);
// In a template: the same, and a copy gives back what it was built with once it is hidden at the end of a frame, to be
// built again the next time it is shown. For looks that change often, of objects of which there are thousands.
void SetFreedWhenHidden(SceneObject& object, bool value);
bool IsFreedWhenHidden(const SceneObject& object);

// In a template: the same as freed when hidden, and a copy of this look, when it starts inactive, is not made at all:
// the copy of its parent holds its place, and makes it only when asked for it by `MakeLookInPlace`; once hidden again
// at the end of a frame it goes back to being a place. So nothing, not even a search by name, reaches it until it is
// made, and references to it in the copy still name the template's look, which `FindLookInPlace` and `MakeLookInPlace`
// turn into the copy's. For the looks of objects of which there are thousands, each with many looks and showing one.
void SetHeldWhenHidden(SceneObject& object, bool value);
bool IsHeldWhenHidden(const SceneObject& object);

// What stands for `look`, a look of the template of `holder`'s children, under `holder`: its copy, or none while
// `holder` holds only its place. `look` itself where `holder` holds no place for it, as in a template or where the
// look was copied with the rest.
Ref<SceneObject> FindLookInPlace(const SceneObject& holder, const Ref<SceneObject>& look);
// The same, but a look that has only its place is made there, inactive and waiting for its content, which it gets
// when it is activated.
Ref<SceneObject> MakeLookInPlace(SceneObject& holder, const Ref<SceneObject>& look);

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
