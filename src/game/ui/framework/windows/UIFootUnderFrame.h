#pragma once

#include <optional>

#include "engine/ui/UIBehaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// Keeps a window's row of key tips just under the window's frame, so that the keys stand by the window they belong to
// on every screen size, not at the far foot of a tall screen. A window opened over another one has its keys under
// both, where they are not written over the words of the one beneath. The row never goes lower than where the template
// put it, nor off the screen. It sits on a row anchored along the bottom of the window's screen, beside a child named
// "Frame".
class UIFootUnderFrame : public UIBehaviour {
public:
    static constexpr const char* FRAME_NAME = "Frame";
    // The room between a frame's lower edge and the top of the row, in canvas units.
    static constexpr float GAP_UNDER_FRAME = 2;

    // Moves the row under the frames as they are laid out now.
    void Place();

private:
    REFLECTED(UIFootUnderFrame);

    void OnEnable() override;
    void OnAfterFrame() override;

    // The frames of the windows open under this row's own window, on the screen.
    List<Rect> FramesBeneath() const;
    // The top of the row on the screen, under the own frame and under every frame beneath that it would lie over.
    std::optional<float> TopUnderTheFrames() const;
    // The part of the row that its words take, between the given heights on the screen.
    Rect WordsBetween(float bottom, float top) const;
    float ScreenPixelsPerUnit() const;

    // The row's distance from the screen's bottom as the template put it: the lowest it goes.
    std::optional<float> restingBottom;
};

}  // namespace hollowmere
