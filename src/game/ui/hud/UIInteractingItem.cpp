/*
 * Shows an item's cell over a place in the world by copying a hidden template. Init makes its
 * object the template, ShowInteractingItem fills a copy and returns it, and the caller ends that
 * copy with DisableBubble. Each copy follows its own target through camera updates.
 */
#include "game/ui/hud/UIInteractingItem.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/rig/VirtualCamera.h"
#include "game/foundation/SceneComponentExtensions.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/ui/windows/inventory/UIItemCell.h"

namespace hollowmere {

REFLECT(UIInteractingItem, UIBehaviour) { FIELD(interactingItem); }

void UIInteractingItem::Init() {
    // The last object to run this becomes the template, so Init must not be called on a copy: that
    // would replace the template and hide the copy.
    instance = this;
    GetSceneObject()->SetActive(false);
}

Ref<UIInteractingItem> UIInteractingItem::ShowInteractingItem(const Ref<Item>& item, const Ref<Transform>& target) {
    if (!instance) {
        Log::Error("InteractingItem.ShowInteractingitem error: instance is null");
        return {};
    }
    const Ref<UIInteractingItem> copy =
        SceneComponentExtensions::Copy(Ref<UIInteractingItem>(instance), instance->GetTransform()->Parent(), false);
    // The target is set before ShowItem, which already places the copy by it.
    copy->targetRect = target;
    copy->ShowItem(item);
    return copy;
}

void UIInteractingItem::ShowItem(const Ref<Item>& item) {
    if (interactingItem) interactingItem->Draw(item);
    GetSceneObject()->SetActive(true);
    CameraBrain::OnCameraUpdated.Remove(this, &UIInteractingItem::UpdatePosition);
    CameraBrain::OnCameraUpdated.Add(this, &UIInteractingItem::UpdatePosition);
    UpdatePosition({});
}

void UIInteractingItem::UpdatePosition(Ref<CameraBrain>) {
    // Without a target the cell keeps its last position.
    if (targetRect) GetTransform()->SetPosition(CameraSystem::WorldToScreenPoint(targetRect->Position()));
}

// This destroys the whole object, so it is meant for a copy; on the template it would leave
// nothing to copy from.
void UIInteractingItem::DisableBubble() { Destroy(GetSceneObject()); }

void UIInteractingItem::OnDestroy() {
    CameraBrain::OnCameraUpdated.Remove(this, &UIInteractingItem::UpdatePosition);
    UIBehaviour::OnDestroy();
}

}  // namespace hollowmere
