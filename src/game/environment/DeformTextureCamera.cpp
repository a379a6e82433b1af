/*
 * Draws the grass deformation into one of two textures that swap roles with each picture. Before a
 * picture, the last one becomes the history and is blitted, shifted by the camera's movement, into
 * the other texture, over which the deformers are then drawn. KeepsLastPicture compares the view
 * and the deformers with those of the last picture and reports when a new one would change
 * nothing. Rebuilding the textures also resets the remembered position and that comparison, as
 * both describe the old history.
 */
#include "game/environment/DeformTextureCamera.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "game/environment/lights/LightRTManager.h"
#include "game/rendering/platform/ResolutionConfig.h"

namespace hollowmere {

REFLECT(DeformTextureCamera, Behaviour) {
    FIELD(pixelSize);
    FIELD(blitMaterial);
}

namespace {

const ShaderProperty SCREEN_DEFORM_TEX = DeformTextureCamera::TEXTURE_PROPERTY;
const ShaderProperty DEFORM_RENDERING = DeformTextureCamera::KEYWORD;
const ShaderProperty OFFSET = "_Offset";
const ShaderProperty CAMERA_VIEW_MATRIX = "_CameraViewMatrix";
const ShaderProperty CAMERA_PROJECTION_MATRIX = "_CameraProjectionMatrix";
const ShaderProperty CAMERA_VP_MATRIX = "_CameraVPMatrix";
const ShaderProperty CAMERA_PROJECTION_PARAMS = "_CameraProjectionParams";

// The world grid's steps along x and z.
constexpr float GRID_STEP_X = 0.01f;
constexpr float GRID_STEP_Z = 0.0125f;
// Compared with a squared distance, so it stands for 0.01 units.
constexpr float PULL_BACK_EPSILON = 0.0001f;
// Pictures drawn from the same before the texture is first compared with the one before it, and the most between two
// comparisons; each waits for the device and reads both textures back.
constexpr int FIRST_CHECK = 16;
constexpr int LONGEST_BETWEEN_CHECKS = 256;

// Starts out neutral, so the first history blitted from it shows upright grass and not undefined
// contents.
Ref<RenderTexture> NewDeformTexture(int width, int height) {
    const Ref<RenderTexture> texture = New<RenderTexture>(width, height, DepthBuffer::No, TargetFormat::Rgba8);
    texture->filterMode = FilterMode::Bilinear;
    DeformTextureCamera::ClearToNeutral(texture);
    return texture;
}

}  // namespace

void DeformTextureCamera::OnCreate() { SetRenderTexture(); }

void DeformTextureCamera::OnDestroy() { ReleaseRenderTextures(); }

Ref<Camera> DeformTextureCamera::GetCamera() {
    if (!camera) camera = GetComponent<Camera>();
    return camera;
}

void DeformTextureCamera::ChangeRenderTargetSize(int width, int height, float orthographicSize) {
    const Ref<Camera> own = GetCamera();
    if (own) own->orthographicSize = orthographicSize;
    pixelSize = static_cast<float>(ResolutionConfig::PixelSize());
    // The new textures hold no history to shift, so the next picture must start with an offset of
    // 0.
    prevCameraPos.reset();
    stillness = {};
    // Must come before the new textures are assigned, because it releases whatever the two members
    // hold.
    ReleaseRenderTextures();
    Log::Message("DeformTexture: Texture: {0}x{1}, PixelSize: {2}", width, height, pixelSize);
    renderTexture = NewDeformTexture(width, height);
    secondRenderTexture = NewDeformTexture(width, height);
    if (own) own->targetTexture = renderTexture;
    SetRenderTexture();
    PublishCameraMatrices();
    LightRTManager::NotifyWorldRenderTargetChanged();
}

void DeformTextureCamera::ChangeOrthographicSize(int screenWidth, int screenHeight, float orthographicSize) {
    // A screen of 1920 by 1080 at pixel size 4 gives a texture of 480 by 270.
    const int width = Math::RoundToInt(screenWidth / pixelSize);
    const int height = Math::RoundToInt(screenHeight / pixelSize);
    ChangeRenderTargetSize(width, height, orthographicSize);
}

void DeformTextureCamera::SetRenderTexture() {
    if (renderTexture) Shader::Globals().SetTexture(SCREEN_DEFORM_TEX, renderTexture);
}

void DeformTextureCamera::ClearToNeutral(const Ref<RenderTexture>& texture) {
    if (texture) Graphics::Clear(texture, NEUTRAL_DEFORM);
}

void DeformTextureCamera::ReleaseRenderTextures() {
    const Ref<RenderTexture> first = renderTexture;
    const Ref<RenderTexture> second = secondRenderTexture;
    renderTexture = nullptr;
    secondRenderTexture = nullptr;
    // The camera and the shader global are cleared only if they still point at this texture, so a
    // target set by someone else survives. Both are detached before the release, so neither is
    // left with a released texture.
    if (const Ref<Camera> own = camera; own && first && own->targetTexture == first) own->targetTexture = nullptr;
    if (first && Shader::Globals().GetTexture(SCREEN_DEFORM_TEX) == first)
        Shader::Globals().SetTexture(SCREEN_DEFORM_TEX, nullptr);
    if (first) first->Release();
    if (second && second != first) second->Release();
}

bool DeformTextureCamera::KeepsLastPicture() {
    const Ref<Camera> own = GetCamera();
    if (!own || !renderTexture || !secondRenderTexture) return false;
    // Done before comparing, so that the matrix below is the one the next picture would be drawn
    // with.
    PullBack();
    const bool moved = !prevCameraPos || *prevCameraPos != GridPosition();
    Stillness now{.viewProjection = own->ViewProjectionMatrix(), .deformers = Deformers(*own)};
    // Any difference starts the count again, with the picture about to be drawn as the first. The
    // comparison is exact, so even a tiny movement counts.
    if (moved || now.viewProjection != stillness.viewProjection || now.deformers != stillness.deformers) {
        now.picturesAlike = 1;
        now.nextCheck = FIRST_CHECK;
        stillness = std::move(now);
        return false;
    }
    if (stillness.settled) return true;
    if (stillness.picturesAlike >= stillness.nextCheck) {
        stillness.settled = HistoryStoppedChanging();
        // The gap doubles the count up to its limit: checks fall at 16, 32, 64, 128, 256 and 512
        // pictures, then every 256.
        stillness.nextCheck += std::min(stillness.picturesAlike, LONGEST_BETWEEN_CHECKS);
        if (stillness.settled) return true;
    }
    ++stillness.picturesAlike;
    return false;
}

// Lists what this camera would draw, layer by layer. The lists are compared in order, so a
// renderer that appears, moves, changes its bounds or swaps its material makes them differ. A
// property changed inside the same material does not.
std::vector<DeformTextureCamera::Deformer> DeformTextureCamera::Deformers(const Camera& own) {
    std::vector<Deformer> deformers;
    for (int layer = 0; layer < SceneObject::LAYER_COUNT; ++layer) {
        if ((own.cullingMask >> layer & 1) == 0) continue;
        for (const Renderer* renderer : Renderer::AllEnabledOnLayer(layer)) {
            if (renderer->forceRenderingOff) continue;
            deformers.push_back({renderer, renderer->SharedMaterial().Get(), renderer->GetTransform()->LocalToWorld(),
                                 renderer->GetBounds()});
        }
    }
    return deformers;
}

// The last picture was drawn from the same as the one before it, so if it came out the same, so will every further one.
bool DeformTextureCamera::HistoryStoppedChanging() {
    return renderTexture->ReadPixels().pixels == secondRenderTexture->ReadPixels().pixels;
}

void DeformTextureCamera::OnPreRender() {
    // Set before the early return, so that it pairs with OnPostRender, which clears it in every
    // case.
    Shader::Globals().SetKeyword(DEFORM_RENDERING, true);
    PullBack();
    if (!renderTexture) return;
    // The last picture's texture becomes the history, and the other one is drawn and shown: no copy between them.
    const bool isShown = Shader::Globals().GetTexture(SCREEN_DEFORM_TEX) == renderTexture;
    // Whether the old texture was the shown one has to be read before this swap, since
    // renderTexture names the other one afterwards.
    std::swap(renderTexture, secondRenderTexture);
    if (const Ref<Camera> own = GetCamera()) own->targetTexture = renderTexture;
    // Publishes the new texture only where the old one was shown, so another texture set in the
    // global stays.
    if (isShown) SetRenderTexture();
    const Vector2 offset = TakeCameraOffset();
    if (blitMaterial) blitMaterial->SetVector(OFFSET, Vector4(offset.x, offset.y, 0, 0));
    PublishCameraMatrices();
    // The history, shifted; the deformers draw over it.
    Graphics::Blit(secondRenderTexture, renderTexture, blitMaterial);
}

void DeformTextureCamera::OnPostRender() { Shader::Globals().SetKeyword(DEFORM_RENDERING, false); }

// Far enough behind its parent that nothing near the parent falls in front of the near plane.
void DeformTextureCamera::PullBack() {
    const Ref<Transform> own = GetTransform();
    const Ref<Transform> parent = own->Parent();
    if (!parent) return;
    // The direction is turned into the parent's space because the result is a local position. A
    // camera looking straight down under an unrotated parent ends up at (0, 30, 0).
    const Vector3 backward = parent->InverseTransformDirection(-own->Forward());
    const Vector3 target = backward * MASK_CLIP_MARGIN;
    if ((own->LocalPosition() - target).SqrMagnitude() > PULL_BACK_EPSILON) own->SetLocalPosition(target);
}

Vector2 DeformTextureCamera::GridPosition() const {
    const Vector3 position = GetTransform()->Position();
    // A move of 0.1 units gives 5 along x and 4 along z.
    return {position.x / GRID_STEP_X * 0.5f, position.z / GRID_STEP_Z * 0.5f};
}

Vector2 DeformTextureCamera::TakeCameraOffset() {
    const Vector2 current = GridPosition();
    // Previous minus current, so the history shifts against the camera: moving 0.1 along x gives
    // -5.
    const Vector2 offset = prevCameraPos ? *prevCameraPos - current : Vector2();
    // Taking the offset uses it up: a second call before the camera moves returns 0, so it belongs
    // once in each picture.
    prevCameraPos = current;
    return offset;
}

void DeformTextureCamera::PublishCameraMatrices() {
    const Ref<Camera> own = GetCamera();
    if (!own) return;
    const Matrix4 view = own->WorldToCameraMatrix();
    const Matrix4 projection = own->ProjectionMatrix();
    ShaderValues& globals = Shader::Globals();
    globals.SetMatrix(CAMERA_VIEW_MATRIX, view);
    globals.SetMatrix(CAMERA_PROJECTION_MATRIX, projection);
    globals.SetMatrix(CAMERA_VP_MATRIX, projection * view);
    // The reciprocals undo the projection's scale, height first and then width. For an
    // orthographic size of 5 at 16:9 they are 5 and about 8.89.
    globals.SetVector(CAMERA_PROJECTION_PARAMS,
                      Vector4(1 / projection(1, 1), 1 / projection(0, 0), own->nearClipPlane, own->farClipPlane));
}

}  // namespace hollowmere
