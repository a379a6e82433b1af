#pragma once

#include "engine/render/Shader.h"

namespace engine {

// A shader with values for it. Materials are shared; what differs from object to object goes in a property block.
class Material : public Asset, public ShaderValues {
public:
    // Each of these, when set, replaces what the shader's pragmas say.
    std::optional<BlendMode> blend;
    std::optional<DepthMode> depth;
    std::optional<CullMode> cull;
    std::optional<int> queue;

    void Construct(Ref<Shader> materialShader);
    // A missing shader is logged and drawn magenta.
    void Construct(std::string_view shaderName);

    // What a renderer draws with when it has no material.
    static Ref<Material> LitSprite();
    static Ref<Material> LitMesh();
    static Ref<Material> Unlit();

    // An independent material with the same name, shader and values.
    Ref<Material> Copy() const;

    const Ref<Shader>& GetShader() const { return shader; }
    void SetShader(Ref<Shader> value) { shader = std::move(value); }
    // The stand-in when there is none. A shader that was unloaded goes on working for the materials that hold it.
    Shader& ShaderInUse() const { return shader.Get() ? *shader : *Shader::Missing(); }
    RenderState State() const;
    // Whether the material holds the value or its shader declares it.
    bool HasProperty(ShaderProperty name) const;

private:
    REFLECTED(Material);

    void TakeAuthoredValues();

    Ref<Shader> shader;

    // As content gives them.
    OrderedMap<std::string, float> floats;
    OrderedMap<std::string, Vector4> vectors;
    OrderedMap<std::string, Color> colors;
    OrderedMap<std::string, Ref<Texture>> textures;
    List<std::string> keywords;
};

}  // namespace engine
