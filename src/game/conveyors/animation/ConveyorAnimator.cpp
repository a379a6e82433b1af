#include "game/conveyors/animation/ConveyorAnimator.h"

#include <cstring>

#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/rendering/sprites/GenericSprite.h"

namespace hollowmere {

REFLECT(SpriteAnimationData, Object) {
    FIELD(spriteNameWithoutIdx);
    FIELD(spritesToAnimate);
}

REFLECT(ConveyorAnimator, ConveyorSystemAnimator) {
    FIELD(sprite);
    FIELD(displacement);
    FIELD(itemRotation);
    FIELD(itemScale);
}

// Animatables

void ConveyorAnimator::AddAnimatable(const Animated& animatable) {
    if (!animatable.sprite && !animatable.item) return;
    BeforePlacingItems();
    if (animatable.sprite) {
        const std::string& prefix = animatable.spriteNameWithoutIdx;
        Ref<SpriteAnimationData> data = animationDataDict.GetOrDefault(prefix);
        if (!data) {
            data = New<SpriteAnimationData>();
            data->spriteNameWithoutIdx = prefix;
            animationDataDict.Set(prefix, data);
            animationsData.Add(data);
        }
        data->spritesToAnimate.AddUnique(animatable.sprite);
    } else {
        itemsToAnimate.AddUnique(animatable.item);
    }
    InvalidateDrivingSpriteCache();
    itemsHoldPlacement = false;
    if (const Ref<Sprite> driving = DrivingSprite()) GetOrBuildTargets(driving);
    OnAnimatablesChanged();
}

void ConveyorAnimator::RemoveAnimatable(const Animated& animatable) {
    if (!animatable.sprite && !animatable.item) return;
    BeforePlacingItems();
    if (animatable.sprite) {
        const std::string& prefix = animatable.spriteNameWithoutIdx;
        if (const Ref<SpriteAnimationData> data = animationDataDict.GetOrDefault(prefix)) {
            data->spritesToAnimate.Remove(animatable.sprite);
            if (data->spritesToAnimate.IsEmpty()) {
                animationDataDict.Remove(prefix);
                animationsData.Remove(data);
            }
        }
    } else {
        itemsToAnimate.Remove(animatable.item);
    }
    InvalidateDrivingSpriteCache();
    OnAnimatablesChanged();
}

// Frames of the decorations

void ConveyorAnimator::InvalidateDrivingSpriteCache() {
    drivingSpriteToTargets.Clear();
    currentDrivingSprite = nullptr;
    currentTargets = nullptr;
    shownDrivingSprite = nullptr;
}

std::string ConveyorAnimator::GetIdxFromSpriteName(const std::string& name) {
    const size_t underscore = name.rfind('_');
    return underscore == std::string::npos ? name : name.substr(underscore + 1);
}

// The targets stay in the cache, which keeps them until it is cleared: a belt moves on to another frame several times
// in a step, and copying its targets each time would cost more than finding them.
const List<Ref<Sprite>>& ConveyorAnimator::GetOrBuildTargets(const Ref<Sprite>& drivingSprite) {
    if (currentTargets && currentDrivingSprite == drivingSprite) return *currentTargets;
    const List<Ref<Sprite>>* cached = drivingSpriteToTargets.Find(drivingSprite);
    if (!cached) {
        drivingSpriteToTargets.Set(drivingSprite, BuildTargetsForDrivingSprite(drivingSprite));
        cached = drivingSpriteToTargets.Find(drivingSprite);
    }
    currentDrivingSprite = drivingSprite;
    currentTargets = cached;
    return *currentTargets;
}

// One target for each series, in the order of the series; none where the collection has no such frame.
List<Ref<Sprite>> ConveyorAnimator::BuildTargetsForDrivingSprite(const Ref<Sprite>& drivingSprite) const {
    const std::string index = GetIdxFromSpriteName(drivingSprite->Name());
    const Ref<EasySpritesCollection> collection = EasySpritesCollection::Instance();
    List<Ref<Sprite>> targets;
    for (const Ref<SpriteAnimationData>& data : animationsData) {
        const std::string name = data->spriteNameWithoutIdx + "_" + index;
        targets.Add(collection && collection->HasSprite(name) ? collection->GetSprite(name) : nullptr);
    }
    return targets;
}

Ref<Sprite> ConveyorAnimator::DrivingSprite() const {
    const Ref<SpriteRenderer> renderer = LookSource().sprite;
    return renderer ? renderer->sprite : nullptr;
}

// Every frame

void ConveyorAnimator::CustomUpdate() { UpdateSpritesAndItems(); }

namespace {

template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

// Member by member, as the placement may hold padding.
bool ConveyorAnimator::ItemPlacement::IsExactly(const ItemPlacement& other) const {
    const bool turnedAlike = SameBits(turn.x, other.turn.x) && SameBits(turn.y, other.turn.y) &&
                             SameBits(turn.z, other.turn.z) && SameBits(turn.w, other.turn.w);
    return SameBits(position, other.position) && SameBits(scale, other.scale) && turnedAlike;
}

bool ConveyorAnimator::Look::IsExactly(const Look& other) const {
    return driving == other.driving && placement.IsExactly(other.placement);
}

ConveyorAnimator::Look ConveyorAnimator::WantedLook() const {
    const Ref<SpriteRenderer> renderer = sprite;
    Sprite* const driving = renderer ? renderer->sprite.Get() : nullptr;
    return {.driving = driving, .placement = {.position = displacement, .turn = ItemTurn(), .scale = itemScale}};
}

void ConveyorAnimator::ShowLook(const Look& look) {
    if (!look.driving || !HasAnimatables()) return;
    if (look.driving != shownDrivingSprite.Get()) {
        const Ref<Sprite> driving = look.driving;
        ShowTargets(GetOrBuildTargets(driving));
        shownDrivingSprite = driving;
    }
    PlaceLook(look);
}

void ConveyorAnimator::PlaceLook(const Look& look) {
    if (!look.driving || !HasAnimatables()) return;
    BeforePlacingItems();
    PlaceItems(look.placement);
}

bool ConveyorAnimator::ShowsSameSeriesAs(const ConveyorAnimator& other) const {
    if (animationsData.Count() != other.animationsData.Count()) return false;
    for (int i = 0; i < animationsData.Count(); ++i) {
        if (animationsData[i]->spriteNameWithoutIdx != other.animationsData[i]->spriteNameWithoutIdx) return false;
    }
    return true;
}

List<std::pair<int, Ref<SpriteRenderer>>> ConveyorAnimator::Rollers() const {
    List<std::pair<int, Ref<SpriteRenderer>>> rollers;
    for (int i = 0; i < animationsData.Count(); ++i) {
        for (const Weak<GenericSprite>& decoration : animationsData[i]->spritesToAnimate.Items()) {
            const Ref<SpriteRenderer> renderer = decoration ? decoration->GetSpriteRenderer() : nullptr;
            if (renderer) rollers.Add({i, renderer});
        }
    }
    return rollers;
}

bool ConveyorAnimator::ShowsLookExactly(const ConveyorAnimator& other) const {
    return shownDrivingSprite == other.shownDrivingSprite && hasPlacement == other.hasPlacement &&
           placement.IsExactly(other.placement);
}

// Neither loop can add or remove an entry, so both walk the lists in place: a belt does this at every frame.
void ConveyorAnimator::ShowTargets(const List<Ref<Sprite>>& targets) const {
    for (int i = 0; i < animationsData.Count() && i < targets.Count(); ++i) {
        const Ref<Sprite>& target = targets[i];
        if (!target) continue;
        for (const Weak<GenericSprite>& decoration : animationsData[i]->spritesToAnimate.Items()) {
            const Ref<SpriteRenderer> renderer = decoration ? decoration->GetSpriteRenderer() : nullptr;
            if (renderer && renderer->sprite != target) renderer->sprite = target;
        }
    }
}

// A belt's item moves at every frame of a step even while the piece holds nothing; an item that shows nothing is
// left where it is, and one whose place did not change is not touched.
void ConveyorAnimator::PlaceItems(const ItemPlacement& wanted) {
    if (!hasPlacement || !wanted.IsSameAs(placement)) {
        placement = wanted;
        hasPlacement = true;
        itemsHoldPlacement = false;
    }
    if (!itemsHoldPlacement && !ItemsShowNothing()) WritePlacement();
}

void ConveyorAnimator::PlaceItemsShown() {
    BeforePlacingItems();
    if (hasPlacement && !itemsHoldPlacement) WritePlacement();
}

void ConveyorAnimator::TakePlacementOf(const ConveyorAnimator& other) {
    placement = other.placement;
    hasPlacement = other.hasPlacement;
    itemsHoldPlacement = false;
}

void ConveyorAnimator::WritePlacement() {
    for (const Weak<Transform>& item : itemsToAnimate.Items()) {
        if (!item) continue;
        Transform& place = *item;
        place.SetLocalPosition(placement.position);
        place.SetLocalRotation(placement.turn);
        place.SetLocalScale(placement.scale);
    }
    itemsHoldPlacement = true;
}

// The turn of `itemRotation`, worked out again only when those angles change, which they seldom do.
Quaternion ConveyorAnimator::ItemTurn() const {
    if (std::memcmp(&turnedAngles, &itemRotation, sizeof(Vector3)) != 0) {
        turnedAngles = itemRotation;
        itemTurn = Quaternion::Euler(itemRotation);
    }
    return itemTurn;
}

// Hooks that a kind of animator may override. By itself an animator shows the look of its own clips.

const ConveyorAnimator& ConveyorAnimator::LookSource() const {
    return *this;  // nobody else's look
}

void ConveyorAnimator::BeforePlacingItems() {
    // The place worked out for the items is this animator's own: there is nothing to bring up to date.
}

}  // namespace hollowmere
