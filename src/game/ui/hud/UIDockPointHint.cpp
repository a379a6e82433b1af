/*
 * Keeps a marker on the screen over a dock point in the world. Display picks the sprite, shows the
 * marker and subscribes UpdatePos to camera updates, which then carry it along until Remove or
 * destruction ends the subscription.
 */
#include "game/ui/hud/UIDockPointHint.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/rig/VirtualCamera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/navigation/physics/DockPoint.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT(UIDockPointHint, UIBehaviour) {
    FIELD(rect);
    FIELD(icon);
}

std::string UIDockPointHint::SpriteNameFor(const Ref<DockPoint>& dockPoint) {
    const std::string facing = Format("{0}", dockPoint->direction);
    // A facing that prints as "Up" would give "dockpoint_marker_U". Facings that begin with the
    // same letter would share one sprite.
    return "dockpoint_marker_" + facing.substr(0, 1);
}

void UIDockPointHint::Display(const Ref<DockPoint>& dockPoint) {
    if (!dockPoint) return;
    // Display can be called again for another dock point, and removing first keeps the marker from
    // being updated twice for each camera update.
    CameraBrain::OnCameraUpdated.Remove(this, &UIDockPointHint::UpdatePos);
    CameraBrain::OnCameraUpdated.Add(this, &UIDockPointHint::UpdatePos);
    targetWgo = dockPoint->Owner();
    targetDockPoint = dockPoint;
    if (icon) icon->SetSprite(EasySpritesCollection::Instance()->GetSprite(SpriteNameFor(dockPoint)));
    GetSceneObject()->SetActive(true);
    // The marker is placed at once, so it does not wait at its old position for the next camera
    // update.
    UpdatePos({});
}

void UIDockPointHint::UpdatePos(Ref<CameraBrain>) {
    const Ref<DockPoint> dockPoint = targetDockPoint;
    // The target is held weakly; once it is gone the marker stays at its last position until
    // someone removes it.
    if (!dockPoint) return;
    GetTransform()->SetPosition(CameraSystem::WorldToScreenPoint(dockPoint->GetTransform()->Position()));
}

void UIDockPointHint::Remove() {
    CameraBrain::OnCameraUpdated.Remove(this, &UIDockPointHint::UpdatePos);
    Destroy(GetSceneObject());
}

void UIDockPointHint::OnDestroy() {
    // This covers a marker that is destroyed without Remove, for example together with its parent.
    CameraBrain::OnCameraUpdated.Remove(this, &UIDockPointHint::UpdatePos);
    UIBehaviour::OnDestroy();
}

}  // namespace hollowmere
