/*
 * Switches a cinematic between its two captions and two centres, and tells which caption may be
 * used in the chosen layout.
 */
#include "game/rendering/cinematics/CinematicsCommonObject.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Renderer.h"
#include "engine/ui/text/WorldText.h"

namespace hollowmere {

REFLECT(CinematicsCommonObject, Behaviour) {
    FIELD(label);
    FIELD(labelOverImage);
    FIELD(center);
    FIELD(centerForFullScreen);
}

bool CinematicsCommonObject::IsTargetLabel(const Ref<WorldText>& text) const {
    if (!text) return false;
    if (text == labelOverImage) return useOverImageText;
    if (text == label) return !useOverImageText;
    // A text that is neither of the two labels belongs to no layout and is allowed in both.
    return true;
}

void CinematicsCommonObject::SetSwitchVariant(bool fullScreen) {
    useOverImageText = fullScreen;
    // Both labels are switched off first, and activating the chosen one's object doesn't undo
    // that: its text and renderers stay disabled until other code enables them.
    HideWorldLabel(label);
    HideWorldLabel(labelOverImage);
    const Ref<WorldText> shown = fullScreen ? Ref<WorldText>(labelOverImage) : Ref<WorldText>(label);
    if (shown) shown->GetSceneObject()->SetActive(true);
    if (center) center->GetSceneObject()->SetActive(!fullScreen);
    if (centerForFullScreen) centerForFullScreen->GetSceneObject()->SetActive(fullScreen);
}

void CinematicsCommonObject::HideWorldLabel(const Ref<WorldText>& text) {
    if (!text) return;
    text->SetEnabled(false);
    // Inactive children are included, or their renderers would show as soon as their objects
    // became active.
    for (const Ref<Renderer>& renderer : text->GetComponentsInChildren<Renderer>(Inactive::Include)) {
        renderer->SetEnabled(false);
    }
}

}  // namespace hollowmere
