/*
 * Draws whole pictures from outside a camera's own pass: the world through its cameras, batches of
 * screen triangles, copies, clears and single-mesh captures, and reads the screen back. `Blit` is
 * one batch handed to `DrawScreen`, which uploads the geometry once and draws each batch as a
 * range of its indices. An empty target stands for the window. Whatever draws does nothing while
 * no window is open. The covered flag outlives the frame: once set, `DrawCameras` clears the
 * window but skips the cameras until it is unset.
 */
#include "engine/render/Graphics.h"

#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawState.h"
#include "engine/render/DrawStateWarmUp.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/Objects.h"
#include "engine/render/pipeline/DebugLines.h"
#include "engine/render/pipeline/SceneHandover.h"

namespace engine::Graphics {
namespace {

// A batch that raises or lowers the mask takes the mask material even if it brings its own;
// otherwise its own goes before the plain image one.
Material& MaterialOf(const ScreenBatch& batch) {
    static const Ref<Material> IMAGE = New<Material>("screen_image");
    static const Ref<Material> MASK = New<Material>("screen_mask");
    if (batch.mask == MaskUse::Raise || batch.mask == MaskUse::Lower) return *MASK;
    return batch.material ? *batch.material : *IMAGE;
}

void DrawBatch(const ScreenBatch& batch, const ShaderValues& passValues) {
    Material& material = MaterialOf(batch);
    // Only the blend comes from the material. With depth off, batches cover each other in the
    // order given, and with culling off, a mirrored quad still shows.
    const RenderState state{material.State().blend, DepthMode::Off, CullMode::Off};
    gl::Apply({&material, batch.texture.Get(), batch.values, state}, passValues);
    // Set for each batch, even one without a clip or mask, so that none inherits those of the
    // batch before.
    gl::SetClip(batch.clip);
    gl::SetMask(batch.mask, batch.maskLevel);
    gl::DrawScreen(batch.firstIndex, batch.indexCount);
}

bool isScreenCovered = false;
int lowestShownSortingOrder = std::numeric_limits<int>::min();

std::string DeviceText(GLenum name) {
    // `glGetString` gives null on an error, and a string must not be built from null.
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

void DrawCameras(const std::function<void()>& whileTheWorldIsDrawn) {
    SceneHandover::Expect(whileTheWorldIsDrawn);
    // Runs on every way out, so the hand-over is closed even with no window or a covered screen.
    const ScopeGuard finish(SceneHandover::Finish);
    if (!Window::IsOpen()) return;
    gl::Stats() = {};
    Clear({}, Color::BLACK);
    // What the cameras saw last stays what they saw, as in a frame that is not drawn.
    if (isScreenCovered) return;
    for (const Ref<Camera>& camera : Camera::AllEnabled()) {
        // Tested at its turn, so a camera that an earlier one's drawing switched off is passed
        // over.
        if (camera && camera->IsActiveAndEnabled()) Guarded([&] { camera->Render(); });
    }
    DebugLines::DropExpired();
    Renderer::UpdateVisibility();
}

void KeepPicture() { gl::Stats() = {}; }

void SetScreenCovered(bool covered, int coveringSortingOrder) {
    isScreenCovered = covered;
    // Uncovered, the given order is ignored and the lowest integer stands, so no sorting order
    // falls below it.
    lowestShownSortingOrder = covered ? coveringSortingOrder : std::numeric_limits<int>::min();
}

bool IsScreenCovered() { return isScreenCovered; }

int LowestShownSortingOrder() { return lowestShownSortingOrder; }

void Shutdown() {
    // The flag is static and would otherwise carry over into a window opened later.
    SetScreenCovered(false);
    DrawStateWarmUp::StopBuildingAhead();
    gl::Resource::LoseAll();
    DrawStates::Forget();
    RenderSettings::Reset();
}

void DrawScreen(std::span<const ScreenVertex> vertices, std::span<const uint32_t> indices,
                std::span<const ScreenBatch> batches, const Ref<RenderTexture>& target) {
    if (!Window::IsOpen() || batches.empty()) return;
    const Vector2Int size = gl::BindTarget(target);
    ShaderValues passValues;
    // Positions are in the target's pixels: on one of 800 by 600, x runs from 0 to 800 and y from
    // 0 to 600.
    gl::DescribeView(passValues, Matrix4::Ortho(0, size.x, 0, size.y, -1, 1), size);
    gl::StreamScreen(vertices, indices);

    const ScopeGuard restore([] {
        gl::SetClip();
        gl::SetMask();
    });
    for (const ScreenBatch& batch : batches) DrawBatch(batch, passValues);
}

void Blit(const Ref<Texture>& source, const Ref<RenderTexture>& target, const Ref<Material>& material) {
    if (!Window::IsOpen()) return;
    static const Ref<Material> COPY = New<Material>("copy");
    // Texel for texel, filtering reads what an unfiltered read does, which the driver builds and draws more cheaply;
    // so every plain copy of a picture its own size draws in one state, whatever the source's filter.
    const bool isTexelForTexel = !material && source && source->Size() == gl::SizeOf(target);
    const FilterMode filter = source ? source->filterMode : FilterMode::Point;
    // This changes the caller's texture itself, so the guard below puts its filter back even if
    // drawing throws. A null source never gets here, as the test above is false for it.
    if (isTexelForTexel) source->filterMode = FilterMode::Point;
    const ScopeGuard keepTheFilter([&] {
        if (isTexelForTexel) source->filterMode = filter;
    });
    const Vector2 size = gl::SizeOf(target).ToVector2();
    const auto cornerAt = [size](Vector2 uv) { return ScreenVertex{.position = uv * size, .uv = uv}; };
    // On a 200 by 100 target, uv (1, 0) lands at (200, 0). The two triangles share the diagonal
    // from corner 0 to corner 2.
    const std::array corners{cornerAt({0, 0}), cornerAt({0, 1}), cornerAt({1, 1}), cornerAt({1, 0})};
    constexpr std::array<uint32_t, 6> INDICES{0, 1, 2, 0, 2, 3};
    const ScreenBatch batch{.indexCount = INDICES.size(), .texture = source, .material = material ? material : COPY};
    DrawScreen(corners, INDICES, {&batch, 1}, target);
}

void Clear(const Ref<RenderTexture>& target, Color color) {
    if (!Window::IsOpen()) return;
    gl::BindTarget(target);
    gl::ClearTarget(color);
}

void Capture(const MeshCapture& capture, const Ref<RenderTexture>& target) {
    if (!Window::IsOpen()) return;
    // Clearing also binds the target, and nothing below binds it again, so this must come before
    // the draw. The capture's material and mesh must be set, since both are dereferenced
    // unchecked.
    Clear(target, capture.background);
    ShaderValues passValues;
    passValues.SetColor("_AmbientColor", Color::WHITE);
    gl::DescribeView(passValues, capture.projection * capture.view, gl::SizeOf(target));

    // A copy, so that showing both faces here leaves the material's own culling alone.
    RenderState state = capture.material->State();
    state.cull = CullMode::Off;
    gl::Apply({.material = capture.material.Get(), .values = capture.values, .state = state}, passValues);
    const gl::MeshInstance instance(capture.localToWorld, Color::WHITE);
    gl::DrawMesh(*capture.mesh, capture.subMesh, {&instance, 1});
}

Picture CaptureScreen() {
    const Vector2Int size = gl::SizeOf({});
    Picture picture = Window::IsOpen() ? gl::ReadTarget({}) : Picture(size.x, size.y);
    // Blending can leave any alpha in the framebuffer; the picture is made opaque whatever was
    // read.
    for (Color32& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

void Finish() {
    // Blocks until the device has carried out all commands given so far.
    if (Window::IsOpen()) glFinish();
}

void DrawDebugLine(Vector3 from, Vector3 to, Color color, float seconds) { DebugLines::Add(from, to, color, seconds); }

GpuInfo Gpu() {
    if (!Window::IsOpen()) return {};
    GpuInfo gpu{DeviceText(GL_RENDERER), DeviceText(GL_VENDOR), DeviceText(GL_VERSION)};
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &gpu.maxTextureSize);
    // Goes by part of the renderer's name in any case, so "Software Rasterizer" counts; the vendor
    // is not looked at.
    gpu.isSoftware = Strings::ContainsIgnoreCase(gpu.name, "llvmpipe") || Strings::ContainsIgnoreCase(gpu.name, "soft");
    return gpu;
}

const RenderStats& Stats() { return gl::Stats(); }

}  // namespace engine::Graphics
