#pragma once

#include "engine/render/post/PostProcessing.h"

namespace engine {

struct View;

// The passes between a camera's scene and its target.
class PostChain {
public:
    // Looks at what stands beside the camera, and gives the target that the scene has to be drawn into.
    Ref<RenderTexture> Prepare(const Camera& camera);
    // False when the first effect does not look at the scene, which then need not be drawn.
    bool NeedsScene() const { return needsScene; }
    // Whether the passes read the scene that was drawn into the target `Prepare` gave.
    bool ReadsScene() const { return static_cast<bool>(scene); }
    void Run(const Camera& camera, const View& view);

private:
    using Pass = std::function<void(Ref<RenderTexture> source, Ref<RenderTexture> destination)>;

    // None where an effect is absent or switched off.
    struct BuiltInEffects {
        Weak<Bloom> bloom;
        Weak<ColorGrading> grading;
        Weak<Vignette> vignette;
        Weak<AmbientOcclusion> occlusion;
    };

    void CollectPasses(const Camera& camera);
    void CollectProfile(const PostProcessProfile& profile);
    void DrawOverlay(const View& view);
    void ExtractBloom();
    void AddOcclusion(const View& view);
    void Finish(Ref<RenderTexture> source, Ref<RenderTexture> destination);

    BuiltInEffects effects;
    std::vector<Pass> passes;
    bool needsScene = true;

    Ref<RenderTexture> scene;
    std::array<Ref<RenderTexture>, 2> between;
    Ref<RenderTexture> overlay;  // a quarter of the size: bloom, with occlusion in its alpha
    Ref<RenderTexture> halfBlurred;
};

}  // namespace engine
