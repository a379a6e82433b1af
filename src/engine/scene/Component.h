#pragma once

#include "engine/scene/SceneElement.h"

namespace engine {

// A part of a scene object. Derive from `Behaviour` for anything that can be switched off or needs the hooks of the
// frame; the notifications here serve the engine's own components.
class Component : public SceneElement {
public:
    ~Component() override;

protected:
    // It has joined an object, in a template too, and its fields are not read yet: the time to add what it relies on.
    virtual void OnAttached() {}

    // The object became active or inactive in the hierarchy, or this component joined or is leaving an active one.
    virtual void OnActiveChanged(bool active) {}

    // The object or one of its ancestors got another parent. Only active objects are told.
    virtual void OnParentChanged() {}

    // A direct child came, left or changed its place among its siblings. Only active objects are told.
    virtual void OnChildrenChanged() {}

    virtual void OnLayerChanged() {}

    // The world pose is about to differ from the one last read. Comes once until the pose is read again, from inside
    // the call that moves the object or an ancestor: take a note here and touch nothing else.
    virtual void OnTransformChanged() {}

    // Asks for `OnTransformChanged`. Read the pose afterwards, since that is what arms the notification.
    void WatchTransform();

private:
    REFLECTED(Component);
    friend class Behaviour;
    friend class SceneObject;
    friend class Transform;

    virtual void FollowActivity();
    virtual void EndLifeCycle() {}  // the last call that a component gets
    virtual bool TakesNotifications() const { return ShouldBeActive(); }
    virtual Transform* AsTransform() { return nullptr; }

    void Retire();
    // Keeps the object readable for a component that was taken off it, until the component is freed. Few ever are,
    // so the link is kept apart rather than in every component.
    void KeepFormerHost();
    bool Listens(Inactive inactive) const { return !dying && (inactive == Inactive::Include || TakesNotifications()); }

    // Active in the hierarchy and not on its way out.
    bool ShouldBeActive() const;

    bool knownActive = false;
    bool dying = false;
    bool keepsFormerHost = false;
};

}  // namespace engine
