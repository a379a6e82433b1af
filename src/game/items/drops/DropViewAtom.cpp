#include "game/items/drops/DropViewAtom.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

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

}  // namespace hollowmere
