#pragma once

#include "engine/scene/AuthoredEvent.h"
#include "engine/ui/Image.h"
#include "game/Prelude.h"

namespace engine {
class Collider2D;
}  // namespace engine

namespace hollowmere {

// Hover and click by a collider under the mouse, whatever is drawn over it.
class UIButtonCollider : public UIBehaviour {
public:
    AuthoredEvent<> OnEnter;
    AuthoredEvent<> OnClick;
    AuthoredEvent<> OnExit;

    void SetInteractable(bool state) { interactable = state; }

private:
    REFLECTED(UIButtonCollider);
    void OnCreate() override;
    void OnFrame() override;
    void OnRectChanged() override;

    bool interactable = true;
    Weak<Collider2D> collisionCollider2D;
    Weak<Collider2D> boxCollider2D;
    bool entered = false;
    bool syncSizeWithUIRect = false;
};

// An image that the pointer hits only within a collider.
class ImageCollidable : public Image {
public:
    bool HitTest(Vector2 screenPoint) const override;

    Weak<Collider2D> collider2D;
};

}  // namespace hollowmere
