/*
 * Turns the renderer's requests into OpenGL calls on the calling thread's current context. A
 * caller chooses a target, applies an appearance and, where needed, sets a clip, mask or depth
 * bias; the draw that follows uses whatever is in force. These setters also note their part in
 * `DrawStateLog::Current()`, by which `DrawIndices` tells a first draw in a state from a repeated
 * one. World and screen triangles are streamed into per-thread buffers before drawing, while
 * meshes bring their own buffers and stream just their instances.
 */
#include "engine/render/gl/Device.h"

#include <chrono>

#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/DrawStateLog.h"
#include "engine/render/gl/Program.h"

namespace engine::gl {
namespace {

using Clock = std::chrono::steady_clock;

const ShaderProperty MAIN_TEXTURE = "_MainTex";
const ShaderProperty BLENDED = "_Blended";
const ShaderProperty RECEIVE_SHADOWS = "_ReceiveShadows";

// The buffers that every draw shares.
struct Streams : Resource {
    Geometry world;
    Geometry screen;
    Geometry instances;

    // The bound vertex array records each pointer together with the vertex buffer bound at that
    // moment, so `Bind` must precede the `Point` calls. `instances` gets no pointers here, as its
    // buffer is read through the vertex arrays of meshes.
    Streams() {
        world.Bind();
        Geometry::Point(POSITION, 3, GL_FLOAT, sizeof(WorldVertex), offsetof(WorldVertex, position));
        Geometry::Point(NORMAL, 3, GL_FLOAT, sizeof(WorldVertex), offsetof(WorldVertex, normal));
        Geometry::Point(COLOR, 4, GL_UNSIGNED_BYTE, sizeof(WorldVertex), offsetof(WorldVertex, color));
        Geometry::Point(UV_0, 2, GL_FLOAT, sizeof(WorldVertex), offsetof(WorldVertex, uv));

        screen.Bind();
        Geometry::Point(POSITION, 2, GL_FLOAT, sizeof(ScreenVertex), offsetof(ScreenVertex, position));
        Geometry::Point(COLOR, 4, GL_UNSIGNED_BYTE, sizeof(ScreenVertex), offsetof(ScreenVertex, color));
        Geometry::Point(UV_0, 2, GL_FLOAT, sizeof(ScreenVertex), offsetof(ScreenVertex, uv));
        Geometry::Point(UV_1, 4, GL_FLOAT, sizeof(ScreenVertex), offsetof(ScreenVertex, uv2));
    }
};

// Vertex arrays belong to one context, so each thread that draws has its own. The main thread's are never destroyed,
// since its context may be gone by the time thread-locals are; a worker's go with its `ThreadDevice`.
thread_local Streams* threadStreams = nullptr;

Streams& SharedStreams() {
    // After a context is lost the old streams are deleted without GL calls, their members being
    // lost too, and new ones are made. Making them binds other vertex arrays, so call this before
    // binding the one to draw with.
    if (!threadStreams || threadStreams->IsLost()) {
        delete threadStreams;
        threadStreams = new Streams();
    }
    return *threadStreams;
}

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

void ApplyBlend(BlendMode mode) {
    Switch(GL_BLEND, mode != BlendMode::Opaque);
    glBlendEquation(GL_FUNC_ADD);
    switch (mode) {
        case BlendMode::Opaque: break;
        case BlendMode::Alpha:
            // Alpha has factors of its own so that coverage adds up: 0.5 drawn over 0.5 gives 0.5
            // + 0.5 * 0.5 = 0.75, where the colour factors would give 0.5.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        case BlendMode::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ONE, GL_ONE); break;
        case BlendMode::Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE); break;
    }
}

// Bit n stands for the shader's keyword n, counted from 0: with keywords 0 and 2 enabled the mask
// is 1 | 4 = 5.
uint32_t KeywordMaskOf(const Shader& shader, const ValueStack& values) {
    uint32_t mask = 0;
    for (size_t index = 0; index < shader.Keywords().size(); ++index) {
        if (values.IsKeywordEnabled(shader.Keywords()[index])) mask |= 1u << index;
    }
    return mask;
}

void NoteProgram(const Shader& shader, uint32_t keywordMask, const Program& program) {
    DrawState& current = DrawStateLog::Current();
    current.shader = shader.Name();
    current.keywordMask = keywordMask;
    current.textures = program.Sampled();
}

void NoteRenderState(const RenderState& state, bool mirrored) {
    DrawState& current = DrawStateLog::Current();
    current.blend = state.blend;
    current.depth = state.depth;
    current.cull = state.cull;
    current.mirrored = mirrored;
}

// What a shader reads from the inputs that the geometry does not have.
void SetAbsentInputs() {
    // An attribute whose array is disabled takes the context's current value, which is not part of
    // any vertex array. The three model rows form an identity, so streamed vertices are taken as
    // already in world space.
    glVertexAttrib3f(NORMAL, 0, 1, 0);
    glVertexAttrib4f(COLOR, 1, 1, 1, 1);
    glVertexAttrib4f(MODEL_ROW_0, 1, 0, 0, 0);
    glVertexAttrib4f(MODEL_ROW_1, 0, 1, 0, 0);
    glVertexAttrib4f(MODEL_ROW_2, 0, 0, 1, 0);
    glVertexAttrib4f(TINT, 1, 1, 1, 1);
}

void PointAtInstances() {
    for (GLuint row = 0; row < 3; ++row) {
        // The rows lie at bytes 0, 16 and 32 of an instance, `modelRows` being its first member. A
        // divisor of 1 moves on once per instance instead of once per vertex.
        Geometry::Point(MODEL_ROW_0 + row, 4, GL_FLOAT, sizeof(MeshInstance), row * sizeof(Vector4));
        glVertexAttribDivisor(MODEL_ROW_0 + row, 1);
    }
    Geometry::Point(TINT, 4, GL_FLOAT, sizeof(MeshInstance), offsetof(MeshInstance, tint));
    glVertexAttribDivisor(TINT, 1);
}

void NoteVertices(VertexLayout layout, uint32_t meshAttributes = 0) {
    DrawStateLog::Current().vertices = layout;
    DrawStateLog::Current().meshAttributes = meshAttributes;
}

// A draw in a state met for the first time is where a software driver builds its code, so those are timed.
void DrawIndices(int firstIndex, int indexCount, int instanceCount) {
    SetAbsentInputs();
    const DrawState& state = DrawStateLog::Current();
    DrawStateLog::Drawn* drawn = DrawStateLog::Find(state);
    const Clock::time_point start = drawn ? Clock::time_point{} : Clock::now();
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)), instanceCount);
    if (!drawn) {
        drawn = &DrawStateLog::NoteFirstDraw(state, std::chrono::duration<double>(Clock::now() - start).count());
    }
    DrawStateLog::NoteDraw(state, *drawn);
    Stats().drawCalls += 1;
    Stats().triangles += indexCount / 3 * instanceCount;
}

}  // namespace

