#pragma once

#include "game/Prelude.h"
#include "game/foundation/MireSingletonSO.h"

namespace engine {
class Material;
class Shader;
}  // namespace engine

namespace hollowmere {

// A material and the shaders a developer may swap into it.
struct ShaderPreset {
    Ref<Material> material;
    List<Ref<Shader>> shaderVariants;
};

// The shaders and materials that the developer's shader switcher offers.
class ShadersDebugSettings : public MireSingletonSO<ShadersDebugSettings> {
public:
    List<Ref<Shader>> globalShaders;
    List<ShaderPreset> overridableMaterials;
    List<ShaderPreset> seaMaterials;

private:
    REFLECTED(ShadersDebugSettings);
};

}  // namespace hollowmere
