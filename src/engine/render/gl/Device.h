#pragma once

#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"

// The drawing commands that the rest of the renderer is made of. All of them need an open window, and draw with the
// OpenGL context that is current on the calling thread.
namespace engine {
struct MeshPiece;
}

namespace engine::gl {

class MeshBuffers;

struct WorldVertex {
    Vector3 position;
    Vector3 normal;
    Color32 color;
    Vector2 uv;
};

struct MeshInstance {
    std::array<Vector4, 3> modelRows;
    Color tint = Color::WHITE;

    MeshInstance(const Matrix4& localToWorld, Color tint);
};

// What a draw looks like, apart from its geometry.
struct Appearance {
    Material* material = nullptr;
    Texture* texture = nullptr;  // `_MainTex`, unless the values have one
    const ShaderValues* values = nullptr;
    RenderState state;
    bool receiveShadows = false;
    bool mirrored = false;
};

// Chooses the target, none being the screen, and gives its size.
Vector2Int BindTarget(const Ref<RenderTexture>& target);
Vector2Int SizeOf(const Ref<RenderTexture>& target);
// Clears depth and masks, and the picture too when there is a colour.
void ClearTarget(std::optional<Color> color);
Picture ReadTarget(const Ref<RenderTexture>& target);

// Sets what common.glsl promises about the view.
void DescribeView(ShaderValues& passValues, const Matrix4& viewProjection, Vector2Int targetSize);
void Apply(const Appearance& appearance, const ShaderValues& passValues);
// The blending, depth and culling part of `Apply`.
void ApplyState(const RenderState& state, bool mirrored);
// These hold until they are called with their defaults.
void SetClip(const std::optional<Rect>& clip = {});
void SetMask(MaskUse use = MaskUse::Ignore, int level = 0);
void SetDepthBias(float slopes = 0);

// Streamed triangles can be drawn until the next call of the same kind.
void StreamWorld(std::span<const WorldVertex> vertices, std::span<const uint32_t> indices);
void StreamScreen(std::span<const ScreenVertex> vertices, std::span<const uint32_t> indices);
void DrawWorld(int firstIndex, int indexCount);
void DrawScreen(int firstIndex, int indexCount);
void DrawMesh(Mesh& mesh, int subMesh, std::span<const MeshInstance> instances);
void DrawMesh(MeshBuffers& buffers, int subMesh, std::span<const MeshInstance> instances);
// Only those pieces of the sub-mesh, one draw for each.
void DrawMesh(Mesh& mesh, int subMesh, std::span<const MeshInstance> instances, std::span<const MeshPiece> pieces);

// The figures of the frame being drawn on this thread.
RenderStats& Stats();

// Held by a thread other than the main one while it draws with an OpenGL context of its own, which must be current
// when it goes: the buffers that the commands above stream through are that thread's, and go with it.
class ThreadDevice {
public:
    ThreadDevice() = default;
    ~ThreadDevice();
    ThreadDevice(const ThreadDevice&) = delete;
    ThreadDevice& operator=(const ThreadDevice&) = delete;
};

}  // namespace engine::gl
