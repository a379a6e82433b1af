#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Base of the components that live on a rectangle. A subclass of any of the toolkit's components that overrides a
// hook must call the inherited one.
class UIBehaviour : public Behaviour {
public:
    // An object without a rectangle is given one when the component is added.
    Ref<RectTransform> GetRectTransform() const { return rectTransform; }

protected:
    // The size or the pivot changed while the behaviour was active and enabled.
    virtual void OnRectChanged() {}

    // Has the layout that this object takes part in rebuilt before the next drawing.
    void SetLayoutDirty();

    // For setters: whether the value was a new one.
    template <class T>
    static bool Change(T& field, const T& value) {
        if (field == value) return false;
        field = value;
        return true;
    }

    template <class T>
    void ChangeLayout(T& field, const T& value) {
        if (Change(field, value)) SetLayoutDirty();
    }

private:
    REFLECTED(UIBehaviour);
    friend class RectTransform;

    void OnAttached() final;

    Weak<RectTransform> rectTransform;
};

}  // namespace engine
