#include "game/ui/hud/HUDScale.h"

#include "engine/ui/Canvas.h"
#include "game/rendering/platform/ResolutionConfig.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/Bubble.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/UINotificator.h"
#include "game/ui/hud/UIObjectBubbleManager.h"
#include "game/ui/hud/UITutorialArrow.h"

namespace hollowmere {
namespace {

// The canvas of the whole layer that holds the element: the outermost one below the interface's root.
Ref<Canvas> LayerCanvasOf(const Ref<Component>& element) {
    Ref<Canvas> layer;
    for (Ref<Transform> at = element->GetTransform(); at; at = at->Parent()) {
        const Ref<Canvas> canvas = at->GetComponent<Canvas>();
        if (canvas && !canvas->IsRootCanvas()) layer = canvas;
    }
    return layer;
}

template <class T>
void DrawAtLeastAt(float screenPixelsPerUnit) {
    if (!MireUI::Has<T>()) return;
    if (const Ref<Canvas> layer = LayerCanvasOf(As<Component>(MireUI::Get<T>())))
        layer->SetMinScaleFactor(screenPixelsPerUnit);
}

}  // namespace

void HUDScale::Apply() {
    if (!MireUI::IsInitialized()) return;
    const float worldPixel = static_cast<float>(ResolutionConfig::PixelSize());
    DrawAtLeastAt<HUD>(worldPixel);
    DrawAtLeastAt<UINotificator>(worldPixel);
    DrawAtLeastAt<UIObjectBubbleManager>(worldPixel);
    DrawAtLeastAt<Bubble>(worldPixel);
    DrawAtLeastAt<UITutorialArrow>(worldPixel);
}

}  // namespace hollowmere
