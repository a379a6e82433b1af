/*
 * Raises enter, click and exit events by testing the mouse position against a 2D collider every
 * frame, and lets an image narrow its hit area with a collider in the same way.
 */
#include "game/ui/framework/controls/UIButtonCollider.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(UIButtonCollider, UIBehaviour) {
    FIELD(interactable);
    FIELD(OnEnter);
    FIELD(OnClick);
    FIELD(OnExit);
    FIELD(collisionCollider2D);
    FIELD(boxCollider2D);
    FIELD(syncSizeWithUIRect);
}

void UIButtonCollider::OnCreate() {
    if (!collisionCollider2D) collisionCollider2D = GetComponent<Collider2D>();
    if (!boxCollider2D) boxCollider2D = collisionCollider2D;
}

void UIButtonCollider::OnFrame() {
    if (!interactable) return;
    // The click is tested before the hover is updated, so a press in the very frame the pointer
    // arrives raises OnEnter alone.
    if (entered && Input::WasPressed(KeyCode::Mouse0)) OnClick();
    if (!Change(entered, collisionCollider2D->OverlapPoint(Input::MousePosition()))) return;
    if (entered) {
        OnEnter();
    } else {
        OnExit();
    }
}

void UIButtonCollider::OnRectChanged() {
    if (syncSizeWithUIRect && boxCollider2D) boxCollider2D->size = GetRectTransform()->Size();
}

REFLECT(ImageCollidable, Image) { FIELD(collider2D); }

bool ImageCollidable::HitTest(Vector2 screenPoint) const {
    // With no collider set, the plain image test decides.
    return (!collider2D || collider2D->OverlapPoint(screenPoint)) && Image::HitTest(screenPoint);
}

}  // namespace hollowmere
