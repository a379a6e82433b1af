#pragma once

#include "game/foundation/MireSingletonSO.h"

namespace engine {
class Shader;
}

namespace MirelightTechnology {

struct ShaderConditionData {
    bool outline = false;
    bool secondOutline = false;
    bool shadow = false;
    bool eightSide = false;
    Ref<Shader> shader;
};

// The shader for each combination of text effects. The first entry is the default.
class TextShaderSetup : public MireSingletonSO<TextShaderSetup> {
public:
    List<ShaderConditionData> shaderDataList;

    Ref<Shader> FindShader(bool outline, bool secondOutline, bool shadow, bool overlayTexture, bool eightSide) const;
    Ref<Shader> Default() const { return shaderDataList.First().shader; }
    // Gives an empty list its first entry.
    void AddDefault();
};

}  // namespace MirelightTechnology
