#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// Owns the texture into which fake point lights are drawn, at the size of the world picture.
class LightRTManager : public Behaviour {
public:
    static Ref<LightRTManager> Instance();
    // The next picture builds the texture again, at the new size.
    static void NotifyWorldRenderTargetChanged();
    static void ApplyPolicy();

private:
    REFLECTED(LightRTManager);
};

}  // namespace hollowmere
