#pragma once

#include "game/Prelude.h"
#include "game/ui/framework/windows/UIWindowSizeType.h"

namespace hollowmere {

// A screen resolution, and the scales that go with it.
class ResolutionConfig : public Object {
public:
    static inline Ref<ResolutionConfig> currentResolution;

    static float GetUiScaleFactor();
    UIWindowSizeType WindowSizeType() const { return UIWindowSizeType::Small; }
};

}  // namespace hollowmere
