#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/assets/Asset.h"
#include "engine/render/ShaderValues.h"

namespace engine {

namespace gl {
class Program;
}

enum class BlendMode { Opaque, Alpha, Premultiplied, Additive, Multiply };
// `Write` tests and writes.
enum class DepthMode { Off, Test, Write };
enum class CullMode { Off, Back, Front };

// Lower queues are drawn first. From `DECAL` on, draws keep their order from back to front.
namespace RenderQueue {
inline constexpr int OPAQUE = 2000;
inline constexpr int DECAL = 2450;
inline constexpr int TRANSPARENT = 3000;
inline constexpr int OVERLAY = 4000;
}  // namespace RenderQueue

// The defines that pick a variant, and the text of both stages.
struct ProgramSource {
    std::string defines;
    std::string text;
};

struct RenderState {
    BlendMode blend = BlendMode::Opaque;
    DepthMode depth = DepthMode::Write;
    CullMode cull = CullMode::Back;
    int queue = RenderQueue::OPAQUE;

    bool operator==(const RenderState&) const = default;
};

// A GLSL file below content/shaders, with both stages in it: see docs/engine/render.md. A variant is compiled when it
// is first drawn; one that does not compile is logged and drawn magenta.
class Shader : public Asset {
public:
    Shader();
    ~Shader() override;
    // Throws FormatException for an unknown pragma or a missing include.
    void Construct(std::string shaderName, std::string_view text);

    // By bare file name or by the name that the file's `#pragma name` gives. None if there is no such shader.
    static Ref<Shader> Find(std::string_view name);
    // Stands in for a shader that does not exist, in magenta.
    static Ref<Shader> Missing();
    // The values and keywords that every shader sees.
    static ShaderValues& Globals();

    const RenderState& State() const { return state; }
    const std::vector<ShaderProperty>& Keywords() const { return keywords; }
    bool HasUniform(ShaderProperty name) const;
    bool HasKeyword(ShaderProperty keyword) const;
    // Whether a texel of `_MainTex` that is clear in all four channels leaves the picture as it was, so that a sprite
    // need only be drawn over the part of it that holds other texels (`#pragma trims_sprites`).
    bool TrimsSprites() const { return trimsSprites; }

    // For the renderer: bit n of the mask stands for keyword n.
    gl::Program& Variant(uint32_t keywordMask);
    // What a variant is compiled from, for compiling it in another context. None for a shader without a source.
    std::optional<ProgramSource> VariantSource(uint32_t keywordMask) const;

private:
    REFLECTED(Shader);
    friend class ShaderParser;

    std::unique_ptr<gl::Program> Compile(uint32_t keywordMask) const;
    std::string DefinesOf(uint32_t keywordMask) const;

    std::string source;
    std::vector<std::string> sourceFiles;  // by the numbers in the compiler's messages
    RenderState state;
    bool trimsSprites = false;
    std::vector<ShaderProperty> keywords;
    std::vector<ShaderProperty> uniforms;
    std::unordered_map<uint32_t, std::unique_ptr<gl::Program>> variants;
};

}  // namespace engine
