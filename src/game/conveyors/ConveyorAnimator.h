#pragma once

#include "engine/core/math/Quaternion.h"
#include "game/conveyors/ConveyorSystemAnimator.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace hollowmere {

class ConveyorAnimatable;
class ConveyorAnimatableItem;
class GenericSprite;

// The kinds of conveyor animator; a decorative sprite names the kind it belongs to.
enum class ConveyorSystemAnimatorType { Cell = 0 };

// The renderers that show one frame series, named prefix_index, in step with the driving sprite.
class SpriteAnimationData : public Object {
public:
    std::string spriteNameWithoutIdx;
    List<Weak<GenericSprite>> spritesToAnimate;

private:
    REFLECTED(SpriteAnimationData);
};

// An animator of a conveyor piece whose clips move a driving sprite through its frames and the item on the piece
// along its way. Decorative sprites follow the driving frame by index, and the items take the animated offset,
// turn and scale.
class ConveyorAnimator : public ConveyorSystemAnimator {
public:
    virtual ConveyorSystemAnimatorType Type() const = 0;
    virtual void TryRegister() {}
    virtual void Unregister() {}

    void AddAnimatable(const Ref<ConveyorAnimatable>& animatable);
    void RemoveAnimatable(const Ref<ConveyorAnimatable>& animatable);
    const List<Ref<Sprite>>& GetOrBuildTargets(const Ref<Sprite>& drivingSprite);
    void InvalidateDrivingSpriteCache();
    // The frame index of a sprite: what follows its last "_", or the whole name.
    static std::string GetIdxFromSpriteName(const std::string& name);

    void CustomUpdate() override;

    Vector3 Displacement() const { return displacement; }
    Vector3 ItemScale() const { return itemScale; }
    Vector3 ItemRotation() const { return itemRotation; }
    int AnimationDataCount() const { return animationsData.Count(); }
    int ItemCount() const { return itemsToAnimate.Count(); }

protected:
    // The driving sprite's frame now, or none.
    Ref<Sprite> DrivingSprite() const;
    void UpdateSpritesAndItems();

    Weak<SpriteRenderer> sprite;  // the driving sprite: the frame that the piece's clips show now
    Vector3 displacement{0, 0, 0};
    Vector3 itemRotation{0, 0, 0};
    Vector3 itemScale{1, 1, 1};

private:
    REFLECTED(ConveyorAnimator);

    List<Ref<Sprite>> BuildTargetsForDrivingSprite(const Ref<Sprite>& drivingSprite) const;
    void ShowTargets(const List<Ref<Sprite>>& targets) const;
    void PlaceItems() const;
    Quaternion ItemTurn() const;

    List<Ref<SpriteAnimationData>> animationsData;
    List<Weak<ConveyorAnimatableItem>> itemsToAnimate;
    OrderedMap<std::string, Ref<SpriteAnimationData>> animationDataDict;
    OrderedMap<Ref<Sprite>, List<Ref<Sprite>>> drivingSpriteToTargets;
    Ref<Sprite> currentDrivingSprite;
    List<Ref<Sprite>> currentTargets;
    mutable Vector3 turnedAngles{0, 0, 0};  // the angles that itemTurn stands for
    mutable Quaternion itemTurn = Quaternion::Euler(0, 0, 0);
};

}  // namespace hollowmere
