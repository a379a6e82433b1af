#pragma once

#include "engine/render/Camera.h"
#include "game/Prelude.h"

namespace engine {
class Material;
class Shader;
}  // namespace engine

namespace hollowmere {

// Makes a camera's view taller without making it wider: it draws a taller view and crops the picture's sides by the
// same factor. A flatter pitch adds to the factor, so that the same ground stays in view.
class OrthoAddVerticalOnly : public Behaviour, public ICameraListener, public IImageEffect {
public:
    float Factor() const;

    void OnPreCull() override;
    void OnPostRender() override;
    void OnRenderImage(Ref<RenderTexture> source, Ref<RenderTexture> destination) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    REFLECTED(OrthoAddVerticalOnly);

    void RestoreSize();

    float verticalFactor = 1;
    Ref<Material> cropMat;
    Weak<Camera> cam;
    float baseOrthoSize = 0;
    bool cached = false;
    Ref<Shader> shader;
    bool autoSqueeze = true;
    float defaultCameraXAngle = 53.13f;  // degrees
    float autoSqueezeFactor = 1.1f;
};

}  // namespace hollowmere
