/*
 * Draws what one camera sees: it collects renderers, submits them to a draw list, draws lamp and
 * shadow maps and then the picture. DrawScene comes first and FinishPicture after it, since the
 * latter runs the post chain with the view that the former left in the list. The candidates found
 * once per draw serve the shadow fitting and each submission, so culling isn't repeated.
 */
#include "engine/render/pipeline/CameraPipeline.h"

#include "engine/render/AtlasPacker.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/pipeline/DebugLines.h"
#include "engine/render/pipeline/SceneHandover.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// The renderers lie all over memory, and most of the walk over them went to waiting for each in turn. Asking for
// them some renderers ahead lets those waits overlap. Besides the fields that every renderer has, the walk reads the
// start of a kind's own fields, where a sprite keeps its bounds.
void PrefetchAhead(std::span<Renderer* const> renderers, size_t index) {
    constexpr size_t AHEAD = 8;
    constexpr size_t CACHE_LINE = 64;
    // The last eight renderers have nothing that far ahead of them.
    if (index + AHEAD >= renderers.size()) return;
    const Renderer* renderer = renderers[index + AHEAD];
    // This address may lie past the end of a small object. It is only a hint to the cache and is
    // never read through.
    const char* ownFields = reinterpret_cast<const char*>(renderer) + sizeof(Renderer);
    __builtin_prefetch(renderer);
    __builtin_prefetch(&renderer->forceRenderingOff);
    __builtin_prefetch(ownFields);
    __builtin_prefetch(ownFields + CACHE_LINE);
}

}  // namespace

void CameraPipeline::DrawScene(const Camera& camera) {
    const Ref<RenderTexture> sceneTarget = postChain.Prepare(camera);
    if (!postChain.NeedsScene()) {
        // Empties the list but still gives it this camera's view, which FinishPicture reads.
        list.Begin(View(camera));
        return;
    }
    DrawInto(sceneTarget, camera);
    if (camera.publishDepth && sceneTarget) {
        Shader::Globals().SetTexture("_CameraDepthTexture", sceneTarget->DepthTexture());
    }
}

void CameraPipeline::FinishPicture(const Camera& camera) {
    if (postChain.ReadsScene()) SceneHandover::HandOver();
    postChain.Run(camera, list.GetView());
}

void CameraPipeline::DrawInto(const Ref<RenderTexture>& target, const Camera& camera) {
    const View view(camera);
    const std::array<Plane, 6> frustum = FrustumPlanesOf(view.viewProjection);
    FindCandidates(camera.cullingMask, frustum);

    const SceneLights lights(view, frustum);
    const Light* sun = lights.ShadowingSun();
    // Without a sun that casts shadows, or without a receiver in view, there are no heights and
    // all shadow work is skipped.
    const auto heights = sun ? ReceiverHeights() : std::nullopt;
    // Has to precede the submission, which asks the shadow map which casters touch it.
    if (heights) shadowMap.Fit(*sun, view, heights->first, heights->second);

    const int pageGrowths = AtlasPacker::PageGrowths();
    list.Begin(view);
    SubmitCandidates(heights.has_value());
    // A sprite packed meanwhile may have made its page taller, which moves the places on it of those submitted before.
    if (AtlasPacker::PageGrowths() != pageGrowths) {
        // Starts the list afresh, so the quads with outdated places are thrown away and not drawn
        // twice.
        list.Begin(view);
        SubmitCandidates(heights.has_value());
    }
    // Debug lines show only to cameras that draw layer 0.
    if (camera.cullingMask & 1) DebugLines::Submit(list);

    ShaderValues passValues;
    lights.Describe(passValues);
    lampMap.Draw(lights.PointLights(), passValues);
    if (heights) shadowMap.Draw(*sun, list, passValues);

    // The lamp and shadow draws are done by now, so the clear and the picture that follow go to
    // this target.
    gl::DescribeView(passValues, view.viewProjection, gl::BindTarget(target));
    passValues.SetVector("_CameraPosition", Vector4(view.position));
    passValues.SetVector("_CameraForward", Vector4(view.forward));
    if (camera.clear == CameraClear::SolidColor) gl::ClearTarget(camera.backgroundColor);
    if (camera.clear == CameraClear::DepthOnly) gl::ClearTarget({});
    list.DrawPicture(passValues);
}

void CameraPipeline::FindCandidates(int layerMask, std::span<const Plane> frustum) {
    candidates.clear();
    for (int layer = 0; layer < SceneObject::LAYER_COUNT; ++layer) {
        // The shift binds before the `&`: a mask of 5 lets through layers 0 and 2.
        if ((layerMask >> layer & 1) == 0) continue;
        const std::span<Renderer* const> renderers = Renderer::AllEnabledOnLayer(layer);
        gl::Stats().renderersLookedAt += static_cast<int>(renderers.size());
        for (size_t index = 0; index < renderers.size(); ++index) {
            PrefetchAhead(renderers, index);
            Renderer& renderer = *renderers[index];
            if (!renderer.forceRenderingOff) AddCandidate(renderer, frustum);
        }
    }
}

void CameraPipeline::AddCandidate(Renderer& renderer, std::span<const Plane> frustum) {
    const Bounds bounds = renderer.GetBounds();
    const bool inView = renderer.shadowCasting != ShadowCastingMode::ShadowsOnly && bounds.IntersectsPlanes(frustum);
    // A caster outside the view stays a candidate, because its shadow may still fall into it.
    if (inView || renderer.shadowCasting != ShadowCastingMode::Off) candidates.push_back({&renderer, bounds, inView});
}

std::optional<std::pair<float, float>> CameraPipeline::ReceiverHeights() const {
    // Starting the wrong way round leaves lowest above highest when nothing in view receives
    // shadows, which the check below turns into no result.
    float lowest = Math::INFINITE;
    float highest = -Math::INFINITE;
    for (const Candidate& candidate : candidates) {
        if (!candidate.inView || !candidate.renderer->receiveShadows) continue;
        lowest = std::min(lowest, candidate.bounds.Min().y);
        highest = std::max(highest, candidate.bounds.Max().y);
    }
    if (lowest > highest) return std::nullopt;
    return std::pair(lowest, highest);
}

void CameraPipeline::SubmitCandidates(bool withShadows) {
    for (const auto& [renderer, bounds, inView] : candidates) {
        const bool casts =
            withShadows && renderer->shadowCasting != ShadowCastingMode::Off && shadowMap.IsTouchedBy(bounds);
        if (!inView && !casts) continue;
        // The passes apply to whatever is submitted next, so they are set before each Submit. An
        // off-screen caster goes into the shadow pass only.
        list.SetPasses({inView, casts});
        renderer->MarkSeen();
        renderer->Submit(list);
        gl::Stats().visibleRenderers += inView;
    }
    // Puts the default back, so debug lines submitted later don't inherit the last renderer's
    // passes.
    list.SetPasses({});
}

}  // namespace engine
