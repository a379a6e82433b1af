/*
 * Registers the fields of a preset and of the settings asset for reflection; ShaderPreset names no
 * base, being a plain struct.
 */
#include "game/diagnostics/devtools/ShadersDebugSettings.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace hollowmere {

REFLECT(ShaderPreset) {
    FIELD(material);
    FIELD(shaderVariants);
}

REFLECT(ShadersDebugSettings, Asset) {
    FIELD(globalShaders);
    FIELD(overridableMaterials);
    FIELD(seaMaterials);
}

}  // namespace hollowmere
