/*
 * Small helpers for sprites: one moves mirroring from the scale to the renderer, one builds text
 * out of copied digit sprites, one sets up a shadow-only sprite and one prepares a mesh for
 * occlusion checks. They work independently of each other.
 */
#include "game/rendering/sprites/SpriteUtilities.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/rendering/EasySpritesCollection.h"

namespace hollowmere {

REFLECT(SpriteFlipHandler, Behaviour) { FIELD(rend); }

REFLECT(SpriteText, Behaviour) {
    FIELD(sprite);
    FIELD(padding);
}

REFLECT(VerticalSpriteShadowCaster, VerticalSprite) {}

REFLECT(TransparencyOccluderMeshCollider, Behaviour) {
    FIELD(meshFilter);
    FIELD(meshCollider);
}

REFLECT(TransparencyOccluderObject, Behaviour) {}

void SpriteFlipHandler::OnAfterFrame() {
    if (!rend) rend = GetComponent<SpriteRenderer>();
    const Ref<SpriteRenderer> renderer = rend.Get();
    // World scale is tested, so a mirrored parent counts too: with parent -1 and local 1, local
    // becomes -1 and world 1. The next frame then returns here, and the flip is toggled once.
    if (!renderer || GetTransform()->WorldScale().x >= 0) return;
    Vector3 scale = GetTransform()->LocalScale();
    scale.x = -scale.x;
    GetTransform()->SetLocalScale(scale);
    renderer->flipX = !renderer->flipX;
}

void SpriteText::SetText(std::string_view text) {
    const Ref<SpriteRenderer> original = sprite.Get();
    if (!original) return;
    for (const Ref<SpriteRenderer>& renderer : GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
        // Removes the copies of the previous call but spares the template.
        if (renderer != original) Destroy(renderer->GetSceneObject());
    }
    original->GetSceneObject()->SetActive(false);
    const Ref<EasySpritesCollection> sprites = EasySpritesCollection::Instance();
    float x = 0;
    // Runs from the last character to the first: for "12", the 2 sits at x 0 and the 1 at
    // -padding.
    for (auto character = text.rbegin(); character != text.rend(); ++character) {
        const Ref<SceneObject> copy = Instantiate(original->GetSceneObject(), original->GetTransform()->Parent());
        // The template was just switched off, and its copy starts out the same.
        copy->SetActive(true);
        copy->GetTransform()->SetLocalPosition({x, 0, 0});
        const std::string name = std::string(SPRITE_PREFIX) + *character;
        copy->GetComponent<SpriteRenderer>()->sprite = sprites ? sprites->GetSprite(name) : nullptr;
        x -= padding;
    }
}

void VerticalSpriteShadowCaster::OnCreate() {
    // Both flags must be set before the material is applied, since GenericSprite::ApplyMaterial
    // reads them.
    castShadows = true;
    invisibleSprite = true;
    VerticalSprite::OnCreate();
    ApplyMaterial();
}

void TransparencyOccluderMeshCollider::ApplyParameters() {
    // The layer is set even when the mesh or the collider is missing.
    GetSceneObject()->SetLayer(OCCLUDER_LAYER);
    const Ref<MeshFilter> filter = meshFilter.Get();
    const Ref<MeshCollider> collider = meshCollider.Get();
    if (filter && collider) collider->SetSharedMesh(filter->mesh);
}

}  // namespace hollowmere
