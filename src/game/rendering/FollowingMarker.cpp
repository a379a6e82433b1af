/*
 * Keeps a marker sprite a fixed height above a followed transform. Showing stores the target, sets
 * the sprite and positions the object before activating it, so it never appears at an old place.
 * Each after-frame callback then repeats the positioning until removal clears the target and
 * deactivates the object.
 */
#include "game/rendering/FollowingMarker.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/rendering/EasySpritesCollection.h"

namespace hollowmere {

REFLECT(FollowingMarker, Behaviour) {
    FIELD(icon);
    FIELD(yOffset);
}

void FollowingMarker::ShowOver(const Ref<Transform>& target, const std::string& spriteName) {
    followTarget = target;
    const Ref<EasySpritesCollection> sprites = EasySpritesCollection::Instance();
    if (icon && sprites) icon->sprite = sprites->GetSprite(spriteName);
    UpdatePos();
    GetSceneObject()->SetActive(true);
}

void FollowingMarker::Remove() {
    followTarget = nullptr;
    GetSceneObject()->SetActive(false);
}

void FollowingMarker::UpdatePos() {
    const Ref<Transform> target = followTarget;
    // A target that is gone leaves the marker active at its last position.
    if (!target) return;
    GetTransform()->SetPosition(target->Position() + Vector3(0, yOffset, 0));
}

void FollowingMarker::OnAfterFrame() { UpdatePos(); }

}  // namespace hollowmere
