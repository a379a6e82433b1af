/*
 * Keeps child sprites of an animated character on the frame that matches their target's current
 * one, drawn for the direction across the facing one. Entering the state gathers the sprites and
 * hooks CustomLateUpdate to the animation component; leaving it unhooks again. Each late update
 * turns the animator's angle into a direction name, then swaps that name into the target's frame
 * name and looks the result up in the sprite collection. Both caches last for one stay in the
 * state, and lastDirection and newDirectionName must change together because cached results depend
 * on them.
 */
#include "game/rendering/sprites/PerpendicularSpriteUpdateSMB.h"

#include "engine/animation/Animator.h"
#include "engine/core/text/Strings.h"
#include "engine/core/text/Unicode.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/rendering/animation/AnimationComponent.h"
#include "game/rendering/sprites/SyncedSprite.h"

namespace hollowmere {
namespace {

constexpr const char* CLONE_SUFFIX = "(Clone)";

bool IsActiveAndEnabled(const Behaviour& behaviour) {
    return behaviour.IsEnabled() && behaviour.GetSceneObject()->IsActiveInHierarchy();
}

}  // namespace

REFLECT(PerpendicularSpriteUpdateSMB, StateBehaviour) {}

const PerpendicularSpriteUpdateSMB::ResolvedSprite PerpendicularSpriteUpdateSMB::Skip{};

void PerpendicularSpriteUpdateSMB::OnStateEnter(const Ref<Animator>& stateAnimator, const AnimatorStateInfo&, int) {
    animator = stateAnimator;
    // Gathered once per entry, so a synced sprite added below the animator later is not handled
    // until the state is entered again.
    syncedSprites.Clear();
    for (const Ref<SyncedSprite>& synced : stateAnimator->GetComponentsInChildren<SyncedSprite>()) {
        syncedSprites.Add(synced);
    }
    animationComponent = stateAnimator->GetComponentInParent<AnimationComponent>();
    if (animationComponent) {
        // Added once, however often the state is entered.
        animationComponent->OnLateUpdate.Remove(this, &PerpendicularSpriteUpdateSMB::CustomLateUpdate);
        animationComponent->OnLateUpdate.Add(this, &PerpendicularSpriteUpdateSMB::CustomLateUpdate);
    }
    newDirectionName.clear();
    // With no direction and an empty name, the next update that yields a real direction counts as
    // a change and fills in the name.
    lastDirection = Direction::None;
    ClearCaches();
}

void PerpendicularSpriteUpdateSMB::OnStateExit(const Ref<Animator>&, const AnimatorStateInfo&, int) {
    if (animationComponent) {
        animationComponent->OnLateUpdate.Remove(this, &PerpendicularSpriteUpdateSMB::CustomLateUpdate);
    }
    ClearCaches();
}

void PerpendicularSpriteUpdateSMB::ClearCaches() {
    // Missing sprites are cached as well, so clearing also lets a name that was not found be
    // looked up again.
    spriteCache.clear();
    resolveCache.clear();
}

void PerpendicularSpriteUpdateSMB::CustomLateUpdate() {
    UpdateCachedDirection();
    // Without a direction name there is nothing to put into the frame names, so the sprites stay
    // as they are.
    if (newDirectionName.empty()) return;
    for (const Weak<SyncedSprite>& synced : syncedSprites.Snapshot()) {
        if (synced && synced->GetSpriteRenderer()) SyncSprite(*synced);
    }
}

void PerpendicularSpriteUpdateSMB::SyncSprite(SyncedSprite& synced) {
    const Ref<CachedSpriteRenderer> target = synced.targetSprite;
    const Ref<SpriteRenderer> targetRenderer = target ? target->GetSpriteRenderer() : nullptr;
    // These cases leave the sprite's renderer untouched, whereas a disabled target renderer or an
    // inactive sprite object, tested below, switches it off.
    if (!targetRenderer || !targetRenderer->sprite || !IsActiveAndEnabled(*target) || synced.ignoreMe) return;

    const Ref<SpriteRenderer> renderer = synced.GetSpriteRenderer();
    if (!targetRenderer->IsEnabled() || !synced.GetSceneObject()->IsActiveInHierarchy()) {
        renderer->SetEnabled(false);
        return;
    }

    const Ref<Sprite> frame = targetRenderer->sprite;
    // The direction belongs in the key because the same frame resolves to another name after a
    // turn. On a hit no string work is done.
    const auto key = std::make_pair(frame.Get(), lastDirection);
    auto found = resolveCache.find(key);
    if (found == resolveCache.end()) found = resolveCache.emplace(key, Resolve(frame->Name())).first;
    const ResolvedSprite& resolved = found->second;
    if (!resolved.isValid) return;
    if (renderer->flipX != resolved.flipX) renderer->flipX = resolved.flipX;
    // A null sprite in a valid result means that no matching picture was found: the flip is still
    // applied and the old picture stays.
    if (resolved.sprite && renderer->sprite != resolved.sprite) renderer->sprite = resolved.sprite;
}

void PerpendicularSpriteUpdateSMB::UpdateCachedDirection() {
    // Once the animator is gone, the last known direction stays in force.
    if (!animator) return;
    SetDirectionForTests(DirectionExtensions::ConvertFromSignedAngle(animator->GetFloat("Direction")));
}

void PerpendicularSpriteUpdateSMB::SetDirectionForTests(Direction direction) {
    // The name is worked out anew only on a change; CustomLateUpdate comes through here too.
    if (direction == lastDirection) return;
    lastDirection = direction;
    newDirectionName = GetDirectionNameForEnumDirection(direction);
}

// The direction across the facing one.
std::string PerpendicularSpriteUpdateSMB::GetDirectionNameForEnumDirection(Direction direction) {
    // Facing right or left gives "down", facing up or down gives "left". Other values give an
    // empty name, which makes CustomLateUpdate stop early.
    switch (direction) {
        case Direction::Right:
        case Direction::Left: return DOWN;
        case Direction::Up:
        case Direction::Down: return LEFT;
        default: return {};
    }
}

PerpendicularSpriteUpdateSMB::ResolvedSprite PerpendicularSpriteUpdateSMB::Resolve(std::string_view sourceName) {
    const std::string name = GetSpriteName(sourceName);
    List<std::string> parts;
    if (!TryParseSpriteName(name, parts)) return Skip;
    // With "down" wanted, walk_up_03 splits into walk, up, 03; index 1 holds "up", so the result
    // is walk_down_03 with flip set. From walk_left_03 the same picture comes out unflipped.
    const int index = GetDirectionIndex(name, parts);
    // The frame already shows the wanted direction. Skip leaves both flip and picture of the
    // synced sprite unchanged.
    if (parts[index] == newDirectionName) return Skip;
    // Must be read before the next line overwrites the part.
    const bool flip = parts[index] == UP;
    parts[index] = newDirectionName;
    return {true, flip, GetCachedSprite(Strings::Join("_", parts))};
}

std::string PerpendicularSpriteUpdateSMB::GetSpriteName(std::string_view name) {
    // The clone suffix has to go before parsing: in idle_static_up_03(Clone) the last part would
    // not count as a number, and GetDirectionIndex would pick it as the direction.
    const bool padded = !name.empty() && (Unicode::IsWhiteSpace(name.front()) || Unicode::IsWhiteSpace(name.back()));
    if (!Strings::Contains(name, CLONE_SUFFIX) && !padded) return std::string(name);
    return Strings::Trim(Strings::Replace(name, CLONE_SUFFIX, ""));
}

bool PerpendicularSpriteUpdateSMB::TryParseSpriteName(std::string_view name, List<std::string>& parts) {
    parts = Strings::Split(name, '_');
    // Two parts are the least that keep GetDirectionIndex, which may return last - 1, from going
    // below zero.
    return parts.Count() >= 2;
}

int PerpendicularSpriteUpdateSMB::GetDirectionIndex(std::string_view name, const List<std::string>& parts) {
    const int last = parts.Count() - 1;
    // Ordinary names end in a frame number, so the direction is next to last. Names containing
    // "static" may lack the number: idle_static_up gives index 2, and so does idle_static_up_03.
    if (!Strings::Contains(name, STATIC_SUFFIX)) return last - 1;
    return IsNumericToken(parts[last]) ? last - 1 : last;
}

bool PerpendicularSpriteUpdateSMB::IsNumericToken(std::string_view token) {
    // The check for empty is needed because all_of is true for an empty range.
    return !token.empty() && std::all_of(token.begin(), token.end(), [](char c) { return c >= '0' && c <= '9'; });
}

Ref<Sprite> PerpendicularSpriteUpdateSMB::GetCachedSprite(const std::string& name) {
    if (const auto found = spriteCache.find(name); found != spriteCache.end()) return found->second;
    const Ref<EasySpritesCollection> collection = EasySpritesCollection::Instance();
    Ref<Sprite> sprite;
    if (collection->HasSprite(name)) {
        sprite = collection->GetSprite(name);
    } else if (Strings::Contains(name, STATIC_SUFFIX)) {
        // A static picture may exist without a frame number: if idle_static_down_03 is missing,
        // idle_static_down is tried.
        List<std::string> parts = Strings::Split(name, '_');
        if (parts.Count() >= 2 && IsNumericToken(parts.Last())) {
            parts.RemoveAt(parts.Count() - 1);
            const std::string shorter = Strings::Join("_", parts);
            if (collection->HasSprite(shorter)) sprite = collection->GetSprite(shorter);
        }
    }
    // Stored under the full name even when the shorter one matched or nothing did, so the search
    // is not repeated.
    spriteCache.emplace(name, sprite);
    return sprite;
}

}  // namespace hollowmere
