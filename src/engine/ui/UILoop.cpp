#include "engine/ui/UILoop.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasContents.h"
#include "engine/ui/DevGui.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/Layout.h"

namespace engine::UILoop {

void DispatchInput() {
    Guarded(EventSystem::Dispatch);
    Guarded(TextField::DispatchKeys);
}

void Update() {
    Guarded(Canvas::ForceUpdateCanvases);
    Guarded(ScrollRect::SettleAll);
    Guarded(Layout::RebuildMarked);  // scrolling may have brought new widgets into view
    Guarded(DevGui::Update);
}

void Draw() {
    static ScreenGeometry geometry;  // kept for its memory
    Guarded([] {
        geometry.FillFromCanvases();
        geometry.Draw();
    });
    geometry.Clear();
    Guarded(DevGui::Draw);
}

void Shutdown() { EventSystem::Reset(); }

Counters& WorkDone() {
    static Counters counters;
    return counters;
}

}  // namespace engine::UILoop
