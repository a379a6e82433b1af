#include "game/navigation/physics/DockPointHint.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/navigation/physics/DockPoint.h"
#include "game/rendering/EasySpritesCollection.h"

namespace hollowmere {

REFLECT(DockPointHint, Behaviour) {
    FIELD(icon);
    FIELD(yOffset);
}

namespace {

// The marker's sprite is named by the first letter of the facing: R, U, L, D, or N for none.
std::string MarkerSpriteName(Direction facing) { return "dockpoint_marker_" + EnumName(facing).substr(0, 1); }

}  // namespace

void DockPointHint::Display(const Ref<DockPoint>& dockPoint) {
    targetDockPoint = dockPoint;
    if (icon) icon->sprite = EasySpritesCollection::Instance()->GetSprite(MarkerSpriteName(dockPoint->GetDirection()));
    UpdatePos();
    GetSceneObject()->SetActive(true);
}

void DockPointHint::UpdatePos() {
    if (!targetDockPoint) return;
    GetTransform()->SetPosition(targetDockPoint->GetTransform()->Position() + Vector3(0, yOffset, 0));
}

void DockPointHint::Remove() {
    targetDockPoint = nullptr;
    GetSceneObject()->SetActive(false);
}

void DockPointHint::OnAfterFrame() {
    if (targetDockPoint) UpdatePos();
}

}  // namespace hollowmere
