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
    FIELD(targetSprite);
    FIELD(ignoreMe);
}

Ref<SpriteRenderer> CachedSpriteRenderer::GetSpriteRenderer() {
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
    if (invisibleSprite) {
        renderer->receiveShadows = false;
        renderer->shadowCasting = ShadowCastingMode::ShadowsOnly;
        return;
    }
    renderer->receiveShadows = true;
    renderer->shadowCasting = castShadows ? ShadowCastingMode::On : ShadowCastingMode::Off;
}

void PerpendicularVerticalSprite::ApplyMaterial() {
    depthOffset = {0, 0, shadowDepthCorrection};
    GenericSprite::ApplyMaterial();
}

// Writes only after a move; a sprite that never leaves the origin never writes at all.
void PerpendicularVerticalSprite::OnFrame() {
    const Vector3 position = GetTransform()->Position();
    if (position == lastPosition) return;
    lastPosition = position;
    const Ref<SpriteRenderer> renderer = GetSpriteRenderer();
    if (renderer) renderer->PropertyBlock().SetVector(idWorldPos, Vector4(position + depthOffset, 0));
}

}  // namespace hollowmere
