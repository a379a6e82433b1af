#pragma once

namespace hollowmere::BarWigdetUtils {

// A small but non-zero fill still shows as about one pixel of a bar that is `fillRectMaxWidth` pixels wide.
int ClampSliderValueToViewableState(int fillRectMaxWidth, int currentSliderValue, int maxSliderValue);

}  // namespace hollowmere::BarWigdetUtils
