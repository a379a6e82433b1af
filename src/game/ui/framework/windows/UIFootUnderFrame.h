#pragma once

#include <optional>

#include "engine/ui/UIBehaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// Keeps a window's row of key tips just under the window's frame, so that the keys stand by the window they belong to
// on every screen size, not at the far foot of a tall screen. It never goes lower than where the template put it, nor
// off the screen. It sits on a row anchored along the bottom of the window's screen, beside a child named "Frame".
class UIFootUnderFrame : public UIBehaviour {
public:
    static constexpr const char* FRAME_NAME = "Frame";
    // The room between the frame's lower edge and the top of the row.
    static constexpr float GAP_UNDER_FRAME = 2;

    // Moves the row under the frame as it is laid out now.
    void Place();

private:
    REFLECTED(UIFootUnderFrame);

    void OnEnable() override;
    void OnAfterFrame() override;

    Ref<RectTransform> Frame() const;
    // The frame's lower edge, counted up from the bottom of the screen the row is anchored to.
    std::optional<float> FrameBottomAboveScreenBottom() const;

    // The row's distance from the screen's bottom as the template put it: the lowest it goes.
    std::optional<float> restingBottom;
};

}  // namespace hollowmere
