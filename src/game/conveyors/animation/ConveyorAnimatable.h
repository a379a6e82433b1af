#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/conveyors/animation/ConveyorAnimator.h"

namespace hollowmere {

class GenericSprite;
class WgoPart;

enum class ConveyorAnimatableType { Sprite = 0, Item = 1 };

// Something on a conveyor piece that its animator moves: a decorative sprite or the item on the piece. It joins the
// nearest animator above it while enabled, with what the animator is to move. The animator knows nothing of what that
// had before: saving it and giving it back is the animatable's own business.
class ConveyorAnimatable : public Behaviour {
public:
    virtual ConveyorAnimatableType Type() const = 0;
    virtual bool IsValid() const { return true; }
    // What the animator moves of this one.
    virtual ConveyorAnimator::Animated AsAnimated() const = 0;
    // Saves what the animator is about to change, and gives it back once it has left.
    virtual void CreateCache() {}
    virtual void RestoreCache() {}

protected:
    // The nearest conveyor animator above this one, or none.
    Ref<ConveyorAnimator> FindAnimator() const;
    // Saves the cache and joins the nearest animator, when there is one.
    void JoinAnimator();
    // Leaves the animator it joined, if any, and restores the cache.
    void LeaveAnimator();

private:
    REFLECTED(ConveyorAnimatable);

    Weak<ConveyorAnimator> registeredWith;
};

// The item shown on a piece: it takes the animated offset, turn and scale, and gets its own back when it leaves.
class ConveyorAnimatableItem : public ConveyorAnimatable {
public:
    ConveyorAnimatableType Type() const override { return ConveyorAnimatableType::Item; }
    ConveyorAnimator::Animated AsAnimated() const override { return {.item = GetTransform()}; }
    void CreateCache() override;
    void RestoreCache() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    REFLECTED(ConveyorAnimatableItem);

    Weak<WgoPart> parentWgoPart;
    Vector3 cachedPosition{0, 0, 0};
    Vector3 cachedRotation{0, 0, 0};
    Vector3 cachedScale{1, 1, 1};
};

// A decorative sprite that shows the frame of its series with the index of the driving frame.
class ConveyorAnimatableSprite : public ConveyorAnimatable {
public:
    ConveyorAnimatableType Type() const override { return ConveyorAnimatableType::Sprite; }
    bool IsValid() const override;
    ConveyorAnimator::Animated AsAnimated() const override {
        return {.spriteNameWithoutIdx = spriteNameWithoutIdx, .sprite = sprite};
    }

    Ref<GenericSprite> Sprite() const { return sprite; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    REFLECTED(ConveyorAnimatableSprite);

    ConveyorSystemAnimatorType targetType = ConveyorSystemAnimatorType::Cell;
    std::string spriteNameWithoutIdx;
    Weak<GenericSprite> sprite;
};

}  // namespace hollowmere
