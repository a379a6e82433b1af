/*
 * Switches the look's object on and off together with the icon id it stands for, and links it at
 * creation to the drop view above it, if there is one.
 */
#include "game/items/drops/DropViewAtomBase.h"

#include "engine/reflect/Reflect.h"
#include "game/items/drops/DropView.h"
#include "game/rendering/sprites/SpriteUtilities.h"

namespace hollowmere {

REFLECT(DropViewAtomBase, Behaviour) {}

Ref<DropView> DropViewAtomBase::ParentDropView() const { return parentDropView.Get(); }

// Parents that are switched off are searched too, so the link does not depend on the view being
// active.
void DropViewAtomBase::OnCreate() { parentDropView = GetComponentInParent<DropView>(Inactive::Include); }

void DropViewAtomBase::Activate(std::string newIconId) {
    GetSceneObject()->SetActive(true);
    iconId = std::move(newIconId);
}

void DropViewAtomBase::ApplyCountText(std::string text) {
    if (const Ref<SpriteText> count = GetSpriteText()) count->SetText(text);
}

void DropViewAtomBase::Deactivate() {
    GetSceneObject()->SetActive(false);
    iconId.clear();
}

}  // namespace hollowmere
