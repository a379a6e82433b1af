/*
 * Puts the main camera's render texture on the destination as an image effect. OnRenderImage falls
 * back in steps: the incoming source when there is no world texture, a plain copy when the camera
 * isn't upscaled or the shader is missing, and otherwise a blit through the upscale material.
 */
#include "game/rendering/camera/BlitCameraRT.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "game/rendering/camera/MainCamera.h"
#include "game/rendering/platform/ResolutionConfig.h"

namespace hollowmere {

REFLECT(BlitCameraRT, Behaviour, IImageEffect) {
    FIELD(mainCamera);
    FIELD(shader);
}

// The material is made once and kept. While the shader is missing, each call looks for it again,
// but the error is logged once.
Ref<Material> BlitCameraRT::UpscaleMaterial() {
    if (material) return material;
    if (!shader) shader = Shader::Find("Hidden/PixelUpscaleBlit");
    if (!shader) {
        if (!shaderMissingLogged) Log::Error("PixelUpscaleBlit shader was not found.");
        shaderMissingLogged = true;
        return {};
    }
    material = New<Material>(shader);
    return material;
}

// Tests the same condition under which OnRenderImage falls back to its source, so the two must
// change together.
bool BlitCameraRT::ReadsSource() const { return !mainCamera || !mainCamera->GetRenderTexture(); }

void BlitCameraRT::OnRenderImage(Ref<RenderTexture> source, Ref<RenderTexture> destination) {
    const Ref<RenderTexture> world = mainCamera ? mainCamera->GetRenderTexture() : nullptr;
    if (!world) {
        Graphics::Blit(source, destination);
        return;
    }
    const Ref<Material> upscale = mainCamera->IsUpscaled() ? UpscaleMaterial() : nullptr;
    if (!upscale) {
        Graphics::Blit(world, destination);
        return;
    }
    const IntVector2 offset = mainCamera->UpscaleOffset() + mainCamera->UpscaleScroll();
    const IntVector2 screen = mainCamera->UpscaledScreenSize();
    const Vector2Int target = world->Size();
    // Clamped so that the shader gets a pixel size of at least 1.
    upscale->SetFloat("_PixelSize", static_cast<float>(Math::Max(1, ResolutionConfig::PixelSize())));
    upscale->SetVector("_Offset", {static_cast<float>(offset.x), static_cast<float>(offset.y), 0, 0});
    upscale->SetVector("_DstSize", {static_cast<float>(screen.x), static_cast<float>(screen.y), 0, 0});
    upscale->SetVector("_SrcSize", {static_cast<float>(target.x), static_cast<float>(target.y), 0, 0});
    Graphics::Blit(world, destination, upscale);
}

}  // namespace hollowmere
