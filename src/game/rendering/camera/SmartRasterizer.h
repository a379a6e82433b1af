#pragma once

#include "engine/render/Camera.h"
#include "engine/render/post/PostProcessing.h"
#include "game/Prelude.h"

namespace engine {
class Material;
class Shader;
}  // namespace engine

namespace hollowmere {

// A full-screen pass that evens out the edges of scaled pixel art. The cheap renderer goes without it.
class SmartRasterizer : public Behaviour, public IImageEffect {
public:
    void OnRenderImage(Ref<RenderTexture> source, Ref<RenderTexture> destination) override;

protected:
    void OnFirstFrame() override;

private:
    REFLECTED(SmartRasterizer);

    Ref<Shader> shader;
    Ref<Material> material;
};

// The same pass as an effect of a post-process profile, drawn with the shader of the global resources.
class SmartRasterizerPostEffect : public CustomPostEffect {
public:
    bool IsActive() const override;
    void Render(Ref<RenderTexture> source, Ref<RenderTexture> destination) override;

private:
    REFLECTED(SmartRasterizerPostEffect);

    Ref<Material> sheet;
};

}  // namespace hollowmere
