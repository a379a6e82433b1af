/*
 * Copies the lighting fields into the shaders' global values, once on creation and again at each
 * call of ApplyShaderParameters. Nothing here watches the fields, so a changed field reaches the
 * shaders only with the next call.
 */
#include "game/environment/lights/GlobalShaderParameters.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Shader.h"
#include "game/environment/EnvironmentEngine.h"

namespace hollowmere {

REFLECT(GlobalShaderParameters, Behaviour) {
    FIELD(backlightColor);
    FIELD(backlightContrast);
    FIELD(lightSpread);
    FIELD(lightMaxBurn);
    FIELD(lightFocus);
    FIELD(sunLight);
}

namespace {

const ShaderProperty BACKLIGHT_COLOR = "_BacklightColor";
const ShaderProperty BACKLIGHT_CONTRAST = "_BacklightContrast";
const ShaderProperty LIGHT_SPREAD = "_LightSpread";
const ShaderProperty LIGHT_MAX_BURN = "_LightMaxBurn";
const ShaderProperty LIGHT_FOCUS = "_LightFocus";
const ShaderProperty SUN_LIGHT = "_SunLight";
const ShaderProperty TIME_OF_DAY = "_TimeOfDay";

}  // namespace

void GlobalShaderParameters::OnCreate() {
    MireSingleton::OnCreate();
    ApplyShaderParameters();
}

void GlobalShaderParameters::ApplyShaderParameters() {
    ShaderValues& globals = Shader::Globals();
    globals.SetColor(BACKLIGHT_COLOR, backlightColor);
    globals.SetFloat(BACKLIGHT_CONTRAST, backlightContrast);
    globals.SetFloat(LIGHT_SPREAD, lightSpread);
    globals.SetFloat(LIGHT_MAX_BURN, lightMaxBurn);
    globals.SetFloat(LIGHT_FOCUS, lightFocus);
    globals.SetFloat(SUN_LIGHT, sunLight);
    // The time of day is sampled at the moment of the call. Without an environment engine the
    // shaders are given 0, so the property is written in either case and keeps no value from
    // before.
    const Ref<EnvironmentEngine> clock = EnvironmentEngine::Instance();
    globals.SetFloat(TIME_OF_DAY, clock ? clock->timeOfDay : 0);
}

}  // namespace hollowmere
