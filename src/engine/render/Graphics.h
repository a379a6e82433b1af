#pragma once

#include <functional>
#include <limits>
#include <span>

#include "engine/render/Texture.h"

namespace engine {

class Material;
class Mesh;
class RenderTexture;
class ShaderValues;

struct ScreenVertex {
    Vector2 position;  // pixels from the bottom left
    Color32 color{255, 255, 255};
    Vector2 uv;
    Vector4 uv2;
};

// How a screen batch meets the masks drawn before it. Every pixel has a mask level, 0 at first.
enum class MaskUse {
    Ignore,
    Inside,   // draws where the level is `maskLevel`
    Outside,  // draws where it is not
    Raise,    // draws nothing; where the level is `maskLevel` and the texture is not transparent, adds one to it
    Lower,    // the same, taking one away
};

struct ScreenBatch {
    int firstIndex = 0;
    int indexCount = 0;
    Ref<Texture> texture;    // `_MainTex`; none is white
    Ref<Material> material;  // none is texture times colour; a shader for it starts from screen.glsl
    const ShaderValues* values = nullptr;
    std::optional<Rect> clip;  // pixels
    MaskUse mask = MaskUse::Ignore;
    int maskLevel = 0;
};

// One mesh drawn by itself into a cleared texture.
struct MeshCapture {
    Ref<Mesh> mesh;
    Ref<Material> material;
    Matrix4 localToWorld;
    Matrix4 view;
    Matrix4 projection;
    int subMesh = 0;
    const ShaderValues* values = nullptr;
    Color background;
};

struct GpuInfo {
    std::string name;
    std::string vendor;
    std::string version;
    int maxTextureSize = 0;
    bool isSoftware = false;
};

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int visibleRenderers = 0;
    // Binds of a target other than the one bound before: a software driver finishes what it has at each.
    int targetSwitches = 0;
    // Renderers that the cameras looked at to find what they draw, counted once for each camera.
    int renderersLookedAt = 0;
};

// Drawing that happens inside the call. A target of none is the screen. Without a window nothing is drawn.
namespace Graphics {

// The main loop's call: clears the screen and lets every enabled camera draw, in the order of their `depth`.
// `whileTheWorldIsDrawn` is work of the main thread that needs no picture. It runs once: as soon as the first camera
// whose effects read its scene has handed that scene to the device, which draws it meanwhile on its own threads, or
// after the cameras if none does. Without a window, or while the screen is covered, it still runs.
void DrawCameras(const std::function<void()>& whileTheWorldIsDrawn = {});
// The main loop's call instead, in a frame that would draw the picture the window shows already: nothing is drawn.
void KeepPicture();

// Something opaque over the whole screen, such as a loading overlay that has faded in, hides every camera's picture,
// and the canvases sorted below the one it lies on. While the screen is covered, `DrawCameras` only clears it, those
// canvases are not drawn, and the main loop does not hold its frames to the target rate (App::RunPacedFrame). Nothing
// is covered after `Shutdown`.
void SetScreenCovered(bool covered, int coveringSortingOrder = std::numeric_limits<int>::min());
bool IsScreenCovered();
// The lowest sorting order of a canvas that shows; the least there is while the screen is not covered.
int LowestShownSortingOrder();

// The main loop's call just before the window closes.
void Shutdown();

// Draws the batches in order, over what the target shows.
void DrawScreen(std::span<const ScreenVertex> vertices, std::span<const uint32_t> indices,
                std::span<const ScreenBatch> batches, const Ref<RenderTexture>& target = {});

// Covers the target with the source, which the material, if any, gets as `_MainTex`.
void Blit(const Ref<Texture>& source, const Ref<RenderTexture>& target, const Ref<Material>& material = {});
void Clear(const Ref<RenderTexture>& target, Color color);
void Capture(const MeshCapture& capture, const Ref<RenderTexture>& target);

// What the screen shows now, opaque. At the end of a frame that is the whole picture with the interface.
Picture CaptureScreen();
// Waits until the device has drawn everything.
void Finish();

// A line over the world for the next picture, or for that many seconds.
void DrawDebugLine(Vector3 from, Vector3 to, Color color = Color::WHITE, float seconds = 0);

GpuInfo Gpu();
// Counted from the latest `DrawCameras`; none since a `KeepPicture`.
const RenderStats& Stats();

}  // namespace Graphics

}  // namespace engine
