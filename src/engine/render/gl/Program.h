#pragma once

#include "engine/render/ShaderValues.h"
#include "engine/render/gl/Objects.h"

namespace engine::gl {

// The places where a draw looks for a value, in order. Unused ones are null.
struct ValueStack {
    std::array<const ShaderValues*, 5> layers{};

    const ShaderValues::Value* Find(ShaderProperty name) const;
    bool IsKeywordEnabled(ShaderProperty keyword) const;
};

// A texture on the device and how a draw samples it.
struct BoundTexture {
    TextureObject* onDevice = nullptr;
    FilterMode filter = FilterMode::Point;
    WrapMode wrap = WrapMode::Clamp;
};

class Program : public Resource {
public:
    // The source holds both stages. Throws FormatException with the compiler's message.
    Program(std::string_view defines, std::string_view source);
    ~Program();

    // Draws any geometry plain magenta.
    static std::unique_ptr<Program> ErrorMarker();

    void Use(const ValueStack& values);
    // Binds the program with these textures by unit and leaves its uniforms as they were: enough for a draw that
    // covers no pixel, and free of the renderer's objects, so a worker thread with a context of its own may call it.
    void UseWithTextures(std::span<const BoundTexture> textures);

    size_t SamplerCount() const { return samplers.size(); }
    // What the last `Use` bound, by texture unit.
    const std::vector<SampledTexture>& Sampled() const { return sampled; }

private:
    struct Uniform {
        ShaderProperty name;
        GLint location;
        GLenum type;
        std::vector<Vector4> initial;
        std::vector<Vector4> current;
    };

    struct Sampler {
        ShaderProperty name;
        GLint texelSizeLocation;
    };

    void Link(std::string_view defines, std::string_view source);
    void FindUniforms();
    void AddSampler(const std::string& name, GLint location);
    void AddUniform(const std::string& name, GLint location, GLenum type, int arrayLength);
    void BindTextures(const ValueStack& values);
    void BindUnit(size_t unit, const BoundTexture& texture);
    static void Send(Uniform& uniform, std::span<const Vector4> rows);

    GLuint id = 0;
    std::vector<Uniform> uniforms;
    std::vector<Sampler> samplers;  // by texture unit
    std::vector<SampledTexture> sampled;
};

}  // namespace engine::gl
