/*
 * Puts a floor under the scale of the canvases that hold the HUD and the other layers over the
 * world. Apply works out one scale from the screen size and the world's pixel size, gathers the
 * layers that exist at that moment and passes the scale to the canvas of each. Nothing is
 * remembered between calls, so a layer registered later gets its floor at the next Apply.
 */
#include "game/ui/hud/HUDScale.h"

#include "engine/platform/Screen.h"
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

// This sets a minimum and not a fixed scale. A null element, or one without a layer canvas, is
// passed over.
void DrawAtLeastAt(const Ref<Component>& element, float screenPixelsPerUnit) {
    if (!element) return;
    if (const Ref<Canvas> layer = Canvas::LayerCanvasOf(*element)) layer->SetMinScaleFactor(screenPixelsPerUnit);
}

// The smallest canvas that the HUD's groups share without overlapping: the corners and the buffs between them.
constexpr float SMALLEST_LAYER_WIDTH = 512;
constexpr float SMALLEST_LAYER_HEIGHT = 288;

// The world's pixel size, unless that would leave the layers less room than they need.
float WishedScale() {
    // At 1024 x 768 the room is min(1024 / 512, 768 / 288) = min(2, 2.67) = 2, so a pixel size of
    // 2 is kept and one of 3 would be cut to 2.
    const float room = Math::Min(static_cast<float>(Screen::Width()) / SMALLEST_LAYER_WIDTH,
                                 static_cast<float>(Screen::Height()) / SMALLEST_LAYER_HEIGHT);
    return Math::Min(static_cast<float>(ResolutionConfig::PixelSize()), room);
}

// Has is asked before Get, so a widget that is not registered comes out as null, which
// DrawAtLeastAt accepts.
template <class T>
Ref<Component> Registered() {
    return MireUI::Has<T>() ? As<Component>(MireUI::Get<T>()) : nullptr;
}

}  // namespace

void HUDScale::Apply() {
    if (!MireUI::IsInitialized()) return;
    const float wished = WishedScale();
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
    for (const Ref<Component>& layer : layers) DrawAtLeastAt(layer, wished);
}

}  // namespace hollowmere
