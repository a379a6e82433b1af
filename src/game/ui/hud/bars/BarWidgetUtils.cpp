/*
 * Compares the fill in pixels with one pixel and replaces the value only when it falls short.
 */
#include "game/ui/hud/bars/BarWidgetUtils.h"

#include "game/Prelude.h"

namespace hollowmere::BarWigdetUtils {

int ClampSliderValueToViewableState(int fillRectMaxWidth, int currentSliderValue, int maxSliderValue) {
    if (currentSliderValue == 0) return 0;
    if (fillRectMaxWidth <= 0 || maxSliderValue == 0) return currentSliderValue;
    const float shownPixels = static_cast<float>(currentSliderValue) / static_cast<float>(maxSliderValue) *
                              static_cast<float>(fillRectMaxWidth);
    if (shownPixels >= 1) return currentSliderValue;
    // With 1 of 1000 on 100 pixels the fill is 0.1 pixel, so 10 is returned.
    return Math::RoundToInt(static_cast<float>(maxSliderValue) / static_cast<float>(fillRectMaxWidth));
}

}  // namespace hollowmere::BarWigdetUtils
