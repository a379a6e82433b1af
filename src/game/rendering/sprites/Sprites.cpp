/*
 * Holds the shared behaviour of the sprite components: finding the renderer, setting its shadow
 * mode, passing a world position to the shader and copying one sprite to another. Synced sprites
 * do not join or leave the followed list directly; they are queued, and the manager's frame
 * applies the queues before it copies the targets. The lists are static and so shared by all
 * synced sprites.
 */
#include "engine/reflect/Reflect.h"
#include "engine/render/SpriteRenderer.h"
#include "game/rendering/HorizontalSprite.h"
#include "game/rendering/VerticalSprite.h"
#include "game/rendering/sprites/PerpendicularVerticalSprite.h"
#include "game/rendering/sprites/SyncedSprite.h"

namespace hollowmere {
namespace {

const ShaderProperty idWorldPos = "_ObjectWorldPos";

}  // namespace

REFLECT(CachedSpriteRenderer, Behaviour) {}

REFLECT(GenericSprite, CachedSpriteRenderer) {
    FIELD(castShadows);
    FIELD(invisibleSprite);
    FIELD(layer);
    FIELD(prevLayer);
}

REFLECT(HorizontalSprite, GenericSprite) { FIELD(forceVerticalLight); }

REFLECT(VerticalSprite, GenericSprite) {}

REFLECT(PerpendicularVerticalSprite, VerticalSprite) { FIELD(shadowDepthCorrection); }

REFLECT(SyncedSprite, CachedSpriteRenderer) {
    FIELD(syncStateAndPos);
    FIELD(syncSprite);
    FIELD(targetSprite);
    FIELD(ignoreMe);
}

REFLECT(SyncedSpriteManager, Behaviour) {}

void SyncedSprite::RegisterSyncedSprite(const Ref<SyncedSprite>& sprite) {
    // Only queued, so the active list does not change under the loop in UpdateAllSyncedSprites.
    if (sprite) syncedSpritesToAdd.Add(sprite);
}

void SyncedSprite::UnregisterSyncedSprite(const Ref<SyncedSprite>& sprite) {
    if (sprite) syncedSpritesToRemove.Add(sprite);
}

void SyncedSprite::OnEnable() {
    // Without a target, or with ignoreMe set, the sprite is not queued.
    if (!CanRegister()) return;
    SyncedSpriteManager::Instance();
    RegisterSyncedSprite(this);
}

// The engine reports visibility to renderers, so the sprite watches its own renderer for changes.
void SyncedSprite::OnAfterFrame() {
    const Ref<SpriteRenderer> renderer = GetSpriteRenderer();
    const bool visible = renderer && renderer->IsVisible();
    // Acts on changes of visibility only, which keeps the queues from growing every frame.
    if (visible == wasVisible) return;
    wasVisible = visible;
    if (!CanRegister()) return;
    if (visible) {
        RegisterSyncedSprite(this);
    } else {
        UnregisterSyncedSprite(this);
    }
}

void SyncedSprite::UpdateAllSyncedSprites() {
    for (const Weak<SyncedSprite>& added : syncedSpritesToAdd) {
        // Enabling and becoming visible can both queue the same sprite; the check keeps it in the
        // list once.
        if (added && !activeSyncedSprites.Contains(added)) activeSyncedSprites.Add(added);
    }
    // Removals come after additions, so a sprite found in both queues ends up removed, whichever
    // call came first.
    for (const Weak<SyncedSprite>& removed : syncedSpritesToRemove) {
        activeSyncedSprites.RemoveAll([&](const Weak<SyncedSprite>& known) { return known == removed; });
    }
    // Destroyed sprites must go before the next loop, which uses each entry without a check.
    activeSyncedSprites.RemoveAll([](const Weak<SyncedSprite>& known) { return !known; });
    for (const Weak<SyncedSprite>& synced : activeSyncedSprites) synced->FollowTarget();
    syncedSpritesToAdd.Clear();
    syncedSpritesToRemove.Clear();
}

void SyncedSprite::FollowTarget() {
    const Ref<CachedSpriteRenderer> target = targetSprite.Get();
    const Ref<SpriteRenderer> own = GetSpriteRenderer();
    const Ref<SpriteRenderer> shown = target ? target->GetSpriteRenderer() : nullptr;
    if (!target || !own || !shown) return;
    const bool targetShows =
        target->GetSceneObject()->IsActiveInHierarchy() && shown->IsEnabled() && static_cast<bool>(shown->sprite);
    // A hidden target hides this sprite whatever the two sync flags say.
    if (!targetShows) {
        own->SetEnabled(false);
        return;
    }
    // The flags work separately: this one copies position, visibility and flip, the other only the
    // picture.
    if (syncStateAndPos) {
        own->GetTransform()->SetPosition(shown->GetTransform()->Position());
        own->SetEnabled(true);
        own->flipX = shown->flipX;
    }
    if (syncSprite) own->sprite = shown->sprite;
}

Ref<SpriteRenderer> CachedSpriteRenderer::GetSpriteRenderer() {
    // A failed search is remembered too, so a renderer added after the first call is not found.
    if (!isLookedUp) {
        spriteRenderer = GetComponent<SpriteRenderer>();
        isLookedUp = true;
    }
    return spriteRenderer;
}

void GenericSprite::OnCreate() { ApplyMaterial(); }

void GenericSprite::ApplyMaterial() {
    const Ref<SpriteRenderer> renderer = GetSpriteRenderer();
    if (!renderer) return;
    // Takes precedence over castShadows: an invisible sprite casts shadows even when that flag is
    // false.
    if (invisibleSprite) {
        renderer->receiveShadows = false;
        renderer->shadowCasting = ShadowCastingMode::ShadowsOnly;
        return;
    }
    renderer->receiveShadows = true;
    renderer->shadowCasting = castShadows ? ShadowCastingMode::On : ShadowCastingMode::Off;
}

void PerpendicularVerticalSprite::ApplyMaterial() {
    // OnFrame adds this offset, so a changed correction shows only after this method has run and
    // the sprite has then moved.
    depthOffset = {0, 0, shadowDepthCorrection};
    GenericSprite::ApplyMaterial();
}

// Writes only after a move; a sprite that never leaves the origin never writes at all.
void PerpendicularVerticalSprite::OnFrame() {
    const Vector3 position = GetTransform()->Position();
    if (position == lastPosition) return;
    lastPosition = position;
    const Ref<SpriteRenderer> renderer = GetSpriteRenderer();
    // With position (2, 1, 5) and a correction of 0.5 the shader gets (2, 1, 5.5, 0).
    if (renderer) renderer->PropertyBlock().SetVector(idWorldPos, Vector4(position + depthOffset, 0));
}

}  // namespace hollowmere
