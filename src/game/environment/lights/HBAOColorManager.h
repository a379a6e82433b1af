#pragma once

#include "engine/core/math/Gradient.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class AmbientOcclusion;
}

namespace hollowmere {

class VerticalFog;

// Tints the world camera's ambient occlusion with the scene's colour, and with the fog's while there is fog.
class HBAOColorManager : public Behaviour {
public:
    static Ref<AmbientOcclusion> Hbao();
    static void UpdateColorFromFog(const VerticalFog& fog, float totalFogIntensity);

    void UpdateColors();

    Color color = Color::BLACK;
    Gradient fogAdditionalColor;

protected:
    void OnEnable() override;

private:
    REFLECTED(HBAOColorManager);

    static inline Weak<AmbientOcclusion> hbao;
    static inline Color defaultColor = Color::WHITE;
    static inline Gradient defaultFogAdditionalColor;
    static inline Color currentColor;
    static inline Color currentAdditionalColor;
};

}  // namespace hollowmere