// The fourth row is dropped, which assumes an affine matrix whose last row is 0, 0, 0, 1.
MeshInstance::MeshInstance(const Matrix4& localToWorld, Color tint)
    : modelRows{localToWorld.Row(0), localToWorld.Row(1), localToWorld.Row(2)}, tint(tint) {}

Vector2Int SizeOf(const Ref<RenderTexture>& target) {
    return target ? target->Size() : Vector2Int(Screen::Width(), Screen::Height());
}

Vector2Int BindTarget(const Ref<RenderTexture>& target) {
    const Vector2Int size = SizeOf(target);
    const GLuint framebuffer = target ? target->Framebuffer().Id() : Window::Framebuffer();
    // Asked of OpenGL rather than remembered, since framebuffers are bound elsewhere too, as when
    // one is made. Binding the same one again does not count as a switch.
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    if (static_cast<GLuint>(bound) != framebuffer) Stats().targetSwitches += 1;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    DrawState& current = DrawStateLog::Current();
    current.target = target ? std::optional(target->Format()) : std::nullopt;
    current.targetHasDepth = !target || target->HasDepthBuffer();
    return size;
}

void ClearTarget(std::optional<Color> color) {
    // `glClear` obeys the depth mask, which an earlier `ApplyState` may have left off. It obeys
    // the scissor rectangle and colour mask too, so a clip or mask still in force limits the
    // clear.
    glDepthMask(GL_TRUE);
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

Picture ReadTarget(const Ref<RenderTexture>& target) {
    const Vector2Int size = BindTarget(target);
    Picture picture(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    return picture;
}

void DescribeView(ShaderValues& passValues, const Matrix4& viewProjection, Vector2Int targetSize) {
    const Vector2 size = targetSize.ToVector2();
    passValues.SetMatrix("_ViewProjection", viewProjection);
    passValues.SetMatrix("_InverseViewProjection", viewProjection.Inverse());
    passValues.SetVector("_TargetSize", {size.x, size.y, 1 / size.x, 1 / size.y});
    passValues.SetFloat("_Time", Time::Now());
}

void Apply(const Appearance& appearance, const ShaderValues& passValues) {
    ShaderValues drawValues;
    drawValues.SetTexture(MAIN_TEXTURE, appearance.texture);
    drawValues.SetFloat(BLENDED, appearance.state.blend != BlendMode::Opaque);
    drawValues.SetFloat(RECEIVE_SHADOWS, appearance.receiveShadows);

    // Earlier layers win: the caller's values override the texture and flags above, and the
    // globals come last. The stack holds pointers, so `drawValues` must outlive it. `values` may
    // be null, but `material` is dereferenced below.
    const ValueStack values{{appearance.values, &drawValues, appearance.material, &passValues, &Shader::Globals()}};
    Shader& shader = appearance.material->ShaderInUse();
    const uint32_t keywordMask = KeywordMaskOf(shader, values);
    Program& program = shader.Variant(keywordMask);
    program.Use(values);
    NoteProgram(shader, keywordMask, program);
    ApplyState(appearance.state, appearance.mirrored);
}

void ApplyState(const RenderState& state, bool mirrored) {
    ApplyBlend(state.blend);
    Switch(GL_DEPTH_TEST, state.depth != DepthMode::Off);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(state.depth == DepthMode::Write);
    Switch(GL_CULL_FACE, state.cull != CullMode::Off);
    glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
    // Front faces wind clockwise. A mirrored transform reverses the winding, so the opposite order
    // has to count as front, or culling would remove the wrong side.
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    NoteRenderState(state, mirrored);
}

void SetClip(const std::optional<Rect>& clip) {
    Switch(GL_SCISSOR_TEST, clip.has_value());
    DrawStateLog::Current().clipped = clip.has_value();
    if (!clip) return;
    const Vector2Int min = Vector2Int::RoundToInt(clip->Min());
    // Corners are rounded, not the size, so clips that share an edge still meet: 10.4 to 20.6
    // becomes 10 to 21, a width of 11. `glScissor` rejects negative sizes, hence the floor of
    // zero.
    const Vector2Int size = Vector2Int::Max(Vector2Int::RoundToInt(clip->Max()) - min, Vector2Int::ZERO);
    glScissor(min.x, min.y, size.x, size.y);
}

// Masks nest by counting in the stencil buffer. `Raise` at level 0 turns 0 into 1 where the shape
// is drawn; at level 1 it then affects just the pixels that hold 1, and `Lower` at level 2 takes
// those back to 1. Both hide colour. The other uses leave the count alone, and `Outside` passes
// where it differs from the level.
void SetMask(MaskUse use, int level) {
    const bool showsColor = use != MaskUse::Raise && use != MaskUse::Lower;
    const GLenum change = use == MaskUse::Raise ? GL_INCR : GL_DECR;
    Switch(GL_STENCIL_TEST, use != MaskUse::Ignore);
    glStencilFunc(use == MaskUse::Outside ? GL_NOTEQUAL : GL_EQUAL, level, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, showsColor ? GL_KEEP : change);
    glColorMask(showsColor, showsColor, showsColor, showsColor);
    DrawStateLog::Current().mask = use;
}

void SetDepthBias(float slopes) {
    Switch(GL_POLYGON_OFFSET_FILL, slopes != 0);
    glPolygonOffset(slopes, 4);
    DrawStateLog::Current().depthBias = slopes != 0;
}

void StreamWorld(std::span<const WorldVertex> vertices, std::span<const uint32_t> indices) {
    Geometry& geometry = SharedStreams().world;
    geometry.Bind();
    geometry.Upload(std::as_bytes(vertices), indices, GL_STREAM_DRAW);
}

void StreamScreen(std::span<const ScreenVertex> vertices, std::span<const uint32_t> indices) {
    Geometry& geometry = SharedStreams().screen;
    geometry.Bind();
    geometry.Upload(std::as_bytes(vertices), indices, GL_STREAM_DRAW);
}

void DrawWorld(int firstIndex, int indexCount) {
    SharedStreams().world.Bind();
    NoteVertices(VertexLayout::World);
    DrawIndices(firstIndex, indexCount, 1);
}

void DrawScreen(int firstIndex, int indexCount) {
    SharedStreams().screen.Bind();
    NoteVertices(VertexLayout::Screen);
    DrawIndices(firstIndex, indexCount, 1);
}

void DrawMesh(Mesh& mesh, int subMesh, std::span<const MeshInstance> instances) {
    DrawMesh(mesh.OnDevice(), subMesh, instances);
}

namespace {

void BindMesh(MeshBuffers& buffers, std::span<const MeshInstance> instances) {
    // Fetched first because it may create the streams, which would unbind the mesh's vertex array.
    // `BindVertices` then swaps the vertex buffer alone, so the instance pointers are recorded in
    // the mesh's array beside its own.
    Geometry& instanceStream = SharedStreams().instances;
    buffers.Bind();
    instanceStream.BindVertices();
    glBufferData(GL_ARRAY_BUFFER, instances.size_bytes(), instances.data(), GL_STREAM_DRAW);
    PointAtInstances();
    NoteVertices(VertexLayout::Mesh, buffers.AttributeMask());
}

}  // namespace

void DrawMesh(MeshBuffers& buffers, int subMesh, std::span<const MeshInstance> instances) {
    BindMesh(buffers, instances);
    const MeshBuffers::IndexRange range = buffers.SubMesh(subMesh);
    DrawIndices(range.first, range.count, static_cast<int>(instances.size()));
}

void DrawMesh(Mesh& mesh, int subMesh, std::span<const MeshInstance> instances, std::span<const MeshPiece> pieces) {
    MeshBuffers& buffers = mesh.OnDevice();
    BindMesh(buffers, instances);
    const MeshBuffers::IndexRange range = buffers.SubMesh(subMesh);
    for (const MeshPiece& piece : pieces) {
        // Pieces count from the start of their sub-mesh: if that begins at index 300, a piece at
        // 60 is drawn from 360.
        DrawIndices(range.first + piece.firstIndex, piece.indexCount, static_cast<int>(instances.size()));
    }
}

RenderStats& Stats() {
    thread_local RenderStats stats;
    return stats;
}

ThreadDevice::~ThreadDevice() {
    delete threadStreams;
    // A later draw on this thread then makes new streams instead of using freed ones.
    threadStreams = nullptr;
}

}  // namespace engine::gl
