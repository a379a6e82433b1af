#include "game/ui/hud/HUDScale.h"

#include "engine/ui/Canvas.h"
#include "game/rendering/platform/ResolutionConfig.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/Bubble.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/UICinematicsSkipWidget.h"
#include "game/ui/hud/UINotificator.h"
#include "game/ui/hud/UINpcWidget.h"
#include "game/ui/hud/UIObjectBubbleManager.h"
#include "game/ui/hud/UIRestingExitWidget.h"
#include "game/ui/hud/UISaveOverlay.h"
#include "game/ui/hud/UITutorialArrow.h"
#include "game/ui/hud/WorldZoneWidget.h"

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

void DrawAtLeastAt(const Ref<Component>& element, float screenPixelsPerUnit) {
    if (!element) return;
    if (const Ref<Canvas> layer = LayerCanvasOf(element)) layer->SetMinScaleFactor(screenPixelsPerUnit);
}

template <class T>
Ref<Component> Registered() {
    return MireUI::Has<T>() ? As<Component>(MireUI::Get<T>()) : nullptr;
}

}  // namespace

void HUDScale::Apply() {
    if (!MireUI::IsInitialized()) return;
    const float worldPixel = static_cast<float>(ResolutionConfig::PixelSize());
    const Ref<GUIElements> interface = GUIElements::Instance();
    const Ref<Component> layers[] = {Registered<HUD>(),
                                     Registered<UINotificator>(),
                                     Registered<UIObjectBubbleManager>(),
                                     Registered<Bubble>(),
                                     Registered<UITutorialArrow>(),
                                     Registered<UIRestingExitWidget>(),
                                     Registered<UICinematicsSkipWidget>(),
                                     Registered<UISaveOverlay>(),
                                     Registered<UINpcWidget>(),
                                     interface ? interface->GetWorldZoneWidget() : nullptr};
    for (const Ref<Component>& layer : layers) DrawAtLeastAt(layer, worldPixel);
}

}  // namespace hollowmere
