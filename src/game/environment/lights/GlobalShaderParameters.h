#pragma once

#include "game/foundation/MireSingleton.h"

namespace hollowmere {

// Publishes the lighting values that every world shader reads, the sun-light amount above all.
class GlobalShaderParameters : public MireSingleton<GlobalShaderParameters> {
public:
    Color backlightColor = Color(0.2f, 0.2f, 0.6f, 0);
    float backlightContrast = 1;
    float lightSpread = 1;
    float lightMaxBurn = 3;
    float lightFocus = 1;
    // 0 at night, 1 in full day.
    float sunLight = 1;

    // Writes the values, and the clock's time of day, to the shaders' globals.
    void ApplyShaderParameters();

protected:
    void OnCreate() override;

private:
    REFLECTED(GlobalShaderParameters);
};

}  // namespace hollowmere
