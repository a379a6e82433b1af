#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

namespace engine {

// How a texture's pixels are kept on the device.
enum class TextureStorage { Rgba8, RgbaHalf, DepthStencil, ShadowDepth };

// Where a draw's vertices come from: the streamed world or screen triangles, or a mesh with its instances.
enum class VertexLayout { World, Screen, Mesh };

// A bound texture as far as sampling it is concerned; its size only matters as a power of two or not.
struct SampledTexture {
    TextureStorage storage = TextureStorage::Rgba8;
    FilterMode filter = FilterMode::Point;
    WrapMode wrap = WrapMode::Clamp;
    bool powerOfTwoWidth = true;
    bool powerOfTwoHeight = true;

    bool operator==(const SampledTexture&) const = default;
};

// Everything about a draw that a driver may build code of its own for: the program, the fixed-function state, the
// target's format, the textures' kinds and the vertex layout. A software driver builds that code on the first draw of
// each new combination, which costs far more than compiling the program did; see docs/engine/render.md.
struct DrawState {
    std::string shader;        // by name, as `Shader::Find` takes it
    uint32_t keywordMask = 0;  // bit n for the shader's keyword n
    BlendMode blend = BlendMode::Opaque;
    DepthMode depth = DepthMode::Write;
    CullMode cull = CullMode::Back;
    bool mirrored = false;
    MaskUse mask = MaskUse::Ignore;
    bool clipped = false;
    bool depthBias = false;
    std::optional<TargetFormat> target;  // none is the window
    bool targetHasDepth = true;
    VertexLayout vertices = VertexLayout::Screen;
    uint32_t meshAttributes = 0;           // bit n for vertex input n that the mesh has
    std::vector<SampledTexture> textures;  // by texture unit

    bool operator==(const DrawState&) const = default;

    // One line. Keywords are named, so the shader must exist.
    std::string ToText() const;
    // None for a line that is malformed, or names a shader or keyword that no longer exists.
    static std::optional<DrawState> Parse(std::string_view line);
    // The same state with a keyword of its shader on; none where the shader lacks it or has it on already.
    std::optional<DrawState> WithKeyword(ShaderProperty keyword) const;
};

struct DrawStateHash {
    size_t operator()(const DrawState& state) const;
};

// A state of a list, with what its first draw cost the driver on the machine that gathered the list: the costs tell
// one state's share of the work from another's, whatever this machine's speed.
struct ListedDrawState {
    DrawState state;
    double firstDrawSeconds = 0;  // 0 when not known

    bool operator==(const ListedDrawState&) const = default;
};

// The states that draws have been made in, since the window opened.
namespace DrawStates {

// Draws in states that this process had not drawn in before: the ones a software driver pays for.
struct FirstDraws {
    int count = 0;
    double seconds = 0;  // spent inside those draw calls
};

// Notes, in order, each state that real frames draw in from now on; the warm-up's own draws are left out.
void StartRecording();
std::vector<DrawState> StopRecording();

FirstDraws CountedFirstDraws();
void ResetFirstDraws();
bool WasDrawnIn(const DrawState& state);
// The states that real frames drew in within that many frames up to this one.
std::vector<DrawState> DrawnInTheLastFrames(int frames);
// How long the first draw in the state took, the warm-up's included; 0 for a state not drawn in yet.
double FirstDrawSeconds(const DrawState& state);
// For the window's closing: the next window has drawn in nothing yet.
void Forget();

// A list keeps one state a line, with its cost in milliseconds; blank lines and those starting with '#' are skipped,
// and so are states that no longer parse. A line without a cost is read with none.
std::vector<ListedDrawState> ParseList(std::string_view text);
std::string WriteList(std::span<const ListedDrawState> states, std::string_view heading);

}  // namespace DrawStates

}  // namespace engine
