#include "game/items/drops/DropViewAtom.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/rendering/sprites/SpriteUtilities.h"

namespace hollowmere {

REFLECT(DropViewAtom, Behaviour) { FIELD(iconId); }

REFLECT(DropViewAtomMesh, DropViewAtom) { FIELD(isOverhead); }

REFLECT(DropViewAtomSprite, DropViewAtom) {}

// The item's picture is the sprite of its icon, on the renderer of the view's own object.
void DropViewAtom::Activate(std::string itemIconId) {
    iconId = std::move(itemIconId);
    if (const Ref<SpriteRenderer> renderer = GetComponent<SpriteRenderer>()) renderer->sprite = Sprite::Find(iconId);
    GetSceneObject()->SetActive(true);
}

void DropViewAtom::Deactivate() { GetSceneObject()->SetActive(false); }

void DropViewAtom::ApplyCountText(std::string text) {
    if (const Ref<SpriteText> count = GetComponentInChildren<SpriteText>(Inactive::Include)) count->SetText(text);
}

// The targeted drop is drawn a little lighter, so the player sees which one a press would lift.
void DropViewAtom::SetInteractionState(bool underInteraction) {
    const Color tint = underInteraction ? Color(1.25F, 1.25F, 1.25F, 1) : Color(1, 1, 1, 1);
    for (const Ref<SpriteRenderer>& renderer : GetComponentsInChildren<SpriteRenderer>()) renderer->color = tint;
}

}  // namespace hollowmere
