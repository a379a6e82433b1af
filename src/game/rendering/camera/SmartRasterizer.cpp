/*
 * Draws one image through a material in two ways, as a camera behaviour and as a post-process
 * effect. Both fall back to a plain copy when their shader is missing, so that the destination is
 * still filled. The behaviour looks its shader up by name once, while the effect asks the global
 * resources on each render.
 */
#include "game/rendering/camera/SmartRasterizer.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "game/rendering/platform/PlatformFeatures.h"
#include "game/world/objects/GlobalResources.h"

namespace hollowmere {
namespace {

// Read afresh on each call, so a change of render mode takes effect without rebuilding a material.
bool IsLightweight() { return PlatformFeatures::Current()->renderMode == PlatformRenderMode::Lightweight; }

}  // namespace

REFLECT(SmartRasterizer, Behaviour, IImageEffect) { FIELD(shader); }

REFLECT(SmartRasterizerPostEffect, CustomPostEffect) {}

void SmartRasterizer::OnFirstFrame() {
    shader = Shader::Find("Hidden/SmartRasterizer");
    if (shader) material = New<Material>(shader);
}

void SmartRasterizer::OnRenderImage(Ref<RenderTexture> source, Ref<RenderTexture> destination) {
    if (IsLightweight() || !material) {
        Graphics::Blit(source, destination);
        return;
    }
    Graphics::Blit(source, destination, material);
}

bool SmartRasterizerPostEffect::IsActive() const { return CustomPostEffect::IsActive() && !IsLightweight(); }

void SmartRasterizerPostEffect::Render(Ref<RenderTexture> source, Ref<RenderTexture> destination) {
    const Ref<GlobalResources> resources = GlobalResources::AliveInstance();
    const Ref<Shader> shader = resources ? resources->smartRasterizerShader : nullptr;
    if (!shader) {
        Graphics::Blit(source, destination);
        return;
    }
    // The material is kept between renders and made anew only when the resources hand out a
    // different shader.
    if (!sheet || sheet->GetShader() != shader) sheet = New<Material>(shader);
    Graphics::Blit(source, destination, sheet);
}

}  // namespace hollowmere
