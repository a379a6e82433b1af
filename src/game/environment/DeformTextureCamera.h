#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Material;
class RenderTexture;
class Renderer;
}  // namespace engine

namespace hollowmere {

// Draws what presses the grass down, from the world camera's view, into a texture that keeps its history: before
// each picture the last one is drawn back shifted by how far the camera moved, so that trodden grass stays trodden
// while the view scrolls.
class DeformTextureCamera : public Behaviour, public ICameraListener {
public:
    static constexpr float MASK_CLIP_MARGIN = 30;
    static constexpr const char* TEXTURE_PROPERTY = "_ScreenDeformTex";
    static constexpr const char* KEYWORD = "DEFORM_RENDERING";
    // Grass stands upright where the texture holds this.
    static constexpr Color NEUTRAL_DEFORM{0.5f, 0.5f, 0, 1};

    void ChangeRenderTargetSize(int width, int height, float orthographicSize);
    // For a screen of that size at the pixel size last applied.
    void ChangeOrthographicSize(int screenWidth, int screenHeight, float orthographicSize);
    void SetRenderTexture();
    static void ClearToNeutral(const Ref<RenderTexture>& texture);

    Ref<Camera> GetCamera();
    Ref<RenderTexture> GetRenderTexture() const { return renderTexture; }
    // The shift of the history, in half steps of the world grid, since the last picture.
    Vector2 TakeCameraOffset();

    float pixelSize = 1;
    Ref<Material> blitMaterial;

    // While neither the view nor what presses the grass changes, the trodden grass rises a little each picture until
    // the texture's steps are too coarse for it to rise further. From then on a picture would come out as the last
    // one, so none is drawn.
    bool KeepsLastPicture() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    REFLECTED(DeformTextureCamera);

    // Where one thing that presses the grass was drawn.
    struct Deformer {
        const Renderer* renderer = nullptr;
        const Material* material = nullptr;
        Matrix4 localToWorld;
        Bounds bounds;
        bool operator==(const Deformer&) const = default;
    };

    // What the history was last drawn from, and since when.
    struct Stillness {
        Matrix4 viewProjection;
        std::vector<Deformer> deformers;
        int picturesAlike = 0;  // drawn from the same
        int nextCheck = 0;      // of the texture against the one before it
        bool settled = false;   // the last picture was the same as the one before
    };

    void OnPreRender() override;
    void OnPostRender() override;
    static std::vector<Deformer> Deformers(const Camera& own);
    bool HistoryStoppedChanging();
    Vector2 GridPosition() const;
    void PullBack();
    void PublishCameraMatrices();
    void ReleaseRenderTextures();

    Weak<Camera> camera;
    Ref<RenderTexture> renderTexture;
    Ref<RenderTexture> secondRenderTexture;
    std::optional<Vector2> prevCameraPos;  // none before the first picture after a rebuild
    Stillness stillness;
};

}  // namespace hollowmere
