#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// A light source that follows the sun-light amount which the world's shaders share.
class DayNightLightBase : public Behaviour {
public:
    // Numbers are stored in scenes: never reorder.
    enum class LightMode { Night = 0, Day = 1, Static = 2, Custom = 3 };

    static constexpr const char* LIGHT_MODE_PROPERTY = "_LightMode";
    static constexpr const char* SUN_LIGHT_DEPENDENCY_KEYWORD = "USE_SUN_LIGHT_DEPENDENCY";

    LightMode Mode() const { return mode; }
    virtual bool SupportsCustomMode() const { return false; }
    virtual void ApplyLightMode(LightMode newMode) = 0;
    void ApplyLightModeInt(int newMode) { ApplyLightMode(static_cast<LightMode>(newMode)); }

    // The shared "_SunLight", held within 0 and 1.
    static float SunAmount();
    static float UnclampedSunAmount();

    LightMode mode = LightMode::Night;

private:
    REFLECTED(DayNightLightBase);
};

}  // namespace hollowmere
