#pragma once

#include "engine/core/math/Quaternion.h"
#include "game/conveyors/animation/ConveyorSystemAnimator.h"

namespace engine {
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace hollowmere {

class GenericSprite;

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

    // What an animatable gives its animator to move: a decoration's renderer with the series whose frames it shows,
    // or the transform of the item on the piece.
    struct Animated {
        std::string spriteNameWithoutIdx;
        Weak<GenericSprite> sprite;
        Weak<Transform> item;
    };

    // An animatable joins and leaves by itself, and keeps its own cache of what this changes.
    void AddAnimatable(const Animated& animatable);
    void RemoveAnimatable(const Animated& animatable);
    const List<Ref<Sprite>>& GetOrBuildTargets(const Ref<Sprite>& drivingSprite);
    void InvalidateDrivingSpriteCache();
    // The frame index of a sprite: what follows its last "_", or the whole name.
    static std::string GetIdxFromSpriteName(const std::string& name);

    void CustomUpdate() override;

    // The item values that its clips give it now.
    Vector3 Displacement() const { return LookSource().displacement; }
    Vector3 ItemScale() const { return LookSource().itemScale; }
    Vector3 ItemRotation() const { return LookSource().itemRotation; }
    int AnimationDataCount() const { return animationsData.Count(); }
    int ItemCount() const { return itemsToAnimate.Count(); }

    // The driving sprite's frame now, or none. The driving renderer, which is never drawn, of a piece that follows
    // another's look shows it once the piece's machine is read or the piece leaves.
    Ref<Sprite> DrivingSprite() const;

    // Where the items stand, as the animated values say.
    struct ItemPlacement {
        Vector3 position{0, 0, 0};
        Quaternion turn = Quaternion::Euler(0, 0, 0);
        Vector3 scale{1, 1, 1};

        bool IsSameAs(const ItemPlacement& other) const {
            return position.Equals(other.position) && turn.Equals(other.turn) && scale.Equals(other.scale);
        }
        // To the bit.
        bool IsExactly(const ItemPlacement& other) const;
    };

    // What the driving frame and the animated values of the item ask the piece to show.
    struct Look {
        Sprite* driving = nullptr;
        ItemPlacement placement;

        // To the bit, so that a piece given each look that differs shows what it would show given every one.
        bool IsExactly(const Look& other) const;
    };

protected:
    // The animator whose values this one shows: another, while it follows that one's look.
    virtual const ConveyorAnimator& LookSource() const;

    Look WantedLook() const;
    // Shows the look on the rollers and the items of this piece, as they are now.
    void ShowLook(const Look& look);
    // The same for the items alone, where another deals the rollers their frame.
    void PlaceLook(const Look& look);
    // The rollers are given the frame again at the next look, whatever they were last given.
    void ForgetShownRollers() { shownDrivingSprite = nullptr; }
    // Whether both show frames of the same series, in the same order, so that one's targets serve the other.
    bool ShowsSameSeriesAs(const ConveyorAnimator& other) const;
    // The renderers of the decorations, each with the index of its series among the targets.
    List<std::pair<int, Ref<SpriteRenderer>>> Rollers() const;
    void ShowTargets(const List<Ref<Sprite>>& targets) const;
    void UpdateSpritesAndItems() { ShowLook(WantedLook()); }
    // The look that the piece's rollers and items were last given.
    bool ShowsLookExactly(const ConveyorAnimator& other) const;
    // Whether the registered items show nothing now, so that where they stand cannot be seen. They are then left
    // where they are until they show something again, which `PlaceItemsShown` is told of.
    virtual bool ItemsShowNothing() const { return false; }
    // Gives the items the place that the last frame worked out for them, unless they hold it already.
    void PlaceItemsShown();
    // After an animatable joined or left.
    virtual void OnAnimatablesChanged() {}
    // Before the place worked out for the items is read or changed, and before an animatable joins or leaves.
    virtual void BeforePlacingItems();
    bool HasAnimatables() const { return !animationsData.IsEmpty() || !itemsToAnimate.IsEmpty(); }
    const ItemPlacement& Placement() const { return placement; }
    bool HasPlacement() const { return hasPlacement; }
    // The place that another worked out, which the items no longer hold.
    void TakePlacementOf(const ConveyorAnimator& other);
    const List<Weak<Transform>>& ItemsToAnimate() const { return itemsToAnimate; }

    Weak<SpriteRenderer> sprite;  // the driving sprite: the frame that the piece's clips show now
    Vector3 displacement{0, 0, 0};
    Vector3 itemRotation{0, 0, 0};
    Vector3 itemScale{1, 1, 1};

private:
    REFLECTED(ConveyorAnimator);

    List<Ref<Sprite>> BuildTargetsForDrivingSprite(const Ref<Sprite>& drivingSprite) const;
    void PlaceItems(const ItemPlacement& wanted);
    void WritePlacement();
    Quaternion ItemTurn() const;

    List<Ref<SpriteAnimationData>> animationsData;
    List<Weak<Transform>> itemsToAnimate;
    OrderedMap<std::string, Ref<SpriteAnimationData>> animationDataDict;
    OrderedMap<Ref<Sprite>, List<Ref<Sprite>>> drivingSpriteToTargets;
    Ref<Sprite> currentDrivingSprite;
    const List<Ref<Sprite>>* currentTargets = nullptr;  // in drivingSpriteToTargets
    // The renderers show the targets of this driving frame: nobody else gives the rollers a frame, so until the
    // driving frame moves on or the animatables change there is nothing to give them.
    Ref<Sprite> shownDrivingSprite;
    ItemPlacement placement;                // worked out at the last frame
    bool hasPlacement = false;              // whether any frame has worked one out yet
    bool itemsHoldPlacement = false;        // the items' transforms hold `placement`
    mutable Vector3 turnedAngles{0, 0, 0};  // the angles that itemTurn stands for
    mutable Quaternion itemTurn = Quaternion::Euler(0, 0, 0);
};

}  // namespace hollowmere
