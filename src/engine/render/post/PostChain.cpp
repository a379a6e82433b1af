/*
 * Turns the effects beside a camera into a list of passes and runs them from the scene's picture
 * to the camera's target. `Prepare` rebuilds the list and chooses what the scene is drawn into;
 * once it is drawn, `Run` works through the list and empties it. Bloom, grading, vignette and
 * occlusion share the one `Finish` pass, which reads bloom and occlusion from a small blurred
 * overlay. The textures are kept from frame to frame and made anew when their size or format no
 * longer fits.
 */
#include "engine/render/post/PostChain.h"

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/pipeline/DrawList.h"

namespace engine {
namespace {

constexpr int OVERLAY_SHRINK = 4;

void EnsureTarget(Ref<RenderTexture>& target, Vector2Int size, DepthBuffer depth = DepthBuffer::No,
                  TargetFormat format = TargetFormat::Rgba8) {
    // A view less than four pixels wide would give an overlay of width 0, so each side is at least
    // 1. Depth is not compared below: a given `target` has to be asked for with the same `depth`
    // each time.
    size = Vector2Int::Max(size, Vector2Int::ONE);
    if (target && target->Size() == size && target->Format() == format) return;
    target = New<RenderTexture>(size.x, size.y, depth, format);
}

template <class T>
Ref<T> ActiveEffect(const PostProcessProfile& profile) {
    // Only the first effect of the type counts. If that one is inactive, a later active one is not
    // looked for.
    const Ref<T> effect = profile.Find<T>();
    return effect && effect->IsActive() ? effect : nullptr;
}

template <class T>
Ref<T> EnabledBeside(const Camera& camera) {
    const Ref<T> behaviour = camera.GetComponent<T>();
    return behaviour && behaviour->IsEnabled() ? behaviour : nullptr;
}

void Blur(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination, Vector2 direction) {
    static const Ref<Material> BLUR = New<Material>("blur");
    source->filterMode = FilterMode::Bilinear;
    BLUR->SetVector("_Direction", {direction.x, direction.y, 0, 0});
    Graphics::Blit(source, destination, BLUR);
}

void DescribeGrading(Material& material, const ColorGrading& grading) {
    material.SetKeyword("GRADING",
                        grading.colorFilter != Color::WHITE || grading.saturation != 1 || grading.contrast != 1);
    material.SetColor("_ColorFilter", grading.colorFilter);
    material.SetFloat("_Saturation", grading.saturation);
    material.SetFloat("_Contrast", grading.contrast);
    // Nothing here turns GRADING_LUT off, so this return relies on `Finish` having cleared the
    // material.
    if (!grading.lut || grading.lutContribution <= 0) return;
    grading.lut->filterMode = FilterMode::Bilinear;
    grading.lut->wrapMode = WrapMode::Clamp;
    material.SetKeyword("GRADING_LUT", true);
    material.SetTexture("_Lut", grading.lut);
    material.SetFloat("_LutContribution", grading.lutContribution);
}

}  // namespace

Ref<RenderTexture> PostChain::Prepare(const Camera& camera) {
    CollectPasses(camera);
    if (passes.empty()) {
        // Without passes the scene goes straight to the camera's target, and dropping the texture
        // makes `ReadsScene` false.
        scene = nullptr;
        return camera.targetTexture;
    }
    if (!needsScene) {
        scene = nullptr;
        return nullptr;
    }
    // Bloom has to tell what is brighter than white.
    const TargetFormat format = effects.bloom ? TargetFormat::RgbaHalf : TargetFormat::Rgba8;
    EnsureTarget(scene, camera.PixelSize(), DepthBuffer::Yes, format);
    return scene;
}

void PostChain::CollectPasses(const Camera& camera) {
    passes.clear();
    effects = {};
    needsScene = true;
    // Depth is linear only in an orthographic projection, and the single `_DepthScale` that
    // `AddOcclusion` works out relies on that.
    if (camera.orthographic) effects.occlusion = EnabledBeside<AmbientOcclusion>(camera);
    if (const auto volume = EnabledBeside<PostProcessVolume>(camera); volume && volume->ProfileInUse()) {
        CollectProfile(*volume->ProfileInUse());
    }
    // The profile's custom passes are already in the list, so the built-in pass goes in front of
    // them. Bloom and two custom effects give `Finish`, custom, custom, and the image effects
    // follow.
    if (effects.bloom || effects.grading || effects.vignette || effects.occlusion) {
        passes.insert(passes.begin(), std::bind_front(&PostChain::Finish, this));
    }
    for (const Ref<IImageEffect>& effect : camera.GetComponents<IImageEffect>()) {
        const Ref<Behaviour> behaviour = As<Behaviour>(effect);
        if ((behaviour && !behaviour->IsEnabled()) || !effect->IsImageEffectActive()) continue;
        // Only the very first pass is given the scene. Later ones get the result of the pass
        // before, so their answer does not matter here.
        if (passes.empty()) needsScene = effect->ReadsSource();
        passes.emplace_back(std::bind_front(&IImageEffect::OnRenderImage, effect));
    }
    // The screen's depth cannot be sampled.
    if (passes.empty() && camera.publishDepth && !camera.targetTexture) {
        // A plain copy is enough to fill the list, which makes `Prepare` give a texture with a
        // depth that can be read.
        passes.emplace_back([](auto source, auto destination) { Graphics::Blit(source, destination); });
    }
}

void PostChain::CollectProfile(const PostProcessProfile& profile) {
    effects.bloom = ActiveEffect<Bloom>(profile);
    effects.grading = ActiveEffect<ColorGrading>(profile);
    effects.vignette = ActiveEffect<Vignette>(profile);
    for (const Ref<PostEffect>& effect : profile.effects) {
        const Ref<CustomPostEffect> custom = As<CustomPostEffect>(effect);
        if (custom && custom->IsActive()) passes.emplace_back(std::bind_front(&CustomPostEffect::Render, custom));
    }
}

void PostChain::Run(const Camera& camera, const View& view) {
    // With either effect on, `Finish` heads the list and `needsScene` has stayed true, so
    // `Prepare` has made the `scene` that the overlay reads.
    if (effects.bloom || effects.occlusion) DrawOverlay(view);
    Ref<RenderTexture> source = scene;
    for (size_t index = 0; index < passes.size(); ++index) {
        Ref<RenderTexture> destination = camera.targetTexture;
        // The two textures take turns, so that no pass reads the one it writes. Three passes go
        // from `scene` to between[0], on to between[1], and from there to the camera's target.
        if (index + 1 < passes.size()) {
            EnsureTarget(between[index % 2], view.size);
            destination = between[index % 2];
        }
        // A failed pass is replaced by a plain copy, so that the next pass or the target still
        // gets a picture. With no source there is nothing to copy.
        if (!Guarded([&] { passes[index](source, destination); }) && source) Graphics::Blit(source, destination);
        source = destination;
    }
    // The passes hold a `Ref` to their effects, where `effects` holds weak ones. Emptying the list
    // keeps it from holding them until the next frame.
    passes.clear();
}

void PostChain::DrawOverlay(const View& view) {
    EnsureTarget(overlay, view.size / OVERLAY_SHRINK);
    EnsureTarget(halfBlurred, overlay->Size());
    if (effects.bloom) {
        ExtractBloom();
    } else {
        // The overlay still has the last frame's contents, which no bloom pass replaces in this
        // case.
        Graphics::Clear(overlay, Color::CLEAR);
    }
    if (effects.occlusion) AddOcclusion(view);
    // Sideways into the second texture, then upwards and back, so the result ends in `overlay`,
    // where `Finish` looks for it.
    Blur(overlay, halfBlurred, Vector2::RIGHT);
    Blur(halfBlurred, overlay, Vector2::UP);
}

void PostChain::ExtractBloom() {
    static const Ref<Material> EXTRACT = New<Material>("bloom_extract");
    EXTRACT->SetFloat("_Threshold", effects.bloom->threshold);
    EXTRACT->SetFloat("_SoftKnee", effects.bloom->softKnee);
    Graphics::Blit(scene, overlay, EXTRACT);
}

void PostChain::AddOcclusion(const View& view) {
    static const Ref<Material> OCCLUSION = New<Material>("occlusion");
    // The radius is a divisor below and must not be 0.
    const float radius = std::max(effects.occlusion->radius, 0.01f);
    // The radius as a share of the picture: 0.3 units at 100 pixels per unit are 30 pixels, or
    // 0.025 of a width of 1200.
    const Vector2 reach = view.pixelsPerUnit * radius / view.size.ToVector2();
    // Clip depth runs over 2 between the near and far planes, so the row's length is 2 / (far -
    // near) and this gives far - near. Planes at 0.3 and 100 give 99.7; divided by a radius of
    // 0.3, a depth difference is scaled by about 332 into radii.
    const float depthRange = 2 / view.viewProjection.Row(2).XYZ().Magnitude();
    OCCLUSION->SetVector("_Reach", {reach.x, reach.y, 0, 0});
    OCCLUSION->SetFloat("_DepthScale", depthRange / radius);
    // From 1 for `Lowest` through 3 for `Medium` to 5 for `Highest`, so the order of the enum
    // matters.
    OCCLUSION->SetFloat("_PairCount", 1 + static_cast<int>(effects.occlusion->quality));
    Graphics::Blit(scene->DepthTexture(), overlay, OCCLUSION);
}

void PostChain::Finish(Ref<RenderTexture> source, Ref<RenderTexture> destination) {
    static const Ref<Material> FINISH = New<Material>("finish");
    const auto& [bloom, grading, vignette, occlusion] = effects;
    // All cameras share this material, so the settings of the one before must go first.
    FINISH->Clear();
    FINISH->SetKeyword("OVERLAY", bloom || occlusion);
    FINISH->SetTexture("_Overlay", overlay);
    FINISH->SetKeyword("VIGNETTE", static_cast<bool>(vignette));
    if (bloom) FINISH->SetColor("_BloomColor", bloom->color * bloom->intensity);
    if (occlusion) FINISH->SetColor("_OcclusionColor", occlusion->color.WithAlpha(occlusion->intensity));
    if (vignette) FINISH->SetColor("_VignetteColor", vignette->color.WithAlpha(vignette->intensity));
    if (grading) DescribeGrading(*FINISH, *grading);
    Graphics::Blit(source, destination, FINISH);
}

}  // namespace engine
