/*
 * Connects decorations and shown items to the conveyor animator above them while they are enabled.
 * OnEnable leads to JoinAnimator, which saves the current values and hands over what is to be
 * moved; OnDisable leads to LeaveAnimator, which withdraws it and puts the saved values back.
 * Items save their transform, while sprites save nothing.
 */
#include "game/conveyors/animation/ConveyorAnimatable.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "game/rendering/sprites/GenericSprite.h"
#include "game/world/objects/WgoPart.h"

namespace hollowmere {

REFLECT(ConveyorAnimatable, Behaviour) {}

REFLECT(ConveyorAnimatableItem, ConveyorAnimatable) { FIELD(parentWgoPart); }

REFLECT(ConveyorAnimatableSprite, ConveyorAnimatable) {
    FIELD(targetType);
    FIELD(spriteNameWithoutIdx);
    FIELD(sprite);
}

Ref<ConveyorAnimator> ConveyorAnimatable::FindAnimator() const {
    return GetComponentInParent<ConveyorAnimator>(Inactive::Include);
}

// The cache is saved before the animator first places anything, and given back after it let go.
void ConveyorAnimatable::JoinAnimator() {
    // The animator is remembered, so leaving reaches the one that was joined even if the parents
    // have changed since.
    registeredWith = FindAnimator();
    const Ref<ConveyorAnimator> animator = registeredWith;
    if (!animator) return;
    CreateCache();
    animator->AddAnimatable(AsAnimated());
}

void ConveyorAnimatable::LeaveAnimator() {
    // Emptying the link first means a second call finds no animator to leave.
    const Ref<ConveyorAnimator> animator = std::exchange(registeredWith, nullptr);
    if (animator) animator->RemoveAnimatable(AsAnimated());
    RestoreCache();
}

// The item on a piece

void ConveyorAnimatableItem::OnCreate() {
    if (!parentWgoPart) parentWgoPart = GetComponentInParent<WgoPart>(Inactive::Include);
}

void ConveyorAnimatableItem::OnEnable() {
    // An item with no piece part, either assigned or found among its parents, never joins.
    if (parentWgoPart) JoinAnimator();
}

void ConveyorAnimatableItem::OnDisable() { LeaveAnimator(); }

void ConveyorAnimatableItem::CreateCache() {
    const Ref<Transform> place = GetTransform();
    // Local values are saved, so the item returns to its place on the piece even if the piece
    // itself has moved.
    cachedPosition = place->LocalPosition();
    cachedRotation = place->LocalEulerAngles();
    cachedScale = place->LocalScale();
}

void ConveyorAnimatableItem::RestoreCache() {
    const Ref<Transform> place = GetTransform();
    place->SetLocalPosition(cachedPosition);
    place->SetLocalEulerAngles(cachedRotation);
    place->SetLocalScale(cachedScale);
}

// Decorations

bool ConveyorAnimatableSprite::IsValid() const { return !spriteNameWithoutIdx.empty() && sprite; }

void ConveyorAnimatableSprite::OnEnable() {
    if (!IsValid()) return;
    if (targetType != ConveyorSystemAnimatorType::Cell) {
        Log::Error("ConveyorAnimatableSprite: {} is not supported", targetType);
        return;
    }
    JoinAnimator();
}

// A sprite that was refused in OnEnable has no animator to leave, and one that did join keeps the
// last frame it was given.
void ConveyorAnimatableSprite::OnDisable() { LeaveAnimator(); }

}  // namespace hollowmere
