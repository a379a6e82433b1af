#include "engine/ui/UILoop.h"

#include <array>

#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasContents.h"
#include "engine/ui/DevGui.h"
#include "engine/ui/DrawnPicture.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/Layout.h"

namespace engine::UILoop {
namespace {

// However still the covered screen stands, it is drawn again this often (real seconds), should the window system have
// lost what the window showed.
constexpr float COVERED_REDRAW_SECONDS = 0.25f;

ScreenGeometry& FrameGeometry() {
    static ScreenGeometry geometry;  // kept for its memory
    return geometry;
}

bool isFilled = false;  // for this frame, by the question whether it has a new picture

// While the screen is covered, what the two frames drawn last drew: a picture that both drew is on each buffer that
// a window may swap in.
struct CoveredPictures {
    std::array<DrawnPicture, 2> drawn;
    size_t next = 0;
    float lastDrawnAt = 0;

    bool Show(const ScreenGeometry& geometry) const {
        return drawn[0].IsTheSameAs(geometry) && drawn[1].IsTheSameAs(geometry) &&
               Time::RealtimeSinceStartup() - lastDrawnAt < COVERED_REDRAW_SECONDS;
    }

    void Keep(const ScreenGeometry& geometry) {
        drawn[next].Keep(geometry);
        next = (next + 1) % drawn.size();
        lastDrawnAt = Time::RealtimeSinceStartup();
    }

    void Forget() {
        for (DrawnPicture& picture : drawn) picture.Forget();
    }
};

CoveredPictures& Covered() {
    static CoveredPictures pictures;
    return pictures;
}

void FillOnce() {
    if (!std::exchange(isFilled, true)) FrameGeometry().FillFromCanvases();
}

void KeepWhatCoveredScreenShows() {
    if (Graphics::IsScreenCovered()) {
        Covered().Keep(FrameGeometry());
    } else {
        Covered().Forget();
    }
}

}  // namespace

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

bool HasNewPicture() {
    if (!Graphics::IsScreenCovered() || DevGui::OnGui().HasListeners()) return true;
    bool isNew = true;
    Guarded([&] {
        FillOnce();
        isNew = !Covered().Show(FrameGeometry());
    });
    if (!isNew) {
        FrameGeometry().Clear();
        isFilled = false;
    }
    return isNew;
}

void Gather() {
    if (!Guarded(FillOnce)) FrameGeometry().Clear();
}

void Draw() {
    Guarded([] {
        FillOnce();
        FrameGeometry().Draw();
        KeepWhatCoveredScreenShows();
    });
    FrameGeometry().Clear();
    isFilled = false;
    Guarded(DevGui::Draw);
}

void Shutdown() { EventSystem::Reset(); }

Counters& WorkDone() {
    static Counters counters;
    return counters;
}

}  // namespace engine::UILoop
